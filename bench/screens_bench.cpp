// What the upgrade screens cost: making the hero screen from its template
// (what a tap on the hub's hero button pays before the slide starts), and a
// drawn frame of the hero screen while a skill preview plays on the figure.
#include <benchmark/benchmark.h>
#include "BenchDisplay.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Display.h"
#include "platform/ui/RenderModule.h"
#include "platform/text/Localization.h"
#include "screens/ScreenPreview.h"
#include "screens/ScreensRegistry.h"
#include "screens/SystemHero.h"
#include "state/GameManager.h"

namespace {
struct BenchScreens {
    bool Open(benchmark::State& state, bool draw) {
        if (!OpenBenchDisplay(state, engine)) return false;
        RenderModule::SetHeadlessDrawEveryFrame(draw);
        GameManager::ResetToInitialValues();
        GameManager::Tutorial = 20;
        RegisterScreens();
        return true;
    }
    ~BenchScreens() {
        RenderModule::SetHeadlessDrawEveryFrame(false);
        RenderModule::Uninstall();
        Display::Shutdown();
    }
    Engine engine;
};

void BM_MakeHeroScreen(benchmark::State& state) {
    BenchScreens b;
    if (!b.Open(state, false)) return;
    std::string error;
    for (auto _ : state) {
        GameObject* made = ScreenPreview::Open("UIMain/systemHero", error);
        b.engine.Frames(1);  // its first frame: the opening and the figure
        Destroy(made);
        b.engine.Frames(1);
    }
}

void BM_HeroScreenFrameStanding(benchmark::State& state) {
    BenchScreens b;
    if (!b.Open(state, true)) return;
    std::string error;
    ScreenPreview::Open("UIMain/systemHero", error);
    b.engine.Frames(30);
    for (auto _ : state) b.engine.Frames(1);
}

void BM_HeroScreenFramePreviewingASkill(benchmark::State& state) {
    BenchScreens b;
    if (!b.Open(state, true)) return;
    std::string error;
    ScreenPreview::Open("UIMain/systemHero", error);
    b.engine.Frames(30);
    SystemHero* s = FindObjectOfType<SystemHero>();
    if (!s) {
        state.SkipWithError("no hero screen");
        return;
    }
    for (auto _ : state) {
        if (!s->isSKill) s->OnclickSkill1();
        b.engine.Frames(1);
    }
}
}  // namespace

BENCHMARK(BM_MakeHeroScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeroScreenFrameStanding)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeroScreenFramePreviewingASkill)->Unit(benchmark::kMicrosecond);
