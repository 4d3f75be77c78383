#include "platform/core/TweenManager.h"
#include <algorithm>
#include <vector>
#include "platform/core/GameObject.h"

namespace {
struct State {
    std::vector<std::shared_ptr<TweenCore>> live;
    // Tweens added while `live` is being walked; they join at the next tick.
    std::vector<std::shared_ptr<TweenCore>> incoming;
    int busy = 0;
    Ease defaultEase = Ease::OutQuad;
};

State& S() {
    static State s;
    return s;
}

// Marks the manager as walking `live`, so additions go to `incoming`.
struct BusyScope {
    BusyScope() { ++S().busy; }
    ~BusyScope() { --S().busy; }
};

void DropInactive(std::vector<std::shared_ptr<TweenCore>>& v) {
    std::erase_if(v, [](const std::shared_ptr<TweenCore>& t) { return !t->active; });
}
}  // namespace

void TweenManager::Tick(float gameDt, float realDt) {
    State& s = S();
    if (s.busy) return;  // never re-entered; a nested call would skip tweens
    if (!s.incoming.empty()) {
        for (auto& t : s.incoming) s.live.push_back(std::move(t));
        s.incoming.clear();
    }
    {
        BusyScope scope;
        // Indexing, not iterators: nothing is added to `live` in here, but a
        // callback may kill or complete any tween, which only flips flags.
        const size_t n = s.live.size();
        for (size_t i = 0; i < n; ++i) {
            TweenCore* t = s.live[i].get();
            t->Step(t->realTime ? realDt : gameDt);
        }
    }
    DropInactive(s.live);
}

void TweenManager::Reset() {
    State& s = S();
    for (auto& t : s.live) t->active = false;
    for (auto& t : s.incoming) t->active = false;
    s.incoming.clear();
    // While a tick is walking the list it is pruned when the tick ends.
    if (!s.busy) s.live.clear();
    s.defaultEase = Ease::OutQuad;
}

Tween TweenManager::Add(std::shared_ptr<TweenCore> core) {
    State& s = S();
    Tween handle{core};
    (s.busy ? s.incoming : s.live).push_back(std::move(core));
    return handle;
}

int TweenManager::KillAll(GameObject* target, bool complete) {
    if (!target) return 0;
    State& s = S();
    int killed = 0;
    BusyScope scope;
    // Completion callbacks run in here and may start tweens of their own;
    // BusyScope parks those in `incoming`, so `live` holds still. Only the
    // tweens that existed when the call began are stopped: a callback that
    // starts the next tween of a chain would otherwise keep this going round
    // forever. That includes tweens started from a callback earlier this
    // frame, still waiting in `incoming`.
    const size_t liveCount = s.live.size(), incomingCount = s.incoming.size();
    auto sweep = [&](std::vector<std::shared_ptr<TweenCore>>& v, size_t n) {
        // Indexed: completing one may append to `incoming` and move it.
        for (size_t i = 0; i < n; ++i) {
            TweenCore* t = v[i].get();
            if (!t->active || !t->hasTarget || t->target.get() != target) continue;
            t->Kill(complete);
            ++killed;
        }
    };
    sweep(s.live, liveCount);
    sweep(s.incoming, incomingCount);
    return killed;
}

int TweenManager::Count() {
    State& s = S();
    auto active = [](const std::shared_ptr<TweenCore>& t) { return t->active; };
    return static_cast<int>(std::count_if(s.live.begin(), s.live.end(), active) +
                            std::count_if(s.incoming.begin(), s.incoming.end(), active));
}

int TweenManager::Count(GameObject* target) {
    if (!target) return 0;
    State& s = S();
    int n = 0;
    for (auto* v : {&s.live, &s.incoming})
        for (auto& t : *v)
            if (t->active && t->hasTarget && t->target.get() == target) ++n;
    return n;
}

Ease TweenManager::DefaultEase() { return S().defaultEase; }
void TweenManager::SetDefaultEase(Ease ease) { S().defaultEase = ease; }
