// Frame cost of a battle, headless: stage 1's battlefield with the hero, the
// display and a fixed number of enemies that walk in and fight, with the
// whole frame drawn into the off-screen target, and the same frame without
// drawing (what a headless run or a test pays). 8 enemies is what the
// spawner's caps allow; 200 is a stress setting placed straight from the
// enemy templates.
#include <benchmark/benchmark.h>
#include <algorithm>
#include "battle/BattleRegistry.h"
#include "battle/PlayerController.h"
#include "battle/SpawnEnemy.h"
#include "battle/UIGamePlay.h"
#include "missions/EventManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Display.h"
#include "platform/render/RenderModule.h"
#include "platform/text/Localization.h"
#include "state/GameManager.h"

namespace {
void runBattle(benchmark::State& state, int enemies, bool draw) {
    Log::SetQuiet(true);
    Engine e;
    DisplayOptions o;
    o.headless = true;
    o.vsync = false;
    o.frameCap = 0;
    if (!Display::Init(o)) {
        state.SkipWithError("no display");
        return;
    }
    Localization::Load(Localization::DefaultLangDir());
    RenderModule::Install(e);
    Physics2D::Install(e);
    SkeletonAnimation::Install(e);
    RenderModule::SetHeadlessDrawEveryFrame(draw);
    Random::InitState(7);
    GameManager::ResetToInitialValues();
    GameManager::Tutorial = 20;
    GameManager::stage = 0;
    RegisterBattle();
    GameObject* bus = GameObject::Create("EventManager");
    bus->AddComponent<EventManager>();
    DontDestroyOnLoad(bus);
    SceneManager::LoadScene("GamePlay");
    e.Frames(3);

    SpawnEnemy* spawner = FindObjectOfType<SpawnEnemy>();
    UIGamePlay* director = FindObjectOfType<UIGamePlay>();
    if (!spawner || !director || !director->_PlayerCon) {
        state.SkipWithError("no battle");
        return;
    }
    // A fixed crowd: no spawning on timers, a hero who does not fall, and
    // enemies spread over the field so they walk in from both sides.
    spawner->StopInstance();
    PlayerController* hero = director->_PlayerCon.get();
    hero->healthMax = hero->currentHealth = 1e9f;
    for (int i = 0; i < enemies; ++i) {
        const float x = -7.f + 23.f * static_cast<float>(i) / static_cast<float>(std::max(1, enemies - 1));
        spawner->SinhPlus(i % 3 == 0 ? 2 : 0, {x, 0, 0});
    }
    e.Frames(60);  // land, warm the picture and text caches
    for (auto _ : state) {
        e.Frames(1);
        hero->currentHealth = hero->healthMax;
    }
    state.counters["enemies"] = static_cast<double>(GameManager::AllEnemies.size());
    if (draw) {
        state.counters["worldItems"] = RenderModule::LastFrame().worldItems;
        state.counters["drawCalls"] = RenderModule::LastFrame().drawCalls;
    }
    RenderModule::SetHeadlessDrawEveryFrame(false);
    RenderModule::Uninstall();
    Display::Shutdown();
    Time::timeScale = 1;
}
}  // namespace

static void BM_BattleFrame8Enemies(benchmark::State& s) { runBattle(s, 8, true); }
static void BM_BattleFrame200Enemies(benchmark::State& s) { runBattle(s, 200, true); }
static void BM_BattleFrame8EnemiesNoDraw(benchmark::State& s) { runBattle(s, 8, false); }
static void BM_BattleFrame200EnemiesNoDraw(benchmark::State& s) { runBattle(s, 200, false); }
BENCHMARK(BM_BattleFrame8Enemies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame200Enemies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame8EnemiesNoDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame200EnemiesNoDraw)->Unit(benchmark::kMillisecond);
