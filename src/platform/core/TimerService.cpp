/*
 * Keeps named callbacks in one static list and runs them on game time, so they follow the time
 * scale. Cancelling or expiring only flags an entry; Tick erases flagged ones after its loop,
 * which keeps indexes steady while callbacks add or cancel timers. SceneTree cancels a component's
 * timers as it destroys it.
 */
#include "platform/core/TimerService.h"
#include <algorithm>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/Time.h"

namespace {
struct Timer {
    Ref<Component> owner;
    // Only compared as an address, never dereferenced.
    const Component* ownerRaw;
    std::string name;
    double due;
    float rate;  // < 0: once
    std::function<void()> fn;
    bool cancelled = false;
};
std::vector<Timer>& timers() {
    static std::vector<Timer> t;
    return t;
}
constexpr double kEpsilon = 1e-5;
// A repeating timer catches up after a long frame, but never spins forever.
constexpr int kMaxRepeatsPerFrame = 32;
}

void TimerService::Add(Component* owner, const std::string& name, float delay, float rate, std::function<void()> fn) {
    if (!owner || !fn) return;
    timers().push_back({owner, owner, name, Time::time + std::max(0.f, delay), rate, std::move(fn)});
}

void TimerService::Cancel(Component* owner, const std::string& name) {
    for (auto& t : timers())
        if (t.ownerRaw == owner && t.name == name) t.cancelled = true;
}

void TimerService::CancelAll(Component* owner) {
    for (auto& t : timers())
        if (t.ownerRaw == owner) t.cancelled = true;
}

bool TimerService::IsPending(const Component* owner, const std::string& name) {
    for (auto& t : timers())
        if (!t.cancelled && t.ownerRaw == owner && t.name == name && t.owner) return true;
    return false;
}

void TimerService::Tick() {
    auto& list = timers();
    size_t n = list.size();  // timers added while running wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        // With rate 0.1, due 1.0 and time 1.35, this fires four times and leaves due at 1.4. Calls
        // beyond the cap stay due for the next Tick.
        for (int rep = 0; rep < kMaxRepeatsPerFrame; ++rep) {
            Timer& t = list[i];
            if (t.cancelled) break;
            Component* owner = t.owner.get();
            if (!owner || owner->IsPendingDestroy()) { t.cancelled = true; break; }
            if (Time::time + kEpsilon < t.due) break;
            std::function<void()> fn = t.fn;  // the list may grow while it runs
            // Settled before the call, so a one-shot callback already sees itself as not pending
            // and can add its name again.
            if (t.rate < 0) t.cancelled = true;
            else t.due += std::max(t.rate, 1e-3f);
            fn();
            // Indexes the list again because a timer added by the callback may have reallocated
            // it, leaving t dangling.
            if (list[i].rate < 0 || list[i].cancelled) break;
        }
    }
    list.erase(std::remove_if(list.begin(), list.end(), [](const Timer& t) { return t.cancelled; }), list.end());
}

void TimerService::Reset() { timers().clear(); }
size_t TimerService::Count() {
    size_t c = 0;
    for (auto& t : timers()) c += t.cancelled ? 0 : 1;
    return c;
}
