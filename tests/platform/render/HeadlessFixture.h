#pragma once
#include <gtest/gtest.h>
#include <memory>
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Display.h"
#include "platform/ui/RenderModule.h"

// One engine and an off-screen display per test, with the render module's
// hooks installed; frames are driven by hand at 1/60 s.
class HeadlessTest : public ::testing::Test {
protected:
    void SetUp() override { Open(1280, 720); }
    void TearDown() override {
        RenderModule::Uninstall();
        Display::Shutdown();
        engine.reset();
        Log::SetQuiet(false);
    }
    void Open(int w, int h) {
        Log::SetQuiet(true);
        Log::ClearErrors();
        if (!engine) engine = std::make_unique<Engine>();
        DisplayOptions o;
        o.headless = true;
        o.width = w;
        o.height = h;
        ASSERT_TRUE(Display::Init(o));
        RenderModule::Install(*engine);
    }
    void Frames(int n) { engine->Frames(n); }

    std::unique_ptr<Engine> engine;
};
