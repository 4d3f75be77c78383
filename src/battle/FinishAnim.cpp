/*
 * Destroys its object as soon as the effect's skeleton completes any animation, using a listener
 * added in Start and taken off again in OnDestroy.
 */
#include "battle/FinishAnim.h"
#include "platform/anim/SkeletonAnimation.h"

void FinishAnim::Start() {
    if (!skeleton) skeleton = gameObject->GetComponentInChildren<SkeletonAnimation>(true);
    if (SkeletonAnimation* s = skeleton.get())
        listener_ = s->onComplete([this](const std::string& anim) { OnComplete(anim); });
}

void FinishAnim::OnDestroy() {
    if (SkeletonAnimation* s = skeleton.get(); s && listener_ >= 0) s->RemoveListener(listener_);
    listener_ = -1;
}

void FinishAnim::OnComplete(const std::string&) { Destroy(gameObject); }
