#include "platform/ui/UIStyle.h"
#include "platform/ui/Image.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace UIStyle {
Text* Outlined(Text* t, Color c, float outlineWidth) {
    t->bold = true;
    t->outline = true;
    t->outlineColor = kInk;
    t->outlineWidth = outlineWidth;
    t->color = c;
    return t;
}

Button* LabelButton(GameObject* parent, const std::string& name, const std::string& picture,
                    const std::string& term, Vector2 pos, Vector2 size, int fontSize) {
    Button* b = UIFactory::CreateButton(name, parent, Picture::Load(picture), "", pos, size);
    b->pressedScale = 0.95f;
    Text* t = Outlined(UIFactory::CreateText("Text", b->gameObject, "", fontSize), Color::white());
    RectOf(t->gameObject)->Stretch(10, 6, 10, 8);
    t->term = term;
    t->bestFit = true;
    t->raycastTarget = false;
    return b;
}

Button* RoundButton(const std::string& name, GameObject* parent, Vector2 pos, float diameter,
                    const Picture& icon, float iconScale, InputAction key, Color tint, Image** iconOut) {
    const Vector2 bottomRight{1, 0};
    Button* b = UIFactory::CreateButton(name, parent, Picture::Load("UI/buttonRound"), "", pos, {diameter, diameter},
                                        bottomRight);
    b->pressedScale = 0.92f;
    b->hotkey = static_cast<int>(key);
    if (auto* plate = b->gameObject->GetComponent<Image>()) plate->color = tint;
    if (icon.valid()) {
        const float s = diameter * iconScale;
        Image* i = UIFactory::CreateImage("Icon", b->gameObject, icon, {0, 0}, {s, s});
        i->preserveAspect = true;
        i->raycastTarget = false;
        if (iconOut) *iconOut = i;
    }
    return b;
}

}  // namespace UIStyle
