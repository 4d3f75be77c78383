#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "audio/AudioController.h"
#include "platform/anim/SkeletonAnimation.h"
#include "missions/EventManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/text/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "screens/ScreensRegistry.h"
#include "state/GameManager.h"
#include "state/Notification.h"
#include "state/SaveGameController.h"

// A fresh game on a screen canvas, with the sound controller and the event
// bus, where a screen is made from its template and driven frame by frame.
class ShopScreensFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<Engine>();
        SkeletonAnimation::Install(*engine);  // figures play their previews
        GameManager::ResetToInitialValues();
        Random::InitState(11);
        LocalClock::SetOverride(DateTime{2024, 5, 10, 12, 0, 0, 0});
        Localization::Load(Localization::DefaultLangDir());
        Localization::SetLanguage(Localization::English);
        SaveGameController::FixTime();  // as at start-up
        RegisterScreens();
        layer = UIFactory::CreateCanvas("Canvas")->gameObject;
        AudioController::Create();
        GameObject* bus = GameObject::Create("EventManager");
        bus->AddComponent<EventManager>();
        EventManager::RegisterListener("MissionDaily", bus->GetComponent<EventManager>(), "spy",
                                       [this](const EventParam& p) {
                                           if (EventManager::ParseInt(p.data) == 3) daily.push_back(EventManager::ParseInt(p.data2));
                                       });
        engine->Frames(1);
    }
    void TearDown() override {
        LocalClock::SetOverride(std::nullopt);
        engine.reset();
        Log::SetQuiet(false);
    }
    template <class T>
    T* Open(const std::string& path) {
        GameObject* g = Instantiate(path, layer);
        EXPECT_NE(g, nullptr) << path;
        T* t = g ? g->GetComponent<T>() : nullptr;
        if constexpr (requires { t->pointParent; })
            if (t) t->pointParent = layer;
        return t;
    }
    template <class T>
    static int Live() {
        int n = 0;
        for (T* t : FindObjectsOfType<T>(true))
            if (!t->gameObject->IsPendingDestroy()) ++n;
        return n;
    }
    static int Notices(int type) {
        int n = 0;
        for (Notification* t : FindObjectsOfType<Notification>(true))
            if (!t->gameObject->IsPendingDestroy() && t->typeNotifice == type) ++n;
        return n;
    }
    std::unique_ptr<Engine> engine;
    GameObject* layer = nullptr;
    std::vector<int> daily;  // gems reported as spent ("MissionDaily" with 3, gems)
};
