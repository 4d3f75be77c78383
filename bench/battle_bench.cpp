// Frame cost of a battle, headless: stage 1's battlefield with the hero, the
// display and a fixed number of enemies that walk in and fight, with the
// whole frame drawn into the off-screen target, and the same frame without
// drawing (what a headless run or a test pays). 8 enemies is what the
// spawner's caps allow; 200 is a stress setting placed straight from the
// enemy templates.
#include "BenchBattle.h"

namespace {
void runBattle(benchmark::State& state, int enemies, bool draw) {
    BenchBattle battle;
    if (!battle.Open(state, enemies, draw)) return;
    PlayerController* hero = battle.hero;
    for (auto _ : state) {
        battle.engine.Frames(1);
        hero->currentHealth = hero->healthMax;
    }
    state.counters["enemies"] = static_cast<double>(GameManager::AllEnemies.size());
    if (draw) {
        state.counters["worldItems"] = RenderModule::LastFrame().worldItems;
        state.counters["drawCalls"] = RenderModule::LastFrame().drawCalls;
    }
}

// The same battles timed over one fixed stretch without drawing: 20 s of
// play after a 20 s warm-up, by which time the whole crowd has reached the
// hero and fights it. Every run, and every build, times the very same
// frames (same seed, same battle), so two figures compare like with like;
// the cases above time however many frames the library asks for from the
// first second on, while the crowd is still walking in.
constexpr int kSteadyFrames = 1200;
void runSteady(benchmark::State& state, int enemies) {
    BenchBattle battle;
    if (!battle.Open(state, enemies, false)) return;
    PlayerController* hero = battle.hero;
    for (int i = 0; i < kSteadyFrames; ++i) {
        battle.engine.Frames(1);
        hero->currentHealth = hero->healthMax;
    }
    for (auto _ : state) {
        battle.engine.Frames(1);
        hero->currentHealth = hero->healthMax;
    }
    state.counters["enemies"] = static_cast<double>(GameManager::AllEnemies.size());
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

static void BM_BattleFrame8EnemiesNoDrawSteady(benchmark::State& s) { runSteady(s, 8); }
static void BM_BattleFrame200EnemiesNoDrawSteady(benchmark::State& s) { runSteady(s, 200); }
BENCHMARK(BM_BattleFrame8EnemiesNoDrawSteady)->Iterations(kSteadyFrames)->Repetitions(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame200EnemiesNoDrawSteady)->Iterations(kSteadyFrames)->Repetitions(3)->Unit(benchmark::kMillisecond);
