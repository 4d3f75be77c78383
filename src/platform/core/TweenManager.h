#pragma once
#include <memory>
#include "platform/core/Ease.h"
#include "platform/core/Tween.h"

class GameObject;

// Owns every live tween and runs them once per frame (after timers and
// routines). Tweens started while the manager is running them (from a
// callback, for instance) wait for the next frame.
class TweenManager {
public:
    static void Tick(float gameDt, float realDt);
    // Drops every tween without callbacks; handles turn into no-ops.
    static void Reset();

    // Takes ownership of a new tween; used by the Tweens constructors.
    static Tween Add(std::shared_ptr<TweenCore> core);

    // Stops every tween tied to target; with complete, each one first jumps
    // to its end and fires its callback. Returns how many were stopped.
    static int KillAll(GameObject* target, bool complete = false);

    // Live tweens (not finished or killed), in total or for one object.
    static int Count();
    static int Count(GameObject* target);

    // Ease of tweens that do not ask for one.
    static Ease DefaultEase();
    static void SetDefaultEase(Ease ease);
};
