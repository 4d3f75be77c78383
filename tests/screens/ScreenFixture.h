#pragma once
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/text/Localization.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIFactory.h"
#include "screens/ScreensRegistry.h"
#include "state/GameManager.h"
#include "state/Notification.h"

// A fresh game in English with every screen template, the figures
// animating, a screen canvas (`layer`) to open screens and notices on, and
// the game clock stepped by hand.
class ScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine = std::make_unique<Engine>();
        SkeletonAnimation::Install(*engine);  // figures play their previews
        GameManager::ResetToInitialValues();
        Localization::Load(Localization::DefaultLangDir());
        Localization::SetLanguage(Localization::English);
        RegisterScreens();
        layer = UIFactory::CreateCanvas("Canvas")->gameObject;
    }
    void TearDown() override {
        engine.reset();
        Log::SetQuiet(false);
    }
    // Live objects of a kind, those on their way out left aside.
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
    // Steps frames until `done` holds (at most `seconds`); false if it never did.
    template <class F>
    bool Until(F done, float seconds = 3) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            if (done()) return true;
            engine->Frames(1);
        }
        return done();
    }
    std::unique_ptr<Engine> engine;
    GameObject* layer = nullptr;
};
