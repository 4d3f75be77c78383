#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class SkeletonGraphic;

// A skill effect shown on an upgrade screen's figure ("PlayerUISkill/...":
// the hero skills, the master skills and the wing shots). It draws the same
// animated art as the battle's skill objects, in the interface, and removes
// itself when its one animation ends. The templates are laid out so that an
// effect made at the offset the screens use lands where the battle shows it.
class UISkillEffect : public Component {
    BG_COMPONENT(UISkillEffect)
public:
    Ref<SkeletonGraphic> skeleton;

    void Start() override;
    void OnDestroy() override;

    // Every "PlayerUISkill/" template; another screen that registered one
    // first keeps its own.
    static void RegisterTemplates();
    static void RegisterConsoleFields();

private:
    int listener_ = -1;
};
