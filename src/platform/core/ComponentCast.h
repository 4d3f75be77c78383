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
        // A class whose slot another class took first looks in the next few;
        // one that finds them all taken is simply cast every time.
        const std::size_t home = (reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots;
        Slot* free = nullptr;
        for (std::size_t i = 0; i < kProbes; ++i) {
            Slot& slot = slots_[(home + i) % kSlots];
            if (slot.type == type)
                return slot.offset == kNotA ? nullptr
                                            : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + slot.offset);
            if (!slot.type) {
                free = &slot;
                break;
            }
        }
        T* t = dynamic_cast<T*>(c);
        if (free) {
            free->type = type;
            free->offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : kNotA;
        }
        return t;
    }

private:
    static constexpr std::size_t kSlots = 256;
    static constexpr std::size_t kProbes = 8;
    static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
    struct Slot {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
    };
    static inline std::array<Slot, kSlots> slots_{};
};
