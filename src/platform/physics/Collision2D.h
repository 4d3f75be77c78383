#pragma once
#include "platform/core/Math.h"

class Collider2D;
class GameObject;
class Rigidbody2D;

// What a solid contact handler receives, seen from the receiving object.
// `gameObject`, `collider` and `rigidbody` are the OTHER party (the object
// whose tag the fighters read); `otherCollider`/`otherRigidbody` are the
// receiver's own. The pointers stay valid for the rest of the frame: objects
// are only freed at the end-of-frame flush.
struct Collision2D {
    GameObject* gameObject = nullptr;      // the other collider's object
    Collider2D* collider = nullptr;        // the other collider
    Collider2D* otherCollider = nullptr;   // the receiver's collider
    Rigidbody2D* rigidbody = nullptr;      // the other collider's body, if any
    Rigidbody2D* otherRigidbody = nullptr; // the receiver's body, if any
    Vector2 point;                         // contact point (mean of the manifold points)
    Vector2 normal;                        // unit, from the other collider toward the receiver
    Vector2 relativeVelocity;              // receiver's velocity minus the other's, at contact
};
