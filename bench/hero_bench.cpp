// Frame cost of a battle with the hero fighting, simulation only (no
// drawing): stage 1's battlefield, the display, 8 enemies that walk in from
// both sides and the hero standing still, holding the attack button (the
// sword combo with its hits and slashes), or holding fire (shots, the
// ammunition and the wing shot) while it turns to face the crowd.
#include "BenchBattle.h"
#include "battle/EnemyController.h"

namespace {
enum class Fight { Stand, Sword, Gun };

void runHero(benchmark::State& state, Fight fight, int enemies) {
    BenchBattle battle;
    // Wings 1: the gun's wing shot comes every eleventh shot.
    if (!battle.Open(state, enemies, false, 1)) return;
    PlayerController* hero = battle.hero;
    Engine& e = battle.engine;
    // Nobody dies, so the crowd stays the same size for the whole run.
    auto keepAlive = [] {
        for (auto& r : GameManager::AllEnemies)
            if (GameObject* g = r.get())
                if (auto* en = g->GetComponent<EnemyController>()) en->currentHealth = en->healthMax = 1e9f;
    };
    keepAlive();
    long frame = 0;
    for (auto _ : state) {
        if (fight != Fight::Stand) {
            // Turn every half second, as a player sweeping both sides would.
            if (frame % 30 == 0) {
                hero->OnMoveJoy({(frame / 30) % 2 == 0 ? 1.f : -1.f, 0});
                hero->OnStopPlayer();
            }
            if (fight == Fight::Sword) hero->OnclickAttack();
            else hero->OnclickGun();
        }
        e.Frames(1);
        hero->currentHealth = hero->healthMax;
        if (++frame % 60 == 0) keepAlive();
    }
    state.counters["enemies"] = static_cast<double>(GameManager::AllEnemies.size());
}
}  // namespace

static void BM_HeroStands8Enemies(benchmark::State& s) { runHero(s, Fight::Stand, 8); }
static void BM_HeroSwordCombo8Enemies(benchmark::State& s) { runHero(s, Fight::Sword, 8); }
static void BM_HeroGunFire8Enemies(benchmark::State& s) { runHero(s, Fight::Gun, 8); }
BENCHMARK(BM_HeroStands8Enemies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeroSwordCombo8Enemies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeroGunFire8Enemies)->Unit(benchmark::kMicrosecond);
