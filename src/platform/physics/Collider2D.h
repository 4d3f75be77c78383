#pragma once
#include <array>
#include <cstdint>
#include <string>
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;
class b2Fixture;
class Rigidbody2D;

// A collider's outline in the space of the body it belongs to: a convex
// polygon of up to eight points or a circle. Empty when the collider has no
// area (zero size or a zero scale while an effect grows in).
struct ColliderShape {
    enum class Kind { None, Polygon, Circle };
    Kind kind = Kind::None;
    std::array<Vector2, 8> points{};
    int count = 0;
    Vector2 center;
    float radius = 0;
    bool operator==(const ColliderShape&) const = default;
};

// Base of the collision shapes. A collider belongs to the nearest Rigidbody2D
// on its object or a parent; without one it is static and stands where its
// object stands (moving the object moves it). The collider takes part in
// contacts only while it is enabled and its object is active: switching it
// off removes its shape from the world at once, so a body whose standing box
// is switched off falls through what it stood on.
class Collider2D : public Component {
public:
    Collider2D() = default;
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    void SetTrigger(bool trigger);
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 offset);
    float friction() const { return friction_; }
    void SetFriction(float friction);
    float bounciness() const { return bounciness_; }
    void SetBounciness(float bounciness);

    // The body this collider moves with, or nullptr for a static collider.
    Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
    const std::string& tag() const;
    bool CompareTag(const std::string& t) const { return tag() == t; }
    // True while the shape is in the world (enabled, active, with an area).
    bool HasShape() const { return fixture_ != nullptr; }
    // True when bodies pass it from below (see PlatformEffector2D).
    bool IsOneWay() const;
    // World-space outline of the shape as it is in the world now.
    ColliderShape WorldShape() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // The outline in body space, given the map from this object's local space
    // to the body's space (it carries the offset of a child object and the
    // scale, including a mirror).
    virtual ColliderShape ShapeIn(const Affine2D& toBody) const = 0;
    // Rebuilds the shape after a change of its parameters.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;

    Affine2D ToBodyMatrix() const;
    b2Body* Body() const;
    void Attach();                 // to the nearest body, or a static body of its own
    void Detach();                 // from whatever it is attached to
    void MoveTo(Rigidbody2D* rb);  // re-home after bodies came or went
    void CreateFixture();
    void DestroyFixture();
    void Release();                // everything, for OnDestroy and the destructor
    // Once per step: follows changes of shape, scale, layer and parent.
    void Refresh();

    bool isTrigger_ = false;
    Vector2 offset_;
    float friction_ = 0.4f;
    float bounciness_ = 0;

    Rigidbody2D* rigidbody_ = nullptr;
    b2Body* ownBody_ = nullptr;  // static body when no Rigidbody2D carries us
    b2Fixture* fixture_ = nullptr;
    // Which fixture of the run fixture_ is: Box2D may hand a new fixture
    // the address of one it freed, and a kept cast answer must not mistake
    // the one for the other.
    uint64_t fixtureSerial_ = 0;
    ColliderShape shape_;
    // The map shape_ was made with; while it and the collider's own
    // parameters stay the same, Refresh knows the shape without remaking it.
    Affine2D shapeMatrix_;
    bool shapeMatrixValid_ = false;
    int layer_ = 0;
    GameObject* parentSeen_ = nullptr;
    Vector2 ownBodyPos_;
    float ownBodyAngle_ = 0;
    bool wantShape_ = false;  // enabled and active
    int registryIndex_ = -1;
    // Place in the physics world's list of shapes by layer (-1: unlisted).
    int listLayer_ = -1;
    int listIndex_ = -1;
};
