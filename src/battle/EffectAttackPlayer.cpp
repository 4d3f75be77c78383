/*
 * Destroys the effect when its skeleton animation completes, and drops the listener in OnDestroy
 * because the callback captures this. With no SkeletonAnimation on the object, nothing here
 * removes it.
 */
#include "battle/EffectAttackPlayer.h"
#include "platform/anim/SkeletonAnimation.h"

void EffectAttackPlayer::Start() {
    skeleton_ = gameObject->GetComponent<SkeletonAnimation>();
    if (SkeletonAnimation* s = skeleton_.get())
        listener_ = s->onComplete([this](const std::string&) {
            if (gameObject && !gameObject->IsPendingDestroy()) Destroy(gameObject);
        });
}

void EffectAttackPlayer::OnDestroy() {
    if (SkeletonAnimation* s = skeleton_.get())
        if (listener_ >= 0) s->RemoveListener(listener_);
    listener_ = -1;
}
