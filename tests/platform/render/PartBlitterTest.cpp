// The software renderer's own blitter for turned pictures, checked against
// SDL's exact copies: a part turned by a hair must land where the unturned
// copy does, with the same colours, tint and opacity.
#include <SDL.h>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>
#include "platform/render/Display.h"
#include "platform/render/HeadlessFixture.h"
#include "platform/core/Threads.h"
#include "platform/core/Time.h"
#include "platform/render/OcclusionMask.h"
#include "platform/render/PartBlitter.h"
#include "platform/render/Picture.h"
#include "platform/render/Renderer2D.h"

namespace {
using PartBlitterTest = HeadlessTest;

const Color kBackdrop{0.2f, 0.35f, 0.6f, 1};

uint32_t pixel(int x, int y) {
    Renderer2D::Flush();
    SDL_RenderFlush(Display::Renderer());
    SDL_Surface* s = Display::SoftwareSurface();
    return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + y * s->pitch)[x] & 0xffffff;
}

int channelDiff(uint32_t a, uint32_t b) {
    int d = 0;
    for (int c = 0; c < 3; ++c)
        d = std::max(d, std::abs(static_cast<int>((a >> (8 * c)) & 0xff) - static_cast<int>((b >> (8 * c)) & 0xff)));
    return d;
}

std::vector<uint32_t> grab(int x0, int y0, int w, int h) {
    std::vector<uint32_t> out;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) out.push_back(pixel(x, y));
    return out;
}

// The quad of a w x h picture centred on `centre`, turned by `degrees`
// (clockwise on screen), mirrored left to right when `mirror`.
void corners(Vector2 centre, float w, float h, float degrees, bool mirror, Vector2 out[4]) {
    const float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    const Vector2 local[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    for (int i = 0; i < 4; ++i) {
        const Vector2 p{mirror ? -local[i].x : local[i].x, local[i].y};
        out[i] = {centre.x + p.x * c - p.y * s, centre.y + p.x * s + p.y * c};
    }
}

// A side x side texture of one colour, blended.
SDL_Texture* solidTexture(SDL_Renderer* r, uint32_t argb, int side) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    std::vector<uint32_t> px(static_cast<size_t>(side) * side, argb);
    SDL_UpdateTexture(t, nullptr, px.data(), side * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

TEST_F(PartBlitterTest, TurnedByAHairLandsOnTheExactCopy) {
    Picture pic = Picture::Load("Enemy/Goblin/torso");
    SDL_Texture* tex = pic.TextureFor(96, 105);
    ASSERT_NE(tex, nullptr);
    int tw = 0, th = 0;
    SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    struct Case {
        float angle;  // the exact copy's: 0 and 180 are blits, 90 and 270 SDL's quarter turns
        bool mirror;
        Color tint;
    };
    const Case cases[] = {
        {0, false, Color::white()},         {0, false, {1, 0.25f, 0.25f, 1}},  // the red hit flash
        {0, false, {1, 1, 1, 0.5f}},        {0, true, Color::white()},         // a figure facing left
        {90, false, Color::white()},        {180, false, {0.6f, 0.8f, 1, 0.8f}},
        {270, true, Color::white()},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "angle " << k.angle << (k.mirror ? " mirrored" : ""));
        // The centre that puts the exact copy on whole pixels: a quarter
        // turn lays the texture's height along the screen's x.
        const bool quarter = k.angle == 90 || k.angle == 270;
        const int sw = quarter ? th : tw, sh = quarter ? tw : th;
        const Vector2 centre{300.f + static_cast<float>(sw % 2) / 2, 200.f + static_cast<float>(sh % 2) / 2};
        Vector2 exact[4], turned[4];
        corners(centre, static_cast<float>(tw), static_cast<float>(th), k.angle, k.mirror, exact);
        corners(centre, static_cast<float>(tw), static_cast<float>(th), k.angle + 0.03f, k.mirror, turned);
        const int side = std::max(tw, th) + 8;
        const int x0 = static_cast<int>(centre.x) - side / 2, y0 = static_cast<int>(centre.y) - side / 2;

        Renderer2D::Clear(kBackdrop);
        PartBlitter::ResetStats();
        Renderer2D::DrawQuad(tex, exact, uv, k.tint);
        EXPECT_EQ(PartBlitter::Drawn(), 0) << "the exact copy is SDL's";
        const std::vector<uint32_t> want = grab(x0, y0, side, side);

        Renderer2D::Clear(kBackdrop);
        Renderer2D::DrawQuad(tex, turned, uv, k.tint);
        EXPECT_EQ(PartBlitter::Drawn(), 1) << "the turned one is the blitter's";
        const std::vector<uint32_t> got = grab(x0, y0, side, side);

        long sum = 0;
        int worst = 0, covered = 0;
        for (size_t i = 0; i < want.size(); ++i) {
            const int d = channelDiff(want[i], got[i]);
            sum += d;
            worst = std::max(worst, d);
            if (want[i] != pixel(0, 0)) ++covered;
        }
        EXPECT_GT(covered, tw * th / 3) << "the picture shows";
        // A 0.03 degree turn moves the far corners by 0.03 of a pixel, and
        // the exact copy and the blitter round colours their own ways.
        EXPECT_LE(worst, 12);
        EXPECT_LT(static_cast<double>(sum) / static_cast<double>(want.size()), 1.0);
    }
}

TEST_F(PartBlitterTest, KeepsToTheClipAndTheScreen) {
    const Picture white = Picture::Solid(Color::white());  // owns the texture
    SDL_Texture* tex = white.TextureFor(64, 64);
    ASSERT_NE(tex, nullptr);
    const Color red{1, 0, 0, 1};
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Renderer2D::Clear({0, 0, 0, 1});
    const Rect clip{100, 100, 50, 50};
    Renderer2D::SetClip(&clip);
    Vector2 c[4];
    corners({125, 125}, 200, 200, 30, false, c);  // far larger than the clip
    Renderer2D::DrawQuad(tex, c, uv, red);
    Renderer2D::SetClip(nullptr);
    EXPECT_EQ(PartBlitter::Drawn(), 1);
    EXPECT_EQ(pixel(125, 125), 0xff0000u);
    EXPECT_EQ(pixel(100, 100), 0xff0000u);
    EXPECT_EQ(pixel(149, 149), 0xff0000u);
    for (Vector2 p : {Vector2{99, 125}, Vector2{150, 125}, Vector2{125, 99}, Vector2{125, 150}})
        EXPECT_EQ(pixel(static_cast<int>(p.x), static_cast<int>(p.y)), 0u) << p.x << "," << p.y;

    // Hanging over every edge of the display: drawn where it is on screen,
    // and nothing written outside.
    Renderer2D::Clear({0, 0, 0, 1});
    const int W = Display::Width(), H = Display::Height();
    corners({0, 0}, 60, 60, 20, false, c);
    Renderer2D::DrawQuad(tex, c, uv, red);
    corners({static_cast<float>(W), static_cast<float>(H)}, 60, 60, 20, false, c);
    Renderer2D::DrawQuad(tex, c, uv, red);
    EXPECT_EQ(pixel(2, 2), 0xff0000u);
    EXPECT_EQ(pixel(W - 3, H - 3), 0xff0000u);
    EXPECT_EQ(pixel(W / 2, H / 2), 0u);
}

// A texture freed behind the blitter's back (not every owner says so) and
// a new one at the same address must show the new one's pixels.
TEST_F(PartBlitterTest, ANewTextureAtAFreedOnesAddressIsReadAfresh) {
    SDL_Renderer* r = Display::Renderer();
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vector2 c[4];
    corners({200, 200}, 40, 40, 45, false, c);
    auto solid = [r](uint32_t argb) { return solidTexture(r, argb, 8); };
    SDL_Texture* first = solid(0xff00ff00u);
    Renderer2D::Clear({0, 0, 0, 1});
    Renderer2D::DrawQuad(first, c, uv, Color::white());
    EXPECT_EQ(pixel(200, 200), 0x00ff00u);
    SDL_DestroyTexture(first);
    SDL_Texture* second = solid(0xff0000ffu);
    Renderer2D::Clear({0, 0, 0, 1});
    Renderer2D::DrawQuad(second, c, uv, Color::white());
    EXPECT_EQ(pixel(200, 200), 0x0000ffu);
    Renderer2D::Forget(second);
    SDL_DestroyTexture(second);
}

TEST_F(PartBlitterTest, SwitchedOffLeavesTurnedQuadsToSdl) {
    const Picture white = Picture::Solid(Color::white());  // owns the texture
    SDL_Texture* tex = white.TextureFor(64, 64);
    ASSERT_NE(tex, nullptr);
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vector2 c[4];
    corners({300, 300}, 80, 80, 30, false, c);
    PartBlitter::SetEnabled(false);
    Renderer2D::Clear({0, 0, 0, 1});
    Renderer2D::ResetStats();
    Renderer2D::DrawQuad(tex, c, uv, {0, 1, 0, 1});
    EXPECT_EQ(pixel(300, 300), 0x00ff00u);
    EXPECT_EQ(PartBlitter::Drawn(), 0);
    EXPECT_EQ(Renderer2D::DrawCalls(), 1);  // a geometry call
    PartBlitter::SetEnabled(true);
}
// What an opaque turned part covers is left out of everything drawn before
// it, and the frame stays the same to the bit: a cell counts only where the
// part's own pixels replace whatever lay under them.
TEST_F(PartBlitterTest, CellsUnderAnOpaqueTurnedPartAreLeftOutWithoutChangingThePicture) {
    Picture torso = Picture::Load("Enemy/Goblin/torso");
    SDL_Texture* art = torso.TextureFor(96, 105);
    const Picture white = Picture::Solid(Color::white());
    SDL_Texture* solid = white.TextureFor(64, 64);
    ASSERT_NE(art, nullptr);
    ASSERT_NE(solid, nullptr);
    // Opaque round a clear hole, and two opaque bars side by side: rows
    // whose opaque texels are not one run.
    auto holed = [](int side, bool bars) {
        std::vector<uint32_t> px(static_cast<size_t>(side) * side, 0xff3080c0u);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const bool hole = bars ? (x >= side * 3 / 8 && x < side * 5 / 8)
                                       : (x >= side / 3 && x < side * 2 / 3 && y >= side / 3 && y < side * 2 / 3);
                if (hole) px[static_cast<size_t>(y) * side + x] = 0;
            }
        SDL_Texture* t =
            SDL_CreateTexture(Display::Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
        SDL_UpdateTexture(t, nullptr, px.data(), side * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    SDL_Texture* ring = holed(72, false);
    SDL_Texture* bars = holed(72, true);
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vector2 halfUv[4] = {{0.25f, 0}, {0.75f, 0}, {0.75f, 1}, {0.25f, 1}};  // a part of the picture
    struct Case {
        const char* what;
        SDL_Texture* top;
        const Vector2* uvs;
        float angle;
        bool mirror;
        Color tint;
        bool covers;
    };
    const Case cases[] = {
        {"art turned", art, uv, 33, false, Color::white(), true},
        {"art mirrored, nearly upside down", art, uv, 171, true, Color::white(), true},
        {"art, a part of the picture", art, halfUv, 12, false, Color::white(), true},
        {"art flashing red", art, uv, 250, false, {1, 0.25f, 0.25f, 1}, true},
        {"solid, hanging off the top left", solid, uv, 45, false, {0.2f, 0.9f, 0.3f, 1}, true},
        {"art, see-through", art, uv, 33, false, {1, 1, 1, 0.9f}, false},
        {"a ring, turned", ring, uv, 17, false, Color::white(), true},
        {"two bars, turned", bars, uv, 63, false, Color::white(), true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        const bool corner = k.top == solid && k.angle == 45;
        Vector2 under[4], over[4];
        corners({300, 220}, 120, 130, k.angle + 40, false, under);
        corners(corner ? Vector2{10, 10} : Vector2{305, 215}, 100, 110, k.angle, k.mirror, over);
        if (corner) corners({20, 25}, 90, 90, 10, false, under);
        auto frame = [&](bool masked) {
            Renderer2D::Clear(kBackdrop);
            OcclusionMask mask;
            mask.Reset(Display::Width(), Display::Height());
            const bool covered = masked && PartBlitter::Cover(mask, k.top, over, k.uvs, k.tint);
            EXPECT_EQ(covered, masked && k.covers);
            PartBlitter::ResetStats();
            EXPECT_TRUE(PartBlitter::Draw(art, under, uv, Color::white(), covered ? &mask : nullptr));
            const long underPixels = PartBlitter::Pixels();
            EXPECT_TRUE(PartBlitter::Draw(k.top, over, k.uvs, k.tint));
            return std::make_pair(grab(0, 0, 480, 400), underPixels);
        };
        const auto [plain, allPixels] = frame(false);
        const auto [masked, maskedPixels] = frame(true);
        int differing = 0;
        for (size_t i = 0; i < plain.size(); ++i) differing += plain[i] != masked[i];
        EXPECT_EQ(differing, 0);
        if (k.covers) EXPECT_LT(maskedPixels, allPixels * 3 / 4) << "the covered cells are left out";
        else EXPECT_EQ(maskedPixels, allPixels);
    }
    for (SDL_Texture* t : {ring, bars}) {
        Renderer2D::Forget(t);
        SDL_DestroyTexture(t);
    }
}
// Every pixel loop this build has draws what the best one draws: turned,
// mirrored, tinted, see-through and cut by the screen edge, over a backdrop.
TEST_F(PartBlitterTest, EveryPixelLoopDrawsTheSame) {
    const char* parts[] = {"Enemy/Goblin/torso", "Enemy/Goblin/head", "Enemy/Goblin/shield"};
    std::vector<Picture> pictures;
    for (const char* p : parts) pictures.push_back(Picture::Load(p));
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    auto frame = [&](PartBlitter::Path path) {
        PartBlitter::SetPath(path);
        Renderer2D::Clear(kBackdrop);
        for (int i = 0; i < 24; ++i) {
            const Picture& pic = pictures[static_cast<size_t>(i) % pictures.size()];
            const float size = 40.f + static_cast<float>(i % 5) * 23.f;  // shrunk and grown
            SDL_Texture* tex = pic.TextureFor(size, size * 1.1f);
            Vector2 c[4];
            corners({static_cast<float>(i % 6) * 90.f - 10.f, static_cast<float>(i / 6) * 95.f + 20.f}, size, size * 1.1f,
                    static_cast<float>(i) * 29.f + 7.f, i % 2 == 1, c);
            const Color tint = i % 3 == 0 ? Color{1, 0.25f, 0.25f, 1} : (i % 4 == 1 ? Color{1, 1, 1, 0.6f} : Color::white());
            EXPECT_TRUE(PartBlitter::Draw(tex, c, uv, tint));
        }
        return grab(0, 0, 520, 400);
    };
    const PartBlitter::Path best = PartBlitter::BestPath();
    const std::vector<uint32_t> want = frame(best);
    for (PartBlitter::Path path : {PartBlitter::Path::Plain, PartBlitter::Path::Sse2, PartBlitter::Path::Avx2, PartBlitter::Path::Avx512}) {
        SCOPED_TRACE(static_cast<int>(path));
        const std::vector<uint32_t> got = frame(path);
        long sum = 0;
        int worst = 0;
        for (size_t i = 0; i < want.size(); ++i) {
            const int d = channelDiff(want[i], got[i]);
            sum += d;
            worst = std::max(worst, d);
        }
        // The loops round the same mixes in the same order, so the web
        // build's pictures are the desktop's.
        EXPECT_EQ(worst, 0);
        EXPECT_EQ(sum, 0);
    }
    PartBlitter::SetPath(best);
}
// Big quads shared between two threads land on the same pixels as drawn by
// one, with cells left out under an opaque part and the screen edge cutting
// some rows.
TEST_F(PartBlitterTest, TwoThreadsDrawWhatOneDraws) {
    if (!Threads::Available()) GTEST_SKIP() << "no threads in this build";
    Picture torso = Picture::Load("Enemy/Goblin/torso");
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    auto frame = [&](PartBlitter::Splitting when) {
        PartBlitter::SetSplitting(when);
        Renderer2D::Clear(kBackdrop);
        OcclusionMask mask;
        mask.Reset(Display::Width(), Display::Height());
        Vector2 top[4];
        corners({260, 200}, 150, 165, 21, false, top);
        SDL_Texture* big = torso.TextureFor(150, 165);
        EXPECT_TRUE(PartBlitter::Cover(mask, big, top, uv, Color::white()));
        for (int i = 0; i < 12; ++i) {
            const float size = 90.f + static_cast<float>(i % 4) * 40.f;
            SDL_Texture* tex = torso.TextureFor(size, size * 1.1f);
            Vector2 c[4];
            corners({static_cast<float>(i % 4) * 130.f + 20.f, static_cast<float>(i / 4) * 140.f - 15.f}, size, size * 1.1f,
                    static_cast<float>(i) * 41.f + 3.f, i % 2 == 0, c);
            const Color tint = i % 3 == 0 ? Color{1, 0.25f, 0.25f, 1} : (i % 3 == 1 ? Color{1, 1, 1, 0.7f} : Color::white());
            EXPECT_TRUE(PartBlitter::Draw(tex, c, uv, tint, &mask));
        }
        EXPECT_TRUE(PartBlitter::Draw(big, top, uv, Color::white()));
        return grab(0, 0, 560, 420);
    };
    const std::vector<uint32_t> one = frame(PartBlitter::Splitting::Never);
    const long before = PartBlitter::SplitQuads();
    const std::vector<uint32_t> two = frame(PartBlitter::Splitting::Always);
    EXPECT_GE(PartBlitter::SplitQuads() - before, 12) << "the quads were shared";
    PartBlitter::SetSplitting(PartBlitter::Splitting::Auto);
    int differing = 0;
    for (size_t i = 0; i < one.size(); ++i) differing += one[i] != two[i];
    EXPECT_EQ(differing, 0);
}
// A copy not drawn for ten seconds of frames is dropped, and the picture
// drawn again afterwards is read afresh.
TEST_F(PartBlitterTest, CopiesOfPicturesNotDrawnForAWhileAreDropped) {
    SDL_Renderer* r = Display::Renderer();
    auto solid = [r](uint32_t argb) { return solidTexture(r, argb, 16); };
    SDL_Texture* idle = solid(0xff00ff00u);
    SDL_Texture* busy = solid(0xff0000ffu);
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vector2 c[4];
    corners({200, 200}, 40, 40, 30, false, c);
    const long start = Time::frameCount;
    Renderer2D::Clear({0, 0, 0, 1});
    PartBlitter::Draw(idle, c, uv, Color::white());
    PartBlitter::Draw(busy, c, uv, Color::white());
    const size_t both = PartBlitter::SourceBytes();
    for (int second = 1; second <= 12; ++second) {  // only `busy` is drawn
        Time::frameCount = start + second * 60;
        PartBlitter::Draw(busy, c, uv, Color::white());
    }
    EXPECT_LT(PartBlitter::SourceBytes(), both);
    EXPECT_GT(PartBlitter::SourceBytes(), 0u);
    Renderer2D::Clear({0, 0, 0, 1});
    PartBlitter::Draw(idle, c, uv, Color::white());
    EXPECT_EQ(pixel(200, 200), 0x00ff00u);
    EXPECT_EQ(PartBlitter::SourceBytes(), both);
    Time::frameCount = start;
    for (SDL_Texture* t : {idle, busy}) {
        Renderer2D::Forget(t);
        SDL_DestroyTexture(t);
    }
}
// A part drawn again under a clip (a redraw of part of the display) lands on
// the very pixels of the whole drawing inside the clip.
TEST_F(PartBlitterTest, AClippedPartMatchesTheWholeOneInsideTheClip) {
    Picture head = Picture::Load("Enemy/Goblin/head");
    SDL_Texture* tex = head.TextureFor(140, 150);
    ASSERT_NE(tex, nullptr);
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    Vector2 c[4];
    corners({230, 210}, 140, 150, 37, true, c);
    Renderer2D::Clear(kBackdrop);
    EXPECT_TRUE(PartBlitter::Draw(tex, c, uv, {1, 0.8f, 0.8f, 0.9f}));
    const std::vector<uint32_t> whole = grab(130, 110, 200, 200);
    for (const Rect& clip : {Rect{171, 133, 57, 90}, Rect{203, 150, 101, 13}, Rect{130, 251, 31, 59}}) {
        Renderer2D::Clear(kBackdrop);
        Renderer2D::SetClip(&clip);
        EXPECT_TRUE(PartBlitter::Draw(tex, c, uv, {1, 0.8f, 0.8f, 0.9f}));
        Renderer2D::SetClip(nullptr);
        const std::vector<uint32_t> part = grab(130, 110, 200, 200);
        int differing = 0, inside = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                const float px = 130.f + static_cast<float>(x), py = 110.f + static_cast<float>(y);
                if (px < clip.x || py < clip.y || px >= clip.x + clip.width || py >= clip.y + clip.height) continue;
                ++inside;
                differing += whole[static_cast<size_t>(y * 200 + x)] != part[static_cast<size_t>(y * 200 + x)];
            }
        EXPECT_GT(inside, 0);
        EXPECT_EQ(differing, 0) << clip.x << "," << clip.y;
    }
}
}  // namespace
namespace {
// Rows cut to the octagon round a picture's visible texels draw the very
// pixels of rows cut only to their box: the art of several figures and
// thin shapes whose outline the octagon's sides touch (a diagonal each
// way, a lone corner texel, a ring of see-through edge), turned, mirrored,
// tinted, shrunk and grown, part of a picture, and cut by the screen edge.
TEST_F(PartBlitterTest, RowsCutToThePicturesOutlineDrawWhatTheWholeBoxDraws) {
    auto shape = [](int side, auto visible) {
        std::vector<uint32_t> px(static_cast<size_t>(side) * side, 0);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) px[static_cast<size_t>(y) * side + x] = visible(x, y);
        SDL_Texture* t =
            SDL_CreateTexture(Display::Renderer(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
        SDL_UpdateTexture(t, nullptr, px.data(), side * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        return t;
    };
    std::vector<SDL_Texture*> own = {
        shape(16, [](int x, int y) { return x == y ? 0xffe02020u : 0u; }),
        shape(16, [](int x, int y) { return x + y == 15 ? 0x8020e020u : 0u; }),
        shape(12, [](int x, int y) { return x == 0 && y == 11 ? 0xff2020e0u : 0u; }),
        shape(24, [](int x, int y) {
            const int dx = 2 * x - 23, dy = 2 * y - 23;
            return dx * dx + dy * dy < 500 ? (dx * dx + dy * dy > 380 ? 0x30ffffffu : 0xffc08040u) : 0u;
        }),
    };
    const char* art[] = {"Enemy/Goblin/torso", "Enemy/BoneDragon/wing", "Enemy/BoneDragon/jaw", "Enemy/DemonKnight/sword",
                         "Enemy/Bomber/smoke"};
    std::vector<Picture> pictures;
    for (const char* a : art) pictures.push_back(Picture::Load(a));
    const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vector2 partUv[4] = {{0.1f, 0.2f}, {0.8f, 0.2f}, {0.8f, 0.9f}, {0.1f, 0.9f}};
    auto frame = [&](bool outline) {
        PartBlitter::SetOutlineBounds(outline);
        PartBlitter::ResetStats();
        Renderer2D::Clear(kBackdrop);
        for (int i = 0; i < 36; ++i) {
            const float size = 30.f + static_cast<float>(i % 6) * 27.f;
            SDL_Texture* tex = i % 3 == 2 ? own[static_cast<size_t>(i / 3) % own.size()]
                                          : pictures[static_cast<size_t>(i) % pictures.size()].TextureFor(size, size);
            Vector2 c[4];
            corners({static_cast<float>(i % 6) * 95.f - 15.f, static_cast<float>(i / 6) * 80.f + 5.f}, size,
                    size * 0.9f, static_cast<float>(i) * 23.f + 4.f, i % 2 == 1, c);
            const Color tint = i % 4 == 0 ? Color{1, 0.25f, 0.25f, 1} : (i % 5 == 1 ? Color{1, 1, 1, 0.6f} : Color::white());
            EXPECT_TRUE(PartBlitter::Draw(tex, c, i % 7 == 3 ? partUv : uv, tint));
        }
        return std::make_pair(grab(0, 0, 560, 480), PartBlitter::Pixels());
    };
    const auto [box, boxPixels] = frame(false);
    const auto [outlined, outlinedPixels] = frame(true);
    int differing = 0;
    for (size_t i = 0; i < box.size(); ++i) differing += box[i] != outlined[i];
    EXPECT_EQ(differing, 0);
    EXPECT_LT(outlinedPixels, boxPixels * 9 / 10) << "the clear corners are left out";
    for (SDL_Texture* t : own) {
        Renderer2D::Forget(t);
        SDL_DestroyTexture(t);
    }
}
}  // namespace
