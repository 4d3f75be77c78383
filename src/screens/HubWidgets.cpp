/*
 * Assembles captioned buttons, counters, backdrops and layers from UIFactory's basic objects. Text
 * goes through Label, which gives it the ink outline and lets it shrink, and buttons go through
 * wire, which sets the press scale and the tap listener. Each builder hangs its result under the
 * given parent and returns the part the caller works with later, such as a counter's number text.
 */
#include "screens/HubWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

const Color HubWidgets::Ink{0.106f, 0.071f, 0.188f, 1};

Text* HubWidgets::Label(GameObject* parent, const std::string& name, const std::string& term, int fontSize,
                        Vector2 pos, Vector2 size, Color color, Vector2 anchor) {
    Text* t = UIFactory::CreateText(name, parent, "", fontSize, pos, size, anchor);
    t->term = term;
    t->bold = true;
    t->outline = true;
    t->outlineColor = Ink;
    // Small text gets the thinner outline: 28 takes 2, 30 takes 3.
    t->outlineWidth = fontSize >= 30 ? 3.f : 2.f;
    t->color = color;
    // Vietnamese captions run longer than English ones: shrink rather than cut.
    t->bestFit = true;
    // Shrinking stops at half the size but not below 10: 34 may go down to 17, while 18 stops at
    // 10, not 9.
    t->minSize = std::max(10, fontSize / 2);
    return t;
}

namespace {
// An empty function is not added as a listener; the button still presses down, but a tap runs
// nothing.
void wire(Button* b, std::function<void()> onClick) {
    b->pressedScale = 0.94f;
    if (onClick) b->onClick.AddPersistentListener(std::move(onClick));
}
}  // namespace

Button* HubWidgets::IconButton(GameObject* parent, const std::string& name, const std::string& picture,
                               const std::string& captionTerm, Vector2 pos, float size, Vector2 anchor,
                               std::function<void()> onClick) {
    Button* b = UIFactory::CreateButton(name, parent, Picture::Load(picture), "", pos, {size, size}, anchor);
    wire(b, std::move(onClick));
    if (!captionTerm.empty()) {
        // The caption is centred 2 above the button's lower edge, at -48 for a size of 100, and is
        // 40 wider than the picture.
        Text* cap = Label(b->gameObject, "Caption", captionTerm, 20, {0, -size / 2 + 2}, {size + 40, 30});
        cap->wrap = false;
    }
    return b;
}

Button* HubWidgets::TextButton(GameObject* parent, const std::string& name, const std::string& picture,
                               const std::string& term, Vector2 pos, Vector2 size, Vector2 anchor,
                               std::function<void()> onClick, int fontSize) {
    Button* b = UIFactory::CreateButton(name, parent, Picture::Load(picture), "", pos, size, anchor);
    wire(b, std::move(onClick));
    Text* t = Label(b->gameObject, "Text", term, fontSize, {0, 3}, {size.x - 24, size.y - 22});
    t->wrap = false;
    return b;
}

Text* HubWidgets::Counter(GameObject* parent, const std::string& name, const std::string& icon, Vector2 pos,
                          Vector2 anchor, std::function<void()> onPlus) {
    // The icon and the plus overhang the 230-wide bar: together they reach from -134 to 129, which
    // counts when spacing two counters.
    Image* bar = UIFactory::CreateImage(name, parent, "UI/currencyBar", pos, {230, 56}, anchor);
    bar->raycastTarget = false;
    Image* ic = UIFactory::CreateImage("Icon", bar->gameObject, icon, {-104, 0}, {60, 60});
    ic->raycastTarget = false;
    // No term is given, since the caller writes the number as plain text.
    Text* value = Label(bar->gameObject, "Value", "", 28, {-4, 1}, {130, 44});
    value->wrap = false;
    if (onPlus) {
        Button* plus = UIFactory::CreateButton("btnAdd", bar->gameObject, Picture::Load("UI/buttonPlus"), "",
                                               {104, 0}, {50, 50});
        wire(plus, std::move(onPlus));
    }
    return value;
}

Image* HubWidgets::Backdrop(GameObject* parent, const std::string& picture) {
    // 1600 x 960 covers every canvas shape from 4:3 (1280 x 960) to the
    // long phones (about 1560 x 720); the picture keeps its proportions.
    Image* bg = UIFactory::CreateImage("Background", parent, picture, {0, 0}, {1600, 960});
    bg->raycastTarget = false;
    return bg;
}

GameObject* HubWidgets::Layer(GameObject* parent, const std::string& name) {
    RectTransform* r = UIFactory::CreateRect(name, parent);
    r->Stretch();
    return r->gameObject;
}
