#pragma once

// The game clock. deltaTime is real frame time clamped to maximumDeltaTime and
// multiplied by timeScale; physics steps are fixedDeltaTime of game time.
struct Time {
    static inline float deltaTime = 0;
    static inline float unscaledDeltaTime = 0;
    static inline float timeScale = 1;
    static inline double time = 0;            // game seconds since start
    static inline double unscaledTime = 0;    // real seconds since start
    static inline double fixedTime = 0;
    static inline double sceneLoadTime = 0;   // game time at last scene load
    static inline float fixedDeltaTime = 0.02f;
    static inline float maximumDeltaTime = 1.f / 3.f;
    static inline long frameCount = 0;
    static inline bool inFixedStep = false;

    static float timeSinceLevelLoad() { return static_cast<float>(time - sceneLoadTime); }
    static void Reset() {
        deltaTime = unscaledDeltaTime = 0; timeScale = 1; time = unscaledTime = fixedTime = 0;
        sceneLoadTime = 0; frameCount = 0; inFixedStep = false;
    }
};
