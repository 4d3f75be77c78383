/*
 * Ties a trap's damage and lifetime to its skeleton animation. Start subscribes to the animation's
 * events and completion; an event asks the owning enemy to burst around the trap, and completion
 * destroys the object. OnDestroy takes both listeners off, because their callbacks capture this
 * component.
 */
#include "battle/BulletTrap.h"
#include "battle/EnemyController.h"
#include "platform/anim/SkeletonAnimation.h"

void BulletTrap::Start() {
    if (!skeleton) skeleton = gameObject->GetComponentInChildren<SkeletonAnimation>(true);
    if (SkeletonAnimation* s = skeleton.get()) {
        eventListener_ = s->onEvent([this](const std::string& anim, const std::string& ev) { OnEvent(anim, ev); });
        completeListener_ = s->onComplete([this](const std::string& anim) { OnComplete(anim); });
    }
    // Traps lower on the screen are drawn in front of the ones behind them.
    Vector3 p = transform().position();
    transform().SetPosition({p.x, p.y, p.y});
}

void BulletTrap::OnDestroy() {
    if (SkeletonAnimation* s = skeleton.get()) {
        // An id of -1 means no listener was added, as when Start found no skeleton.
        if (eventListener_ >= 0) s->RemoveListener(eventListener_);
        if (completeListener_ >= 0) s->RemoveListener(completeListener_);
    }
    eventListener_ = completeListener_ = -1;
}

void BulletTrap::OnEvent(const std::string&, const std::string&) {
    // Events that still arrive once the trap is marked for destruction cause no burst.
    if (gameObject->IsPendingDestroy()) return;
    if (EnemyController* e = _enemy.get()) e->AttackExplode(gameObject, distance);
}

void BulletTrap::OnComplete(const std::string&) { Destroy(gameObject); }
