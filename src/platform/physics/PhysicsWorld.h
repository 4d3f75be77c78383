#pragma once
// Internal to the physics layer: game code uses Physics2D, Rigidbody2D and
// the colliders, never this header (it brings in Box2D).
#include <box2d/box2d.h>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <unordered_set>
#include <utility>
#include <vector>
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/ObjectLayer.h"
#include "platform/physics/Physics2D.h"

class Collider2D;
class GameObject;
class Rigidbody2D;

inline Collider2D* ColliderOf(const b2Fixture* f) {
    // Box2D only hands out user data from non-const fixtures.
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
inline b2Vec2 ToB2(Vector2 v) { return {v.x, v.y}; }
inline Vector2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// The one Box2D world of the run, the components that own bodies in it, and
// the contacts recorded while it steps. Box2D reports contacts from inside
// its step, where nothing may be created or destroyed, so they are only
// written down there and handed to the components after the step.
class PhysicsWorld final : public b2ContactListener, public b2ContactFilter {
public:
    // Never freed: objects torn down while the program exits still find it.
    static PhysicsWorld& Get();

    b2World& world() { return *world_; }
    void Reset();
    unsigned NewInstallToken() { return ++installToken_; }
    unsigned InstallToken() const { return installToken_; }

    void Step(float dt);
    void SyncTransforms();
    bool Stepping() const { return stepping_; }

    void Add(Rigidbody2D* rb);
    void Remove(Rigidbody2D* rb);
    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    // Drops what is remembered about a collider's contacts when it goes.
    void Forget(uint64_t colliderId);
    // Static and kinematic bodies do not wake sleeping bodies they are moved
    // into or appear on; this does.
    void WakeOverlapping(b2Fixture* f);
    // The nearest awake Rigidbody2D on g or a parent.
    static Rigidbody2D* NearestBody(const GameObject* g);

    Vector2 gravity() const { return FromB2(world_->GetGravity()); }
    void SetGravity(Vector2 g);
    bool LayersCollide(int a, int b) const;
    void SetIgnore(int a, int b, bool ignore);
    int CollisionMask(int layer) const;

    // Shapes by the layer their object is on now. A query whose mask takes
    // in only a few shapes tests those instead of walking the broad-phase
    // tree past every body in a crowd (see Physics2D.cpp for why the answer
    // is the same).
    void ListShape(Collider2D* c);
    void UnlistShape(Collider2D* c);
    // Calls f(fixture) for every shape in the broad phase on the layers of
    // `mask` and returns true; returns false, calling nothing, when there
    // are more than `limit` of them or the lists are switched off.
    template <class F>
    bool ForEachListed(int mask, size_t limit, F&& f);
    // Off: every query walks the tree (tests compare the two ways).
    bool layerLists = true;
    // The enlarged box the broad phase keeps for a fixture's first child;
    // nullptr when the fixture is not in the broad phase (its body is off).
    const b2AABB* FatAABB(const b2Fixture* f) const;
    static b2Fixture* FixtureOf(const Collider2D* c);
    // Bumped by everything that can change what a cast would find among the
    // listed shapes: steps, syncs, shapes listed or unlisted, bodies switched
    // on or off or teleported, a fresh world. Never goes back.
    uint64_t ShapesVersion() const { return shapesVersion_; }
    void ShapesChanged() { ++shapesVersion_; }
    // Tells the fixtures of a run apart: never the same number twice.
    static uint64_t NewFixtureSerial() { return ++fixtureSerials_; }
    static uint64_t FixtureSerialOf(const Collider2D* c);

    void RecordCast(const PhysicsDebugCast& cast);
    PhysicsDebugView Debug() const;

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* oldManifold) override;
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

private:
    PhysicsWorld();
    struct Event {
        bool enter = true;
        bool trigger = false;
        Ref<Collider2D> a, b;
        uint64_t aId = 0, bId = 0;
        Vector2 point, normal;  // normal from a toward b
        Vector2 velA, velB;
    };
    struct RecentContact {
        Vector2 point, normal;
        bool trigger;
        double time;
    };
    struct RecentCast {
        PhysicsDebugCast cast;
        long frame;
    };
    using PairKey = std::pair<uint64_t, uint64_t>;
    static PairKey Key(uint64_t a, uint64_t b) { return a < b ? PairKey{a, b} : PairKey{b, a}; }

    void MakeWorld();
    void Record(b2Contact* contact, bool enter);
    bool Passing(const b2Fixture* platform, const b2Fixture* other) const;
    void Dispatch();
    void Deliver(const Event& ev);
    void SendSide(const Event& ev, bool sideA);
    void RefilterAll();
    void RelistMoved();

    std::unique_ptr<b2World> world_;
    unsigned installToken_ = 0;
    bool stepping_ = false;
    bool dispatching_ = false;
    float stepDt_ = 0.02f;

    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<Event> events_;
    std::set<PairKey> touching_;                 // pairs whose enter was delivered
    std::unordered_set<const b2Contact*> passing_;  // one-way contacts let through
    std::array<uint32_t, 32> ignore_{};          // bit b of row a: layers a and b ignore each other
    std::array<std::vector<Collider2D*>, 32> listed_;  // shapes by their object's layer
    uint64_t layerChangesSeen_ = 0;                     // ObjectLayer::Changes() when last relisted

    static inline uint64_t fixtureSerials_ = 0;
    uint64_t shapesVersion_ = 1;

    static constexpr size_t kRecentContacts = 64;
    static constexpr size_t kRecentCasts = 256;
    std::vector<RecentContact> recentContacts_;
    size_t recentContactNext_ = 0;
    std::vector<RecentCast> recentCasts_;
    size_t recentCastNext_ = 0;
};

template <class F>
bool PhysicsWorld::ForEachListed(int mask, size_t limit, F&& f) {
    if (!layerLists) return false;
    if (layerChangesSeen_ != ObjectLayer::Changes()) RelistMoved();
    const auto bits = static_cast<uint32_t>(mask);
    size_t n = 0;
    for (int l = 0; l < 32; ++l)
        if ((bits >> l) & 1u) n += listed_[static_cast<size_t>(l)].size();
    if (n > limit) return false;
    for (int l = 0; l < 32; ++l) {
        if (!((bits >> l) & 1u)) continue;
        for (Collider2D* c : listed_[static_cast<size_t>(l)]) f(FixtureOf(c));
    }
    return true;
}
