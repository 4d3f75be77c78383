#pragma once

// Runs every live tween once per frame (after timers and routines).
class TweenManager {
public:
    static void Tick(float gameDt, float realDt);
    static void Reset();
};
