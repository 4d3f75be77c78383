/*
 * Verifies where the interface layout puts things: the canvas scale for different displays,
 * rectangles from anchors, pivots and sizes, positions kept across writes and new parents, and
 * tweens of widgets. Tests build small trees with UIFactory, change something, lay out with
 * Canvas::LayoutAll or a whole frame, and compare local, world or screen positions with figures
 * worked out by hand. The last group compares the layout with itself: a full pass against single
 * objects laid out alone, and the positions seen by updates against those left after drawing.
 */
#include <gtest/gtest.h>
#include <functional>
#include "platform/core/GameObject.h"
#include "platform/render/Display.h"
#include "platform/render/HeadlessFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RenderModule.h"
#include "platform/ui/UIFactory.h"

namespace {
void expectVec(Vector2 got, Vector2 want, const std::string& what, float tol = 0.01f) {
    EXPECT_NEAR(got.x, want.x, tol) << what;
    EXPECT_NEAR(got.y, want.y, tol) << what;
}

// Screen pixels (y up) of a rectangle's corners.
void screenCorners(Canvas* c, RectTransform* rt, Vector2& lo, Vector2& hi) {
    Vector2 w[4];
    rt->GetWorldCorners(w);
    Affine2D m = c->WorldToScreen();
    // Corners 0 and 2 are diagonally opposite, the lower left and the upper right, which is enough
    // to describe a rectangle that is not rotated.
    lo = m.Apply(w[0]);
    hi = m.Apply(w[2]);
}
}  // namespace

// Where an object stands when the frame's updates run, after the frame's
// input pass laid the interface out.
class LayoutWatch : public Component {
    BG_COMPONENT(LayoutWatch)
public:
    // Must be set before the first frame runs, because Update uses it without a check.
    GameObject* watched = nullptr;
    Vector3 seen;
    void Update() override { seen = watched->transform.position(); }
};

class LayoutTest : public HeadlessTest {};

TEST_F(LayoutTest, ScreenCanvasScalesByTheShortSideFor16by9And4by3And21by9) {
    struct Case {
        int w, h;
        float scale;
        Vector2 size;
    };
    // The scale is the smaller of width / 1280 and height / 720, and the canvas size is the
    // display divided by it. For 1024 x 768 that is min(0.8, 1.067) = 0.8 and 1280 x 960; for 2560
    // x 1080 it is min(2, 1.5) = 1.5 and 1706.67 x 720. The canvas is therefore never smaller than
    // 1280 x 720.
    const Case cases[] = {
        {1280, 720, 1.f, {1280, 720}},   {1920, 1080, 1.5f, {1280, 720}}, {1024, 768, 0.8f, {1280, 960}},
        {800, 600, 0.625f, {1280, 960}}, {2560, 1080, 1.5f, {1706.67f, 720}}, {3440, 1440, 2.f, {1720, 720}},
    };
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    RectTransform* corner = UIFactory::CreateRect("TopRight", canvas->gameObject, {0, 0}, {100, 100}, {1, 1});
    // With anchor and pivot both in the top-right corner, the rectangle touches the display's
    // corner at every size, and only its 100 units scale. At 1920 x 1080 it takes 150 pixels, so
    // its lower left is (1770, 930).
    corner->SetPivot({1, 1});
    RectTransform* full = UIFactory::CreateRect("Full", canvas->gameObject);
    full->Stretch();
    RectTransform* mid = UIFactory::CreateRect("Mid", canvas->gameObject, {0, 0}, {10, 10});
    for (const Case& c : cases) {
        std::string what = std::to_string(c.w) + "x" + std::to_string(c.h);
        Display::SetSize(c.w, c.h);
        // Changing the display size alone does not move anything the test reads; the layout has to
        // run before corners are measured.
        Canvas::LayoutAll();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << what;
        expectVec(canvas->size(), c.size, what);
        Vector2 lo, hi;
        screenCorners(canvas, corner, lo, hi);
        expectVec(lo, {c.w - 100 * c.scale, c.h - 100 * c.scale}, what + " corner", 0.05f);
        expectVec(hi, {float(c.w), float(c.h)}, what + " corner", 0.05f);
        screenCorners(canvas, full, lo, hi);
        expectVec(lo, {0, 0}, what + " full", 0.05f);
        expectVec(hi, {float(c.w), float(c.h)}, what + " full", 0.05f);
        screenCorners(canvas, mid, lo, hi);
        expectVec((lo + hi) * 0.5f, {c.w / 2.f, c.h / 2.f}, what + " middle", 0.05f);
    }
}

TEST_F(LayoutTest, AnchorsPivotAndSizeGiveTheRectangleAndLocalPosition) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    RectTransform* parent = UIFactory::CreateRect("Parent", canvas->gameObject, {0, 0}, {400, 200});
    struct Case {
        const char* what;
        Vector2 amin, amax, pivot, pos, size;
        Rect rect;
        Vector2 local;
    };
    // The rect is relative to the child's own pivot, while the local position is measured from the
    // parent's pivot, here its centre. The parent's bottom-left corner is (-200, -100), so an
    // anchored (5, 5) ends up at (-195, -95). On a stretched axis the size is added to the
    // anchored span: 400 - 20 = 380 wide.
    const Case cases[] = {
        {"centred", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {50, 30}, {-25, -15, 50, 30}, {10, 20}},
        {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 30}, {0, 0, 50, 30}, {-195, -95}},
        {"top-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 30}, {-50, -30, 50, 30}, {195, 95}},
        {"stretched across", {0, .5f}, {1, .5f}, {.5f, .5f}, {0, 0}, {-20, 40}, {-190, -20, 380, 40}, {0, 0}},
        {"stretched, pivot left", {0, 0}, {1, 1}, {0, .5f}, {0, 0}, {0, 0}, {0, -100, 400, 200}, {-200, 0}},
    };
    GameObject* child = UIFactory::CreateRect("Child", parent->gameObject)->gameObject;
    RectTransform* rt = child->GetComponent<RectTransform>();
    for (const Case& c : cases) {
        rt->Set(c.amin, c.amax, c.pivot, c.pos, c.size);
        EXPECT_EQ(rt->rect(), c.rect) << c.what;
        expectVec(child->transform.localPosition.xy(), c.local, c.what);
        expectVec(rt->anchoredPosition(), c.pos, c.what);
    }
    rt->SetPivot({.5f, .5f});
    // The margins are left, bottom, right and top. The width is 400 - 10 - 30 = 360 and the height
    // 200 - 20 - 40 = 140; the uneven margins move the centre by (10 - 30) / 2 and (20 - 40) / 2,
    // which is -10 each way.
    rt->Stretch(10, 20, 30, 40);
    EXPECT_EQ(rt->size(), Vector2(360, 140));
    expectVec(child->transform.localPosition.xy(), {-10, -10}, "margins");
    // The parent's own pivot moves the frame its children are laid out in.
    parent->SetPivot({0, 0});
    // With its pivot in the bottom-left corner, the parent's middle lies at (200, 100) from it,
    // and a centred child has to follow.
    rt->Set({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {10, 10});
    expectVec(child->transform.localPosition.xy(), {200, 100}, "parent pivot");
}

TEST_F(LayoutTest, AnchoredAndLocalPositionFollowTheLastWrite) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    RectTransform* a = UIFactory::CreateRect("A", canvas->gameObject, {0, 0}, {400, 200});
    // Anchored to the bottom-left corner of a 400 x 200 parent, so local and anchored positions
    // differ by (-200, -100) throughout: an anchored (30, 40) is a local (-170, -60).
    RectTransform* panel = UIFactory::CreateRect("Panel", a->gameObject, {0, 0}, {50, 50}, {0, 0});
    panel->SetAnchoredPosition({30, 40});
    expectVec(panel->gameObject->transform.localPosition.xy(), {-170, -60}, "anchored write");
    // Code may move the object through its transform instead. The anchored position must then be
    // derived from the new local one, or the next layout would throw the move away.
    panel->gameObject->transform.localPosition = {0, 0, 0};
    expectVec(panel->anchoredPosition(), {200, 100}, "local write");
    panel->SetAnchoredPosition({0, 0});
    expectVec(panel->gameObject->transform.localPosition.xy(), {-200, -100}, "anchored again");
    Canvas::LayoutAll();
    expectVec(panel->anchoredPosition(), {0, 0}, "layout keeps it");
}

TEST_F(LayoutTest, ReparentingKeepsTheWorldPositionAndComesBack) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    RectTransform* bar = UIFactory::CreateRect("Bar", canvas->gameObject, {300, -200}, {400, 100});
    RectTransform* btn = UIFactory::CreateRect("Button", bar->gameObject, {-100, 0}, {80, 80});
    RectTransform* overlay = UIFactory::CreateRect("Overlay", canvas->gameObject, {0, 0}, {1280, 720});
    // The uneven scale matters: copying the local position or ignoring the parent's scale would
    // put the button in a different place.
    overlay->gameObject->transform.localScale = {1.2f, 1.2f, 1};
    Vector3 world = btn->gameObject->transform.position();

    // Into an overlay that is scaled differently, at the same spot.
    btn->gameObject->SetParent(overlay->gameObject, true);
    EXPECT_NEAR(btn->gameObject->transform.position().x, world.x, 0.01f);
    EXPECT_NEAR(btn->gameObject->transform.position().y, world.y, 0.01f);
    // A layout run would pull the button away again if its anchored position had not been brought
    // in line with the new parent.
    Canvas::LayoutAll();
    EXPECT_NEAR(btn->gameObject->transform.position().x, world.x, 0.01f);
    btn->gameObject->transform.localScale = {1, 1, 1};
    btn->gameObject->SetSiblingIndex(0);

    // And back under its bar, at its old anchored place.
    btn->gameObject->SetParent(bar->gameObject, false);
    // This time the world position was not asked to be kept, so the old anchored place is written
    // again. It leads to the starting spot because the bar has not moved.
    btn->SetAnchoredPosition({-100, 0});
    Canvas::LayoutAll();
    EXPECT_NEAR(btn->gameObject->transform.position().x, world.x, 0.01f);
    EXPECT_NEAR(btn->gameObject->transform.position().y, world.y, 0.01f);
}

TEST_F(LayoutTest, StretchedRectanglesFollowAWindowResize) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    RectTransform* strip = UIFactory::CreateRect("Strip", canvas->gameObject);
    strip->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80});  // full width, 80 tall, at the top
    Display::SetSize(1024, 768);
    Frames(1);
    // At 1024 x 768 the scale is 0.8, so the canvas is 1280 wide.
    EXPECT_NEAR(strip->size().x, 1280, 0.01f);
    Display::SetSize(2560, 1080);
    Frames(1);
    EXPECT_NEAR(strip->size().x, canvas->size().x, 0.01f);
    // At 2560 x 1080 the canvas is 720 tall, so its top edge is 360 above the centre. The strip's
    // pivot is on its own top edge and lands exactly there.
    EXPECT_NEAR(strip->gameObject->transform.localPosition.y, 360, 0.01f);
}

// The layout pass hands each rectangle down to the children; every object
// must land where laying it out on its own (from its parents' rectangles)
// puts it, across stretched levels, a plain object between two levels (its
// children hang from an empty rectangle) and a position written from outside.
TEST_F(LayoutTest, TheLayoutPassPlacesEveryObjectAsLayingItOutAloneDoes) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    RectTransform* panel = UIFactory::CreateRect("Panel", canvas->gameObject, {40, -30}, {600, 400});
    RectTransform* strip = UIFactory::CreateRect("Strip", panel->gameObject);
    strip->Set({0, 0.2f}, {1, 0.6f}, {0.3f, 0.7f}, {5, -7}, {-20, 10});
    RectTransform* cell = UIFactory::CreateRect("Cell", strip->gameObject);
    cell->Set({0.25f, 0}, {0.75f, 1}, {0.5f, 0.5f}, {3, 4}, {-6, -8});
    // This object has no rectangle of its own, so it breaks the chain from cell to under.
    GameObject* plain = GameObject::Create("Plain", cell->gameObject);
    RectTransform* under = UIFactory::CreateRect("Under", plain);
    under->Set({1, 1}, {1, 1}, {0, 0}, {-11, 13}, {20, 20});
    RectTransform* leaf = UIFactory::CreateRect("Leaf", under->gameObject);
    leaf->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {1, 2}, {-4, -4});
    RectTransform* all[] = {panel, strip, cell, under, leaf};

    Display::SetSize(1024, 768);
    // The changes come after the tree is built, so positions left over from creation would be
    // wrong. The new sizes run down the levels: strip becomes 480 x 130 (500 - 20, and 0.4 * 300 +
    // 10), and cell 234 x 122 (half of 480 less 6, and 130 less 8).
    panel->SetSizeDelta({500, 300});
    cell->gameObject->transform.localPosition = {17, -9, 0};  // moved from outside
    Canvas::LayoutAll();
    // The results of the pass are copied before anything is laid out again, since ApplyLayout
    // overwrites the very positions being compared.
    std::vector<Vector2> pass;
    for (RectTransform* rt : all) pass.push_back(rt->gameObject->transform.localPosition.xy());
    for (size_t i = 0; i < std::size(all); ++i) {
        all[i]->ApplyLayout();
        // The comparison is exact, without a tolerance: both ways have to do the same arithmetic,
        // or objects would jitter by tiny amounts depending on which one ran last.
        EXPECT_EQ(all[i]->gameObject->transform.localPosition.xy(), pass[i]) << all[i]->gameObject->name;
    }
    // The plain object's children hang from an empty rectangle.
    EXPECT_EQ(under->parentRect(), Rect{});
    // Within an empty rectangle every anchor falls on the same point, so the anchored position is
    // the local position.
    EXPECT_EQ(under->gameObject->transform.localPosition.xy(), Vector2(-11, 13));
    expectVec(cell->gameObject->transform.localPosition.xy(), {17, -9}, "the outside move is kept", 1e-3f);
}

TEST_F(LayoutTest, WidgetTweensSlideAndFadeAndStopWithTheirObject) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    RectTransform* board = UIFactory::CreateRect("board", canvas->gameObject, {-2000, 0}, {600, 400});
    Image* img = UIFactory::CreateImage("img", board->gameObject, Picture::Solid({1, 1, 1, 1}), {0, 0}, {10, 10});
    board->DOAnchorPosX(0, 0.25f);
    img->DOFade(0, 0.5f);
    img->DOColor({1, 0, 0, 1}, 0.25f);  // a later tween of the colour
    // At 60 frames a second the slide takes 15 frames, so after 8 it must be somewhere between its
    // start and its end.
    Frames(8);
    float midway = board->anchoredPosition().x;
    EXPECT_GT(midway, -2000);
    EXPECT_LT(midway, 0);
    Frames(30);
    EXPECT_FLOAT_EQ(board->anchoredPosition().x, 0);
    EXPECT_FLOAT_EQ(board->anchoredPosition().y, 0);
    // Fade and colour tween work on the same colour with different lengths. Green is checked
    // because only the colour tween changes it, whereas both have a say in the alpha.
    EXPECT_FLOAT_EQ(img->color.g, 0);
    RectTransform* other = UIFactory::CreateRect("other", canvas->gameObject, {0, 0}, {10, 10});
    other->DOAnchorPos({500, 500}, 1);
    // The tween lasts a second, so it is still running when its object is destroyed.
    Frames(2);
    Destroy(other->gameObject);
    Frames(30);  // the tween of a destroyed object is dropped, not run
    // Getting here is the result: a tween still writing to the destroyed object could crash in the
    // frames above.
    SUCCEED();
}

// Every frame draws here, so each input pass may lean on the layout of the
// frame drawn before it; whatever changed in between must still reach the
// updates of the next frame, as if laid out afresh.
TEST_F(LayoutTest, TheNextFrameSeesWhatChangedAfterTheLastFrameWasDrawn) {
    RenderModule::SetHeadlessDrawEveryFrame(true);
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    RectTransform* panel = UIFactory::CreateRect("panel", canvas->gameObject, {0, 0}, {200, 100});
    RectTransform* shelf = UIFactory::CreateRect("shelf", canvas->gameObject, {-300, 0}, {80, 300});
    // The badge sits on the panel's top-right corner, so it moves whenever the panel does not keep
    // its shape. Growing the panel from 200 x 100 to 240 x 120 takes the badge from (100, 50) to
    // (120, 60) relative to the panel.
    RectTransform* badge = UIFactory::CreateRect("badge", panel->gameObject, {0, 0}, {10, 10}, {1, 1});
    LayoutWatch* watch = GameObject::Create("watch")->AddComponent<LayoutWatch>();
    watch->watched = badge->gameObject;
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases build on each other: nothing is undone between them, and the last one relies on
    // the badge already being under the shelf.
    const Case cases[] = {
        {"nothing", [] {}},
        {"the panel grows", [&] { panel->SetSizeDelta(panel->sizeDelta() + Vector2{40, 20}); }},
        {"the panel's anchors move", [&] { panel->SetAnchors({0, 0}, {0.5f, 0.5f}); }},
        {"the display changes size", [&] { Display::SetSize(1024, 768); }},
        {"the badge moves to another parent", [&] { badge->gameObject->SetParent(shelf->gameObject); }},
        {"the shelf takes a new child before the badge", [&] {
             // The spacer goes in front of the badge, so the badge's place among the children
             // changes along with the pivot they are laid out from.
             UIFactory::CreateRect("spacer", shelf->gameObject, {0, 0}, {5, 5})->gameObject->SetAsFirstSibling();
             shelf->SetPivot({0, 1});
         }},
    };
    // Frames must have been drawn before the first case, so that there is an earlier layout the
    // input pass could wrongly reuse.
    Frames(2);
    for (const Case& c : cases) {
        c.change();
        Frames(1);
        const Vector3 drawnAt = badge->gameObject->transform.position();  // laid out again by the drawing
        // Exact equality again: the update ran before the drawing laid things out, so an outdated
        // position in the input pass shows up as a difference here.
        EXPECT_EQ(watch->seen.x, drawnAt.x) << c.what;
        EXPECT_EQ(watch->seen.y, drawnAt.y) << c.what;
        // A frame without changes lets everything settle, so each case starts from a drawn frame
        // that matches the current state.
        Frames(1);
    }
}
