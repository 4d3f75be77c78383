#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class SkeletonGraphic;
class UIGamePlay;

// The summon animation of the master form; when it ends the director turns
// the hero into its master form and the effect removes itself.
class EffectSummonMaster : public Component {
    BG_COMPONENT(EffectSummonMaster)
public:
    Ref<UIGamePlay> _UIGamePlay;  // set by the director when it makes the effect
    Ref<SkeletonGraphic> skeleton;  // drawn in the display, over the battle

    static constexpr float kSummonLength = 4.f;  // the animation's length

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnComplete(const std::string& anim);
    int listener_ = -1;
    bool done_ = false;
};
