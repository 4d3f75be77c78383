/*
 * Runs whole frames of small scenes without a window and checks what was drawn by reading pixels
 * back, by counting draw calls, rasters and textures, and by looking through the logged errors.
 * The scene tests put a camera and a few objects in place, let frames pass, and then read a pixel
 * or save a screenshot, which is what makes a headless frame get drawn. The tests of texture sizes
 * need no scene: they ask a picture for textures directly and end each frame of the cache by hand.
 * The picture cache, its art root and the renderer's counters are shared static state, so tests
 * reset them or compare differences.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <cstdio>
#include <fstream>
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/render/DebugDraw.h"
#include "platform/render/Display.h"
#include "platform/render/PictureCache.h"
#include "platform/ui/RenderModule.h"
#include "platform/render/RenderQueue.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/render/HeadlessFixture.h"

namespace {
// An orthographic size of 5 is half the view's height, so ten units fill 720 pixels at 72 pixels
// per unit, and the world origin lands on pixel (640, 360). The pixel positions in the tests below
// rest on these numbers. With the camera at z -10, a smaller z is nearer to it.
Camera* makeCamera(Color bg = {0, 0, 0, 1}) {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform.localPosition = {0, 0, -10};
    auto* cam = go->AddComponent<Camera>();
    cam->backgroundColor = bg;
    cam->orthographicSize = 5;
    return cam;
}

// The colour goes into the picture and the renderer's own tint is left alone, so a test can change
// either one by itself. The size is in world units: the default 2 x 2 covers 144 pixels each way
// around the position.
SpriteRenderer* makeSprite(const std::string& name, Color c, Vector3 pos, Vector2 size = {2, 2}) {
    GameObject* go = GameObject::Create(name);
    go->transform.localPosition = pos;
    auto* s = go->AddComponent<SpriteRenderer>();
    s->sprite = Picture::Solid(c);
    s->size = size;
    return s;
}

// Compares red, green and blue only; alpha is ignored. The default tolerance of 0.05 is about 12
// steps of 255, enough for rounding and far too little to mix up the test colours.
bool near(Color a, Color b, float tol = 0.05f) {
    return std::fabs(a.r - b.r) < tol && std::fabs(a.g - b.g) < tol && std::fabs(a.b - b.b) < tol;
}

// The stream is a temporary, so the text is written out and the file closed before the path is
// returned. It does not create folders, which is why callers with a subfolder run mkdir first.
std::string writeTemp(const std::string& name, const std::string& text) {
    std::string path = ::testing::TempDir() + name;
    std::ofstream(path) << text;
    return path;
}
}  // namespace

class RenderTest : public HeadlessTest {};

TEST_F(RenderTest, HeadlessScreenshotIsAPngOfTheDisplaySize) {
    Display::SetSize(640, 360);
    makeCamera({0, 0, 1, 1});
    makeSprite("red", {1, 0, 0, 1}, {0, 0, 0});
    Frames(1);
    std::string path = ::testing::TempDir() + "bg_render_shot.png";
    // Removes a picture left by an earlier run, so the load below can only succeed on the file
    // written now.
    std::remove(path.c_str());
    ASSERT_TRUE(Display::Screenshot(path));
    SDL_Surface* img = IMG_Load(path.c_str());
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 640);
    EXPECT_EQ(img->h, 360);
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any processor, so the
    // lambda can index them directly. Rows are stepped by pitch because a row may be padded beyond
    // four bytes per pixel.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(img, SDL_PIXELFORMAT_RGBA32, 0);
    auto px = [&](int x, int y) {
        auto* p = static_cast<Uint8*>(rgb->pixels) + y * rgb->pitch + x * 4;
        return Color(p[0] / 255.f, p[1] / 255.f, p[2] / 255.f);
    };
    EXPECT_TRUE(near(px(320, 180), {1, 0, 0}));  // the sprite, at the centre
    EXPECT_TRUE(near(px(5, 5), {0, 0, 1}));      // the camera's background
    SDL_FreeSurface(rgb);
    SDL_FreeSurface(img);
}

TEST_F(RenderTest, ScreenshotIntoAMissingFolderFailsAndSaysSo) {
    makeCamera();
    Frames(1);
    // The parent folder does not exist, so the file cannot be created. The failure has to show
    // both in the return value and in the log.
    EXPECT_FALSE(Display::Screenshot("/nonexistent-folder/x/shot.png"));
    EXPECT_FALSE(Log::Errors().empty());
}

TEST_F(RenderTest, WorldItemsSortByLayerThenOrderThenDepth) {
    makeCamera();
    struct Case {
        const char* what;
        int layerA, orderA;
        float zA;
        int layerB, orderB;
        float zB;
        bool aOnTop;
    };
    // Each row sets the keys against each other where it matters: in the first, layer 100 wins
    // although the other sprite has order 50, and in the last, order 1 wins although the other
    // sprite is nearer, z -5 against 5. Sprite a is always created first, so creation order alone
    // cannot explain both outcomes.
    const Case cases[] = {
        {"higher sorting layer wins", 100, 0, 0, 0, 50, 0, true},
        {"same layer, higher order wins", 0, 1, 0, 0, 0, 0, true},
        {"same order, nearer z wins", 0, 0, -1, 0, 0, 1, true},
        {"farther z loses", 0, 0, 2, 0, 0, 1, false},
        {"order beats z", 0, 0, -5, 0, 1, 5, false},
    };
    for (const Case& c : cases) {
        SpriteRenderer* a = makeSprite("a", {1, 0, 0, 1}, {0, 0, c.zA});
        SpriteRenderer* b = makeSprite("b", {0, 1, 0, 1}, {0, 0, c.zB});
        a->sortingLayer = c.layerA;
        a->sortingOrder = c.orderA;
        b->sortingLayer = c.layerB;
        b->sortingOrder = c.orderB;
        Frames(1);
        Color centre = Display::PixelAt(640, 360);
        EXPECT_TRUE(near(centre, c.aOnTop ? Color{1, 0, 0} : Color{0, 1, 0})) << c.what;
        // Both sprites go, and a further frame passes, before the next case puts its own pair on
        // the same spot.
        Destroy(a->gameObject);
        Destroy(b->gameObject);
        Frames(1);
    }
}

TEST_F(RenderTest, SpritesFollowRotationScaleTintAndFlip) {
    makeCamera();
    SpriteRenderer* s = makeSprite("bar", {1, 1, 1, 1}, {0, 0, 0}, {4, 1});
    // The picture is white, so the colour seen on the display is the tint itself.
    s->color = {0, 1, 0, 1};
    Frames(1);
    // 4 x 1 units at 72 px per unit: wide, not tall.
    EXPECT_TRUE(near(Display::PixelAt(640 + 120, 360), {0, 1, 0}));
    // The bar reaches 144 pixels sideways but only 36 up from the centre, so a probe 120 pixels
    // out hits it to the right and misses it above. After the quarter turn the same two probes
    // must swap their answers.
    EXPECT_TRUE(near(Display::PixelAt(640, 360 - 120), {0, 0, 0}));
    s->gameObject->transform.localRotationZ = 90;
    Frames(1);
    EXPECT_TRUE(near(Display::PixelAt(640, 360 - 120), {0, 1, 0}));
    EXPECT_TRUE(near(Display::PixelAt(640 + 120, 360), {0, 0, 0}));
    s->color.a = 0.5f;
    Frames(1);
    // Half of full green over a black background gives 0.5.
    EXPECT_TRUE(near(Display::PixelAt(640, 360), {0, 0.5f, 0}, 0.06f));
}

TEST_F(RenderTest, ManySpritesOfOnePictureDrawInAFewCalls) {
    makeCamera();
    // One picture is shared by all the sprites; batching depends on them drawing from the same
    // texture.
    Picture pic = Picture::Solid({1, 1, 0, 1});
    for (int i = 0; i < 500; ++i) {
        GameObject* go = GameObject::Create("s");
        // Fifty columns by ten rows, from (-8, -4) to about (8.2, 3.2). The view reaches about 8.9
        // units sideways and 5 up, so every sprite is on the display and the count of 500 below
        // holds.
        go->transform.localPosition = {-8.f + (i % 50) * 0.33f, -4.f + (i / 50) * 0.8f, 0};
        go->transform.localRotationZ = static_cast<float>(5 + i % 80);  // never axis-aligned
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = pic;
        sr->size = {0.3f, 0.3f};
    }
    Frames(1);
    // Passing a frame does not draw it while nobody looks, so the draw is asked for here to fill
    // in the figures of the last frame.
    RenderModule::DrawFrame();
    EXPECT_EQ(RenderModule::LastFrame().worldItems, 500);
    EXPECT_LE(RenderModule::LastFrame().drawCalls, 3);
}

TEST_F(RenderTest, SvgNativeSizeAndRasterSizeSteps) {
    std::string dir = ::testing::TempDir() + "bg_render_art";
    std::string cmd = "mkdir -p " + dir + "/T";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    writeTemp("bg_render_art/T/box.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"60\">"
              "<rect width=\"120\" height=\"60\" fill=\"#ff0000\"/></svg>");
    // This one has no width or height, so its native size must come from the last two numbers of
    // the viewBox, 30 x 90.
    writeTemp("bg_render_art/T/vb.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 30 90\"><rect width=\"30\" height=\"90\"/></svg>");
    PictureCache::SetArtRoot(dir);
    PictureCache::Clear();
    Picture box = Picture::Load("T/box");
    EXPECT_EQ(box.nativeSize(), Vector2(120, 60));
    EXPECT_EQ(Picture::Load("T/vb").nativeSize(), Vector2(30, 90));
    EXPECT_FALSE(box.missing());

    ASSERT_NE(box.TextureFor(400, 200), nullptr);  // the first raster: at exactly that size
    // Counting starts after the first raster, so only the calls below add to it. The 100 x 50
    // request adds one even though a larger texture already exists.
    int before = PictureCache::RasterCount();
    ASSERT_NE(box.TextureFor(100, 50), nullptr);
    box.TextureFor(104, 52);  // a few per cent larger: same texture
    EXPECT_EQ(PictureCache::RasterCount(), before + 1);
    box.TextureFor(240, 120);  // twice the size: drawn again, sharp
    EXPECT_EQ(PictureCache::RasterCount(), before + 2);
    box.TextureFor(101, 50);  // back to the first step: still cached
    EXPECT_EQ(PictureCache::RasterCount(), before + 2);
    PictureCache::SetArtRoot("");
    PictureCache::Clear();
}

TEST_F(RenderTest, ASteadySizeGetsItsOwnTextureAndAChangingOneDoesNotRasteriseEveryFrame) {
    std::string dir = ::testing::TempDir() + "bg_render_exact";
    std::string cmd = "mkdir -p " + dir + "/T";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    writeTemp("bg_render_exact/T/box.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"60\" viewBox=\"0 0 120 60\">"
              "<rect width=\"120\" height=\"60\" fill=\"#ff0000\"/></svg>");
    PictureCache::SetArtRoot(dir);
    PictureCache::Clear();
    Picture box = Picture::Load("T/box");
    auto size = [](SDL_Texture* t) {
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        return std::pair<int, int>{w, h};
    };
    // The first raster is made at the size asked.
    EXPECT_EQ(size(box.TextureFor(240.f, 120.f)), (std::pair<int, int>{240, 120}));
    // No scene runs here, so the test ends each frame itself; the cache judges by these frames
    // whether a size is steady and which textures went undrawn.
    PictureCache::EndFrame(true);
    // A new size takes the size step at first; after eight frames running
    // at that size, a texture of exactly that size, even of another shape
    // than the art, and the step it replaced goes once a frame does not draw
    // it.
    for (int f = 0; f < 7; ++f) {
        // These are frames one to seven at the new size. The request after the loop is the eighth,
        // and gets 97.4 x 61.2 rounded to 97 x 61.
        EXPECT_NE(size(box.TextureFor(97.4f, 61.2f)), (std::pair<int, int>{97, 61})) << f;
        PictureCache::EndFrame(true);
    }
    EXPECT_EQ(PictureCache::TextureCount(), 2);  // the first size and the step
    SDL_Texture* steady = box.TextureFor(97.4f, 61.2f);
    EXPECT_EQ(size(steady), (std::pair<int, int>{97, 61}));
    PictureCache::EndFrame(true);
    // The same pointer shows the exact texture is kept, not made anew. This is also the frame that
    // does not draw the step, so the step is dropped and the count stays at two.
    EXPECT_EQ(box.TextureFor(97.4f, 61.2f), steady);
    PictureCache::EndFrame(true);
    EXPECT_EQ(PictureCache::TextureCount(), 2);  // the first size and the exact one

    // A size that changes every frame (a tween) stays on the size steps.
    const int before = PictureCache::RasterCount();
    // The width grows from 150 to 167.7 over sixty frames, about 12 per cent, which may cross a
    // size step but must not cost a raster per frame.
    for (int f = 0; f < 60; ++f) {
        box.TextureFor(150.f + f * 0.3f, 75.f + f * 0.15f);
        PictureCache::EndFrame(true);
    }
    EXPECT_LE(PictureCache::RasterCount() - before, 2);

    // Over the memory budget the least recently drawn go, never what this
    // frame drew.
    PictureCache::SetTextureBudget(1);
    // No texture fits a budget of 1, so everything goes except the one drawn this frame. Getting
    // the same pointer back afterwards proves it survived.
    SDL_Texture* now = box.TextureFor(97.4f, 61.2f);
    PictureCache::EndFrame(true);
    EXPECT_EQ(PictureCache::TextureCount(), 1);
    EXPECT_EQ(box.TextureFor(97.4f, 61.2f), now);
    // The budget outlives the test, so it is raised again to 32 x 1,048,576 for whatever runs
    // next.
    PictureCache::SetTextureBudget(size_t{32} << 20);
    PictureCache::SetArtRoot("");
    PictureCache::Clear();
}

// A landscape the camera zooms into is drawn far larger than the display:
// while its size keeps changing it is stretched from the texture it has, and
// once steady it is rasterised at no more than twice the display's area.
TEST_F(RenderTest, APictureZoomedPastTheDisplayIsNotRasterisedAtItsFullSize) {
    std::string dir = ::testing::TempDir() + "bg_render_zoom";
    std::string cmd = "mkdir -p " + dir + "/T";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    writeTemp("bg_render_zoom/T/sky.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\" viewBox=\"0 0 200 100\">"
              "<rect width=\"200\" height=\"100\" fill=\"#3080ff\"/></svg>");
    PictureCache::SetArtRoot(dir);
    PictureCache::Clear();
    Picture sky = Picture::Load("T/sky");
    const float dw = static_cast<float>(Display::Width()), dh = static_cast<float>(Display::Height());
    // Twice as wide as high, like the art, so nothing is distorted at the start.
    SDL_Texture* first = sky.TextureFor(dw, dw / 2);
    PictureCache::EndFrame(true);
    const int before = PictureCache::RasterCount();
    auto area = [](SDL_Texture* t) {
        int w = 0, h = 0;
        SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
        return static_cast<float>(w) * static_cast<float>(h);
    };
    // The zoom: a new size every frame, up to three times as wide. Past the
    // cap the size asked holds still, so that one size may be rasterised.
    for (int f = 0; f < 30; ++f) {
        SDL_Texture* t = sky.TextureFor(dw * (1.f + f * 0.07f), dw * (1.f + f * 0.07f) / 2);
        // On a 1280 x 720 display the cap is 1,843,200 pixels, reached at 1920 x 960, or 1.5 times
        // the width. Frame 8 asks for 1.56 times and is the first past it. By frame 9 the capped
        // size has held for only two frames, so the first texture must still be in use.
        if (f < 10) {
            EXPECT_EQ(t, first) << f;
        }
        EXPECT_LE(area(t), 2.f * dw * dh * 1.01f) << f;
        PictureCache::EndFrame(true);
    }
    EXPECT_LE(PictureCache::RasterCount() - before, 1);
    SDL_Texture* steady = nullptr;
    for (int f = 0; f < 10; ++f) {
        // Ten frames are more than the eight a steady size needs. The size asked has four times
        // the capped area on a 1280 x 720 display. The 1.01 in the area checks leaves room for
        // rounding to whole pixels.
        steady = sky.TextureFor(dw * 3, dw * 1.5f);
        PictureCache::EndFrame(true);
    }
    int w = 0, h = 0;
    SDL_QueryTexture(steady, nullptr, nullptr, &w, &h);
    EXPECT_NE(steady, first);
    EXPECT_LE(area(steady), 2.f * dw * dh * 1.01f);
    EXPECT_NEAR(static_cast<float>(w) / static_cast<float>(h), 2.f, 0.02f);  // stretched evenly
    PictureCache::SetArtRoot("");
    PictureCache::Clear();
}

TEST_F(RenderTest, MissingPictureIsLoggedOnceAndDrawnMagenta) {
    makeCamera();
    GameObject* go = GameObject::Create("ghost");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite("NoSuchFolder/nothing");
    sr->size = {3, 3};
    // A second load of the same path, with two frames drawn from it afterwards, gives the cache
    // several chances to repeat the message.
    Picture again = Picture::Load("NoSuchFolder/nothing");
    EXPECT_TRUE(again.missing());
    Frames(2);
    int mentions = 0;
    for (auto& e : Log::Errors())
        if (e.find("NoSuchFolder/nothing") != std::string::npos) ++mentions;
    EXPECT_EQ(mentions, 1);
    // The placeholder is a magenta and dark checker.
    bool sawMagenta = false;
    // Samples up to 21 points on a slanted line, all within the 216-pixel sprite, because a single
    // point could fall on a dark cell.
    for (int dx = -60; dx <= 60 && !sawMagenta; dx += 6) {
        Color c = Display::PixelAt(640 + dx, 360 + dx / 2);
        sawMagenta = c.r > 0.8f && c.g < 0.2f && c.b > 0.8f;
    }
    EXPECT_TRUE(sawMagenta);
}

TEST_F(RenderTest, PathsOutsideTheArtFolderAreRefused) {
    // The path climbs out of the art root, and must end like a missing picture: flagged and
    // logged.
    Picture p = Picture::Load("../../etc/passwd");
    EXPECT_TRUE(p.missing());
    EXPECT_FALSE(Log::Errors().empty());
}

TEST_F(RenderTest, TextCoversVietnameseAndRendersInTheWorld) {
    ASSERT_TRUE(TextRenderer::FontAvailable());
    EXPECT_TRUE(TextRenderer::CanRender("Tiếng Việt: Đánh bại kẻ thù, nâng cấp vũ khí!"));
    EXPECT_TRUE(TextRenderer::CanRender("Thử thách ưu đãi", true));
    Vector2 small = TextRenderer::Measure("Chiến đấu", 20, false, 0);
    Vector2 big = TextRenderer::Measure("Chiến đấu", 40, false, 0);
    EXPECT_GT(small.x, 0);
    // Doubling the font size should about double the width; the slack allows for glyph widths
    // being rounded at each size.
    EXPECT_NEAR(big.x / small.x, 2.f, 0.25f);
    // Wrapping makes more lines, never a line wider than the limit.
    auto lines = TextRenderer::BreakLines("một hai ba bốn năm sáu bảy tám chín mười", 24, false, 120);
    EXPECT_GT(lines.size(), 2u);
    for (auto& l : lines) EXPECT_LE(TextRenderer::Measure(l, 24, false, 0).x, 120.f) << l;

    makeCamera();
    GameObject* go = GameObject::Create("number");
    auto* t = go->AddComponent<WorldText>();
    t->text = "-1234";
    t->fontSize = 100;
    t->color = {1, 1, 0, 1};
    t->outlineWidth = 6;
    Frames(1);
    // Takes 80 samples along the middle row and counts them by colour, so the test does not depend
    // on where a particular glyph's strokes fall.
    int lit = 0, dark = 0;
    for (int x = 560; x < 720; x += 2) {
        Color c = Display::PixelAt(x, 360);
        if (c.r > 0.8f && c.g > 0.8f && c.b < 0.3f) ++lit;
        if (c.r + c.g + c.b < 0.1f) ++dark;
    }
    EXPECT_GT(lit, 5);
    EXPECT_GT(dark, 5);
}

TEST_F(RenderTest, HeadlessFramesAreDrawnOnlyWhenLookedAt) {
    makeCamera();
    SpriteRenderer* s = makeSprite("s", {1, 0, 0, 1}, {0, 0, 0});
    Frames(1);
    RenderModule::DrawFrame();
    int before = Renderer2D::DrawCalls();
    ASSERT_GT(before, 0);
    // Setting the counter to zero makes any draw during the next five frames show up.
    Renderer2D::ResetStats();
    Frames(5);
    EXPECT_EQ(Renderer2D::DrawCalls(), 0) << "nothing drawn while nobody looks";
    s->sprite = Picture::Solid({0, 1, 0, 1});
    Frames(1);
    EXPECT_TRUE(near(Display::PixelAt(640, 360), {0, 1, 0})) << "a read shows the current state";
    // With this switch on, a passing frame is drawn even though no pixel is read.
    RenderModule::SetHeadlessDrawEveryFrame(true);
    Renderer2D::ResetStats();
    Frames(1);
    EXPECT_GT(Renderer2D::DrawCalls(), 0);
}

TEST_F(RenderTest, DebugOverlayDrawsOnlyWhenShown) {
    makeCamera();
    int calls = 0;
    RenderModule::SetDebugOverlay([&](DebugDraw& d) {
        ++calls;
        d.Box({0, 0}, {4, 4}, 0, {1, 1, 1, 1});
    });
    Frames(1);
    // The value read does not matter: the read forces the frame to be drawn, so a count of zero
    // means the hidden overlay was skipped and not merely that nothing was drawn.
    Display::PixelAt(0, 0);
    EXPECT_EQ(calls, 0);
    Input::InjectKey("F3", 0);
    Frames(1);
    EXPECT_TRUE(RenderModule::DebugOverlayVisible());
    bool edge = false;  // the box's left side, 2 units = 144 px left of the centre
    // The edge is expected at 640 - 144 = 496; the few pixels around it allow for line width and
    // rounding. Reading stops once the edge is found.
    for (int x = 490; x <= 500; ++x) edge = edge || Display::PixelAt(x, 360).r > 0.5f;
    EXPECT_TRUE(edge);
    EXPECT_LT(Display::PixelAt(600, 360).r, 0.1f);  // outline only
    // Several pixels were read since the last frame, but only the first read draws; the others use
    // the same result.
    EXPECT_EQ(calls, 1) << "drawn once, when the pixels were read";
    // The overlay holds a reference to the local counter, so it must be taken off before the test
    // returns.
    RenderModule::SetDebugOverlay(nullptr);
}
