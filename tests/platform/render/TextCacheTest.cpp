#include <gtest/gtest.h>
#include <cmath>
#include <vector>
#include "platform/render/TextRenderer.h"
#include "platform/render/HeadlessFixture.h"
#include "platform/core/Time.h"

using TextCacheTest = HeadlessTest;

// A scene that shows many text sizes keeps more faces open than the cache
// holds. Drawing an outlined label fetches the plain face and then the
// outlined one; the second fetch must never close the first while the same
// call still draws with it.
TEST_F(TextCacheTest, OutlinedTextAtMoreSizesThanTheCacheHoldsDrawsWithLiveFaces) {
    ASSERT_TRUE(TextRenderer::FontAvailable());
    const std::string text = "Đánh bại 1234";
    std::vector<int> sizes;
    for (int px = 10; px < 10 + 70; ++px) sizes.push_back(px);
    // Measuring opens the plain faces first, so they are the oldest when the
    // outlined faces are asked for; every count of them is tried, from a few
    // to more than the cache holds.
    for (size_t count = 8; count <= sizes.size(); count += 8) {
        TextRenderer::SetFontDir("");  // closes every face
        std::vector<Vector2> measured;
        for (size_t i = 0; i < count; ++i) measured.push_back(TextRenderer::Measure(text, sizes[i], false, 0));
        for (size_t i = 0; i < count; ++i) {
            const TextRenderer::Block* b = TextRenderer::Render(text, sizes[i], false, 3, 0, TextRenderer::Align::Left);
            ASSERT_NE(b, nullptr) << sizes[i];
            EXPECT_EQ(b->width, static_cast<int>(measured[i].x) + 6) << count << " faces, " << sizes[i] << " px";
            EXPECT_EQ(b->height, static_cast<int>(measured[i].y) + 6) << count << " faces, " << sizes[i] << " px";
            EXPECT_NE(b->outline, nullptr);
        }
    }
    // Bold and plain faces of one size share nothing; mixing them churns the
    // cache from both ends.
    for (int px : sizes) {
        EXPECT_NE(TextRenderer::Render(text, px, true, 2, 200, TextRenderer::Align::Center), nullptr);
        EXPECT_GT(TextRenderer::LineHeight(px, false), 0);
    }
    EXPECT_LE(TextRenderer::OpenFonts(), 48);
}

// A label that holds still is rendered at the very size it is drawn (it
// lands 1:1 on the display); one whose size keeps changing is stretched
// from a few size steps instead of being rendered again every frame.
TEST_F(TextCacheTest, ATextIsRenderedAsDrawnOnceItHoldsStillAndStretchedWhileItSwells) {
    ASSERT_TRUE(TextRenderer::FontAvailable());
    const long start = Time::frameCount;
    float k = 0;
    // Drawn for the first time: at its own size at once (36.9 px: 37).
    const TextRenderer::Block* first =
        TextRenderer::RenderAt("Swell 12 Đ", 30.f, 1.23f, true, 2.f, -1.f, TextRenderer::Align::Center, k);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(k, 1.23f);
    EXPECT_EQ(first->outlinePx, 2);  // 2 units at 1.23 px a unit
    EXPECT_EQ(first->height, TextRenderer::LineHeight(37, true) + 4);

    // Swelling from 1.0 to 1.6 px a unit over 60 frames: a render every few
    // frames at most. A block is drawn 1:1 only where one of the size asked
    // is there already; the rest are stretched.
    const int rendersBefore = TextRenderer::RenderCount();
    for (int f = 1; f <= 60; ++f) {
        Time::frameCount = start + f;
        const float ppu = 1.f + 0.01f * static_cast<float>(f);
        const TextRenderer::Block* b =
            TextRenderer::RenderAt("Swell 12 Đ", 30.f, ppu, true, 2.f, -1.f, TextRenderer::Align::Center, k);
        ASSERT_NE(b, nullptr);
        if (k == ppu) {
            EXPECT_EQ(b->height, TextRenderer::LineHeight(static_cast<int>(std::lround(30.f * ppu)), true) +
                                     2 * b->outlinePx)
                << f;
        } else {
            EXPECT_NEAR(k, ppu, ppu * 0.04f) << f;
        }
    }
    EXPECT_LE(TextRenderer::RenderCount() - rendersBefore, 12);

    // Held at 1.6 px a unit: rendered at 48 px from the eighth frame on.
    bool exact = false;
    for (int f = 61; f <= 68; ++f) {
        Time::frameCount = start + f;
        const TextRenderer::Block* b =
            TextRenderer::RenderAt("Swell 12 Đ", 30.f, 1.6f, true, 2.f, -1.f, TextRenderer::Align::Center, k);
        ASSERT_NE(b, nullptr);
        exact = k == 1.6f;
        if (exact) {
            EXPECT_EQ(b->height, TextRenderer::LineHeight(48, true) + 2 * 3);
        }
    }
    EXPECT_TRUE(exact);
    // Wrapping at a width in units wraps at that width in the block's pixels.
    const TextRenderer::Block* wrapped =
        TextRenderer::RenderAt("wrap one two three four", 20.f, 2.f, false, 0.f, 60.f, TextRenderer::Align::Left, k);
    ASSERT_NE(wrapped, nullptr);
    EXPECT_LE(wrapped->width, 120);
    EXPECT_GT(wrapped->lines, 1);
    EXPECT_GT(TextRenderer::TextureBytes(), 0u);
    Time::frameCount = start;
}
