#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/render/Display.h"
#include "platform/render/HeadlessFixture.h"
#include "platform/render/PictureCache.h"
#include "platform/render/RasterWorker.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SvgFixups.h"

namespace {
// A landscape layer of 1600 x 800 pixels at 100 pixels a unit: empty sky
// over its top third, then hills of circles and a gradient whose edges
// cross the tiles' edges everywhere.
const char* kLayer =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1600\" height=\"800\" viewBox=\"0 0 1600 800\">"
    "<defs><linearGradient id=\"g\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">"
    "<stop offset=\"0\" stop-color=\"#ffffff\"/><stop offset=\"1\" stop-color=\"#204080\"/></linearGradient></defs>"
    "<rect x=\"0\" y=\"400\" width=\"1600\" height=\"400\" fill=\"url(#g)\"/>"
    "<circle cx=\"130\" cy=\"420\" r=\"140\" fill=\"#30a050\"/><circle cx=\"700\" cy=\"500\" r=\"233.3\" fill=\"#207040\"/>"
    "<circle cx=\"1290\" cy=\"390\" r=\"121.7\" fill=\"#508030\"/><path d=\"M0 800 L383 300 L767 800 Z\" fill=\"#c0d0e0\"/>"
    "</svg>";

class PictureTilesTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // A folder of the test's own: ctest runs this fixture's tests side
        // by side, and each rewrites its layer.
        dir = ::testing::TempDir() + "bg_tiles_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        ASSERT_EQ(std::system(("mkdir -p " + dir + "/T").c_str()), 0);
        std::ofstream(dir + "/T/layer.svg") << kLayer;
        PictureCache::SetArtRoot(dir);
        PictureCache::Clear();
        PictureCache::SetTextureBudget(size_t{32} << 20);
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform.localPosition = {0, 0, -10};
        camera = go->AddComponent<Camera>();
        camera->backgroundColor = {0, 0, 0, 1};
        camera->orthographicSize = 3.6f;  // 100 pixels a unit on a 720-pixel display
    }
    void TearDown() override {
        PictureCache::SetArtRoot("");
        PictureCache::Clear();
        std::filesystem::remove_all(dir);
        HeadlessTest::TearDown();
    }
    SpriteRenderer* Layer(Vector3 at) {
        GameObject* go = GameObject::Create("Layer");
        go->transform.localPosition = at;
        auto* s = go->AddComponent<SpriteRenderer>();
        s->sprite = Picture::Load("T/layer");
        s->size = {16, 8};
        return s;
    }
    // The display's pixels after a drawn frame, ARGB.
    std::vector<uint32_t> Pixels() {
        Display::PixelAt(0, 0);  // draws the frame off screen
        std::vector<uint32_t> px(static_cast<size_t>(Display::Width()) * Display::Height());
        EXPECT_EQ(SDL_RenderReadPixels(Display::Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(),
                                       Display::Width() * 4),
                  0);
        return px;
    }

    std::string dir;
    Camera* camera = nullptr;
};

int channelOff(uint32_t a, uint32_t b) {
    int off = 0;
    for (int s = 0; s < 24; s += 8)
        off = std::max(off, std::abs(static_cast<int>((a >> s) & 0xff) - static_cast<int>((b >> s) & 0xff)));
    return off;
}
}  // namespace

// Drawn in tiles, a layer shows what its whole raster would, pixel for
// pixel up to the antialiasing of edges at the tiles' seams, and only the
// tiles on the display and with something in them take memory.
TEST_F(PictureTilesTest, ALayerDrawnInTilesShowsItsWholeRasterAndHoldsOnlyTheTilesOnTheDisplay) {
    const Vector3 at{0.333f, 0.1f, 0};
    Layer(at);
    Frames(2);
    const std::vector<uint32_t> shown = Pixels();

    std::string text = kLayer;
    SvgFixups::NormalizeGradients(text);  // as the cache reads it
    SDL_Surface* whole = RasterWorker::Raster(text, 1600, 800);
    ASSERT_NE(whole, nullptr);
    // The layer's top-left corner on the display, as a whole raster is
    // placed there: on the nearest whole pixel.
    const int left = static_cast<int>(std::lround(Display::Width() / 2.f + (at.x - 8) * 100));
    const int top = static_cast<int>(std::lround(Display::Height() / 2.f - (at.y + 4) * 100));
    int compared = 0, off = 0, worst = 0;
    for (int y = 0; y < Display::Height(); ++y)
        for (int x = 0; x < Display::Width(); ++x) {
            const int rx = x - left, ry = y - top;
            ASSERT_TRUE(rx >= 0 && ry >= 0 && rx < 1600 && ry < 800);
            const uint32_t p = static_cast<const uint32_t*>(whole->pixels)[ry * whole->pitch / 4 + rx];
            const uint32_t alpha = p >> 24;
            if (alpha != 0 && alpha != 0xff) continue;  // blended with the background: compared below by eye only
            const uint32_t want = alpha ? p : 0xff000000u;
            const int o = channelOff(shown[static_cast<size_t>(y) * Display::Width() + x], want);
            ++compared;
            if (o > 0) ++off;
            worst = std::max(worst, o);
        }
    SDL_FreeSurface(whole);
    EXPECT_GT(compared, Display::Width() * Display::Height() / 2);
    EXPECT_LE(worst, 2);
    EXPECT_LT(off, compared / 1000);

    // 1280 x 720 of the layer's 1600 x 800 show; the empty sky above the
    // hills has no tiles.
    EXPECT_LT(PictureCache::TextureBytes(), size_t{1600} * 800 * 4 * 6 / 10);
    EXPECT_GT(PictureCache::TextureBytes(), size_t{1280} * 300 * 4);
}

// The fallen hero's zoom: the camera closes in and eases out again over a
// couple of seconds. While the size changes, the tiles it has are stretched
// (meeting on whole pixels: no seam lets the background through) and
// nothing is rasterised; once the size holds, only the tiles on the display
// are made at it, and the old size goes: the layer never holds much more
// than a screenful, however far it is zoomed.
TEST_F(PictureTilesTest, AZoomedLayerStretchesItsTilesThenHoldsAboutAScreenfulAtTheNewSize) {
    // Fully opaque, so a gap between stretched tiles would show black.
    std::ofstream(dir + "/T/layer.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1600\" height=\"800\" viewBox=\"0 0 1600 800\">"
           "<rect width=\"1600\" height=\"800\" fill=\"#ff0000\"/></svg>";
    PictureCache::Clear();
    Layer({0, 0, 0});
    Frames(2);
    Pixels();
    const size_t screenful = size_t{1280} * 720 * 4;
    const size_t before = PictureCache::TextureBytes();
    EXPECT_LE(before, screenful * 13 / 10);
    const int rasters = PictureCache::RasterCount();

    for (int f = 0; f < 40; ++f) {
        camera->orthographicSize = 2.0f + f * 0.025f;  // 1.8 times as big, easing back towards 1.2
        Frames(1);
        const std::vector<uint32_t> px = Pixels();
        int black = 0;
        for (uint32_t p : px) black += (p & 0xffffff) == 0 ? 1 : 0;
        EXPECT_EQ(black, 0) << "frame " << f;
        EXPECT_EQ(PictureCache::RasterCount(), rasters) << "frame " << f;
        EXPECT_LE(PictureCache::TextureBytes(), before) << "frame " << f;
    }
    camera->orthographicSize = 3.0f;
    for (int f = 0; f < 12; ++f) {
        Frames(1);
        Pixels();
    }
    EXPECT_GT(PictureCache::RasterCount(), rasters);
    // The new size is 1920 x 960; a screenful of it (with the tiles' ragged
    // edges) is all it holds, the old size gone.
    EXPECT_LE(PictureCache::TextureBytes(), size_t{1280 + 2 * 128} * (720 + 2 * 128) * 4);
    const std::vector<uint32_t> px = Pixels();
    EXPECT_EQ(px[static_cast<size_t>(360) * Display::Width() + 640] & 0xffffff, 0xff0000u);
}

TEST(RasterWorkerCut, PiecesTileTheRasterRowByRowAndEmptyOnesHaveNoPixels) {
    // 300 x 200: the top 100 rows empty, the rest green.
    SDL_Surface* s = RasterWorker::Raster(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"200\" viewBox=\"0 0 300 200\">"
        "<rect x=\"0\" y=\"100\" width=\"300\" height=\"100\" fill=\"#00ff00\"/></svg>",
        300, 200);
    ASSERT_NE(s, nullptr);
    std::vector<RasterWorker::Piece> pieces = RasterWorker::Cut(s, 128);
    ASSERT_EQ(pieces.size(), 6u);
    const int xs[] = {0, 128, 256, 0, 128, 256}, ys[] = {0, 0, 0, 128, 128, 128};
    for (size_t i = 0; i < pieces.size(); ++i) {
        EXPECT_EQ(pieces[i].x, xs[i]) << i;
        EXPECT_EQ(pieces[i].y, ys[i]) << i;
        // The top row reaches 28 rows into the green; the bottom row is all green.
        ASSERT_NE(pieces[i].surface, nullptr) << i;
        EXPECT_EQ(pieces[i].surface->w, i % 3 == 2 ? 44 : 128) << i;
        EXPECT_EQ(pieces[i].surface->h, i < 3 ? 128 : 72) << i;
        SDL_FreeSurface(pieces[i].surface);
    }
    SDL_Surface* sky = RasterWorker::Raster(
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"300\" height=\"300\" viewBox=\"0 0 300 300\">"
        "<rect x=\"0\" y=\"200\" width=\"300\" height=\"100\" fill=\"#00ff00\"/></svg>",
        300, 300);
    ASSERT_NE(sky, nullptr);
    pieces = RasterWorker::Cut(sky, 128);
    ASSERT_EQ(pieces.size(), 9u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(pieces[i].surface, nullptr) << i;  // nothing shows up there
    for (size_t i = 3; i < 9; ++i) EXPECT_NE(pieces[i].surface, nullptr) << i;
    for (auto& p : pieces) SDL_FreeSurface(p.surface);
}

// A size a picture has left (a figure grown by the zoom and shrunk again)
// goes half a second after the picture moved on to another size; a picture
// out of sight keeps what it had for longer, to come back as it was.
TEST_F(PictureTilesTest, ASizeLeftBehindGoesSoonAPictureOutOfSightKeepsItsTextures) {
    std::ofstream(dir + "/T/part.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
           "<circle cx=\"50\" cy=\"50\" r=\"40\" fill=\"#ffaa00\"/></svg>";
    std::ofstream(dir + "/T/other.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
           "<rect width=\"100\" height=\"100\" fill=\"#00aaff\"/></svg>";
    PictureCache::Clear();
    Picture part = Picture::Load("T/part"), other = Picture::Load("T/other");
    SDL_Texture* grown = part.TextureFor(200, 200);
    ASSERT_NE(grown, nullptr);
    ASSERT_NE(other.TextureFor(100, 100), nullptr);
    PictureCache::EndFrame(true);
    for (int f = 0; f < 70; ++f) {
        SDL_Texture* t = part.TextureFor(120, 120);
        ASSERT_NE(t, nullptr);
        if (f == 69) {
            EXPECT_NE(t, grown);
        }
        PictureCache::EndFrame(true);
    }
    // The part holds its current size only; the other picture, not drawn
    // since, still has its texture.
    EXPECT_EQ(PictureCache::TextureCount(), 2);
}

// An effect swells through the same size steps on every spawn while other
// copies are drawn at other sizes: a small step stays, a middling one stays
// once it has come back, a big one still goes each time it is left behind.
TEST_F(PictureTilesTest, ASmallSizeComeBackToStaysABigOneLeftBehindStillGoes) {
    std::ofstream(dir + "/T/swirl.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" viewBox=\"0 0 100 100\">"
           "<circle cx=\"50\" cy=\"50\" r=\"40\" fill=\"#aa00ff\"/></svg>";
    struct Case {
        float step;
        int rasters;  // of the step, over three spawns
    };
    for (const Case& c : {Case{60, 1}, Case{180, 2}, Case{400, 3}}) {
        SCOPED_TRACE(c.step);
        PictureCache::Clear();
        Picture swirl = Picture::Load("T/swirl");
        auto drawnAt = [&](float size, int frames) {
            for (int f = 0; f < frames; ++f) {
                ASSERT_NE(swirl.TextureFor(size, size), nullptr);
                PictureCache::EndFrame(true);
            }
        };
        drawnAt(120, 10);
        int rasters = 0;
        for (int spawn = 0; spawn < 3; ++spawn) {
            const int before = PictureCache::RasterCount();
            drawnAt(c.step, 1);
            rasters += PictureCache::RasterCount() - before;
            drawnAt(120, 70);
        }
        EXPECT_EQ(rasters, c.rasters);
    }
}
