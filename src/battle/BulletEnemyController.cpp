/*
 * Runs an enemy shot from its launch to its removal. Start books a burst or heal after 0.1 s when
 * isExplodeStart is set, and removal after 0.8 s. Trigger contacts are narrowed to the hero and
 * counted shape by shape, so a hit lands with the first shape to enter. Bursts and heals go
 * through the resolver in _hitTarget and are dropped without one.
 */
#include "battle/BulletEnemyController.h"
#include <algorithm>
#include "battle/HitTargetController.h"
#include "battle/PlayerController.h"
#include "platform/core/Resources.h"
#include "platform/physics/Collider2D.h"

void BulletEnemyController::Start() {
    if (isExplodeStart) {
        if (isBuffHp) Invoke("BuffHp", kBurstDelay, [this] { BuffHp(); });
        else Invoke("Explode", kBurstDelay, [this] { Explode(); });
    }
    // Timers belong to this component, so a shot removed earlier never
    // bursts late.
    Invoke("Remove", kLifetime, [this] {
        removed_ = true;
        Destroy(gameObject);
    });
}

GameObject* BulletEnemyController::TargetOf(Collider2D* other) {
    // The house is never hurt by enemy shots; only the hero is.
    if (!other || !other->gameObject || !other->CompareTag("Player")) return nullptr;
    auto* p = other->gameObject->GetComponentInParent<PlayerController>();
    // A "Player" collider with no PlayerController above it still counts as a contact: it takes no
    // direct damage, but the shot is used up as usual.
    return p ? p->gameObject : other->gameObject;
}

void BulletEnemyController::OnTriggerEnter2D(Collider2D* other) {
    GameObject* hero = TargetOf(other);
    if (!hero) return;
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.target == hero; });
    if (it != contacts_.end()) {
        ++it->shapes;
        return;
    }
    contacts_.push_back({Ref<GameObject>(hero), 1});
    HitTarget(hero);
}

void BulletEnemyController::OnTriggerExit2D(Collider2D* other) {
    GameObject* hero = TargetOf(other);
    auto it = std::find_if(contacts_.begin(), contacts_.end(), [&](const Contact& c) { return c.target == hero; });
    if (!hero || it == contacts_.end()) return;
    // Two overlapping shapes take the count 1, 2, then 1, 0 as they leave; dropping the entry at 0
    // lets the next entry hit again.
    if (--it->shapes <= 0) contacts_.erase(it);
}

void BulletEnemyController::HitTarget(GameObject* hero) {
    // The flag is set beside each Destroy here, so a contact reported afterwards deals nothing.
    if (removed_) return;
    if (isExplode) {
        Explode();
    } else if (auto* p = hero->GetComponent<PlayerController>()) {
        p->get_hitEnemy(damageBl);
    }
    checkTriggerBullet();
}

// An impact effect outranks isDestroy: with Eff set the shot goes even if isDestroy is false. With
// neither, it stays and can hit again.
void BulletEnemyController::checkTriggerBullet() {
    if (!Eff.empty()) {
        InstanceEff();
        removed_ = true;
        Destroy(gameObject);
    } else if (isDestroy) {
        removed_ = true;
        Destroy(gameObject);
    }
}

void BulletEnemyController::InstanceEff() {
    if (Eff.empty()) return;
    Instantiate(Eff, transform().position(), 0);
}

void BulletEnemyController::Explode() {
    if (HitTargetController* h = _hitTarget.get()) h->KillAlliesExplode(gameObject, distanceExplode, damageBl, true);
}

void BulletEnemyController::BuffHp() {
    if (HitTargetController* h = _hitTarget.get()) h->BuffHpEnemies(gameObject, distanceExplode, damageBl);
}
