#pragma once
#include <functional>
#include <memory>
#include "platform/core/Ease.h"
#include "platform/core/Object.h"

class GameObject;
class TweenCore;

// Restart: every loop runs start -> end again. Yoyo: loops alternate
// start -> end and end -> start, so an even count ends where it began.
enum class LoopType { Restart, Yoyo };

// Handle to a running tween. The tween itself belongs to TweenManager; once it
// has finished or been killed the handle stays valid but does nothing, so a
// component may keep one in a field and poke it at any time.
//
// Options are chained: Tweens::DOScale(go, 1.2f, 0.3f).SetDelay(0.1f).SetEase(Ease::OutBack).
// Delay, speed-based and relative only matter before the tween has started
// (after its delay); ease, callbacks and target can change at any time.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : core_(std::move(core)) {}

    Tween SetEase(Ease ease, float overshoot = Easing::kDefaultOvershoot);
    Tween SetDelay(float seconds);
    // count < 0 loops forever (and never completes); 0 and 1 both play once.
    Tween SetLoops(int count, LoopType type = LoopType::Restart);
    // The duration given at creation becomes a speed in units (or degrees)
    // per second; the real duration is distance / speed, fixed at the start.
    Tween SetSpeedBased(bool on = true);
    // true: runs on real time, so it keeps moving while the game is paused.
    Tween SetUpdate(bool realTime);
    // The end value is an offset from the start value.
    Tween SetRelative(bool on = true);
    // Ties the tween to an object: if the object is destroyed the tween is
    // dropped silently on the next tick (no completion callback).
    Tween SetTarget(GameObject* target);
    Tween OnComplete(std::function<void()> fn);
    // Called after every step that changed the value, including the last.
    Tween OnUpdate(std::function<void()> fn);
    Tween Pause();
    Tween Play();

    // Jumps to the end value now and fires the completion callback once.
    // An endless loop has no end, so it is left running.
    void Complete();
    // Stops the tween where it is; with complete, finishes it first.
    void Kill(bool complete = false);

    bool IsActive() const;   // still owned by the manager (not finished or killed)
    bool IsPlaying() const;  // active and not paused
    // Seconds one loop lasts (known for a speed-based tween once it started).
    float Duration() const;
    // Seconds played since the start, not counting the delay.
    float Elapsed() const;
    explicit operator bool() const { return IsActive(); }

private:
    std::shared_ptr<TweenCore> Live() const;
    std::weak_ptr<TweenCore> core_;
};

// The shared part of every tween: timing, delay, loops, easing, target and
// callbacks. What depends on the kind of value (read the start, write a value) is
// supplied by a subclass.
class TweenCore {
public:
    explicit TweenCore(float durationOrSpeed);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // One tick of dt seconds (the clock chosen by realTime).
    void Step(float dt);
    void Complete();
    void Kill(bool complete);
    bool TargetGone() const;

    // Options.
    Ease ease;
    float overshoot = Easing::kDefaultOvershoot;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool speedBased = false;
    bool realTime = false;
    bool relative = false;
    bool paused = false;
    bool hasTarget = false;
    Ref<GameObject> target;
    std::function<void()> onComplete;
    std::function<void()> onUpdate;

    // State.
    bool active = true;
    bool started = false;
    float durationArg;     // duration, or speed when speedBased
    double duration = 0;   // one loop, fixed at start
    double elapsed = 0;    // since the start (after the delay)
    double delayLeft = -1; // -1: delay not taken yet

protected:
    // Reads the start value and resolves relative or short-way ends.
    virtual void Capture() = 0;
    // Distance between start and end, for speed-based durations.
    virtual float Distance() const = 0;
    // Writes the value at eased fraction f (may lie outside 0..1 for Back).
    virtual void Apply(float f) = 0;
    // Writes the exact end value (atEnd) or the exact start value.
    virtual void ApplyExact(bool atEnd) = 0;

private:
    void Startup();
    void Finish();
    void Evaluate();
    bool Endless() const { return loops < 0; }
};
