/*
 * Builds the styled pieces that screens are put together from, on top of UIFactory, and animates
 * boards. Texts go through Label, which applies Outlined, and the callers then adjust outline or
 * wrapping on the result, so those changes must come after the call. Labels and decorative
 * pictures do not take raycasts, so taps reach the button or board behind them. Click callbacks
 * handed to the button builders become persistent listeners.
 */
#include "platform/ui/UIStyle.h"
#include <algorithm>
#include "platform/core/GameObject.h"
#include "platform/core/Tweens.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"

namespace UIStyle {
namespace {
// The callback outlives RemoveAllListeners and runs before listeners added at run time. An empty
// one is not added at all.
void wire(Button* b, float pressedScale, std::function<void()> onClick) {
    b->pressedScale = pressedScale;
    if (onClick) b->onClick.AddPersistentListener(std::move(onClick));
}
}  // namespace

// Returns the same text so that calls can be chained. It overwrites the colour and the outline
// settings, so other values must be set afterwards, as PlateTitle does.
Text* Outlined(Text* t, Color c, float outlineWidth) {
    t->bold = true;
    t->outline = true;
    t->outlineColor = kInk;
    t->outlineWidth = outlineWidth;
    t->color = c;
    return t;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& term, int fontSize, Vector2 pos,
            Vector2 size, Color colour, Vector2 anchor) {
    // The text starts empty and the string goes into `term` instead. Sizes from 30 up get an
    // outline of 3, smaller ones 2.
    Text* t = Outlined(UIFactory::CreateText(name, parent, "", fontSize, pos, size, anchor), colour,
                       fontSize >= 30 ? 3.f : 2.f);
    t->term = term;
    t->bestFit = true;
    // The lower limit for fitting is half the size but at least 10: 28 may shrink to 14, and 16
    // only to 10.
    t->minSize = std::max(10, fontSize / 2);
    t->raycastTarget = false;
    return t;
}

Text* Title(GameObject* parent, const std::string& term, Vector2 pos, Vector2 size, int fontSize) {
    // The object is called "title" here but "Title" in PlateTitle, so a search by exact name has
    // to match the case.
    Text* t = Label(parent, "title", term, fontSize, pos, size, kGold);
    t->outlineWidth = 4;
    return t;
}

// Turns the usual colours round: ink letters with a thin light outline, where Label draws an ink
// outline.
Text* PlateTitle(GameObject* parent, const std::string& term, Vector2 pos, Vector2 size, int fontSize) {
    Text* t = Label(parent, "Title", term, fontSize, pos, size, kInk);
    t->wrap = false;
    t->outlineColor = {1, 0.95f, 0.75f, 1};
    t->outlineWidth = 1.5f;
    return t;
}

Image* Icon(GameObject* parent, const std::string& name, const std::string& picture, Vector2 pos, Vector2 size) {
    Image* img = UIFactory::CreateImage(name, parent, picture, pos, size);
    img->raycastTarget = false;
    img->preserveAspect = true;
    return img;
}

Button* LabelButton(GameObject* parent, const std::string& name, const std::string& picture,
                    const std::string& term, Vector2 pos, Vector2 size, int fontSize, std::function<void()> onClick,
                    Vector2 anchor) {
    // The empty label stops CreateButton from adding its own "Text" child; the one made below
    // carries the term instead.
    Button* b = UIFactory::CreateButton(name, parent, Picture::Load(picture), "", pos, size, anchor);
    wire(b, 0.95f, std::move(onClick));
    Text* t = Label(b->gameObject, "Text", term, fontSize, {0, 0}, size);
    t->outlineWidth = 3;
    t->wrap = false;
    RectOf(t->gameObject)->Stretch(10, 6, 10, 8);
    return b;
}

Button* IconButton(GameObject* parent, const std::string& name, const std::string& picture,
                   const std::string& captionTerm, Vector2 pos, float size, Vector2 anchor,
                   std::function<void()> onClick) {
    Button* b = UIFactory::CreateButton(name, parent, Picture::Load(picture), "", pos, {size, size}, anchor);
    wire(b, 0.94f, std::move(onClick));
    if (!captionTerm.empty()) {
        // For a size of 100 the caption sits at y = -48 and is 140 wide, 40 more than the button,
        // so longer words fit.
        Text* cap = Label(b->gameObject, "Caption", captionTerm, 20, {0, -size / 2 + 2}, {size + 40, 30});
        cap->wrap = false;
    }
    return b;
}

// Wires no callback: the caller adds its own listener to onClick.
Button* Close(GameObject* parent, Vector2 pos, const std::string& name) {
    Button* b = UIFactory::CreateButton(name, parent, Picture::Load("UI/buttonClose"), "", pos, {76, 76});
    b->pressedScale = 0.92f;
    return b;
}

Button* RoundButton(const std::string& name, GameObject* parent, Vector2 pos, float diameter,
                    const Picture& icon, float iconScale, InputAction key, Color tint, Image** iconOut) {
    // Positions count from the parent's bottom right corner, so a button inside the screen has a
    // negative x.
    const Vector2 bottomRight{1, 0};
    Button* b = UIFactory::CreateButton(name, parent, Picture::Load("UI/buttonRound"), "", pos, {diameter, diameter},
                                        bottomRight);
    b->pressedScale = 0.92f;
    // Kept as a plain int, which the event system casts back to an InputAction each frame.
    b->hotkey = static_cast<int>(key);
    // Tints the round plate only; the icon is a separate child and keeps its own colours.
    if (auto* plate = b->gameObject->GetComponent<Image>()) plate->color = tint;
    if (icon.valid()) {
        const float s = diameter * iconScale;
        Image* i = UIFactory::CreateImage("Icon", b->gameObject, icon, {0, 0}, {s, s});
        i->preserveAspect = true;
        i->raycastTarget = false;
        // Written only when there is a valid icon, so the caller should set its pointer to null
        // beforehand.
        if (iconOut) *iconOut = i;
    }
    return b;
}

// Returns the value text, not the bar, since the number is what callers go on to change. `plus` is
// written only when plusName is not empty.
Text* Counter(GameObject* parent, const std::string& name, const std::string& icon, Vector2 pos,
              const std::string& plusName, std::function<void()> onPlus, Vector2 anchor, Button** plus) {
    Image* bar = UIFactory::CreateImage(name, parent, "UI/currencyBar", pos, {230, 56}, anchor);
    bar->raycastTarget = false;
    // The bar reaches 115 to each side of its centre. The icon ends at -134 and the plus button at
    // 129, so they overhang it by 19 and 14.
    Icon(bar->gameObject, "Icon", icon, {-104, 0}, {60, 60});
    Text* value = Label(bar->gameObject, "Value", "", 28, {-4, 1}, {130, 44});
    value->wrap = false;
    if (!plusName.empty()) {
        Button* b = UIFactory::CreateButton(plusName, bar->gameObject, Picture::Load("UI/buttonPlus"), "", {104, 0},
                                            {50, 50});
        wire(b, 0.9f, std::move(onPlus));
        if (plus) *plus = b;
    }
    return value;
}

void Currencies(GameObject* parent, Vector2 pos, Text*& textCoin, Text*& textGem, std::function<void()> addCoin,
                std::function<void()> addGem) {
    textCoin = Counter(parent, "textCoin", "UI/coin", pos, "btnAddShopCoin", std::move(addCoin));
    // A step of 270 leaves 40 between two bars of 230; the first plus button and the second icon
    // take up 33 of that.
    textGem = Counter(parent, "textGem", "UI/gem", {pos.x + 270, pos.y}, "btnAddShopGem", std::move(addGem));
}

Image* Backdrop(GameObject* parent, const std::string& picture) {
    // 1600 x 960 covers every canvas shape from 4:3 (1280 x 960) to the
    // long phones (about 1560 x 720); the picture keeps its proportions.
    Image* bg = UIFactory::CreateImage("Background", parent, picture, {0, 0}, {1600, 960});
    bg->raycastTarget = false;
    return bg;
}

// Has no graphic of its own, so only its children can be hit and the empty area lets taps through.
GameObject* Layer(GameObject* parent, const std::string& name) {
    RectTransform* r = UIFactory::CreateRect(name, parent);
    r->Stretch();
    return r->gameObject;
}

RectTransform* ScreenRoot(const std::string& name, float shade) {
    // Made without a parent, so placing it under a canvas is left to the caller.
    RectTransform* root = UIFactory::CreateRect(name, nullptr);
    root->Stretch();
    // The shade reaches past the canvas on every side, so a wide or tall
    // screen shows no strip of the hub, and it catches every tap that
    // misses the board.
    Image* dim = UIFactory::CreateImage("Backdrop", root->gameObject, Picture::Solid({0.04f, 0.03f, 0.08f, shade}));
    // As the first child it is hit-tested last, so a board added to the root later gets its taps
    // first.
    dim->raycastTarget = true;
    RectOf(dim->gameObject)->Stretch(-400, -400, -400, -400);
    return root;
}

RectTransform* Board(GameObject* root, Vector2 size, Vector2 position, const std::string& picture) {
    Image* board = UIFactory::CreateImage("board", root, picture, position, size);
    // Taps on empty parts of the board stop here and do not reach the backdrop behind it.
    board->raycastTarget = true;
    return RectOf(board->gameObject);
}

// Lays out icon, bar and value around the row's centre. With a barWidth of 300 the row is 500
// wide, the icon sits at x = -200 and the value at 200.
Text* StatRow(GameObject* parent, const std::string& name, const std::string& icon, const std::string& fillPicture,
              Vector2 pos, float barWidth, Image** fill) {
    RectTransform* row = UIFactory::CreateRect(name, parent, pos, {barWidth + 200, 56});
    Icon(row->gameObject, "Icon", icon, {-barWidth / 2 - 50, 0}, {54, 54});
    Image* frame = UIFactory::CreateImage("Bar", row->gameObject, "UI/barFrame", {-20, 0}, {barWidth, 34});
    frame->raycastTarget = false;
    // Smaller than the frame by 12, which leaves a rim of 6 at each end.
    Image* f = UIFactory::CreateImage("Fill", frame->gameObject, fillPicture, {0, 0}, {barWidth - 12, 22});
    f->type = Image::Type::Filled;
    f->fillMethod = Image::FillMethod::Horizontal;
    f->raycastTarget = false;
    // Handed out so the caller can change the bar's level later; null when it is not wanted.
    if (fill) *fill = f;
    Text* value = Label(row->gameObject, "Value", "", 26, {barWidth / 2 + 50, 0}, {110, 40});
    value->text.assign(1, '0');  // a bar starts empty
    value->wrap = false;
    value->alignment = TextAnchor::MiddleLeft;
    return value;
}

Tween SlideBoard(RectTransform* board, float x, float seconds, std::function<void()> done) {
    // With no board to move, `done` still runs, straight away, so a sequence that waits for it
    // goes on. The returned tween is then an empty one.
    if (!board) {
        if (done) done();
        return {};
    }
    Tween t = board->DOAnchorPosX(x, seconds).SetEase(Ease::Linear);
    if (done) t.OnComplete(std::move(done));
    return t;
}

// Follows the same rule as SlideBoard for a null board.
void ScaleBoard(RectTransform* board, float to, float seconds, bool outBack, bool realTime,
                std::function<void()> done) {
    if (!board) {
        if (done) done();
        return;
    }
    // OutBack shoots a little past the target and settles back; the linear ease stops at it.
    Tween t = Tweens::DOScale(board->gameObject, to, seconds).SetEase(outBack ? Ease::OutBack : Ease::Linear);
    if (realTime) t.SetUpdate(true);
    if (done) t.OnComplete(std::move(done));
}

void ShowSprite(Image* img, const std::string& picture) {
    if (!img) return;
    img->SetSprite(picture);
    // Must follow SetSprite, as the size comes from the new picture. Any size the image had before
    // is lost.
    img->SetNativeSize();
}

}  // namespace UIStyle
