/*
 * The queue and its lock are function-local statics, built on first use, so work can be queued
 * before a component wakes and stays when one is destroyed. RunPending and Clear both empty the
 * queue by swapping it with a local deque, which keeps the locked section short. Awake settles
 * which component drains the queue from Update.
 */
#include "services/MainLoopQueue.h"
#include <utility>
#include "platform/core/GameObject.h"
#include "platform/core/Reflection.h"

std::mutex& MainLoopQueue::Lock() {
    static std::mutex m;
    return m;
}

std::deque<MainLoopQueue::Action>& MainLoopQueue::Pending() {
    static std::deque<Action> q;
    return q;
}

void MainLoopQueue::Enqueue(Action action) {
    // Calling an empty std::function throws, so one is dropped here rather than failing later
    // inside RunPending.
    if (!action) return;
    std::lock_guard<std::mutex> lock(Lock());
    Pending().push_back(std::move(action));
}

int MainLoopQueue::PendingCount() {
    std::lock_guard<std::mutex> lock(Lock());
    return static_cast<int>(Pending().size());
}

void MainLoopQueue::Clear() {
    std::deque<Action> dropped;
    {
        std::lock_guard<std::mutex> lock(Lock());
        dropped.swap(Pending());
    }
    // Destroyed outside the lock: an action's captures may queue on release.
}

int MainLoopQueue::RunPending() {
    std::deque<Action> batch;
    {
        std::lock_guard<std::mutex> lock(Lock());
        batch.swap(Pending());
    }
    int ran = 0;
    for (Action& a : batch) {
        a();
        ++ran;
    }
    return ran;
}

MainLoopQueue* MainLoopQueue::Instance() { return instance_.get(); }

void MainLoopQueue::Awake() {
    if (instance_ && instance_.get() != this) {
        // Marked before Destroy, so this copy neither drains the queue in Update nor clears
        // instance_ in OnDestroy.
        duplicate_ = true;
        Destroy(this);
        return;
    }
    instance_ = this;
}

void MainLoopQueue::Update() {
    if (duplicate_) return;
    RunPending();
}

void MainLoopQueue::OnDestroy() {
    if (!duplicate_ && instance_.get() == this) instance_ = nullptr;
}

void MainLoopQueue::RegisterConsoleFields() {
    Reflection::RegisterComponent<MainLoopQueue>("MainLoopQueue");
}
