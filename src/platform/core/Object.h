#pragma once
#include <cstdint>
#include <memory>

// Base of everything that lives in a scene (objects and components). Owned
// through shared pointers by the scene tree; everyone else holds a Ref.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t GetInstanceID() const { return id_; }
    // Set once the end-of-frame flush has torn the object down.
    bool IsDestroyed() const { return destroyed_; }
    // Set by Destroy(); the object still exists until the end of the frame.
    bool IsPendingDestroy() const { return pendingDestroy_; }

protected:
    friend class SceneTree;
    uint64_t id_;
    bool destroyed_ = false;
    bool pendingDestroy_ = false;
};

// Weak handle to a scene object or component: reads as empty once the target
// has been destroyed, so lists of combatants can simply skip dead entries.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) {
        if (!p) return;
        weak_ = std::weak_ptr<Object>(static_cast<Object*>(p)->weak_from_this());
        if (!weak_.expired()) ptr_ = p;
    }
    template <class U>
    Ref(const Ref<U>& o) : Ref(static_cast<T*>(o.get())) {}

    // Scene objects are created, read and dropped on the game thread only,
    // so a target that has not expired cannot go away between the check and
    // the use; that spares the hot loops a lock (two atomic updates) per read.
    T* get() const {
        if (!ptr_ || weak_.expired()) return nullptr;
        if (static_cast<const Object*>(ptr_)->IsDestroyed()) return nullptr;
        return ptr_;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return !weak_.owner_before(o.weak_) && !o.weak_.owner_before(weak_); }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }
    bool operator==(const T* p) const { return get() == p; }

private:
    std::weak_ptr<Object> weak_;
    T* ptr_ = nullptr;  // the target while weak_ has not expired
};
