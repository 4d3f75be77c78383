/*
 * Checks how a raster is cut into rectangles by alpha, and how a cell mask finds the parts of a
 * box that its covers leave showing. Results are compared with a slow, direct answer for each
 * pixel or cell. For spans, landscape builds a raster, Classify cuts it and expectSpansDescribe
 * checks the cut. For the mask, Reset sets the display size, Cover adds boxes, and Visible or
 * RowBits then reads it. The random inputs use fixed seeds, so a failure repeats.
 */
#include <gtest/gtest.h>
#include <cstdint>
#include <random>
#include <vector>
#include "platform/render/OcclusionMask.h"
#include "platform/render/TextureSpans.h"

namespace {
// A landscape layer: clear sky above a ragged hill line, solid ground below
// it, a soft (half-covered) band along the line.
std::vector<uint32_t> landscape(int w, int h) {
    std::vector<uint32_t> px(static_cast<size_t>(w) * h, 0);
    for (int x = 0; x < w; ++x) {
        // The line jumps by 37 modulo 61 from column to column: for h = 300, column 0 starts at
        // row 100 and column 1 at row 137, so no long straight edge helps the classifier.
        const int top = h / 3 + static_cast<int>((x * 37) % 61);
        for (int y = top; y < h; ++y) px[static_cast<size_t>(y) * w + x] = (y < top + 3 ? 0x80u : 0xffu) << 24 | 0x336699;
    }
    return px;
}

// Every pixel lies in at most one span; every visible pixel in one; no
// pixel of an opaque span shows through.
void expectSpansDescribe(const std::vector<uint32_t>& px, int w, int h, const TextureSpans& t) {
    std::vector<int> hits(px.size(), 0);
    for (const auto& s : t.spans()) {
        for (int y = s.y; y < s.y + s.h; ++y)
            for (int x = s.x; x < s.x + s.w; ++x) {
                // Guards the index below. A failed assert leaves only this helper; the calling
                // test goes on.
                ASSERT_TRUE(x >= 0 && y >= 0 && x < w && y < h);
                const size_t i = static_cast<size_t>(y) * w + x;
                ++hits[i];
                if (s.opaque) {
                    EXPECT_EQ(px[i] >> 24, 0xffu) << x << "," << y;
                }
            }
    }
    for (size_t i = 0; i < px.size(); ++i) {
        EXPECT_LE(hits[i], 1);
        // A clear pixel may lie in a span or in none, which lets a blended span take in some clear
        // pixels to keep the count low.
        if (px[i] >> 24) {
            EXPECT_EQ(hits[i], 1) << "pixel " << i << " shows but is in no span";
        }
    }
}

TEST(TextureSpansTest, ALandscapeSplitsIntoSkippedOpaqueAndBlendedParts) {
    struct Case {
        int w, h;
    } cases[] = {{400, 300}, {2001, 550}, {97, 500}};
    for (const Case& c : cases) {
        const auto px = landscape(c.w, c.h);
        const TextureSpans t = TextureSpans::Classify(px.data(), c.w, c.h, c.w * 4);
        ASSERT_TRUE(t.known());
        expectSpansDescribe(px, c.w, c.h, t);
        // At 400 x 300 the clear part is about 130 of 300 rows on average, so roughly 57% needs
        // drawing; the 75% limit leaves room for coarse spans.
        const long all = static_cast<long>(c.w) * c.h;
        // The sky is not copied and most of the ground is not blended.
        EXPECT_LT(t.opaquePixels() + t.blendedPixels(), all * 3 / 4) << c.w;
        EXPECT_GT(t.opaquePixels(), t.blendedPixels()) << c.w;
        EXPECT_LE(t.spans().size(), 400u);
        EXPECT_FALSE(t.opaque());
    }
}

TEST(TextureSpansTest, SmallRastersAreOneBoxAndSolidOnesAreOpaque) {
    std::vector<uint32_t> px(40 * 30, 0);
    for (int y = 5; y < 20; ++y)
        for (int x = 8; x < 30; ++x) px[y * 40 + x] = 0x40000000u;
    TextureSpans t = TextureSpans::Classify(px.data(), 40, 30, 40 * 4);
    ASSERT_EQ(t.spans().size(), 1u);
    EXPECT_EQ(t.spans()[0].x, 8);
    EXPECT_EQ(t.spans()[0].y, 5);
    EXPECT_EQ(t.spans()[0].w, 22);
    EXPECT_EQ(t.spans()[0].h, 15);
    EXPECT_FALSE(t.spans()[0].opaque);

    std::vector<uint32_t> solid(300 * 200, 0xff102030u);
    t = TextureSpans::Classify(solid.data(), 300, 200, 300 * 4);
    EXPECT_TRUE(t.opaque());

    // White with zero alpha: only the alpha byte decides, so the raster has no spans although none
    // of its words is zero. The result is still known, which tells it from a raster without an
    // answer.
    std::vector<uint32_t> clear(300 * 200, 0x00ffffffu);
    t = TextureSpans::Classify(clear.data(), 300, 200, 300 * 4);
    EXPECT_TRUE(t.known());
    EXPECT_TRUE(t.spans().empty());
}

TEST(TextureSpansTest, NoiseStillClassifiesIntoABoundedNumberOfSpans) {
    std::mt19937 rng(3);
    std::vector<uint32_t> px(640 * 480);
    // About a third each of clear, opaque and half-covered pixels. Opaque runs are tiny here, so
    // keeping to 400 spans means merging them into blended ones.
    for (auto& p : px) p = (rng() % 3 == 0 ? 0u : (rng() % 2 ? 0xffu : 0x7fu)) << 24;
    const TextureSpans t = TextureSpans::Classify(px.data(), 640, 480, 640 * 4);
    expectSpansDescribe(px, 640, 480, t);
    EXPECT_LE(t.spans().size(), 400u);
}

TEST(OcclusionMaskTest, VisiblePartsLeaveOutOnlyWhollyCoveredCells) {
    std::mt19937 rng(11);
    const int W = 203, H = 117;  // not whole cells, so the edge cells count too
    for (int round = 0; round < 40; ++round) {
        OcclusionMask m;
        m.Reset(W, H);
        std::vector<OcclusionMask::Box> covers;
        for (int k = 0; k < 4; ++k) {
            // The casts come before the subtraction, since the generator's values are unsigned and
            // would wrap instead of going negative. Boxes may have no width or height, or hang off
            // the display.
            OcclusionMask::Box b{static_cast<int>(rng() % 240) - 20, static_cast<int>(rng() % 140) - 20,
                                 static_cast<int>(rng() % 160), static_cast<int>(rng() % 100)};
            covers.push_back(b);
            m.Cover(b);
        }
        auto coveredByBoxes = [&](int x, int y) {
            for (const auto& b : covers)
                if (x >= b.x && x < b.x + b.w && y >= b.y && y < b.y + b.h) return true;
            return false;
        };
        const OcclusionMask::Box box{static_cast<int>(rng() % 220) - 10, static_cast<int>(rng() % 130) - 10,
                                     static_cast<int>(rng() % 120) + 1, static_cast<int>(rng() % 80) + 1};
        std::vector<OcclusionMask::Box> vis;
        m.Visible(box, vis);
        for (int y = box.y; y < box.y + box.h; ++y)
            for (int x = box.x; x < box.x + box.w; ++x) {
                int in = 0;
                for (const auto& v : vis) in += x >= v.x && x < v.x + v.w && y >= v.y && y < v.y + v.h;
                ASSERT_LE(in, 1) << "drawn twice at " << x << "," << y;
                // On the display, a pixel may be left out only when it is covered
                // (off it, the renderer clips anyway).
                const bool onDisplay = x >= 0 && y >= 0 && x < W && y < H;
                // One direction only: a covered pixel may still be reported, because a cell that
                // is partly covered has to be drawn whole.
                if (!in && onDisplay) {
                    ASSERT_TRUE(coveredByBoxes(x, y)) << "lost " << x << "," << y << " round " << round;
                }
            }
        for (const auto& v : vis) {
            EXPECT_GE(v.x, box.x);
            EXPECT_GE(v.y, box.y);
            EXPECT_LE(v.x + v.w, box.x + box.w);
            EXPECT_LE(v.y + v.h, box.y + box.h);
        }
    }
    OcclusionMask full;
    full.Reset(W, H);
    // The box ends inside the last column and row of cells, and those cells must still count as
    // covered.
    full.Cover({0, 0, W, H});
    EXPECT_TRUE(full.Full());
    std::vector<OcclusionMask::Box> vis;
    full.Visible({10, 10, 50, 50}, vis);
    EXPECT_TRUE(vis.empty());
}
}  // namespace

// A row of cells read as words says what asking cell by cell says, with
// the row starting left of the display, across word edges and past its end.
TEST(OcclusionMaskTest, RowBitsMatchTheCellsOneByOne) {
    std::mt19937 rng(5);
    const int W = 1283, H = 90;  // 161 columns: three words, the last partly used
    OcclusionMask m;
    m.Reset(W, H);
    for (int k = 0; k < 30; ++k)
        m.Cover({static_cast<int>(rng() % 1400) - 60, static_cast<int>(rng() % 100) - 5,
                 static_cast<int>(rng() % 400), static_cast<int>(rng() % 40)});
    const int cols = (W + OcclusionMask::kCell - 1) / OcclusionMask::kCell;
    struct Case {
        int col0, n;
    };
    // The starts and lengths lie wholly left of the display, across its left edge, over a word
    // edge (60 to 68 crosses 64), over its right edge and wholly past it.
    const Case cases[] = {{0, cols}, {-70, 30}, {-5, 140}, {60, 9}, {63, 65}, {1, 64}, {100, 130}, {cols - 3, 70},
                          {cols + 2, 10}, {-200, 64}};
    for (int row : {-1, 0, 4, 11, H / OcclusionMask::kCell, 40})
        for (const Case& c : cases) {
            // Filled with ones so that bits left unwritten show up. For n = 9 there is one word,
            // and bits 9 to 63 must come back as zero.
            std::vector<uint64_t> bits(static_cast<size_t>(c.n + 63) / 64, ~uint64_t{0});
            m.RowBits(row, c.col0, c.n, bits.data());
            for (int i = 0; i < static_cast<int>(bits.size()) * 64; ++i) {
                const bool got = (bits[static_cast<size_t>(i / 64)] >> (i % 64)) & 1;
                ASSERT_EQ(got, i < c.n && m.CellCovered(c.col0 + i, row))
                    << "row " << row << " from " << c.col0 << " cell " << i;
            }
        }
}
