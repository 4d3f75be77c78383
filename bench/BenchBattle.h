#pragma once
// A battle for frame-cost measurements: headless display, the engine's
// modules, stage 1 loaded, spawning stopped, an unkillable hero and a fixed
// crowd of enemies spread over the field so they walk in from both sides.
#include <benchmark/benchmark.h>
#include "BenchDisplay.h"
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
#include "platform/ui/RenderModule.h"
#include "platform/text/Localization.h"
#include "state/GameManager.h"

// The battle scene of `stage` on a headless display, seeded, past the
// guided battles, with the engine's modules and the event bus; the stage's
// own spawner runs. False (and the benchmark skipped) without a display.
inline bool OpenBenchBattleScene(benchmark::State& state, Engine& engine, int stage, bool draw, int idWings = -1) {
    if (!OpenBenchDisplay(state, engine)) return false;
    Physics2D::Install(engine);
    RenderModule::SetHeadlessDrawEveryFrame(draw);
    Random::InitState(7);
    GameManager::ResetToInitialValues();
    GameManager::Tutorial = 20;
    GameManager::stage = stage;
    GameManager::idWings = idWings;
    RegisterBattle();
    GameObject* bus = GameObject::Create("EventManager");
    bus->AddComponent<EventManager>();
    DontDestroyOnLoad(bus);
    SceneManager::LoadScene("GamePlay");
    return true;
}

class BenchBattle {
public:
    // False (and the benchmark skipped) when no battle could be set up.
    bool Open(benchmark::State& state, int enemies, bool draw, int idWings = -1) {
        if (!OpenBenchBattleScene(state, engine, 0, draw, idWings)) return false;
        engine.Frames(3);
        SpawnEnemy* spawner = FindObjectOfType<SpawnEnemy>();
        UIGamePlay* director = FindObjectOfType<UIGamePlay>();
        if (!spawner || !director || !director->_PlayerCon) {
            state.SkipWithError("no battle");
            return false;
        }
        spawner->StopInstance();
        hero = director->_PlayerCon.get();
        hero->healthMax = hero->currentHealth = 1e9f;
        for (int i = 0; i < enemies; ++i) {
            const float x = -7.f + 23.f * static_cast<float>(i) / static_cast<float>(std::max(1, enemies - 1));
            spawner->SinhPlus(i % 3 == 0 ? 2 : 0, {x, 0, 0});
        }
        engine.Frames(60);  // land, warm the picture and text caches
        return true;
    }
    ~BenchBattle() {
        RenderModule::SetHeadlessDrawEveryFrame(false);
        RenderModule::Uninstall();
        Display::Shutdown();
        Time::timeScale = 1;
    }

    Engine engine;
    PlayerController* hero = nullptr;
};
