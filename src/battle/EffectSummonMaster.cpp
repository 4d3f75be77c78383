#include "battle/EffectSummonMaster.h"
#include "battle/UIGamePlay.h"
#include "platform/anim/SkeletonGraphic.h"

void EffectSummonMaster::Awake() {
    if (!skeleton) skeleton = gameObject->GetComponentInChildren<SkeletonGraphic>(true);
}

void EffectSummonMaster::Start() {
    if (SkeletonGraphic* s = skeleton.get())
        listener_ = s->onComplete([this](const std::string& anim) { OnComplete(anim); });
}

void EffectSummonMaster::OnComplete(const std::string&) {
    // Once: the hero must not turn master twice if the animation were
    // restarted before the removal lands.
    if (done_) return;
    done_ = true;
    if (UIGamePlay* d = _UIGamePlay.get()) d->EndEffectSummon();
    if (gameObject && !gameObject->IsPendingDestroy()) Destroy(gameObject);
}

void EffectSummonMaster::OnDestroy() {
    if (SkeletonGraphic* s = skeleton.get())
        if (listener_ >= 0) s->RemoveListener(listener_);
    listener_ = -1;
}
