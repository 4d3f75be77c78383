// Frame cost of a battle, headless: stage 1's battlefield with the hero, the
// display and a fixed number of enemies that walk in and fight, with the
// whole frame drawn into the off-screen target, and the same frame without
// drawing (what a headless run or a test pays). 8 enemies is what the
// spawner's caps allow; 200 is a stress setting placed straight from the
// enemy templates.
#include "BenchBattle.h"
#include "platform/render/PartBlitter.h"

namespace {
void runBattle(benchmark::State& state, int enemies, bool draw) {
    BenchBattle battle;
    if (!battle.Open(state, enemies, draw)) return;
    PlayerController* hero = battle.hero;
    PartBlitter::ResetStats();
    for (auto _ : state) {
        battle.engine.Frames(1);
        hero->currentHealth = hero->healthMax;
    }
    state.counters["enemies"] = static_cast<double>(GameManager::AllEnemies.size());
    if (draw) {
        state.counters["worldItems"] = RenderModule::LastFrame().worldItems;
        state.counters["drawCalls"] = RenderModule::LastFrame().drawCalls;
        // Turned figure parts the software path copied itself, a frame.
        const double frames = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
        state.counters["partQuads"] = PartBlitter::Drawn() / frames;
        state.counters["partPixels"] = static_cast<double>(PartBlitter::Pixels()) / frames;
    }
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
