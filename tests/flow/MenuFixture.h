#pragma once
#include <gtest/gtest.h>
#include <memory>
#include "battle/BattleRegistry.h"
#include "flow/FlowRegistry.h"
#include "flow/TutorialController.h"
#include "missions/AllMissionManager.h"
#include "missions/DataController.h"
#include "missions/EventManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Display.h"
#include "platform/ui/RenderModule.h"
#include "platform/text/Localization.h"
#include "platform/ui/Button.h"
#include "screens/ScreensRegistry.h"
#include "state/GameManager.h"

// The menu side in a test: a fresh engine with drawing and animation, every
// scene and template of the game, the event bus and mission tracker kept
// alive as at start-up, complete mission lists, the game state at its
// start-of-run values, a pinned local clock and a seeded random source.
class MenuFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearErrors();
        static bool once = false;
        if (!once) {
            DisplayOptions o;
            o.headless = true;
            o.vsync = false;
            o.frameCap = 0;
            ASSERT_TRUE(Display::Init(o));
            Localization::Load(Localization::DefaultLangDir());
            once = true;
        }
        // Every time: another test may have put a stand-in of its own in
        // place of a scene or template of the game.
        RegisterBattle();
        RegisterScreens();
        RegisterFlow();
        // Menu tests run without the tutorial unless they bring it in
        // (TutorialTest does), whatever order the tests run in.
        TutorialController::RemoveFromGame();
        Localization::SetLanguage(Localization::English);
        engine = std::make_unique<Engine>();
        RenderModule::Install(*engine);
        SkeletonAnimation::Install(*engine);
        Random::InitState(4242);
        GameManager::ResetToInitialValues();
        GameManager::Tutorial = 20;
        LocalClock::SetOverride(DateTime{2025, 3, 10, 12, 0, 0, 0});
        GameManager::_saveDay = DateTime{2025, 3, 10, 12, 0, 0, 0}.DayOfYear();
        DataController::ListSystemQuest.clear();
        DataController::ListQuestDaily.clear();
        DataController::CompleteLists();
        GameObject* bus = GameObject::Create("EventManager");
        bus->AddComponent<EventManager>();
        DontDestroyOnLoad(bus);
        GameObject::Create("AllMissionManager")->AddComponent<AllMissionManager>();
    }

    void TearDown() override {
        Time::timeScale = 1;
        LocalClock::SetOverride(std::nullopt);
        RenderModule::Uninstall();
        engine.reset();
        Log::SetQuiet(false);
    }

    void Load(const std::string& scene, int frames = 2) {
        ASSERT_TRUE(SceneManager::LoadScene(scene));
        engine->Frames(frames, kFrame);
    }
    void Frames(int n) { engine->Frames(n, kFrame); }
    void Seconds(float s) { engine->Frames(static_cast<int>(s / kFrame + 0.5f), kFrame); }
    static GameObject* Find(const std::string& name) { return GameObject::Find(name); }
    static bool Click(const std::string& name) {
        GameObject* g = GameObject::Find(name);
        Button* b = g ? g->GetComponent<Button>() : nullptr;
        return b && b->Press();
    }

    std::unique_ptr<Engine> engine;
};
