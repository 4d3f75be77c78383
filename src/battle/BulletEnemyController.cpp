#include "battle/BulletEnemyController.h"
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

void BulletEnemyController::OnTriggerEnter2D(Collider2D* other) {
    if (removed_ || !other || !other->gameObject) return;
    // The house is never hurt by enemy shots; only the hero is.
    if (!other->CompareTag("Player")) return;
    if (isExplode) {
        Explode();
    } else if (auto* p = other->gameObject->GetComponentInParent<PlayerController>()) {
        p->get_hitEnemy(damageBl);
    }
    checkTriggerBullet();
}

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
