#include "battle/HitTargetController.h"
#include <cmath>
#include "battle/EnemyController.h"
#include "battle/MyHouse.h"
#include "battle/PlayerController.h"
#include "state/GameManager.h"

namespace {

// The two lists are walked by index and re-read every step: a target's
// damage operation may end the battle or spawn things, and an entry that
// was destroyed meanwhile simply reads as gone.
template <class T, class Fn>
void ForEachLive(const std::vector<Ref<GameObject>>& list, Fn fn) {
    for (size_t i = 0; i < list.size(); ++i) {
        GameObject* g = list[i].get();
        if (!g) continue;
        T* t = g->GetComponent<T>();
        if (!t) continue;
        fn(g, t);
    }
}

Vector2 PositionOf(const GameObject* g) { return g->transform.position().xy(); }

// On the attacker's facing side: left of it when facing left, level with
// it or to its right when facing right.
bool OnFacingSide(float selfX, float targetX, bool isright) {
    return isright ? targetX >= selfX : targetX < selfX;
}

}  // namespace

Vector2 HitTargetController::SelfPosition() const { return PositionOf(gameObject); }

void HitTargetController::Init(GameObject* MyHouseObj) {
    // The argument only says the stage has a house; the house itself is
    // always the object tagged "MyHouse".
    GameObject* house = GameObject::FindWithTag("MyHouse");
    if (!house) return;
    _transMyHouse = house;
    _myHouse = house->GetComponent<MyHouse>();
}

bool HitTargetController::HousePosition(Vector2& out) const {
    GameObject* t = _transMyHouse.get();
    if (!t || !_myHouse) return false;
    out = PositionOf(t);
    return true;
}

void HitTargetController::HitHouse(int dmg) {
    if (MyHouse* h = _myHouse.get()) h->get_hitEnemy(dmg);
}

// ---- player side ----------------------------------------------------------

void HitTargetController::KillEnemy(float X, float Y, int dmg, bool isBullet, bool isright) {
    Vector2 self = SelfPosition();
    ForEachLive<EnemyController>(GameManager::AllEnemies, [&](GameObject* g, EnemyController* e) {
        Vector2 t = PositionOf(g);
        float dx = std::fabs(self.x - t.x), dy = std::fabs(self.y - t.y);
        // Facing right the vertical reach is not applied: a strike to the
        // right also reaches fliers high above.
        bool inReach = isright ? (dx < X && t.x >= self.x) : (dx < X && dy < Y && t.x < self.x);
        if (inReach) e->get_hitPlayer(dmg, isBullet);
    });
}

void HitTargetController::KillEnemyGun(float X, float Y, int dmg, bool isright) {
    Vector2 self = SelfPosition();
    ForEachLive<EnemyController>(GameManager::AllEnemies, [&](GameObject* g, EnemyController* e) {
        Vector2 t = PositionOf(g);
        if (std::fabs(self.x - t.x) < X && std::fabs(self.y - t.y) < Y && OnFacingSide(self.x, t.x, isright))
            e->get_hitPlayer(dmg, true);
    });
}

void HitTargetController::KillEnemy2Dir(float X, float Y, int dmg, bool isBullet) {
    Vector2 self = SelfPosition();
    ForEachLive<EnemyController>(GameManager::AllEnemies, [&](GameObject* g, EnemyController* e) {
        Vector2 t = PositionOf(g);
        if (std::fabs(self.x - t.x) < X && std::fabs(self.y - t.y) < Y) e->get_hitPlayer(dmg, isBullet);
    });
}

void HitTargetController::KillEnemyExplode(GameObject* posExplode, float X, float Y, int dmg, bool isBullet) {
    if (!posExplode) return;
    Vector2 centre = PositionOf(posExplode);
    Vector2 self = SelfPosition();
    // Horizontal reach from the explosion, vertical reach from the attacker.
    ForEachLive<EnemyController>(GameManager::AllEnemies, [&](GameObject* g, EnemyController* e) {
        Vector2 t = PositionOf(g);
        if (std::fabs(centre.x - t.x) < X && std::fabs(self.y - t.y) < Y) e->get_hitPlayer(dmg, isBullet);
    });
}

void HitTargetController::BuffHpAllies(GameObject* posBuff, float R, int dmg) {
    if (!posBuff) return;
    Vector2 centre = PositionOf(posBuff);
    ForEachLive<PlayerController>(GameManager::Allies, [&](GameObject* g, PlayerController* p) {
        if (Vector2::Distance(centre, PositionOf(g)) <= R) p->Buff(dmg);
    });
}

// ---- enemy side -----------------------------------------------------------

void HitTargetController::KillAllies(float X, float Y, int dmg, bool isright) {
    Vector2 self = SelfPosition();
    auto inReach = [&](Vector2 t) {
        return std::fabs(self.x - t.x) < X && std::fabs(self.y - t.y) < Y && OnFacingSide(self.x, t.x, isright);
    };
    ForEachLive<PlayerController>(GameManager::Allies, [&](GameObject* g, PlayerController* p) {
        if (inReach(PositionOf(g))) p->get_hitEnemy(dmg);
    });
    Vector2 house;
    if (HousePosition(house) && inReach(house)) HitHouse(dmg);
}

void HitTargetController::KillAllies2Dir(float X, float Y, int dmg) {
    Vector2 self = SelfPosition();
    auto inReach = [&](Vector2 t) { return std::fabs(self.x - t.x) < X && std::fabs(self.y - t.y) < Y; };
    ForEachLive<PlayerController>(GameManager::Allies, [&](GameObject* g, PlayerController* p) {
        if (inReach(PositionOf(g))) p->get_hitEnemy(dmg);
    });
    Vector2 house;
    if (HousePosition(house) && inReach(house)) HitHouse(dmg);
}

void HitTargetController::KillAlliesRegion(float min, float max, int dmg) {
    Vector2 self = SelfPosition();
    // Only what stands in the ring and to the attacker's left (or level).
    ForEachLive<PlayerController>(GameManager::Allies, [&](GameObject* g, PlayerController* p) {
        Vector2 t = PositionOf(g);
        float d = Vector2::Distance(self, t);
        if (d > min && d < max && t.x <= self.x) p->get_hitEnemy(dmg);
    });
}

void HitTargetController::KillAlliesExplode(GameObject* posExplode, float R, int dmg, bool isBullet) {
    if (!posExplode) return;
    Vector2 centre = PositionOf(posExplode);
    ForEachLive<PlayerController>(GameManager::Allies, [&](GameObject* g, PlayerController* p) {
        if (Vector2::Distance(centre, PositionOf(g)) < R) p->get_hitEnemy(dmg);
    });
}

void HitTargetController::BuffHpEnemies(GameObject* posBuff, float R, int dmg) {
    if (!posBuff) return;
    Vector2 centre = PositionOf(posBuff);
    ForEachLive<EnemyController>(GameManager::AllEnemies, [&](GameObject* g, EnemyController* e) {
        if (Vector2::Distance(centre, PositionOf(g)) <= R) e->Buff(dmg);
    });
}
