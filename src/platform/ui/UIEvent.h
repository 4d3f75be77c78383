#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// A list of listeners fired by an interface control (a button's click, a
// joystick's move). Two kinds of listener:
//  * persistent ones, wired when the control is built (by its template or
//    scene), which RemoveAllListeners leaves in place;
//  * run-time ones, added by code with AddListener and removed by id or all
//    at once with RemoveAllListeners.
// Persistent listeners run first, then run-time ones, each in the order
// added. A listener removed while the event is firing is not called after
// its removal; one added while firing waits for the next Invoke.
template <class... Args>
class UIEventT {
public:
    using Fn = std::function<void(Args...)>;

    int AddListener(Fn fn) { return add(std::move(fn), false); }
    int AddPersistentListener(Fn fn) { return add(std::move(fn), true); }
    // Removes one listener of either kind; false when the id is unknown.
    bool RemoveListener(int id) {
        for (size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i]->id == id) {
                entries_[i]->alive = false;
                entries_.erase(entries_.begin() + static_cast<long>(i));
                return true;
            }
        return false;
    }
    // Removes every run-time listener; persistent ones stay.
    void RemoveAllListeners() {
        for (auto& e : entries_)
            if (!e->persistent) e->alive = false;
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->persistent; }),
                       entries_.end());
    }
    void RemoveAll() {
        for (auto& e : entries_) e->alive = false;
        entries_.clear();
    }

    void Invoke(Args... args) const {
        std::vector<std::shared_ptr<Entry>> snapshot;
        snapshot.reserve(entries_.size());
        for (auto& e : entries_)
            if (e->persistent) snapshot.push_back(e);
        for (auto& e : entries_)
            if (!e->persistent) snapshot.push_back(e);
        for (auto& e : snapshot)
            if (e->alive && e->fn) e->fn(args...);
    }

    // Only the run-time listeners, in the order added (a control whose own
    // wiring is set aside for a while, e.g. while an overlay holds it).
    void InvokeRuntimeOnly(Args... args) const {
        std::vector<std::shared_ptr<Entry>> snapshot;
        for (auto& e : entries_)
            if (!e->persistent) snapshot.push_back(e);
        for (auto& e : snapshot)
            if (e->alive && e->fn) e->fn(args...);
    }

    int ListenerCount() const { return static_cast<int>(entries_.size()); }
    int RuntimeListenerCount() const {
        return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](auto& e) { return !e->persistent; }));
    }

private:
    struct Entry {
        int id;
        bool persistent;
        bool alive = true;
        Fn fn;
    };
    int add(Fn fn, bool persistent) {
        int id = nextId_++;
        entries_.push_back(std::make_shared<Entry>(Entry{id, persistent, true, std::move(fn)}));
        return id;
    }
    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

using UIEvent = UIEventT<>;
