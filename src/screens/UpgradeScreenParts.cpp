/*
 * Builds the shared pieces of the upgrade screens in code. ScreenRoot comes first, Board goes
 * under it, and the counters, stat rows, labels and figure are added to whichever parent the
 * caller passes. Each builder returns the part the screen will change later, such as a number
 * label, and hands a second one back through an optional pointer.
 */
#include "screens/UpgradeScreenParts.h"
#include "platform/anim/SkeletonGraphic.h"
#include "platform/core/GameObject.h"
#include "platform/core/Tweens.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIFactory.h"
#include "platform/ui/UIStyle.h"

namespace UpgradeScreenParts {

RectTransform* ScreenRoot(const std::string& name) {
    RectTransform* root = UIFactory::CreateRect(name, nullptr);
    root->Stretch();
    // The dim backdrop catches every tap that misses the board, so the hub's
    // buttons behind the screen cannot be pressed through it.
    Image* dim = UIFactory::CreateImage("Backdrop", root->gameObject, Picture::Solid({0.04f, 0.03f, 0.08f, 0.72f}));
    // The backdrop's raycastTarget is not switched off as it is for the decorative pictures below,
    // since it has to receive the stray taps.
    RectOf(dim->gameObject)->Stretch(-400, -400, -400, -400);
    return root;
}

RectTransform* Board(GameObject* root, const std::string& titleTerm) {
    Image* board = UIFactory::CreateImage("board", root, "UI/boardScreen", {0, 0}, {1240, 680});
    Text* title = Label(board->gameObject, "Title", "", 34, {0, 295}, {340, 50}, UIStyle::kInk);
    title->term = titleTerm;
    title->outlineColor = {1, 0.95f, 0.75f, 1};
    title->outlineWidth = 1.5f;
    return RectOf(board->gameObject);
}

// The pieces are spaced along a plate 200 wide: the icon spans -122 to -66, the number box -61 to
// 69 and the plus button 73 to 119, so icon and button overhang the ends without touching the
// number.
Text* Counter(GameObject* parent, const std::string& icon, Vector2 pos, const std::string& plusName, Button** plus) {
    Image* plate = UIFactory::CreateImage(plusName + "Counter", parent, "UI/counter", pos, {200, 48});
    plate->raycastTarget = false;
    Image* ico = UIFactory::CreateImage("Icon", plate->gameObject, icon, {-94, 2}, {56, 56});
    ico->raycastTarget = false;
    Text* t = Label(plate->gameObject, "Value", "0", 26, {4, 1}, {130, 40}, Color::white());
    Button* b = UIFactory::CreateButton(plusName, plate->gameObject, Picture::Load("UI/buttonPlus"), "", {96, 2},
                                        {46, 46});
    b->pressedScale = 0.9f;
    if (plus) *plus = b;
    return t;
}

Text* StatRow(GameObject* parent, const std::string& name, const std::string& icon, const std::string& fillPicture,
              Vector2 pos, float barWidth, Image** fill) {
    // Positions follow half the bar width, so the gaps stay the same for any width. With barWidth
    // 300 the icon spans -227 to -173, the bar -170 to 130, and the value box starts at 145.
    RectTransform* row = UIFactory::CreateRect(name, parent, pos, {barWidth + 200, 56});
    Image* ico = UIFactory::CreateImage("Icon", row->gameObject, icon, {-barWidth / 2 - 50, 0}, {54, 54});
    ico->raycastTarget = false;
    Image* frame = UIFactory::CreateImage("Bar", row->gameObject, "UI/barFrame", {-20, 0}, {barWidth, 34});
    frame->raycastTarget = false;
    // Smaller than the frame by 12 both ways, which leaves a rim of 6 on each side.
    Image* f = UIFactory::CreateImage("Fill", frame->gameObject, fillPicture, {0, 0}, {barWidth - 12, 22});
    f->type = Image::Type::Filled;
    f->fillMethod = Image::FillMethod::Horizontal;
    f->raycastTarget = false;
    if (fill) *fill = f;
    Text* value = Label(row->gameObject, "Value", "0", 26, {barWidth / 2 + 50, 0}, {110, 40}, Color::white());
    value->alignment = TextAnchor::MiddleLeft;
    return value;
}

Text* Label(GameObject* parent, const std::string& name, const std::string& text, int size, Vector2 pos,
            Vector2 box, Color colour) {
    Text* t = UIStyle::Outlined(UIFactory::CreateText(name, parent, text, size, pos, box), colour);
    // Text stays on one line and is fitted to the box, so `size` is not necessarily the size
    // shown.
    t->bestFit = true;
    t->wrap = false;
    return t;
}

SkeletonGraphic* Figure(GameObject* parent, Vector2 feet) {
    // Made before the figure so that, as the earlier sibling, it is drawn behind it. Its centre
    // lies 8 below the feet and it is 106 high, so its top edge is 45 above them and the figure
    // stands within it.
    Image* stage = UIFactory::CreateImage("Pedestal", parent, "UI/pedestal", {feet.x, feet.y - 8}, {360, 106});
    stage->raycastTarget = false;
    RectTransform* r = UIFactory::CreateRect("skeletonHero", parent, feet, {10, 10});
    auto* figure = r->gameObject->AddComponent<SkeletonGraphic>();
    figure->skeletonScale = kFigureScale;
    return figure;
}

Tween SlideBoard(RectTransform* board, float x, float seconds) {
    // Without a board nothing moves and the caller gets a default Tween.
    if (!board) return {};
    return board->DOAnchorPosX(x, seconds).SetEase(Ease::Linear);
}

}  // namespace UpgradeScreenParts
