#pragma once
#include <deque>
#include <functional>
#include <mutex>
#include "platform/core/Component.h"

// Hands work from other threads to the main loop. Any thread may Enqueue;
// once per frame the live queue component runs what has arrived, in arrival
// order, on the main thread. The advertising provider reports from its own
// worker thread, so every advertisement result comes through here.
//
// The pending actions are taken out under the lock and run after it is
// released: an action that itself queues work (a second advertisement
// request that fails at once) must not wait on the lock it is running under.
// Work queued while the actions run waits for the next frame.
class MainLoopQueue : public Component {
    BG_COMPONENT(MainLoopQueue)
public:
    using Action = std::function<void()>;

    // Thread-safe. Actions queued while no queue component lives wait for
    // the next one.
    static void Enqueue(Action action);
    // Actions waiting (thread-safe; for the console and tests).
    static int PendingCount();
    // Drops everything waiting (a fresh run or test starts empty).
    static void Clear();
    // Runs every action queued before the call, on the calling thread; what
    // they queue waits. Returns how many ran. Called by Update.
    static int RunPending();

    // The live queue component, or nullptr.
    static MainLoopQueue* Instance();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void RegisterConsoleFields();

private:
    static std::mutex& Lock();
    static std::deque<Action>& Pending();
    static inline Ref<MainLoopQueue> instance_;
    bool duplicate_ = false;
};
