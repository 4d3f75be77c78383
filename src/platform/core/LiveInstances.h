#pragma once
#include <algorithm>
#include <vector>
#include "platform/core/Object.h"
#include "platform/core/ProcessReset.h"

// The enabled instances of one component type, in the order they were
// enabled, for the few engine components that are looked up by kind every
// frame (cameras, canvases, buttons, sticks). A component adds itself in
// OnEnable and removes itself in OnDisable and OnDestroy; handles are weak,
// so a missed removal can never leave a dangling pointer behind.
template <class T>
class LiveInstances {
public:
    static void Add(T* t) {
        Remove(t);
        List().push_back(t);
    }
    static void Remove(T* t) {
        auto& v = List();
        v.erase(std::remove_if(v.begin(), v.end(), [t](const Ref<T>& r) { return !r || r.get() == t; }), v.end());
    }
    // Those not destroyed nor waiting for destruction, oldest first.
    static std::vector<T*> All() {
        std::vector<T*> out;
        out.reserve(List().size());  // one allocation: the interface asks for these a few times a frame
        for (auto& r : List())
            if (T* t = r.get())
                if (!t->IsPendingDestroy()) out.push_back(t);
        return out;
    }
    static void Clear() { List().clear(); }

private:
    static std::vector<Ref<T>>& List() {
        static std::vector<Ref<T>>& list = Make();
        return list;
    }
    static std::vector<Ref<T>>& Make() {
        static std::vector<Ref<T>> list;
        ProcessReset::Add(T::StaticClassName(), [] { list.clear(); });
        return list;
    }
};
