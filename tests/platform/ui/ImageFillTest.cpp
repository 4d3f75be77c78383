/*
 * Checks which part of a picture a filled image shows, first as geometry and then as pixels. The
 * geometric tests take the polygon from Image in unit-square coordinates and measure it with two
 * small helpers, one for its area and one for whether a point lies in it. The drawing tests build
 * a canvas through UIFactory, then read the display's pixels or the rectangle the image would be
 * drawn in.
 */
#include <gtest/gtest.h>
#include <cmath>
#include "platform/camera/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/HeadlessFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

namespace {
// Shoelace formula: sums the cross product of each edge, with the modulo closing the last point
// back to the first. The absolute value makes the winding direction irrelevant, which matters as
// both sweep directions are measured. The unit square gives 1 and an empty list gives 0.
float area(const std::vector<Vector2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += u.x * v.y - v.x * u.y;
    }
    return std::fabs(a) * 0.5f;
}
// Even-odd test: a ray from q to the right flips the answer at each edge it crosses. The first
// condition holds only when the edge's ends have different heights, so the division after it never
// divides by zero.
bool inside(const std::vector<Vector2>& poly, Vector2 q) {
    bool in = false;
    // The index j trails i by one and starts at the last point, so the closing edge is tested too.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        if ((poly[i].y > q.y) != (poly[j].y > q.y) &&
            q.x < (poly[j].x - poly[i].x) * (q.y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
            in = !in;
    }
    return in;
}
}  // namespace

TEST(ImageFill, VisibleAreaMatchesTheFillFractionForEveryMethodAndOrigin) {
    using M = Image::FillMethod;
    const M methods[] = {M::Horizontal, M::Vertical, M::Radial90, M::Radial180, M::Radial360};
    const float amounts[] = {0.f, 0.1f, 0.25f, 0.5f, 0.8f, 1.f};
    for (M m : methods)
        for (int origin = 0; origin < 4; ++origin)
            for (bool cw : {true, false})
                for (float f : amounts) {
                    auto poly = Image::FillPolygon(m, f, origin, cw);
                    // Fewer than three points enclose nothing, which is what a fill of 0 may
                    // return.
                    float a = poly.size() >= 3 ? area(poly) : 0.f;
                    float want = f;
                    // Radial sweeps over a square are not linear in area except
                    // at the quarter points (by symmetry); check those exactly.
                    bool exact = m == M::Horizontal || m == M::Vertical || f == 0 || f == 0.5f || f == 1 ||
                                 (m == M::Radial360 && f == 0.25f);
                    // For the other amounts only a non-empty area is required. A quarter of a 90
                    // degree sweep from a corner, for example, is a 22.5 degree wedge covering
                    // about 0.207 of the square, not 0.25.
                    if (exact)
                        EXPECT_NEAR(a, want, 1e-3f) << int(m) << " origin " << origin << " cw " << cw << " f " << f;
                    else
                        EXPECT_GT(a, 0.f);
                }
}

TEST(ImageFill, SweepDirectionAndOriginPickTheRightPart) {
    using M = Image::FillMethod;
    struct Case {
        const char* what;
        M method;
        int origin;
        bool cw;
        float amount;
        Vector2 shown, hidden;
    };
    // Points are in the unit square with y up. A horizontal fill of 0.3 from the left reaches x =
    // 0.3, so 0.1 is shown and 0.5 is hidden; from the right it starts at 0.7. Clockwise from the
    // bottom moves towards the left side first, hence (0.2, 0.3) for a quarter turn.
    const Case cases[] = {
        {"horizontal from the left", M::Horizontal, 0, true, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        {"horizontal from the right", M::Horizontal, 1, true, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        {"vertical from the bottom", M::Vertical, 0, true, 0.3f, {0.5f, 0.1f}, {0.5f, 0.5f}},
        {"vertical from the top", M::Vertical, 1, true, 0.3f, {0.5f, 0.9f}, {0.5f, 0.5f}},
        {"radial 360 from the bottom, clockwise", M::Radial360, 0, true, 0.25f, {0.2f, 0.3f}, {0.8f, 0.3f}},
        {"radial 360 from the bottom, counter", M::Radial360, 0, false, 0.25f, {0.8f, 0.3f}, {0.2f, 0.3f}},
        {"radial 360 from the top, clockwise", M::Radial360, 2, true, 0.25f, {0.8f, 0.7f}, {0.2f, 0.7f}},
        {"radial 180 on the bottom edge", M::Radial180, 0, true, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {"radial 90 at the bottom-left", M::Radial90, 0, true, 0.5f, {0.2f, 0.6f}, {0.6f, 0.2f}},
    };
    for (const Case& c : cases) {
        auto poly = Image::FillPolygon(c.method, c.amount, c.origin, c.cw);
        ASSERT_GE(poly.size(), 3u) << c.what;
        EXPECT_TRUE(inside(poly, c.shown)) << c.what;
        EXPECT_FALSE(inside(poly, c.hidden)) << c.what;
    }
}

TEST(ImageFill, FillOutsideZeroToOneIsKeptButDrawnClamped) {
    Engine e;
    GameObject* go = GameObject::Create("bar");
    auto* img = go->AddComponent<Image>();
    img->type = Image::Type::Filled;
    img->fillAmount = -0.4f;  // a health bar after overkill
    // The field keeps the raw number so that game code can read it back; only the polygon clamps
    // it, to nothing for -0.4 and to the whole square for 1.7.
    EXPECT_FLOAT_EQ(img->fillAmount, -0.4f);
    EXPECT_TRUE(img->VisiblePolygon().empty());
    img->fillAmount = 1.7f;
    EXPECT_NEAR(area(img->VisiblePolygon()), 1.f, 1e-4f);
}

class ImageDrawTest : public HeadlessTest {};

TEST_F(ImageDrawTest, HorizontalFillDrawsOnlyItsShare) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    Image* bar = UIFactory::CreateImage("Bar", canvas->gameObject, Picture::Solid({1, 0, 0, 1}), {0, 0}, {400, 40});
    bar->type = Image::Type::Filled;
    bar->fillAmount = 0.25f;
    Frames(1);
    // The bar spans x 440..840 on a 1280 x 720 display.
    EXPECT_GT(Display::PixelAt(450, 360).r, 0.9f);
    // A quarter of 400 pixels puts the edge at x = 540, so 530 is still red and 560 is already
    // background.
    EXPECT_GT(Display::PixelAt(530, 360).r, 0.9f);
    EXPECT_LT(Display::PixelAt(560, 360).r, 0.1f);
    EXPECT_LT(Display::PixelAt(830, 360).r, 0.1f);
}

TEST_F(ImageDrawTest, SetNativeSizeUsesThePicturesOwnSize) {
    Canvas* canvas = UIFactory::CreateCanvas("Canvas");
    Image* img = UIFactory::CreateImage("Icon", canvas->gameObject, Picture::Solid({0, 1, 0, 1}, 96, 48), {0, 0},
                                        {10, 10});
    img->SetNativeSize();
    EXPECT_EQ(img->rectTransform()->size(), Vector2(96, 48));
    img->preserveAspect = true;
    img->rectTransform()->SetSizeDelta({200, 200});
    // The picture is 96 x 48, twice as wide as tall. In a 200 x 200 rectangle the width is the
    // limit, so it is drawn 200 x 100.
    Rect r = img->DrawnRect();
    EXPECT_FLOAT_EQ(r.width, 200);
    EXPECT_FLOAT_EQ(r.height, 100);
}
