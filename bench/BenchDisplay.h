#pragma once
// The set-up every drawing benchmark shares: a quiet log, a headless display
// with no frame cap, the game's texts, and the drawing and skeleton modules
// on the given engine.
#include <benchmark/benchmark.h>
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/render/Display.h"
#include "platform/text/Localization.h"
#include "platform/ui/RenderModule.h"

// False (and the benchmark skipped) when no display could be made.
inline bool OpenBenchDisplay(benchmark::State& state, Engine& engine) {
    Log::SetQuiet(true);
    DisplayOptions o;
    o.headless = true;
    o.vsync = false;
    o.frameCap = 0;
    if (!Display::Init(o)) {
        state.SkipWithError("no display");
        return false;
    }
    Localization::Load(Localization::DefaultLangDir());
    RenderModule::Install(engine);
    SkeletonAnimation::Install(engine);
    return true;
}
