#pragma once
#include <limits>
#include <vector>
#include "platform/core/Math.h"
#include "platform/physics/LayerMask.h"

class CastMemo;
class Collider2D;
class Engine;
class GameObject;
class Rigidbody2D;

// First thing a cast met. Reads as false when it met nothing. The pointers
// stay valid for the rest of the frame.
struct RaycastHit2D {
    Collider2D* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's object
    Rigidbody2D* rigidbody = nullptr;  // the collider's body, if any
    Vector2 point;
    Vector2 normal;       // of the surface hit, pointing back toward the cast
    float distance = 0;   // along the cast direction; 0 when it started inside
    float fraction = 0;   // distance / cast length
    explicit operator bool() const { return collider != nullptr; }
};

// Outlines and recent activity of the physics world for the F3 overlay.
struct PhysicsDebugShape {
    enum class Body { Static, Kinematic, Dynamic };
    bool circle = false;
    std::vector<Vector2> points;  // polygon outline, world space
    Vector2 center;               // circle
    float radius = 0;
    float angle = 0;              // body rotation in degrees (circle spoke)
    Body body = Body::Static;
    bool trigger = false;
    bool oneWay = false;
    bool sleeping = false;
    int layer = 0;
};
struct PhysicsDebugContact {
    Vector2 point;
    Vector2 normal;
    bool trigger = false;
    float age = 0;  // game seconds since the contact began
};
struct PhysicsDebugCast {
    bool box = false;
    Vector2 origin;   // ray start or box centre
    Vector2 direction;
    float distance = 0;
    Vector2 size;     // box
    float angle = 0;  // box, degrees
    bool hit = false;
    Vector2 hitPoint;
    float hitDistance = 0;
};
struct PhysicsDebugView {
    std::vector<PhysicsDebugShape> shapes;
    std::vector<PhysicsDebugContact> contacts;  // began in the last half second
    std::vector<PhysicsDebugCast> casts;        // made in this frame and the one before
};

// The physics world: one world per run, stepped at every fixed step of the
// engine (never while the time scale is 0). Each step moves bodies that code
// moved, steps the world, writes positions back to the transforms and then
// delivers the contacts that began or ended during the step to the
// components of both objects. Handlers may destroy objects or switch
// colliders off: nothing is torn down inside the step.
class Physics2D {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Longest cast served; longer ones are cut to it.
    static constexpr float kMaxCastDistance = 100000.f;

    // Starts a fresh world (default gravity, full collision matrix, built-in
    // layer names) and steps it at every fixed step of `engine`. Bodies that
    // already exist are rebuilt in the fresh world.
    static void Install(Engine& engine);
    // Fresh world as in Install, without stepping.
    static void Reset();
    // One step of dt seconds (Install does this at every fixed step).
    static void Simulate(float dt);
    // Moves bodies and static colliders to where code put their objects,
    // so casts made before the next step see them there.
    static void SyncTransforms();

    static Vector2 gravity();
    static void SetGravity(Vector2 g);  // default (0, -9.81)

    // Whether casts and overlap tests see trigger colliders (default true) and
    // report colliders that contain the cast start (default true, distance 0).
    static inline bool queriesHitTriggers = true;
    static inline bool queriesStartInColliders = true;

    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                int layerMask = LayerMask::Everything);
    // A box of `size`, turned by `angle` degrees, swept from `center`.
    static RaycastHit2D BoxCast(Vector2 center, Vector2 size, float angle, Vector2 direction,
                                float distance = kInfinity, int layerMask = LayerMask::Everything);
    // The same cast, asked again by one caller: while neither its inputs nor
    // the shapes it could meet have changed, the memo's last answer (see
    // CastMemo.h).
    static RaycastHit2D BoxCast(Vector2 center, Vector2 size, float angle, Vector2 direction, float distance,
                                int layerMask, CastMemo& memo);
    static Collider2D* OverlapPoint(Vector2 point, int layerMask = LayerMask::Everything);
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                     int layerMask = LayerMask::Everything);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angle,
                                                  int layerMask = LayerMask::Everything);

    // Collision matrix: colliders on layers a and b do not touch (neither
    // solid contacts nor triggers) while ignored. Casts use masks instead.
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
    static bool GetIgnoreLayerCollision(int a, int b);
    static int GetLayerCollisionMask(int layer);

    // Number of bodies in the world (tests check that nothing leaks).
    static int BodyCount();

    static PhysicsDebugView DebugShapes();
};
