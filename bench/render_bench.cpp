// Frame cost of the Gallery scene, headless: the whole frame (input,
// updates, layout, world and interface drawing into the off-screen target
// with SDL's software rasteriser), and the same frame without drawing.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include "BenchBattle.h"
#include "app/gallery/GalleryScene.h"
#include "battle/BattleRegistry.h"
#include "battle/SpawnEnemy.h"
#include "missions/EventManager.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/PartBlitter.h"
#include "platform/render/Picture.h"
#include "platform/render/PictureCache.h"
#include "platform/render/Renderer2D.h"
#include "state/GameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Display.h"
#include "platform/ui/RenderModule.h"
#include "platform/ui/UIEventSystem.h"

namespace {
void runGallery(benchmark::State& state, bool stress, bool draw) {
    Log::SetQuiet(true);
    Engine e;
    DisplayOptions o;
    o.headless = true;
    if (!Display::Init(o)) {
        state.SkipWithError("no display");
        return;
    }
    RenderModule::Install(e);
    // Draw every frame into the off-screen target (by default headless
    // frames are drawn only for screenshots).
    RenderModule::SetHeadlessDrawEveryFrame(draw);
    RegisterGalleryScene();
    SceneManager::LoadScene("Gallery");
    e.Frames(3);
    if (stress && !UIEventSystem::ClickByName("StressToggle")) state.SkipWithError("no stress toggle");
    e.Frames(30);  // warm the picture and text caches
    for (auto _ : state) e.Frames(1);
    state.counters["worldItems"] = RenderModule::LastFrame().worldItems;
    state.counters["drawCalls"] = RenderModule::LastFrame().drawCalls;
    RenderModule::SetHeadlessDrawEveryFrame(false);
    RenderModule::Uninstall();
    Display::Shutdown();
}
}  // namespace

static void BM_GalleryFrame(benchmark::State& s) { runGallery(s, false, true); }
static void BM_GalleryFrame500Sprites(benchmark::State& s) { runGallery(s, true, true); }
// What a headless run or test pays per frame: drawing only on demand.
static void BM_GalleryFrame500SpritesNoDraw(benchmark::State& s) { runGallery(s, true, false); }
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GalleryFrame500Sprites)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GalleryFrame500SpritesNoDraw)->Unit(benchmark::kMillisecond);

// Drawing alone (no simulation) of a battle frame on the software
// renderer: stage index 0, and the boss stage with its boss out, with the
// renderer's shortcuts (see-through cells skipped, opaque cells copied
// without blending, hidden parts left out) and without them.
namespace {
// One timed frame in a function of its own, so an instruction count
// (callgrind --toggle-collect=*drawTimedBattleFrame*) covers the timed
// frames and none of the warm-up's rasterising.
[[gnu::noinline]] void drawTimedBattleFrame() {
    RenderModule::DrawFrame();
    benchmark::ClobberMemory();
}

void drawBattle(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    const bool sparse = state.range(1) != 0;
    Engine e;
    if (!OpenBenchBattleScene(state, e, stage, true)) return;
    e.Frames(20);
    if (stage == 4)
        if (SpawnEnemy* spawner = FindObjectOfType<SpawnEnemy>()) spawner->SinhBoss();
    e.Frames(90);  // the boss walks in; steady sizes get their own rasters
    Renderer2D::SetSparseCopies(sparse);
    PartBlitter::ResetStats();
    for (auto _ : state) drawTimedBattleFrame();
    const double frames = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["partPixels"] = static_cast<double>(PartBlitter::Pixels()) / frames;
    state.counters["parts"] = static_cast<double>(PartBlitter::Drawn()) / frames;
    state.counters["blendedPixels"] = static_cast<double>(Renderer2D::BlendedPixels());
    state.counters["copiedPixels"] = static_cast<double>(Renderer2D::CopiedPixels());
    state.counters["drawCalls"] = RenderModule::LastFrame().drawCalls;
    state.counters["textureMiB"] = static_cast<double>(PictureCache::TextureBytes()) / (1 << 20);
    state.counters["textures"] = PictureCache::TextureCount();
    Renderer2D::SetSparseCopies(true);
    RenderModule::SetHeadlessDrawEveryFrame(false);
    RenderModule::Uninstall();
    Display::Shutdown();
}
}  // namespace

static void BM_BattleDraw(benchmark::State& s) { drawBattle(s); }
BENCHMARK(BM_BattleDraw)->ArgNames({"stage", "sparse"})->Args({0, 1})->Args({0, 0})->Args({4, 1})->Args({4, 0})->Unit(benchmark::kMillisecond);

// One turned figure part alone, drawn over and over by the software path's
// own blitter: a goblin's torso at `side` pixels, turned by `degrees`, by
// the pixel loop `path` (PartBlitter::Path; one this processor lacks falls
// back to the next simpler). Near 0 and 180 the display's rows walk the
// picture's rows; near 90 they walk its columns, a texture row apart each
// pixel. ns a pixel visited compares them.
static void BM_TurnedPart(benchmark::State& state) {
    const float degrees = static_cast<float>(state.range(0)), side = static_cast<float>(state.range(1));
    const auto path = static_cast<PartBlitter::Path>(state.range(2));
    Engine e;
    if (!OpenBenchDisplay(state, e)) return;
    {
        const Picture pic = Picture::Load("Enemy/Goblin/torso");
        SDL_Texture* tex = pic.TextureFor(side, side * 1.1f);
        const float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
        const Vector2 local[4] = {{-side / 2, -side * 0.55f}, {side / 2, -side * 0.55f}, {side / 2, side * 0.55f},
                                  {-side / 2, side * 0.55f}};
        const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        Vector2 corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = {400.f + local[i].x * c - local[i].y * s, 300.f + local[i].x * s + local[i].y * c};
        Renderer2D::Clear({0.2f, 0.35f, 0.6f, 1});
        PartBlitter::SetPath(path);
        PartBlitter::ResetStats();
        for (auto _ : state) {
            if (!tex || !PartBlitter::Draw(tex, corners, uv, Color::white())) {
                state.SkipWithError("not the blitter's");
                break;
            }
        }
        const double pixels = static_cast<double>(PartBlitter::Pixels());
        state.counters["pixels"] = pixels / static_cast<double>(std::max<int64_t>(1, state.iterations()));
        state.counters["nsPerPixel"] =
            benchmark::Counter(pixels * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
        PartBlitter::SetPath(PartBlitter::BestPath());
    }
    RenderModule::Uninstall();
    Display::Shutdown();
}
BENCHMARK(BM_TurnedPart)
    ->ArgNames({"degrees", "side", "path"})
    ->ArgsProduct({{3, 45, 93}, {120, 400}, {static_cast<int>(PartBlitter::Path::Sse2), static_cast<int>(PartBlitter::Path::Avx2),
                                             static_cast<int>(PartBlitter::Path::Avx512)}})
    ->Unit(benchmark::kMicrosecond);

// Many different parts a frame, as a crowd or the boss brings: 24 parts
// of four big enemies, each `side` pixels square (some 13 MiB of texture
// copies at 300, within what the blitter keeps), turned by `degrees`,
// drawn one after the other, so their texels come from beyond the core's
// own caches as in a game frame.
static void BM_TurnedPartsMany(benchmark::State& state) {
    const float degrees = static_cast<float>(state.range(0)), side = static_cast<float>(state.range(1));
    Engine e;
    if (!OpenBenchDisplay(state, e)) return;
    {
        const char* figures[] = {"BoneDragon", "DemonKnight", "OgreWarlord", "ScorpionTitan"};
        const char* parts[] = {"arm", "body", "forearm", "head", "jaw", "neck", "pelvis", "shin", "tail1", "tail2",
                               "thigh", "wing", "cape", "pauldron", "sword", "torso", "upperarm", "club",
                               "abdomen", "clawArm", "clawFore", "foot", "leg", "pincer", "sting", "tail3"};
        std::vector<Picture> pictures;
        std::vector<SDL_Texture*> textures;
        for (const char* f : figures)
            for (const char* p : parts) {
                Picture pic = Picture::Load(std::string("Enemy/") + f + "/" + p);
                if (pic.missing() || textures.size() >= 24) continue;
                textures.push_back(pic.TextureFor(side, side));
                pictures.push_back(std::move(pic));
            }
        const float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r), h = side / 2;
        const Vector2 local[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
        const Vector2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        Vector2 corners[4];
        for (int i = 0; i < 4; ++i)
            corners[i] = {400.f + local[i].x * c - local[i].y * s, 300.f + local[i].x * s + local[i].y * c};
        Renderer2D::Clear({0.2f, 0.35f, 0.6f, 1});
        for (SDL_Texture* t : textures) PartBlitter::Draw(t, corners, uv, Color::white());  // read the copies
        PartBlitter::ResetStats();
        for (auto _ : state)
            for (SDL_Texture* t : textures)
                if (!t || !PartBlitter::Draw(t, corners, uv, Color::white())) state.SkipWithError("not the blitter's");
        const double pixels = static_cast<double>(PartBlitter::Pixels());
        state.counters["parts"] = static_cast<double>(textures.size());
        state.counters["copiesMiB"] = static_cast<double>(PartBlitter::SourceBytes()) / (1 << 20);
        state.counters["nsPerPixel"] =
            benchmark::Counter(pixels * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    }
    RenderModule::Uninstall();
    Display::Shutdown();
}
BENCHMARK(BM_TurnedPartsMany)->ArgNames({"degrees", "side"})->Args({3, 300})->Args({93, 300})->Args({3, 120})->Args({93, 120})->Unit(benchmark::kMillisecond);

// Drawing as the window on the software renderer draws: every frame redraws
// only where it differs from the one before, and the backdrop stands for the
// landscape while the camera holds. The battle plays on between the timed
// draws (the figures and their animations move), so each timed frame has
// the few changed parts a played frame has; the simulation is not timed.
// The same stages as above, from the same start; with the backdrop and
// without it (every redrawn part drawn from all its pictures). A timed frame
// is drawn by a function of its own, so an instruction count (callgrind
// --toggle-collect=*drawReusedFrame*) covers exactly those frames.
namespace {
[[gnu::noinline]] void drawReusedFrame() {
    RenderModule::DrawFrame();
    benchmark::ClobberMemory();
}

void drawBattleReused(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    Renderer2D::SetBackdrops(state.range(1) != 0);
    Engine e;
    if (!OpenBenchBattleScene(state, e, stage, false)) return;
    e.Frames(20);
    if (stage == 4)
        if (SpawnEnemy* spawner = FindObjectOfType<SpawnEnemy>()) spawner->SinhBoss();
    e.Frames(90);
    UIGamePlay* director = FindObjectOfType<UIGamePlay>();
    PlayerController* hero = director ? director->_PlayerCon.get() : nullptr;
    if (hero) hero->healthMax = hero->currentHealth = 1e9f;
    Renderer2D::SetFrameReuse(true);
    for (int i = 0; i < 30; ++i) {  // past the first whole frames and the backdrop's making
        e.Frames(1);
        RenderModule::DrawFrame();
    }
    const long redrawn = Renderer2D::RedrawnPixels(), backdrop = Renderer2D::BackdropFrames();
    const int rasters = PictureCache::RasterCount();
    for (auto _ : state) {
        state.PauseTiming();
        e.Frames(1);
        if (hero) hero->currentHealth = hero->healthMax;
        state.ResumeTiming();
        drawReusedFrame();
    }
    const double frames = static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["redrawnShare"] = static_cast<double>(Renderer2D::RedrawnPixels() - redrawn) / frames /
                                     (static_cast<double>(Display::Width()) * Display::Height());
    state.counters["fromBackdrop"] = static_cast<double>(Renderer2D::BackdropFrames() - backdrop) / frames;
    state.counters["backdropCalls"] = static_cast<double>(Renderer2D::BackdropCalls());
    state.counters["backdropMiB"] = static_cast<double>(Renderer2D::BackdropBytes()) / (1 << 20);
    state.counters["rasters"] = (PictureCache::RasterCount() - rasters) / frames;  // SVG rasterisations a frame
    state.counters["pictureMiB"] = static_cast<double>(PictureCache::TextureBytes()) / (1 << 20);
    Renderer2D::SetFrameReuse(false);
    Renderer2D::SetBackdrops(true);
    RenderModule::Uninstall();
    Display::Shutdown();
}
}  // namespace

static void BM_BattleDrawReused(benchmark::State& s) { drawBattleReused(s); }
BENCHMARK(BM_BattleDrawReused)
    ->ArgNames({"stage", "backdrop"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({4, 1})
    ->Args({4, 0})
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);
