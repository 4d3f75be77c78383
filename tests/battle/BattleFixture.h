#pragma once
#include <gtest/gtest.h>
#include <algorithm>
#include <memory>
#include <string>
#include "battle/BattleRegistry.h"
#include "battle/UIGamePlay.h"
#include "missions/EventManager.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Display.h"
#include "platform/ui/RenderModule.h"
#include "platform/text/Localization.h"
#include "state/GameManager.h"

// A battle in a test: a fresh engine with drawing, physics and animation,
// the battle's scene and templates, an event bus kept alive like the game's,
// the game state at its start-of-run values and a seeded random source.
// Time only moves when the test steps it, in 1/60 s frames.
//
//   class MyTest : public BattleFixture {};
//   TEST_F(MyTest, Something) { LoadStage(2); StepGameSeconds(3); ... }
class BattleFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearErrors();
        OpenDisplayOnce();
        engine = std::make_unique<Engine>();
        RenderModule::Install(*engine);
        Physics2D::Install(*engine);
        SkeletonAnimation::Install(*engine);
        Random::InitState(12345);
        GameManager::ResetToInitialValues();
        // Texts in English, whatever language an earlier test switched to.
        Localization::SetLanguage(Localization::English);
        // Past the tutorial unless a test asks for it, so regular spawning runs.
        GameManager::Tutorial = 20;
        RegisterBattleOnce();
        GameObject* bus = GameObject::Create("EventManager");
        bus->AddComponent<EventManager>();
        DontDestroyOnLoad(bus);
    }

    void TearDown() override {
        Time::timeScale = 1;
        RenderModule::Uninstall();
        engine.reset();
        GameManager::AllEnemies.clear();
        GameManager::Allies.clear();
        Log::SetQuiet(false);
    }

    // Sets the stage and loads "GamePlay"; after this the scene has run its
    // first frame (the director's opening and first frame are done).
    void LoadStage(int stageIndex) {
        GameManager::stage = stageIndex;
        ASSERT_TRUE(SceneManager::LoadScene("GamePlay"));
        engine->Frames(2, kFrame);
        ASSERT_NE(director(), nullptr);
    }

    void Frames(int n) { engine->Frames(n, kFrame); }
    // Frames until `seconds` of real (unscaled) time have passed.
    void StepSeconds(float seconds) {
        int n = static_cast<int>(seconds / kFrame + 0.5f);
        engine->Frames(n, kFrame);
    }
    // Frames until the game clock has moved on by `seconds` (so a half-speed
    // stretch takes twice the frames). Stops after a generous frame budget
    // if the clock stands still (time scale 0).
    void StepGameSeconds(float seconds) {
        const double end = Time::time + seconds - 1e-6;
        for (int guard = 0; Time::time < end && guard < 100000; ++guard) engine->Tick(kFrame);
    }

    UIGamePlay* director() const { return FindObjectOfType<UIGamePlay>(true); }
    template <class T>
    T* Find() const { return FindObjectOfType<T>(true); }
    static GameObject* Named(const std::string& name) { return GameObject::Find(name); }

    std::unique_ptr<Engine> engine;

private:
    static void OpenDisplayOnce() {
        static bool opened = false;
        if (opened && Display::IsOpen()) return;
        DisplayOptions o;
        o.headless = true;
        o.vsync = false;
        o.frameCap = 0;
        ASSERT_TRUE(Display::Init(o));
        Localization::Load(Localization::DefaultLangDir());
        opened = true;
    }
    static void RegisterBattleOnce() {
        static bool done = false;
        if (done) return;
        // Set aside what other tests registered first (the menu tests
        // register the battle too), so the list holds the battle's own.
        std::vector<std::pair<std::string, Resources::Builder>> others;
        for (const std::string& p : Resources::TemplatePaths()) {
            others.emplace_back(p, Resources::Template(p));
            Resources::UnregisterTemplate(p);
        }
        RegisterBattle();
        BattleTemplatePaths() = Resources::TemplatePaths();
        for (auto& [p, build] : others)
            if (!Resources::HasTemplate(p)) Resources::RegisterTemplate(p, build);
        done = true;
    }

protected:
    // The templates RegisterBattle added (other tests in the same program
    // register screens and notices of their own).
    static std::vector<std::string>& BattleTemplatePaths() {
        static std::vector<std::string> paths;
        return paths;
    }
};
