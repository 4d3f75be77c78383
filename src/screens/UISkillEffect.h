#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/Math.h"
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

    // Makes "PlayerUISkill/" + name as a child of `figure`, `offset`
    // skeleton units (at the figure's scale) from its origin.
    static GameObject* Make(const std::string& name, SkeletonGraphic* figure, Vector2 offset);
    // Every "PlayerUISkill/" template (hero, master and wing skills); one
    // already registered under a name is kept.
    static void RegisterTemplates();
    static void RegisterConsoleFields();

private:
    int listener_ = -1;
};
