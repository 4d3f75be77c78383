/*
 * Holds started routines in one shared list and steps them from Tick for as long as their owner is
 * alive and active. Stopping only marks an entry; Tick removes marked entries after its loop, so
 * indices stay valid while routines start or stop others.
 */
#include "platform/core/RoutineRunner.h"
#include <algorithm>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace {
struct Running {
    RoutineId id;
    Ref<Component> owner;
    // Compared by address only, so StopAll can match without going through the weak handle.
    const Component* ownerRaw;
    std::shared_ptr<Routine> routine;
    bool stopped = false;
};
std::vector<Running>& running() {
    static std::vector<Running> r;
    return r;
}
RoutineId g_nextId = 1;
int g_depth = 0;  // routines may start routines while the runner is ticking
}

RoutineId RoutineRunner::Start(Component* owner, Routine routine) {
    // Ids begin at 1, so 0 means nothing was started.
    if (!owner || routine.done()) return 0;
    auto r = std::make_shared<Routine>(std::move(routine));
    RoutineId id = g_nextId++;
    running().push_back({id, owner, owner, r});
    // Like any start, the routine runs at once up to its first wait.
    ++g_depth;
    bool more = r->Begin();
    --g_depth;
    if (!more)
        for (auto& e : running())
            if (e.id == id) e.stopped = true;
    return id;
}

void RoutineRunner::Stop(RoutineId id) {
    for (auto& e : running())
        if (e.id == id) e.stopped = true;
}

void RoutineRunner::StopAll(const Component* owner) {
    for (auto& e : running())
        if (e.ownerRaw == owner) e.stopped = true;
}

void RoutineRunner::Tick(float, float) {
    auto& list = running();
    // Routines started during this loop are appended past n and get their first Step on the next
    // Tick.
    size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        if (list[i].stopped) continue;
        Component* owner = list[i].owner.get();
        if (!owner || owner->IsPendingDestroy() || !owner->gameObject || !owner->gameObject->activeInHierarchy()) {
            list[i].stopped = true;
            continue;
        }
        // A start inside Step can reallocate the list, so the entry is found again by id
        // afterwards.
        auto r = list[i].routine;  // keep it alive while it runs
        RoutineId id = list[i].id;
        bool more = r->Step();
        if (!more)
            for (auto& e : list)
                if (e.id == id) e.stopped = true;
    }
    if (g_depth == 0)
        list.erase(std::remove_if(list.begin(), list.end(), [](const Running& e) { return e.stopped; }), list.end());
}

void RoutineRunner::Reset() { running().clear(); }
size_t RoutineRunner::Count() {
    size_t c = 0;
    for (auto& e : running()) c += e.stopped ? 0 : 1;
    return c;
}
