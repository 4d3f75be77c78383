#include <gtest/gtest.h>
#include <vector>
#include "platform/render/TextRenderer.h"
#include "platform/render/HeadlessFixture.h"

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
