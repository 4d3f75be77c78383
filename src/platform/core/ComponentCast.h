#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

// dynamic_cast from a component to one of its classes, remembered per
// concrete class: whether a component of class X is a T, and where the T
// part sits in it, is the same for every X, so after the first cast an X
// costs one look in a small table. Lookups of components by class happen
// many times a frame (layout, buttons, the physics and battle code), and a
// failed dynamic_cast compares class names all the way up the hierarchy.
// The game runs its scene on one thread.
template <class T>
class ComponentCast {
public:
    template <class From>
    static T* Of(From* c) {
        if (!c) return nullptr;
        const std::type_info* type = &typeid(*c);
        Slot& slot = slots_[(reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots];
        if (slot.type == type)
            return slot.offset == kNotA ? nullptr
                                        : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset);
        T* t = dynamic_cast<T*>(c);
        // A class that shares its slot with another keeps the slot it found;
        // the newcomer is simply cast every time.
        if (!slot.type) {
            slot.type = type;
            slot.offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA;
        }
        return t;
    }

private:
    static constexpr std::size_t kSlots = 64;
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static inline std::array<Slot, kSlots> slots_{};
};
