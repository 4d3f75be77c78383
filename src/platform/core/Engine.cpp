/*
 * Drives the world one frame at a time: the clocks are written first, and the later steps of the
 * frame read them through the static Time values. The scene tree, timers, routines and tweens are
 * static services that the engine resets and ticks, while hooks let other modules join at fixed
 * phases. Only the hooks, the leftover physics time and the quit flag belong to the engine object
 * itself.
 */
#include "platform/core/Engine.h"
#include "platform/core/ProcessReset.h"
#include <algorithm>
#include "platform/core/Component.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneTree.h"
#include "platform/core/Time.h"
#include "platform/core/TimerService.h"
#include "platform/core/TweenManager.h"

namespace {
Engine* g_current = nullptr;
// Float step sums drift; a step that is due within this margin runs.
constexpr double kStepEpsilon = 1e-6;
}

// The world and its clocks go first, before the modules that watch it.
BG_ON_PROCESS_RESET(ProcessReset::kWorld) {
    SceneTree::Reset();
    SceneManager::Reset();
    Time::Reset();
    TimerService::Reset();
    RoutineRunner::Reset();
    TweenManager::Reset();
}

// Current() does not return this engine until the resets are done.
Engine::Engine() {
    ProcessReset::RunAll();
    g_current = this;
}

// The tree is reset last, after the tweens, routines and timers have been cleared. The check on
// g_current keeps a newer engine registered when an older one is destroyed after it.
Engine::~Engine() {
    TweenManager::Reset();
    RoutineRunner::Reset();
    TimerService::Reset();
    SceneTree::Reset();
    if (g_current == this) g_current = nullptr;
}

Engine* Engine::Current() { return g_current; }

// Ids count up from 1 and are not reused after removal. Hooks of one phase run in the order they
// were added.
int Engine::AddHook(Phase phase, std::function<void()> fn) {
    int id = nextHook_++;
    hooks_.push_back({id, phase, std::move(fn)});
    return id;
}

void Engine::RemoveHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [id](const Hook& h) { return h.id == id; }), hooks_.end());
}

void Engine::RunHooks(Phase phase) {
    // Walks by index and rereads the size, because a hook may add hooks and make the vector
    // reallocate.
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].phase == phase) {
            // The copy keeps the callable alive while it runs, even if the call changes hooks_.
            auto fn = hooks_[i].fn;
            fn();
        }
}

void Engine::Tick(float realDt) {
    AdvanceClocks(realDt);                                           // 1
    RunHooks(Phase::Input);                                          // 2
    SceneManager::TickAsyncLoads();                                  // 3
    SceneTree::RunStarts();                                          // 4
    FixedSteps();                                                    // 5
    SceneTree::RunUpdates();                                         // 6
    TimerService::Tick();                                            // 7
    RoutineRunner::Tick(Time::deltaTime, Time::unscaledDeltaTime);   // 7
    TweenManager::Tick(Time::deltaTime, Time::unscaledDeltaTime);    // 8
    SceneTree::RunLateUpdates();                                     // 9
    RunHooks(Phase::Animation);                                      // 10
    Flush();                                                         // 11
    RunHooks(Phase::Draw);                                           // 12
}

void Engine::AdvanceClocks(float realDt) {
    // A negative frame time becomes 0. The limit applies before scaling, so at timeScale 2
    // deltaTime can reach twice maximumDeltaTime.
    float unscaled = std::clamp(realDt, 0.f, Time::maximumDeltaTime);
    Time::unscaledDeltaTime = unscaled;
    Time::deltaTime = unscaled * Time::timeScale;
    Time::unscaledTime += unscaled;
    Time::time += Time::deltaTime;
    ++Time::frameCount;
}

// Pays out game time in fixed steps and keeps the rest for later frames. With 1/60 s frames and
// 0.02 s steps, the first frame runs none and the next five run one each. Because timeScale is
// tested before each step, setting it to 0 inside a step stops the remaining ones.
void Engine::FixedSteps() {
    fixedAccumulator_ += Time::deltaTime;
    float frameDelta = Time::deltaTime;
    while (fixedAccumulator_ + kStepEpsilon >= Time::fixedDeltaTime && Time::timeScale > 0) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::inFixedStep = true;
        // Code in a fixed step reads the step length from deltaTime; the frame's own value is put
        // back afterwards for Update and the later steps.
        Time::deltaTime = Time::fixedDeltaTime;
        SceneTree::RunFixedUpdates();
        RunHooks(Phase::FixedStep);
        Time::inFixedStep = false;
        Time::deltaTime = frameDelta;
    }
}

void Engine::Flush() {
    SceneTree::TickDelayedDestroys();
    // Read before the flush, which carries out the pending change.
    bool sceneChange = SceneTree::SceneChangePending();
    SceneTree::Flush();
    // Physics time left over from the old scene does not carry into the new one.
    if (sceneChange) fixedAccumulator_ = 0;
}

// A quit request stops further frames, but the frame in which it was made still runs to its end.
void Engine::Frames(int n, float dt) {
    for (int i = 0; i < n && !quitRequested_; ++i) Tick(dt);
}

void Engine::Advance(float seconds, float dt) {
    // Rounds to the nearest whole frame, so a quotient such as 59.999 still gives 60.
    int n = static_cast<int>(seconds / dt + 0.5f);
    Frames(n, dt);
}

void Engine::SendApplicationPause(bool paused) {
    SceneTree::ForEachComponent([paused](Component* c) { c->OnApplicationPause(paused); });
}

// Only notifies the components; the quit flag is set separately by Quit().
void Engine::SendApplicationQuit() {
    SceneTree::ForEachComponent([](Component* c) { c->OnApplicationQuit(); });
}
