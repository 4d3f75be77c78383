#pragma once
#include <functional>
#include <vector>

// Owns the frame order. One frame:
//   1. input and application events       (Input hooks)
//   2. fixed physics steps of 0.02 s game time: FixedUpdate, then the
//      FixedStep hooks (the physics world steps and dispatches contacts)
//   3. Update of every component
//   4. timers, then routines (ones added during this pass wait a frame)
//   5. tweens                              (Tween hooks)
//   6. LateUpdate, then skeletal animation (Animation hooks)
//   7. deferred creations and destructions, scene change
//   8. draw                                (Draw hooks)
class Engine {
public:
    enum class Phase { Input, FixedStep, Tween, Animation, Draw, SceneChanged };

    // Creating an engine runs every registered process reset (ProcessReset),
    // so each test, and each run, starts from a clean world.
    Engine();
    ~Engine();
    static Engine* Current();

    void Tick(float realDt);
    void Frames(int n, float dt = 1.f / 60.f);
    // Runs whole frames until `seconds` of real time have passed.
    void Advance(float seconds, float dt = 1.f / 60.f);

    int AddHook(Phase phase, std::function<void()> fn);
    void RemoveHook(int id);

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

private:
    void RunHooks(Phase phase);
    struct Hook { int id; Phase phase; std::function<void()> fn; };
    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
};
