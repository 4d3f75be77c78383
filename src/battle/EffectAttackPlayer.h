#pragma once
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class SkeletonAnimation;

// A slash effect that removes its object when its animation ends.
class EffectAttackPlayer : public Component {
    BG_COMPONENT(EffectAttackPlayer)
public:
    void Start() override;
    void OnDestroy() override;

private:
    Ref<SkeletonAnimation> skeleton_;
    int listener_ = -1;
};
