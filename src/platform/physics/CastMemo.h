#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>
#include "platform/core/Math.h"
#include "platform/physics/Physics2D.h"

class b2Fixture;

// One caller's last box cast and its answer, for a cast asked again every
// frame (a fighter's shadow finding the ground under it). While the inputs
// are the very same and every shape on the mask's layers is still the same
// fixture, standing where it stood with the same broad-phase box, the sweep
// would give the very same answer, so Physics2D::BoxCast hands back the kept
// one instead of sweeping again. Anything else (a shape made, moved, resized,
// switched off or put on another layer, a different query setting) sweeps.
// Answers that needed the broad-phase tree to break a tie are not kept: the
// tree's order changes whenever any body moves.
//
// What the shapes on a mask look like is worked out once for all memos
// each time the physics world may have changed (a step, a sync, a shape made
// or removed), and given a number; a memo only compares numbers.
class CastMemo {
public:
    // Forgets the kept answer: the next cast sweeps.
    void Clear() { kept_ = false; }
    bool Holds() const { return kept_; }
    // Casts through this memo that swept instead of reusing the answer.
    long Sweeps() const { return sweeps_; }

    // One shape on the mask's layers as a kept answer saw it, compared bit
    // for bit (a shape at -0 is not taken for one at 0).
    struct Shape {
        const void* collider = nullptr;
        uint64_t serial = 0;  // which fixture of the run
        int layer = 0;
        bool inBroadPhase = false;
        uint32_t place[4]{};  // body position and rotation
        uint32_t fat[4]{};    // broad-phase box
        bool operator==(const Shape&) const = default;
    };

private:
    friend class Physics2D;

    struct Inputs {
        uint32_t words[9]{};  // centre, size, angle, direction, distance
        int mask = 0;
        bool hitTriggers = true;
        bool startInColliders = true;
        bool operator==(const Inputs&) const = default;
    };

    static Inputs InputsOf(Vector2 center, Vector2 size, float angle, Vector2 direction, float distance, int mask);
    // The number of the shapes listed on the mask's layers as they are now
    // (the same number while they stay the same); 0 when the lists cannot
    // serve the mask.
    static uint64_t ListingOf(int mask, size_t listedLimit);
    // Whether the kept answer is the answer to `in` now.
    bool Answers(const Inputs& in, size_t listedLimit) const;
    // Keeps the answer a sweep gave by the listed shapes alone.
    void Keep(const Inputs& in, size_t listedLimit, const RaycastHit2D& hit, const PhysicsDebugCast& cast);

    bool kept_ = false;
    long sweeps_ = 0;
    Inputs inputs_;
    uint64_t listing_ = 0;
    RaycastHit2D hit_;
    PhysicsDebugCast cast_;
};
