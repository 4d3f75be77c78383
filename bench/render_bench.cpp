// Frame cost of the Gallery scene, headless: the whole frame (input,
// updates, layout, world and interface drawing into the off-screen target
// with SDL's software rasteriser), and the same frame without drawing.
#include <benchmark/benchmark.h>
#include "app/gallery/GalleryScene.h"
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
