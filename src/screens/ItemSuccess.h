#pragma once
#include <string>
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class Image;
class Text;

// One rising label of the upgrade celebration: a stat icon and the amount it
// grew, floating up 150 and gone.
class ItemSuccess : public Component {
    BG_COMPONENT(ItemSuccess)
public:
    int type = 0;      // stat: 0 health, 1 damage, 2 armour
    int increase = 0;
    Ref<Image> IconType;
    Ref<Text> textIncrease;
    static constexpr const char* spriteSuccess[3] = {"UI/statHealth", "UI/statDamage", "UI/statArmor"};

    void Start() override;
    static void RegisterConsoleFields();
};
