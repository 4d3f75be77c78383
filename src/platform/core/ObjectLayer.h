#pragma once
#include <cstdint>

// A scene object's physics layer: reads and assigns as an int. Every change
// is counted, so the physics world, which keeps its colliders listed by
// layer, knows when an object may have moved to another layer since it last
// looked.
class ObjectLayer {
public:
    ObjectLayer(int value = 0) : value_(value) {}  // NOLINT: reads as an int on purpose
    ObjectLayer(const ObjectLayer& other) : value_(other.value_) {}
    ObjectLayer& operator=(int value) {
        if (value != value_) {
            value_ = value;
            ++changes_;
        }
        return *this;
    }
    ObjectLayer& operator=(const ObjectLayer& other) { return *this = other.value_; }
    operator int() const { return value_; }  // NOLINT

    // Layer changes of all objects so far in this process.
    static uint64_t Changes() { return changes_; }

private:
    int value_;
    static inline uint64_t changes_ = 0;
};
