#pragma once
#include <optional>
#include <vector>
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;
class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Force: a push spread over the next physics step (speed change =
// force × step length / mass). Impulse: an instant speed change of
// impulse / mass.
enum class ForceMode2D { Force, Impulse };

// A physics body for its object and the colliders on it and its children
// without a body of their own. The body is made when the component wakes, at
// the object's world position and rotation, and goes with the component or
// its object; it is switched off while the component is disabled or the
// object inactive. After each physics step the body's position and rotation
// are written to the object's transform; an object moved by code (a tween, a
// teleport) carries its body along at the next step.
//
// Settings may be made before the component wakes (in a template builder);
// they are applied when the body is made.
class Rigidbody2D : public Component {
    BG_COMPONENT(Rigidbody2D)
public:
    Rigidbody2D() = default;
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return type_; }
    void SetBodyType(RigidbodyType2D type);

    Vector2 velocity() const;
    void SetVelocity(Vector2 v);
    float angularVelocity() const;  // degrees per second, counter-clockwise
    void SetAngularVelocity(float degPerSecond);

    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    // Independent of the collider sizes. Values that are not above zero are
    // refused with an error.
    float mass() const { return mass_; }
    void SetMass(float mass);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    float drag() const { return drag_; }  // linear damping
    void SetDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    // Moves the body to `position` during the next step, sweeping through
    // what lies between (for kinematic bodies; dynamic ones are carried too).
    void MovePosition(Vector2 position);

    // The body's position and rotation in the world as of the last step.
    Vector2 position() const;
    float rotation() const;  // degrees
    bool IsAwake() const;
    void WakeUp();
    const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;

    void CreateBody();
    void Release();
    void RefreshMass();
    void SyncFromTransform(float dt);   // before a step
    void AfterStep();                   // after a step
    void WriteToTransform();
    bool SyncTeleport();                // teleport when moved by code; true when it did
    void WakeAfterMove();

    RigidbodyType2D type_ = RigidbodyType2D::Dynamic;
    Vector2 velocity_;  // kept while there is no body
    float angularVelocity_ = 0;
    float gravityScale_ = 1;
    float mass_ = 1;
    bool freezeRotation_ = false;
    float drag_ = 0;
    float angularDrag_ = 0.05f;
    Vector2 pendingForce_;
    Vector2 pendingImpulse_;
    std::optional<Vector2> pendingMove_;
    std::optional<Vector2> velocityBeforeMove_;

    b2Body* body_ = nullptr;
    std::vector<Collider2D*> colliders_;
    Vector2 lastPos_;         // transform position after the last sync or write
    float lastAngle_ = 0;     // degrees, likewise
    Vector2 lastBodyPos_;     // body position written last
    float lastBodyAngle_ = 0; // radians, likewise
    bool wantEnabled_ = false;
    int registryIndex_ = -1;
};
