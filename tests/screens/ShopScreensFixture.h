#pragma once
#include <string>
#include <vector>
#include "ScreenFixture.h"
#include "audio/AudioController.h"
#include "missions/EventManager.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Random.h"
#include "platform/storage/PlayerPrefs.h"
#include "state/SaveGameController.h"

// The screen fixture with a pinned day, a seeded random source, the sound
// controller and the event bus, where a screen is made from its template
// straight on the canvas and driven frame by frame.
class ShopScreensFixture : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        Random::InitState(11);
        LocalClock::SetOverride(DateTime{2024, 5, 10, 12, 0, 0, 0});
        SaveGameController::FixTime();  // as at start-up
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
        ScreenFixture::TearDown();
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
    std::vector<int> daily;  // gems reported as spent ("MissionDaily" with 3, gems)
};
