#pragma once
#include <functional>
#include <vector>

// Owns the frame order. One frame, in exactly this order (Tick runs these
// steps one after another; FrameOrderTest pins it):
//    1. clocks: real frame time clamped to maximumDeltaTime, times timeScale
//    2. input and application events        (Input hooks)
//    3. finished asynchronous scene loads are applied
//    4. Start of components made since the last frame
//    5. fixed physics steps of 0.02 s game time (none while timeScale is 0):
//       FixedUpdate, then the FixedStep hooks (the physics world steps and
//       dispatches the contacts it recorded)
//    6. Update of every component
//    7. timers, then routines (ones added during this pass wait a frame)
//    8. tweens
//    9. LateUpdate
//   10. skeletal animation                   (Animation hooks: advance, then
//       queued end and event notices are delivered)
//   11. destroy-after-delay that came due, then the flush point: deferred
//       destructions, then a pending scene change
//   12. draw                                 (Draw hooks)
class Engine {
public:
    enum class Phase { Input, FixedStep, Animation, Draw };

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
    // The steps of Tick, in order.
    void AdvanceClocks(float realDt);
    void FixedSteps();
    void Flush();
    void RunHooks(Phase phase);
    struct Hook { int id; Phase phase; std::function<void()> fn; };
    std::vector<Hook> hooks_;
    int nextHook_ = 1;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
};
