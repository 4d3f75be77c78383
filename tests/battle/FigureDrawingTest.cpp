// The software path draws turned figure parts with its own blitter; a
// battle frame must look the same as when SDL's triangles draw them.
#include <SDL.h>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include "BattleFixture.h"
#include "battle/SpawnEnemy.h"
#include "platform/render/PartBlitter.h"

namespace {
class FigureDrawingTest : public BattleFixture {
protected:
    void TearDown() override {
        PartBlitter::SetEnabled(true);
        BattleFixture::TearDown();
    }

    struct Shot {
        int w = 0, h = 0;
        std::vector<uint32_t> px;  // 0x??RRGGBB
        int channel(int x, int y, int c) const {
            return static_cast<int>((px[static_cast<size_t>(y * w + x)] >> (8 * c)) & 0xff);
        }
    };

    // Draws the current frame again, without moving the game on, and keeps
    // what the display shows.
    static Shot Draw() {
        RenderModule::DrawFrame();
        Shot s;
        SDL_Surface* surf = Display::SoftwareSurface();
        if (!surf || surf->format->BytesPerPixel != 4) return s;
        s.w = surf->w;
        s.h = surf->h;
        s.px.resize(static_cast<size_t>(s.w) * static_cast<size_t>(s.h));
        for (int y = 0; y < s.h; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surf->pixels) + y * surf->pitch);
            std::copy(row, row + s.w, s.px.begin() + static_cast<std::ptrdiff_t>(y) * s.w);
        }
        return s;
    }
};

// Stage 1 with a crowd of goblins and orcs walking in and swinging, the hero
// in the middle: dozens of parts turned by their bones, some tinted, some
// cut by the screen edge.
TEST_F(FigureDrawingTest, BattleFrameLooksTheSameWithAndWithoutTheBlitter) {
    LoadStage(0);
    SpawnEnemy* spawner = Find<SpawnEnemy>();
    ASSERT_NE(spawner, nullptr);
    spawner->StopInstance();
    for (int i = 0; i < 24; ++i)
        spawner->SinhPlus(i % 3 == 0 ? 2 : 0, {-7.f + 23.f * static_cast<float>(i) / 23.f, 0, 0});
    StepGameSeconds(2.3f);  // past the arrival effects, mid-stride

    PartBlitter::SetEnabled(true);
    PartBlitter::ResetStats();
    const Shot fast = Draw();
    const int parts = PartBlitter::Drawn();
    PartBlitter::SetEnabled(false);
    PartBlitter::ResetStats();
    const Shot slow = Draw();
    EXPECT_EQ(PartBlitter::Drawn(), 0);
    ASSERT_GT(fast.w, 0);
    ASSERT_EQ(fast.w, slow.w);
    ASSERT_EQ(fast.h, slow.h);
    EXPECT_GT(parts, 100) << "the frame should have many turned parts";

    // Straight differences, and the differences of the frames seen through
    // a 3x3 box blur. SDL's triangles take the nearest texel where the
    // blitter mixes four, so a hairline may be one dark pixel in one frame
    // and two half-dark ones in the other; seen from a pixel away they are
    // the same, while a misplaced, mistinted or missing part is not.
    const int W = fast.w, H = fast.h;
    auto blurred = [W, H](const Shot& sh, int x, int y, int c) {
        int sum = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) sum += sh.channel(std::clamp(x + dx, 0, W - 1), std::clamp(y + dy, 0, H - 1), c);
        return sum / 9;
    };
    long sum = 0;
    int maxDiff = 0, maxBlurred = 0, changed = 0, blurredOff = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            int d = 0;
            for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(fast.channel(x, y, c) - slow.channel(x, y, c)));
            sum += d;
            maxDiff = std::max(maxDiff, d);
            if (d > 16) ++changed;
            if (d == 0) continue;
            int blurredWorst = 0;
            for (int c = 0; c < 3; ++c)
                blurredWorst = std::max(blurredWorst, std::abs(blurred(fast, x, y, c) - blurred(slow, x, y, c)));
            maxBlurred = std::max(maxBlurred, blurredWorst);
            if (blurredWorst > 48) ++blurredOff;
        }
    // The worst 16x16 block on average: a part missing or in the wrong place
    // shows there however few pixels it covers.
    double worstBlock = 0;
    for (int by = 0; by + 16 <= H; by += 8)
        for (int bx = 0; bx + 16 <= W; bx += 8) {
            long blockSum = 0;
            for (int y = by; y < by + 16; ++y)
                for (int x = bx; x < bx + 16; ++x)
                    for (int c = 0; c < 3; ++c) blockSum += std::abs(fast.channel(x, y, c) - slow.channel(x, y, c));
            worstBlock = std::max(worstBlock, static_cast<double>(blockSum) / (16 * 16 * 3));
        }
    const double area = static_cast<double>(W) * H;
    const double mean = static_cast<double>(sum) / area;
    RecordProperty("maxDifference", maxDiff);
    RecordProperty("maxBlurredDifference", maxBlurred);
    std::printf("turned parts %d; difference per pixel: max %d, mean %.3f, %.2f%% of pixels off by more than 16; "
                "through a 3x3 blur max %d, %.3f%% off by more than 48; worst 16x16 block %.1f on average\n",
                parts, maxDiff, mean, 100.0 * changed / area, maxBlurred, 100.0 * blurredOff / area, worstBlock);
    // Measured: mean 1.5, 2.5 % of the pixels off by more than 16, 0.36 % by
    // more than 48 through the blur (where SDL's triangles put a big part's
    // edge a pixel or two off), the worst block 36. Hiding one body part
    // pushes the worst block past 70.
    EXPECT_LT(mean, 2.5);
    EXPECT_LT(changed / area, 0.04);
    EXPECT_LT(blurredOff / area, 0.006);
    EXPECT_LT(worstBlock, 50);
}
}  // namespace
