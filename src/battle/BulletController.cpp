#include "battle/BulletController.h"
#include <algorithm>
#include "battle/EnemyController.h"
#include "battle/HitTargetController.h"
#include "battle/MonsterHouse.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

bool IsEnemyTag(const std::string& tag) { return tag == "Enemy" || tag == "EnemyFly"; }

// The shot's own shape in the world as a box (or a circle): what an overlap
// query needs to find the trigger-bodied targets the physics never reports.
std::vector<Collider2D*> OverlapOf(const Collider2D* own) {
    if (!own || !own->HasShape()) return {};
    ColliderShape s = own->WorldShape();
    if (s.kind == ColliderShape::Kind::Circle) return Physics2D::OverlapCircleAll(s.center, s.radius);
    if (s.kind != ColliderShape::Kind::Polygon || s.count == 0) return {};
    Vector2 lo = s.points[0], hi = s.points[0];
    for (int i = 1; i < s.count; ++i) {
        lo = {std::min(lo.x, s.points[i].x), std::min(lo.y, s.points[i].y)};
        hi = {std::max(hi.x, s.points[i].x), std::max(hi.y, s.points[i].y)};
    }
    return Physics2D::OverlapBoxAll({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2}, {hi.x - lo.x, hi.y - lo.y}, 0);
}

}  // namespace

void BulletController::Start() {
    if (isExplodeStart) {
        if (isBuffHp) Invoke("BuffHp", kBurstDelay, [this] { BuffHp(); });
        else Invoke("Explode", kBurstDelay, [this] { Explode(); });
    }
    // The timers belong to this component, so a shot removed earlier (by a
    // contact or its launcher) never bursts late.
    Invoke("Remove", kLifetime, [this] {
        removed_ = true;
        removedAtStep_ = -1;
        Destroy(gameObject);
    });
}

void BulletController::OnTriggerEnter2D(Collider2D* other) {
    if (GameObject* target = TargetOf(other)) Touch(target, +1);
}

void BulletController::OnTriggerExit2D(Collider2D* other) {
    if (GameObject* target = TargetOf(other)) Touch(target, -1);
}

GameObject* BulletController::TargetOf(Collider2D* other) {
    if (!other || !other->gameObject) return nullptr;
    const std::string& tag = other->tag();
    if (IsEnemyTag(tag)) {
        auto* e = other->gameObject->GetComponentInParent<EnemyController>();
        return e ? e->gameObject : nullptr;
    }
    if (tag == "MonsterHouse") {
        auto* h = other->gameObject->GetComponentInParent<MonsterHouse>();
        return h ? h->gameObject : nullptr;
    }
    return nullptr;  // the hero, the base, the ground: not ours to hit
}

// An enemy touches with its body and its standing box at once; it is one
// contact, so the hit lands when the first of its shapes comes in and the
// next one only after all of them have left.
void BulletController::Touch(GameObject* target, int change) {
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.target == target; });
    if (it == contacts_.end()) {
        if (change < 0) return;
        contacts_.push_back({Ref<GameObject>(target), 0});
        it = contacts_.end() - 1;
    }
    const int before = it->shapes;
    it->shapes = std::max(0, before + change);
    if (it->shapes == 0) contacts_.erase(it);
    if (before == 0 && change > 0) HitTarget(target);
}

// A shot standing still (an impact) has no moving body, and the physics
// only reports contacts where a moving body takes part, so such a shot
// looks for the still targets (the monster house) itself.
void BulletController::FixedUpdate() {
    Collider2D* own = gameObject->GetComponent<Collider2D>();
    if (!own || removed_) return;
    Rigidbody2D* rb = own->attachedRigidbody();
    if (rb && rb->bodyType() == RigidbodyType2D::Dynamic) return;
    TouchStillTargets(own);
}

void BulletController::TouchStillTargets(Collider2D* own) {
    std::vector<Ref<GameObject>> now;
    for (Collider2D* c : OverlapOf(own)) {
        if (c->gameObject == gameObject || c->attachedRigidbody()) continue;
        GameObject* target = TargetOf(c);
        if (target && std::find(now.begin(), now.end(), target) == now.end()) now.emplace_back(target);
    }
    for (auto& t : stillTouching_)
        if (std::find(now.begin(), now.end(), t) == now.end())
            if (GameObject* g = t.get()) Touch(g, -1);
    for (auto& t : now)
        if (std::find(stillTouching_.begin(), stillTouching_.end(), t) == stillTouching_.end())
            if (GameObject* g = t.get()) Touch(g, +1);
    stillTouching_ = std::move(now);
}

void BulletController::HitTarget(GameObject* target) {
    // Contacts reported in the step that removed the shot still land (it
    // touched them together); anything later does not.
    if (removed_ && (removedAtStep_ < 0 || Time::fixedTime != removedAtStep_)) return;
    if (isExplode) ContactBurst();
    else if (auto* e = target->GetComponent<EnemyController>()) e->get_hitPlayer(damageBl, true);
    else if (auto* h = target->GetComponent<MonsterHouse>()) h->get_hit(damageBl);
    checkTriggerBullet();
}

// One burst already covers everyone around the shot: several targets
// touched in the same step must not blow it up once each.
void BulletController::ContactBurst() {
    if (burstAtStep_ == Time::fixedTime) return;
    burstAtStep_ = Time::fixedTime;
    Explode();
}

void BulletController::checkTriggerBullet() {
    if (!Eff.empty()) {
        InstanceEff();
        Remove();
    } else if (isDestroy) {
        Remove();
    }
}

void BulletController::Remove() {
    if (!removed_) {
        removed_ = true;
        removedAtStep_ = Time::fixedTime;
    }
    Destroy(gameObject);
}

void BulletController::InstanceEff() {
    // Two targets touched in one step still leave one impact.
    if (Eff.empty() || effMade_) return;
    effMade_ = true;
    Instantiate(Eff, transform().position(), 0);
}

void BulletController::Explode() {
    if (HitTargetController* h = _hitTarget.get())
        h->KillEnemyExplode(gameObject, distanceExplode, kBurstReachY, damageBl, true);
}

void BulletController::BuffHp() {
    if (HitTargetController* h = _hitTarget.get()) h->BuffHpAllies(gameObject, distanceExplode, damageBl);
}
