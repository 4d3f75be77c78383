#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include "platform/core/Object.h"

class GameObject;
class Transform;

// One untyped value carried by an event: nothing, a 32-bit integer, a bool
// or a handle to a scene object. Listeners read numbers and flags through
// the text form, so senders simply pass plain ints and bools.
class EventValue {
public:
    EventValue() = default;
    EventValue(std::nullptr_t) {}
    EventValue(int v) : value_(v) {}
    EventValue(bool v) : value_(v) {}
    EventValue(Object* o) : value_(Ref<Object>(o)) {}
    template <class T>
    EventValue(const Ref<T>& r) : EventValue(static_cast<Object*>(r.get())) {}
    // A position node is passed as its transform; the value keeps the object.
    EventValue(Transform* t);
    EventValue(Transform& t) : EventValue(&t) {}

    bool IsNone() const { return std::holds_alternative<std::monostate>(value_); }
    bool IsInt() const { return std::holds_alternative<int>(value_); }
    bool IsBool() const { return std::holds_alternative<bool>(value_); }
    bool IsObject() const { return std::holds_alternative<Ref<Object>>(value_); }

    // Ints as decimal, bools as "True"/"False", an object as its name (a
    // component as its object's name), nothing or a destroyed object as "".
    std::string ToString() const;

    // The handle, or nullptr for any other value or a destroyed object.
    Object* AsObject() const;
    // The scene object behind the handle (a component's own object).
    GameObject* AsGameObject() const;

private:
    std::variant<std::monostate, int, bool, Ref<Object>> value_;
};
