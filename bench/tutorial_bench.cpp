// What the tutorial's hand costs: lifting a hub button into a fresh hand
// and putting it back (what every highlighted step pays), and a drawn frame
// of the hub with the hand beckoning against one without it.
#include <benchmark/benchmark.h>
#include "BenchDisplay.h"
#include "battle/BattleRegistry.h"
#include "flow/FlowRegistry.h"
#include "flow/TutorialController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/render/Display.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "platform/ui/RenderModule.h"
#include "screens/MainController.h"
#include "screens/ScreensRegistry.h"
#include "state/GameManager.h"

namespace {
struct BenchHub {
    bool Open(benchmark::State& state, bool draw, int tutorial) {
        if (!OpenBenchDisplay(state, engine)) return false;
        RenderModule::SetHeadlessDrawEveryFrame(draw);
        RegisterBattle();
        RegisterScreens();
        RegisterFlow();
        GameManager::ResetToInitialValues();
        GameManager::Tutorial = tutorial;
        if (!SceneManager::LoadScene("Main")) {
            state.SkipWithError("no hub");
            return false;
        }
        engine.Frames(30);
        hub = FindObjectOfType<MainController>();
        return hub != nullptr;
    }
    ~BenchHub() {
        RenderModule::SetHeadlessDrawEveryFrame(false);
        RenderModule::Uninstall();
        Display::Shutdown();
    }
    Engine engine;
    MainController* hub = nullptr;
};

void BM_HighlightAndPutBackAHubButton(benchmark::State& state) {
    BenchHub b;
    if (!b.Open(state, false, 20)) return;
    for (auto _ : state) {
        b.hub->ShowTutorial(b.hub->btnHero.get());
        b.engine.Frames(1);  // the hand's first frame: its fit to the screen and the arrow
        b.hub->btnComeBack(0);
        for (TutorialController* t : FindObjectsOfType<TutorialController>()) Destroy(t->gameObject);
        b.engine.Frames(1);
    }
}

void BM_HubFrame(benchmark::State& state) {
    BenchHub b;
    if (!b.Open(state, true, state.range(0) ? 1 : 6)) return;  // 6: no hand and, like 1, no daily reward window
    for (auto _ : state) b.engine.Frames(1);
    state.SetLabel(state.range(0) ? "hand on the hero button" : "no hand");
}
}  // namespace

BENCHMARK(BM_HighlightAndPutBackAHubButton)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HubFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
