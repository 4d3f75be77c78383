// The software renderer's own 1:1 copies must put down exactly the pixels
// SDL's blitters do: first the pixel arithmetic against SDL_BlitSurface,
// then whole copies through Renderer2D (spans, clip, display edges, mirror,
// tint) against the same frame drawn by SDL with the shortcuts off.
#include <SDL.h>
#include <cstdint>
#include <memory>
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/core/Random.h"
#include "platform/render/Display.h"
#include "platform/render/HeadlessFixture.h"
#include "platform/render/OcclusionMask.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SurfaceCopy.h"
#include "platform/render/TextureSpans.h"

namespace {
struct Pixels {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    uint32_t& at(int x, int y) { return px[static_cast<size_t>(y) * w + x]; }
};

// Every alpha from 0 to 255 along the rows, with made-up colours, and runs
// of fully clear and fully covered pixels longer than four.
Pixels picture(int w, int h, uint32_t seed) {
    Random::InitState(static_cast<int>(seed));
    Pixels p{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint32_t a = static_cast<uint32_t>((x * 7 + y * 13) % 256);
            if (y % 4 == 1 && x < w / 2) a = 0;
            if (y % 4 == 2 && x >= w / 3) a = 255;
            const uint32_t rgb = static_cast<uint32_t>(Random::Range(0, 0x1000000));
            p.at(x, y) = a << 24 | rgb;
        }
    return p;
}

Pixels backdrop(int w, int h, uint32_t seed) {
    Random::InitState(static_cast<int>(seed));
    Pixels p{w, h, std::vector<uint32_t>(static_cast<size_t>(w) * h)};
    for (uint32_t& v : p.px) v = static_cast<uint32_t>(Random::Range(0, 0x1000000));
    return p;
}

SDL_Surface* wrap(Pixels& p, Uint32 format) {
    return SDL_CreateRGBSurfaceWithFormatFrom(p.px.data(), p.w, p.h, 32, p.w * 4, format);
}

TEST(SurfaceCopyTest, PixelsMatchSdlBlitters) {
    SDL_Init(0);
    struct Case {
        const char* what;
        bool blend;
        SurfaceCopy::Tint tint;
        bool flipX;
    };
    const Case cases[] = {
        {"copy", false, {}, false},
        {"copy, mirrored", false, {}, true},
        {"copy, tinted", false, {200, 90, 17, 255}, false},
        {"blend", true, {}, false},
        {"blend, mirrored", true, {}, true},
        {"blend, tinted (hit flash)", true, {255, 64, 64, 255}, false},
        {"blend, half faded", true, {255, 255, 255, 128}, false},
        {"blend, tinted and faded, mirrored", true, {30, 200, 255, 77}, true},
        {"blend, faded out", true, {255, 255, 255, 0}, false},
        {"blend, almost gone", true, {255, 255, 255, 1}, false},
    };
    // An odd width, so the rows end in pixels the eight- and four-at-a-time
    // loops leave; both widths of rows are tried where the processor has
    // the eight-pixel ones.
    const int w = 263, h = 12;
    for (bool wide : {true, false}) {
        for (const Case& c : cases) {
            if (wide && !SurfaceCopy::SetWideRows(true)) continue;
            SurfaceCopy::SetWideRows(wide);
            SCOPED_TRACE(std::string(c.what) + (wide ? ", eight pixels a step" : ", four pixels a step"));
            Pixels src = picture(w, h, 7), ref = backdrop(w, h, 11), got = backdrop(w, h, 11);
            // SDL copies without mirroring: its reference reads a mirrored source.
            Pixels mirrored = src;
            if (c.flipX)
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) mirrored.at(x, y) = src.at(w - 1 - x, y);
            SDL_Surface* s = wrap(mirrored, SDL_PIXELFORMAT_ARGB8888);
            SDL_Surface* d = wrap(ref, SDL_PIXELFORMAT_RGB888);
            ASSERT_TRUE(s && d);
            SDL_SetSurfaceBlendMode(s, c.blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
            SDL_SetSurfaceColorMod(s, c.tint.r, c.tint.g, c.tint.b);
            SDL_SetSurfaceAlphaMod(s, c.tint.a);
            ASSERT_EQ(SDL_BlitSurface(s, nullptr, d, nullptr), 0);
            SDL_FreeSurface(s);
            SDL_FreeSurface(d);

            SurfaceCopy::Copy(got.px.data(), w, src.px.data(), w, w, h, c.flipX, false, c.blend, c.tint);
            int differing = 0;
            for (size_t i = 0; i < ref.px.size(); ++i) {
                if ((ref.px[i] & 0xffffff) == (got.px[i] & 0xffffff)) continue;
                if (++differing <= 3)
                    ADD_FAILURE() << "pixel " << i % w << "," << i / w << ": src " << std::hex << src.px[i] << " SDL "
                                  << (ref.px[i] & 0xffffff) << " ours " << (got.px[i] & 0xffffff);
            }
            EXPECT_EQ(differing, 0);
        }
    }
    SurfaceCopy::SetWideRows(true);
}

// The linear stretch against SDL's on the same pixels: shrunk, grown, one
// way and the other, by a hair and by far, down to two pixels.
TEST(SurfaceCopyTest, StretchMatchesSdlLinearStretch) {
    SDL_Init(0);
    const int sizes[][4] = {{160, 120, 219, 164}, {160, 120, 97, 73},  {160, 120, 161, 119}, {2, 2, 37, 5},
                            {37, 5, 2, 2},        {233, 233, 198, 198}, {95, 19, 88, 17},    {7, 300, 64, 3},
                            {64, 3, 7, 300},      {120, 24, 96, 19},    {3, 3, 1000, 1},    {255, 9, 256, 9}};
    for (const auto& z : sizes) {
        const int sw = z[0], sh = z[1], dw = z[2], dh = z[3];
        SCOPED_TRACE(std::to_string(sw) + "x" + std::to_string(sh) + " to " + std::to_string(dw) + "x" +
                     std::to_string(dh));
        Pixels src = picture(sw, sh, 5), ref = backdrop(dw, dh, 9), got = backdrop(dw, dh, 9);
        SDL_Surface* s = wrap(src, SDL_PIXELFORMAT_ARGB8888);
        SDL_Surface* d = wrap(ref, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_TRUE(s && d);
        ASSERT_EQ(SDL_SoftStretchLinear(s, nullptr, d, nullptr), 0) << SDL_GetError();
        SDL_FreeSurface(s);
        SDL_FreeSurface(d);
        SurfaceCopy::Stretch(got.px.data(), dw, dw, dh, src.px.data(), sw, sw, sh);
        int differing = 0;
        for (size_t i = 0; i < ref.px.size(); ++i)
            if (ref.px[i] != got.px[i] && ++differing <= 3)
                ADD_FAILURE() << "pixel " << i % dw << "," << i / dw << ": SDL " << std::hex << ref.px[i] << " ours "
                              << got.px[i];
        EXPECT_EQ(differing, 0);
    }
}

using SurfaceCopyDisplayTest = HeadlessTest;

// A picture with see-through, opaque and in-between cells, as a texture
// made the way the picture cache makes them, with its spans.
SDL_Texture* cellPicture(int w, int h) {
    Pixels p = picture(w, h, 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (y < h / 4)
                p.at(x, y) &= 0x00ffffff;  // clear sky
            else if (y >= h / 2)
                p.at(x, y) |= 0xff000000;  // solid ground
        }
    SDL_Surface* s = wrap(p, SDL_PIXELFORMAT_ARGB8888);
    SDL_Texture* t = Renderer2D::TextureFromSurface(s);
    TextureSpans spans = TextureSpans::Classify(s);
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    Renderer2D::SetSpans(t, std::move(spans));
    return t;
}

std::vector<uint32_t> frame() {
    Renderer2D::Flush();
    std::vector<uint32_t> px(static_cast<size_t>(Display::Width()) * Display::Height());
    EXPECT_EQ(
        SDL_RenderReadPixels(Display::Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), Display::Width() * 4),
        0);
    return px;
}

// Draws one call over the same background with SDL's copies and with ours,
// inside the test clip when asked, and counts the pixels that differ,
// naming the first few.
template <class Draw>
int differingFromSdl(bool clipped, Draw draw) {
    const float W = static_cast<float>(Display::Width()), H = static_cast<float>(Display::Height());
    const Rect clip{260, 270, 90, 40};
    std::vector<uint32_t> drawn[2];
    for (int sparse = 0; sparse < 2; ++sparse) {
        Renderer2D::SetSparseCopies(sparse == 1);
        Renderer2D::Clear({0.3f, 0.5f, 0.7f, 1});
        // Something below, so the blending has colours to mix with.
        Renderer2D::FillRect({0, 0, W, H / 2}, {0.9f, 0.8f, 0.1f, 1});
        if (clipped) Renderer2D::SetClip(&clip);
        draw();
        Renderer2D::SetClip(nullptr);
        drawn[sparse] = frame();
    }
    Renderer2D::SetSparseCopies(true);
    int differing = 0;
    for (size_t i = 0; i < drawn[0].size(); ++i)
        if ((drawn[0][i] & 0xffffff) != (drawn[1][i] & 0xffffff) && ++differing <= 3)
            ADD_FAILURE() << "pixel " << i % Display::Width() << "," << i / Display::Width() << ": SDL " << std::hex
                          << drawn[0][i] << " ours " << drawn[1][i];
    return differing;
}

TEST_F(SurfaceCopyDisplayTest, CopiesLookAsSdlDrawsThem) {
    const int tw = 160, th = 120;
    SDL_Texture* tex = cellPicture(tw, th);
    ASSERT_NE(tex, nullptr);
    int access = 0;
    SDL_QueryTexture(tex, nullptr, &access, nullptr, nullptr);
    EXPECT_EQ(access, SDL_TEXTUREACCESS_STREAMING) << "its pixels are read in place";
    const int W = Display::Width(), H = Display::Height();
    struct Case {
        const char* what;
        float x, y;
        bool flipX, flipY;
        Color tint;
        bool clip;
    };
    const Case cases[] = {
        {"inside", 200, 150, false, false, Color::white(), false},
        {"over the top-left corner", -37, -51, false, false, Color::white(), false},
        {"over the bottom-right corner", static_cast<float>(W - 90), static_cast<float>(H - 33), false, false,
         Color::white(), false},
        {"mirrored left to right", 400, 300, true, false, Color::white(), false},
        {"upside down and mirrored, over an edge", -20, 500, true, true, Color::white(), false},
        {"tinted", 600, 100, false, false, {1, 0.3f, 0.3f, 1}, false},
        {"faded and tinted", 700, 400, true, false, {0.5f, 0.9f, 1, 0.6f}, false},
        {"clipped", 250, 250, false, false, Color::white(), true},
        {"clipped, mirrored", 250, 250, true, false, {1, 1, 1, 0.8f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The quad's corners run as RenderQueue lays them: a mirror is the
        // texture running against the screen axis.
        const float x0 = c.x, x1 = c.x + tw, y0 = c.y, y1 = c.y + th;
        const float u0 = c.flipX ? 1.f : 0.f, u1 = 1.f - u0, v0 = c.flipY ? 1.f : 0.f, v1 = 1.f - v0;
        const Vector2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        const Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        EXPECT_EQ(differingFromSdl(c.clip, [&] { Renderer2D::DrawQuad(tex, corners, uvs, c.tint); }), 0);
    }
    Renderer2D::Forget(tex);
    SDL_DestroyTexture(tex);
}
}  // namespace

namespace {
// Pictures stretched over rectangles that do not land on whole pixels, as
// swelling effects and labels are: the same pixels as SDL's stretched
// copies, on the display and over its edges, tinted, clipped, and a part of
// a picture (a health bar's fill) at its own size and stretched.
TEST_F(SurfaceCopyDisplayTest, StretchedCopiesLookAsSdlDrawsThem) {
    const int tw = 160, th = 120;
    SDL_Texture* tex = cellPicture(tw, th);
    ASSERT_NE(tex, nullptr);
    const float W = static_cast<float>(Display::Width()), H = static_cast<float>(Display::Height());
    struct Case {
        const char* what;
        SDL_FRect dst;
        float u1;  // the part of the picture across: 0..u1
        Color tint;
        bool clip;
    };
    const Case cases[] = {
        {"grown", {200.4f, 150.7f, 219.6f, 164.2f}, 1, Color::white(), false},
        {"shrunk", {100.9f, 80.1f, 97.3f, 73.8f}, 1, Color::white(), false},
        {"a hair off its size", {300.2f, 300.6f, 160.4f, 119.7f}, 1, Color::white(), false},
        {"tinted and faded", {500.5f, 200.5f, 301.2f, 99.9f}, 1, {0.08f, 0.07f, 0.12f, 0.7f}, false},
        {"over the top-left corner", {-50.7f, -33.2f, 190.1f, 150.3f}, 1, Color::white(), false},
        {"over the bottom-right corner", {W - 100.3f, H - 60.6f, 231.f, 171.f}, 1, {1, 0.3f, 0.3f, 1}, false},
        {"inside the clip", {262.2f, 271.3f, 80.5f, 30.5f}, 1, Color::white(), true},
        {"cut by the clip", {230.2f, 240.3f, 180.5f, 130.5f}, 1, Color::white(), true},
        {"a part at its own size", {40.3f, 600.2f, 75.2f, 120.4f}, 0.47f, {1, 0.2f, 0.2f, 1}, false},
        {"a part stretched", {40.3f, 400.2f, 93.6f, 35.36f}, 0.47f, Color::white(), false},
        {"reaching past the picture", {900.5f, 400.5f, 150.3f, 90.2f}, 1.3f, Color::white(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float x0 = c.dst.x, x1 = c.dst.x + c.dst.w, y0 = c.dst.y, y1 = c.dst.y + c.dst.h;
        const Vector2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
        const Vector2 uvs[4] = {{0, 0}, {c.u1, 0}, {c.u1, 1}, {0, 1}};
        EXPECT_EQ(differingFromSdl(c.clip, [&] { Renderer2D::DrawQuad(tex, corners, uvs, c.tint); }), 0);
    }
    Renderer2D::Forget(tex);
    SDL_DestroyTexture(tex);
}
}  // namespace

namespace {
// Rectangles of one colour (dimming panels, a backdrop behind a label):
// the same pixels as SDL's blended fills, at fractional places and sizes,
// over the display's edges, inside a clip, faded to nearly nothing and
// fully opaque.
TEST_F(SurfaceCopyDisplayTest, FillsLookAsSdlDrawsThem) {
    const float W = static_cast<float>(Display::Width()), H = static_cast<float>(Display::Height());
    struct Case {
        const char* what;
        Rect r;
        Color color;
        bool clip;
    };
    const Case cases[] = {
        {"a label's backdrop", {420, 42, 440, 40}, {0, 0, 0, 0.45f}, false},
        {"fractional", {100.7f, 50.2f, 333.6f, 77.9f}, {0.2f, 0.9f, 0.4f, 0.3f}, false},
        {"the whole display, dimmed", {0, 0, W, H}, {0.04f, 0.03f, 0.08f, 0.6f}, false},
        {"over the top-left corner", {-30.5f, -12.2f, 100, 50}, {1, 1, 1, 0.01f}, false},
        {"over the bottom-right corner", {W - 40.2f, H - 20.7f, 100, 50}, {0.5f, 0.1f, 0.9f, 0.99f}, false},
        {"thinner than a pixel", {600.3f, 300.1f, 0.6f, 40}, {1, 0, 0, 0.5f}, false},
        {"opaque", {700, 500, 64, 32}, {0.3f, 0.2f, 0.1f, 1}, false},
        {"clipped", {230, 250, 200, 100}, {0.9f, 0.5f, 0.1f, 0.7f}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(differingFromSdl(c.clip, [&] { Renderer2D::FillRect(c.r, c.color); }), 0);
    }
}
}  // namespace

namespace {
// A recorded frame's clear leaves alone the cells that opaque pictures
// drawn after it are said to cover, and clears the rest.
TEST_F(SurfaceCopyDisplayTest, TheClearLeavesOutWhatOpaquePicturesCover) {
    Renderer2D::FillRect({0, 0, 200, 200}, {0, 1, 0, 1});  // what the display showed before
    Renderer2D::Flush();
    Renderer2D::SetFrameReuse(true);
    Renderer2D::BeginFrame();
    Renderer2D::Clear({1, 0, 0, 1});
    auto mask = std::make_shared<OcclusionMask>();
    mask->Reset(Display::Width(), Display::Height());
    mask->Cover({0, 0, 64, 64});
    Renderer2D::HideFromClear(mask);
    Renderer2D::EndFrame();
    Renderer2D::SetFrameReuse(false);
    EXPECT_TRUE(Display::PixelAt(10, 10) == Color(0, 1, 0, 1)) << "left for the picture above to cover";
    EXPECT_TRUE(Display::PixelAt(63, 63) == Color(0, 1, 0, 1));
    EXPECT_TRUE(Display::PixelAt(64, 10) == Color(1, 0, 0, 1));
    EXPECT_TRUE(Display::PixelAt(100, 100) == Color(1, 0, 0, 1));
}
}  // namespace
