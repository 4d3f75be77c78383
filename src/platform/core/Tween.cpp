/*
 * Advances a tween from its delay through its loops to its end. Each Step uses up the delay, runs
 * Startup once to capture the start value and fix the duration, then adds to elapsed and lets
 * Evaluate turn that time into an eased fraction for the subclass to write. Finish is the shared
 * ending for running out of time and for Complete. Handles reach the core through Live, so their
 * setters have no effect once active is false.
 */
#include "platform/core/Tween.h"
#include <algorithm>
#include <cmath>
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/TweenManager.h"

namespace {
// Frame times are floats, so 30 frames of 1/60 s can fall a hair short of
// 0.5 s. Without some slack a tween would end one frame late.
constexpr double kSlack = 1e-6;
}  // namespace

// --- TweenCore --------------------------------------------------------------

TweenCore::TweenCore(float durationOrSpeed)
    : ease(TweenManager::DefaultEase()), durationArg(durationOrSpeed) {}

// hasTarget tells a tween that was never tied to an object from one whose object has since gone;
// both have an empty target.
bool TweenCore::TargetGone() const { return hasTarget && !target; }

void TweenCore::Step(float dt) {
    if (!active || paused) return;
    if (TargetGone()) { active = false; return; }
    if (!started) {
        // The initial -1 fails this test, so a tween without a delay starts on its first step.
        // With 0.010 s left and a 0.016 s frame, the tween starts 0.006 s in.
        if (delayLeft > 0) {
            delayLeft -= dt;
            if (delayLeft > kSlack) return;
            // What is left of this frame after the delay already counts.
            dt = static_cast<float>(std::max(0.0, -delayLeft));
            delayLeft = 0;
        }
        Startup();
    }
    elapsed += dt;
    Evaluate();
}

void TweenCore::Startup() {
    started = true;
    delayLeft = 0;
    // Must come before Distance(), which measures between the start and end values that Capture
    // settles.
    Capture();
    if (speedBased) {
        if (durationArg > 0) {
            duration = Distance() / durationArg;
        } else {
            Log::Error("Tween: a speed-based tween needs a positive speed (got " +
                       std::to_string(durationArg) + "); it ends at once");
            duration = 0;
        }
    } else {
        duration = std::max(0.f, durationArg);
    }
}

void TweenCore::Evaluate() {
    if (!Endless()) {
        // The limit covers all loops together: three loops of 0.5 s finish at 1.5 s. A zero
        // duration finishes on the first step and never reaches the divisions below.
        if (duration <= 0 || elapsed >= duration * std::max(loops, 1) - kSlack) {
            Finish();
            return;
        }
    } else if (duration <= 0) {
        // An endless loop of zero length just holds the end value.
        ApplyExact(true);
        if (onUpdate) onUpdate();
        return;
    }
    const bool yoyo = loopType == LoopType::Yoyo;
    if (Endless()) {
        // Keep the clock small so precision does not drift over a long
        // battle; a yoyo wraps on a pair of loops to keep its direction.
        const double span = yoyo ? 2 * duration : duration;
        // A yoyo of 2 s loops at 5 s wraps by 4 to 1 s, still on a forward leg. Wrapping by 2
        // could turn a backward leg into a forward one.
        if (elapsed >= span) elapsed = std::fmod(elapsed, span);
    }
    const double loop = std::floor(elapsed / duration);
    double t = (elapsed - loop * duration) / duration;
    // With 2 s loops at 2.5 s, loop is 1 and t is 0.25, which a yoyo turns into 0.75. Mirroring
    // before the easing makes the way back retrace the same curve.
    if (yoyo && std::fmod(loop, 2.0) == 1.0) t = 1 - t;
    Apply(Easing::Evaluate(ease, static_cast<float>(t), overshoot));
    if (onUpdate) onUpdate();
}

void TweenCore::Finish() {
    // Cleared before any callback runs, so a callback that completes or kills this tween through
    // its handle finds it inactive and cannot finish it twice.
    active = false;
    const bool endsAtStart = loopType == LoopType::Yoyo && std::max(loops, 1) % 2 == 0;
    ApplyExact(!endsAtStart);
    if (onUpdate) onUpdate();
    if (onComplete) {
        // Moved out first: the callback may start new tweens or poke this one.
        auto cb = std::move(onComplete);
        onComplete = nullptr;
        cb();
    }
}

void TweenCore::Complete() {
    if (!active || Endless()) return;
    if (TargetGone()) { active = false; return; }
    // A tween still in its delay has no start value or resolved end yet, so both are captured
    // before jumping to the end.
    if (!started) Startup();
    Finish();
}

void TweenCore::Kill(bool complete) {
    // Complete leaves an endless loop alone, so for one of those this call simply stops it.
    if (complete) Complete();
    active = false;
}

// --- Tween handle -----------------------------------------------------------

std::shared_ptr<TweenCore> Tween::Live() const {
    // The returned pointer keeps the core alive during the caller's work, even if a callback
    // empties the manager's list.
    auto c = core_.lock();
    return c && c->active ? c : nullptr;
}

Tween Tween::SetEase(Ease e, float overshoot) {
    if (auto c = Live()) { c->ease = e; c->overshoot = overshoot; }
    return *this;
}

Tween Tween::SetDelay(float seconds) {
    if (auto c = Live(); c && !c->started) {
        c->delay = std::max(0.f, seconds);
        c->delayLeft = c->delay;
    }
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) {
    if (auto c = Live()) { c->loops = count < 0 ? -1 : std::max(count, 1); c->loopType = type; }
    return *this;
}

Tween Tween::SetSpeedBased(bool on) {
    if (auto c = Live(); c && !c->started) c->speedBased = on;
    return *this;
}

Tween Tween::SetUpdate(bool realTime) {
    if (auto c = Live()) c->realTime = realTime;
    return *this;
}

Tween Tween::SetRelative(bool on) {
    if (auto c = Live(); c && !c->started) c->relative = on;
    return *this;
}

Tween Tween::SetTarget(GameObject* target) {
    // Passing null unties the tween, which then runs on regardless of any object.
    if (auto c = Live()) { c->target = Ref<GameObject>(target); c->hasTarget = target != nullptr; }
    return *this;
}

Tween Tween::OnComplete(std::function<void()> fn) {
    if (auto c = Live()) c->onComplete = std::move(fn);
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> fn) {
    if (auto c = Live()) c->onUpdate = std::move(fn);
    return *this;
}

Tween Tween::Pause() {
    if (auto c = Live()) c->paused = true;
    return *this;
}

Tween Tween::Play() {
    if (auto c = Live()) c->paused = false;
    return *this;
}

void Tween::Complete() {
    if (auto c = Live()) c->Complete();
}

void Tween::Kill(bool complete) {
    if (auto c = Live()) c->Kill(complete);
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsPlaying() const {
    auto c = Live();
    return c && !c->paused;
}

float Tween::Duration() const {
    // Locks directly instead of using Live, so a finished tween can still report its duration
    // while its core exists.
    auto c = core_.lock();
    if (!c) return 0;
    if (c->started) return static_cast<float>(c->duration);
    return c->speedBased ? 0.f : std::max(0.f, c->durationArg);
}

float Tween::Elapsed() const {
    auto c = core_.lock();
    return c ? static_cast<float>(c->elapsed) : 0.f;
}
