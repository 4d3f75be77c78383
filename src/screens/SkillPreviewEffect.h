#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class SkeletonGraphic;

// A skill's effect played once over a hero or master figure on an upgrade
// screen: the battle effect's picture, without its damage. Made from
// "PlayerUISkill/<effect name>"; it goes when its animation ends.
class SkillPreviewEffect : public Component {
    BG_COMPONENT(SkillPreviewEffect)
public:
    Ref<SkeletonGraphic> skeleton;

    void Start() override;

    // Makes "PlayerUISkill/" + name as a child of the figure, `offset`
    // skeleton units from its origin and drawn at the figure's scale.
    static GameObject* Make(const std::string& name, SkeletonGraphic* figure, Vector2 offset);
    // The nine effect templates (only those nobody registered yet).
    static void RegisterTemplates();
};
