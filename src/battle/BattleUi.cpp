/*
 * Builds the battle's round buttons from the shared UI factory: a tinted plate as the button
 * itself, with an optional icon as its child.
 */
#include "battle/BattleUi.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIFactory.h"

const Color BattleUi::kInk{0.08f, 0.07f, 0.12f, 1};

Button* BattleUi::RoundButton(const std::string& name, GameObject* parent, Vector2 pos, float diameter,
                              const Picture& icon, float iconScale, InputAction key, Color tint, Image** iconOut) {
    const Vector2 bottomRight{1, 0};
    Button* b = UIFactory::CreateButton(name, parent, Picture::Load("UI/buttonRound"), "", pos, {diameter, diameter},
                                        bottomRight);
    b->pressedScale = 0.92f;
    b->hotkey = static_cast<int>(key);
    if (auto* plate = b->gameObject->GetComponent<Image>()) plate->color = tint;
    if (icon.valid()) {
        // A diameter of 100 with an iconScale of 0.6 gives a 60 x 60 icon.
        const float s = diameter * iconScale;
        Image* i = UIFactory::CreateImage("Icon", b->gameObject, icon, {0, 0}, {s, s});
        i->preserveAspect = true;
        // The icon lies over the plate, so it must not catch the pointer itself.
        i->raycastTarget = false;
        // Written only when there is an icon; otherwise the caller's pointer keeps its old value.
        if (iconOut) *iconOut = i;
    }
    return b;
}
