// Frame cost of a battle with the hero fighting, simulation only (no
// drawing): stage 1's battlefield, the display, 8 enemies that walk in from
// both sides and the hero standing still, holding the attack button (the
// sword combo with its hits and slashes), or holding fire (shots, the
// ammunition and the wing shot) while it turns to face the crowd.
#include <benchmark/benchmark.h>
#include <algorithm>
#include "battle/BattleRegistry.h"
#include "battle/EnemyController.h"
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
enum class Fight { Stand, Sword, Gun };

void runHero(benchmark::State& state, Fight fight, int enemies) {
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
    RenderModule::SetHeadlessDrawEveryFrame(false);
    Random::InitState(7);
    GameManager::ResetToInitialValues();
    GameManager::Tutorial = 20;
    GameManager::stage = 0;
    GameManager::idWings = 1;  // the gun's wing shot comes every eleventh shot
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
    spawner->StopInstance();
    PlayerController* hero = director->_PlayerCon.get();
    hero->healthMax = hero->currentHealth = 1e9f;
    for (int i = 0; i < enemies; ++i) {
        const float x = -7.f + 23.f * static_cast<float>(i) / static_cast<float>(std::max(1, enemies - 1));
        spawner->SinhPlus(i % 3 == 0 ? 2 : 0, {x, 0, 0});
    }
    e.Frames(60);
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
    RenderModule::Uninstall();
    Display::Shutdown();
    Time::timeScale = 1;
}
}  // namespace

static void BM_HeroStands8Enemies(benchmark::State& s) { runHero(s, Fight::Stand, 8); }
static void BM_HeroSwordCombo8Enemies(benchmark::State& s) { runHero(s, Fight::Sword, 8); }
static void BM_HeroGunFire8Enemies(benchmark::State& s) { runHero(s, Fight::Gun, 8); }
BENCHMARK(BM_HeroStands8Enemies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeroSwordCombo8Enemies)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HeroGunFire8Enemies)->Unit(benchmark::kMicrosecond);
