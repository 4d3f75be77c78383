// Frame cost of a battle with the allied unit in it: stage 1's battlefield,
// the hero, the unit and 20 enemies that cannot die (so the crowd stays the
// same size however long the run), simulation only and with drawing. A new
// unit is called whenever the last one's time is up.
#include "BenchBattle.h"
#include "battle/EnemyController.h"
#include "battle/UnitController.h"

namespace {
void runBattleWithUnit(benchmark::State& state, bool draw) {
    BenchBattle battle;
    if (!battle.Open(state, 20, draw)) return;
    UIGamePlay* director = FindObjectOfType<UIGamePlay>();
    for (const auto& e : GameManager::AllEnemies)
        if (auto* c = e ? e->GetComponent<EnemyController>() : nullptr) c->healthMax = c->currentHealth = 1e12f;
    director->CallUnit();
    battle.engine.Frames(30);
    PlayerController* hero = battle.hero;
    int calls = 1;
    for (auto _ : state) {
        battle.engine.Frames(1);
        hero->currentHealth = hero->healthMax;
        if (!FindObjectOfType<UnitController>()) {
            director->CallUnit();
            ++calls;
        }
    }
    state.counters["enemies"] = static_cast<double>(GameManager::AllEnemies.size());
    state.counters["unitCalls"] = calls;
}
void BM_BattleFrameUnit20EnemiesNoDraw(benchmark::State& s) { runBattleWithUnit(s, false); }
void BM_BattleFrameUnit20Enemies(benchmark::State& s) { runBattleWithUnit(s, true); }
}  // namespace

BENCHMARK(BM_BattleFrameUnit20EnemiesNoDraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrameUnit20Enemies)->Unit(benchmark::kMillisecond);
