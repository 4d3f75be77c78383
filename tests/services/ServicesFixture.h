#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <vector>
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/system/AppServices.h"
#include "platform/text/Localization.h"
#include "services/AdsController.h"
#include "services/App.h"
#include "services/HouseAdProvider.h"
#include "services/HouseAdWindow.h"
#include "services/MainLoopQueue.h"
#include "services/ServicesRegistry.h"
#include "state/GameManager.h"

// The services holder in a fresh engine, with the network on and the
// settings in memory. Frames are stepped by hand; Settle waits for the
// provider's worker and lets the main loop take in what it sent, so nothing
// here depends on how fast the worker happens to be.
class ServicesFixture : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.f / 60.f;

    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearErrors();
        engine = std::make_unique<Engine>();
        static bool once = [] {
            RegisterServices();
            Localization::Load(Localization::DefaultLangDir());
            return true;
        }();
        (void)once;
        PlayerPrefs::Close();
        PlayerPrefs::DeleteKey("networkReachable");
        AppServices::ClearHistory();
        GameManager::ResetToInitialValues();
        app = App::Create();
        ASSERT_NE(app, nullptr);
        ASSERT_NE(App::Ad.get(), nullptr);
        Frames(1);
    }
    void TearDown() override {
        engine.reset();
        MainLoopQueue::Clear();
        Log::SetQuiet(false);
    }

    HouseAdProvider& provider() { return *app->provider(); }
    AdsController& ads() { return *App::Ad.get(); }

    void Frames(int n) { engine->Frames(n, kFrame); }
    // Worker done and its news taken in by the main loop.
    void Settle() {
        for (int i = 0; i < 4; ++i) {
            provider().WaitIdle();
            Frames(1);
        }
    }
    // Past the short load, with both kinds of advertisement ready.
    void LoadAds() {
        Settle();
        engine->Advance(provider().loadSeconds + 0.1f, kFrame);
        ASSERT_TRUE(provider().IsReady(HouseAdProvider::Kind::Rewarded));
        ASSERT_TRUE(provider().IsReady(HouseAdProvider::Kind::Interstitial));
    }
    static HouseAdWindow* AdWindow() { return FindObjectOfType<HouseAdWindow>(); }

    std::unique_ptr<Engine> engine;
    App* app = nullptr;
};

// Every answer a request got, in order.
struct Answers {
    std::vector<bool> got;
    AdsController::Callback Callback() {
        return [this](bool ok) { got.push_back(ok); };
    }
};
