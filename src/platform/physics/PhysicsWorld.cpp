#include "platform/physics/PhysicsWorld.h"
#include <algorithm>
#include <cmath>
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {
const b2Vec2 kDefaultGravity{0.f, -9.81f};
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
// A body whose lowest point is this far below a one-way top when it first
// touches is coming from below or the side; less means it landed (Box2D lets
// resting shapes sink by a few thousandths).
constexpr float kOneWayTolerance = 0.05f;
// Relative speed along the platform's up direction above which a body is
// taken to be rising through the platform.
constexpr float kOneWayRisingSpeed = 0.05f;
constexpr double kRecentContactSeconds = 0.5;

// Lowest or highest extent of a fixture along a direction, in world space.
float Extent(const b2Fixture* f, b2Vec2 dir, bool highest) {
    const b2Transform& xf = f->GetBody()->GetTransform();
    const b2Shape* s = f->GetShape();
    float r = s->m_radius;
    if (s->GetType() == b2Shape::e_circle) {
        float c = b2Dot(b2Mul(xf, static_cast<const b2CircleShape*>(s)->m_p), dir);
        return highest ? c + r : c - r;
    }
    const auto* poly = static_cast<const b2PolygonShape*>(s);
    float best = highest ? -b2_maxFloat : b2_maxFloat;
    for (int i = 0; i < poly->m_count; ++i) {
        float d = b2Dot(b2Mul(xf, poly->m_vertices[i]), dir);
        best = highest ? std::max(best, d) : std::min(best, d);
    }
    return highest ? best + r : best - r;
}

// From the shape itself: a switched-off body has no broad-phase boxes, and
// Box2D drops those before it reports the contacts that ended with them.
b2AABB BoundsOf(const b2Fixture* f) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    return box;
}

// Box2D keeps a fixture's broad-phase entries to itself; a pointer to
// member formed through a derived class reads them without copying them.
struct FixtureInternals : b2Fixture {
    static int32 ProxyCount(const b2Fixture* f) { return f->*(&FixtureInternals::m_proxyCount); }
    static const b2FixtureProxy& Proxy(const b2Fixture* f, int child) {
        return (f->*(&FixtureInternals::m_proxies))[child];
    }
};

bool OnListedLayer(int layer) { return layer >= 0 && layer < 32; }
}  // namespace

#if defined(B2_SHARED) && defined(__linux__)
// Box2D times every part of every step (and of every island in it) with the
// wall clock to fill in b2World::GetProfile, which nothing here reads; with
// a crowd that is dozens of clock reads a step, a few percent of the frame.
// The shared library calls its timer through the dynamic linker, so these
// definitions stand in for its own and the step reads no clock. (A static
// Box2D, as in the browser build, keeps its own timer.)
b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}
void b2Timer::Reset() {}
float b2Timer::GetMilliseconds() const { return 0.f; }
#endif

b2Fixture* PhysicsWorld::FixtureOf(const Collider2D* c) { return c->fixture_; }
uint64_t PhysicsWorld::FixtureSerialOf(const Collider2D* c) { return c->fixtureSerial_; }

PhysicsWorld& PhysicsWorld::Get() {
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

PhysicsWorld::PhysicsWorld() {
    recentContacts_.reserve(kRecentContacts);
    recentCasts_.reserve(kRecentCasts);
    MakeWorld();
}

void PhysicsWorld::MakeWorld() {
    world_ = std::make_unique<b2World>(kDefaultGravity);
    world_->SetContactListener(this);
    world_->SetContactFilter(this);
}

void PhysicsWorld::Reset() {
    if (stepping_) {
        Log::Error("physics reset asked for inside a physics step; ignored");
        return;
    }
    // The old world frees every body and fixture; components still around
    // (a run that builds objects before installing physics) get new ones.
    for (Rigidbody2D* rb : bodies_) rb->body_ = nullptr;
    for (Collider2D* c : colliders_) {
        c->fixture_ = nullptr;
        c->ownBody_ = nullptr;
        c->listLayer_ = c->listIndex_ = -1;
    }
    for (auto& list : listed_) list.clear();
    events_.clear();
    touching_.clear();
    passing_.clear();
    recentContacts_.clear();
    recentContactNext_ = 0;
    recentCasts_.clear();
    recentCastNext_ = 0;
    ignore_.fill(0);
    Physics2D::queriesHitTriggers = true;
    Physics2D::queriesStartInColliders = true;
    ShapesChanged();
    MakeWorld();
    for (Rigidbody2D* rb : bodies_) rb->CreateBody();
    for (Collider2D* c : colliders_) {
        if (!c->rigidbody_) c->Attach();
        else c->CreateFixture();
    }
}

void PhysicsWorld::Add(Rigidbody2D* rb) {
    if (rb->registryIndex_ >= 0) return;
    rb->registryIndex_ = static_cast<int>(bodies_.size());
    bodies_.push_back(rb);
}

void PhysicsWorld::Remove(Rigidbody2D* rb) {
    int i = rb->registryIndex_;
    if (i < 0) return;
    bodies_[i] = bodies_.back();
    bodies_[i]->registryIndex_ = i;
    bodies_.pop_back();
    rb->registryIndex_ = -1;
}

void PhysicsWorld::Add(Collider2D* c) {
    if (c->registryIndex_ >= 0) return;
    c->registryIndex_ = static_cast<int>(colliders_.size());
    colliders_.push_back(c);
}

void PhysicsWorld::Remove(Collider2D* c) {
    int i = c->registryIndex_;
    if (i < 0) return;
    colliders_[i] = colliders_.back();
    colliders_[i]->registryIndex_ = i;
    colliders_.pop_back();
    c->registryIndex_ = -1;
}

void PhysicsWorld::Forget(uint64_t id) {
    for (auto it = touching_.begin(); it != touching_.end();) {
        if (it->first == id || it->second == id) it = touching_.erase(it);
        else ++it;
    }
}

void PhysicsWorld::WakeOverlapping(b2Fixture* f) {
    struct Waker : b2QueryCallback {
        bool ReportFixture(b2Fixture* other) override {
            b2Body* b = other->GetBody();
            if (b->GetType() == b2_dynamicBody && !b->IsAwake()) b->SetAwake(true);
            return true;
        }
    } waker;
    world_->QueryAABB(&waker, BoundsOf(f));
}

Rigidbody2D* PhysicsWorld::NearestBody(const GameObject* g) {
    for (; g; g = g->parent())
        for (Rigidbody2D* rb : g->GetComponents<Rigidbody2D>())
            if (rb->registryIndex_ >= 0 && rb->body_) return rb;
    return nullptr;
}

void PhysicsWorld::SetGravity(Vector2 g) {
    world_->SetGravity(ToB2(g));
    // Sleeping bodies would otherwise hang in the air under the new gravity.
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) return true;
    return ((ignore_[a] >> b) & 1u) == 0;
}

void PhysicsWorld::SetIgnore(int a, int b, bool ignore) {
    if (a < 0 || a >= 32 || b < 0 || b >= 32) {
        Log::Error("layer collision " + std::to_string(a) + "/" + std::to_string(b) + ": layers are 0..31");
        return;
    }
    uint32_t before = ignore_[a];
    if (ignore) {
        ignore_[a] |= 1u << b;
        ignore_[b] |= 1u << a;
    } else {
        ignore_[a] &= ~(1u << b);
        ignore_[b] &= ~(1u << a);
    }
    if (ignore_[a] != before) RefilterAll();
}

int PhysicsWorld::CollisionMask(int layer) const {
    if (layer < 0 || layer >= 32) return 0;
    return static_cast<int>(~ignore_[layer]);
}

void PhysicsWorld::RefilterAll() {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) f->Refilter();
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
    }
}

void PhysicsWorld::SyncTransforms() {
    if (stepping_) return;
    ShapesChanged();
    for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->SyncTeleport();
    for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->Refresh();
}

void PhysicsWorld::Step(float dt) {
    if (stepping_ || dispatching_) {
        Log::Error("physics step asked for inside a physics step or a contact handler; ignored");
        return;
    }
    if (!(dt > 0) || !std::isfinite(dt)) return;
    stepping_ = true;
    stepDt_ = dt;
    ShapesChanged();
    // Nothing below runs game code, so the lists cannot change under us.
    for (Rigidbody2D* rb : bodies_) rb->SyncFromTransform(dt);
    for (size_t i = 0; i < colliders_.size(); ++i) colliders_[i]->Refresh();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* rb : bodies_) rb->AfterStep();
    stepping_ = false;
    ShapesChanged();
    Dispatch();
}

// --- shapes by layer --------------------------------------------------------

void PhysicsWorld::ListShape(Collider2D* c) {
    if (c->listLayer_ >= 0 || !c->fixture_ || !c->gameObject) return;
    const int layer = c->gameObject->layer;
    if (!OnListedLayer(layer)) return;
    auto& list = listed_[static_cast<size_t>(layer)];
    ShapesChanged();
    c->listLayer_ = layer;
    c->listIndex_ = static_cast<int>(list.size());
    list.push_back(c);
}

void PhysicsWorld::UnlistShape(Collider2D* c) {
    if (c->listLayer_ < 0) return;
    ShapesChanged();
    auto& list = listed_[static_cast<size_t>(c->listLayer_)];
    const auto i = static_cast<size_t>(c->listIndex_);
    list[i] = list.back();
    list[i]->listIndex_ = static_cast<int>(i);
    list.pop_back();
    c->listLayer_ = c->listIndex_ = -1;
}

void PhysicsWorld::RelistMoved() {
    layerChangesSeen_ = ObjectLayer::Changes();
    for (Collider2D* c : colliders_) {
        if (!c->fixture_ || !c->gameObject) continue;
        const int layer = c->gameObject->layer;
        if (layer == c->listLayer_ || (!OnListedLayer(layer) && c->listLayer_ < 0)) continue;
        UnlistShape(c);
        ListShape(c);
    }
}

const b2AABB* PhysicsWorld::FatAABB(const b2Fixture* f) const {
    if (FixtureInternals::ProxyCount(f) < 1) return nullptr;
    return &world_->GetContactManager().m_broadPhase.GetFatAABB(FixtureInternals::Proxy(f, 0).proxyId);
}

// --- contacts -------------------------------------------------------------

bool PhysicsWorld::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return false;
    return LayersCollide(a->layer_, b->layer_);
}

bool PhysicsWorld::Passing(const b2Fixture* platform, const b2Fixture* other) const {
    const b2Body* pb = platform->GetBody();
    const b2Body* ob = other->GetBody();
    b2Vec2 up = b2Mul(pb->GetTransform().q, b2Vec2(0, 1));
    float vn = b2Dot(ob->GetLinearVelocity() - pb->GetLinearVelocity(), up);
    if (vn > kOneWayRisingSpeed) return true;
    // A fast fall can sink deeper than the tolerance within one step before
    // the contact is seen; allow for the distance fallen in a step.
    float tolerance = kOneWayTolerance + std::max(0.f, -vn) * stepDt_;
    return Extent(other, up, false) < Extent(platform, up, true) - tolerance;
}

void PhysicsWorld::BeginContact(b2Contact* contact) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return;
    if (!fa->IsSensor() && !fb->IsSensor()) {
        // The decision is taken once per contact and kept until the shapes
        // part, so a body half-way through a platform keeps passing.
        if ((a->IsOneWay() && Passing(fa, fb)) || (b->IsOneWay() && Passing(fb, fa))) {
            passing_.insert(contact);
            contact->SetEnabled(false);
            return;
        }
    }
    Record(contact, true);
}

void PhysicsWorld::EndContact(b2Contact* contact) {
    if (passing_.erase(contact)) return;
    Record(contact, false);
}

void PhysicsWorld::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Box2D enables every contact again before each solve.
    if (!passing_.empty() && passing_.count(contact)) contact->SetEnabled(false);
}

void PhysicsWorld::Record(b2Contact* contact, bool enter) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    if (!a || !b) return;
    Event ev;
    ev.enter = enter;
    ev.trigger = fa->IsSensor() || fb->IsSensor();
    ev.a = a;
    ev.b = b;
    ev.aId = a->GetInstanceID();
    ev.bId = b->GetInstanceID();
    ev.velA = FromB2(fa->GetBody()->GetLinearVelocity());
    ev.velB = FromB2(fb->GetBody()->GetLinearVelocity());
    if (!ev.trigger) {
        b2WorldManifold wm;
        contact->GetWorldManifold(&wm);
        int n = contact->GetManifold()->pointCount;
        b2Vec2 p(0, 0);
        for (int i = 0; i < n; ++i) p += wm.points[i];
        if (n > 0) p *= 1.f / static_cast<float>(n);
        ev.point = FromB2(p);
        ev.normal = FromB2(wm.normal);
    } else {
        // Triggers have no manifold; the middle of the overlap is close enough
        // for the overlay.
        b2AABB ab = BoundsOf(fa), bb = BoundsOf(fb);
        ev.point = {(std::max(ab.lowerBound.x, bb.lowerBound.x) + std::min(ab.upperBound.x, bb.upperBound.x)) / 2,
                    (std::max(ab.lowerBound.y, bb.lowerBound.y) + std::min(ab.upperBound.y, bb.upperBound.y)) / 2};
    }
    if (enter) {
        RecentContact rc{ev.point, ev.normal, ev.trigger, Time::time};
        if (recentContacts_.size() < kRecentContacts) recentContacts_.push_back(rc);
        else recentContacts_[recentContactNext_] = rc;
        recentContactNext_ = (recentContactNext_ + 1) % kRecentContacts;
    }
    events_.push_back(std::move(ev));
}

void PhysicsWorld::Dispatch() {
    if (dispatching_) return;
    dispatching_ = true;
    // Handlers that switch colliders off end contacts at once; those exits
    // land at the back of the list and are delivered in this same pass.
    for (size_t i = 0; i < events_.size(); ++i) {
        Event ev = events_[i];
        Deliver(ev);
    }
    events_.clear();
    dispatching_ = false;
}

void PhysicsWorld::Deliver(const Event& ev) {
    PairKey key = Key(ev.aId, ev.bId);
    Collider2D* a = ev.a.get();
    Collider2D* b = ev.b.get();
    if (ev.enter) {
        // A collider switched off (or gone) before its enter was delivered
        // never entered as far as the game can tell; its exit is dropped too.
        if (!a || !b || !a->HasShape() || !b->HasShape()) return;
        if (!touching_.insert(key).second) return;
    } else {
        if (!touching_.erase(key)) return;
        // Nobody hears about a partner that has been freed.
        if (!a || !b) return;
    }
    SendSide(ev, true);
    SendSide(ev, false);
}

void PhysicsWorld::SendSide(const Event& ev, bool sideA) {
    const Ref<Collider2D>& selfRef = sideA ? ev.a : ev.b;
    const Ref<Collider2D>& otherRef = sideA ? ev.b : ev.a;
    Collider2D* self = selfRef.get();
    if (!self || !self->gameObject) return;
    std::vector<Ref<Component>> receivers;
    GameObject* own = self->gameObject;
    for (auto& c : own->components()) receivers.emplace_back(c.get());
    if (Rigidbody2D* rb = self->attachedRigidbody(); rb && rb->gameObject && rb->gameObject != own)
        for (auto& c : rb->gameObject->components()) receivers.emplace_back(c.get());

    for (auto& r : receivers) {
        Component* c = r.get();
        if (!c || c->IsPendingDestroy() || !c->isActiveAndEnabled()) continue;
        self = selfRef.get();
        Collider2D* other = otherRef.get();
        if (!self || !other) return;
        if (ev.trigger) {
            if (ev.enter) c->OnTriggerEnter2D(other);
            else c->OnTriggerExit2D(other);
            continue;
        }
        Collision2D col;
        col.gameObject = other->gameObject;
        col.collider = other;
        col.otherCollider = self;
        col.rigidbody = other->attachedRigidbody();
        col.otherRigidbody = self->attachedRigidbody();
        col.point = ev.point;
        col.normal = sideA ? ev.normal * -1.f : ev.normal;
        col.relativeVelocity = sideA ? ev.velA - ev.velB : ev.velB - ev.velA;
        if (ev.enter) c->OnCollisionEnter2D(col);
        else c->OnCollisionExit2D(col);
    }
}

// --- overlay --------------------------------------------------------------

void PhysicsWorld::RecordCast(const PhysicsDebugCast& cast) {
    RecentCast rc{cast, Time::frameCount};
    if (recentCasts_.size() < kRecentCasts) recentCasts_.push_back(rc);
    else recentCasts_[recentCastNext_] = rc;
    recentCastNext_ = (recentCastNext_ + 1) % kRecentCasts;
}

PhysicsDebugView PhysicsWorld::Debug() const {
    PhysicsDebugView view;
    for (const b2Body* b = world_->GetBodyList(); b; b = b->GetNext()) {
        if (!b->IsEnabled()) continue;
        const b2Transform& xf = b->GetTransform();
        for (const b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
            const Collider2D* c = ColliderOf(f);
            if (!c) continue;
            PhysicsDebugShape s;
            s.body = b->GetType() == b2_dynamicBody     ? PhysicsDebugShape::Body::Dynamic
                     : b->GetType() == b2_kinematicBody ? PhysicsDebugShape::Body::Kinematic
                                                        : PhysicsDebugShape::Body::Static;
            s.trigger = f->IsSensor();
            s.sleeping = b->GetType() == b2_dynamicBody && !b->IsAwake();
            s.oneWay = c->IsOneWay();
            s.layer = c->layer_;
            s.angle = b->GetAngle() * Mathf::Rad2Deg;
            if (f->GetShape()->GetType() == b2Shape::e_circle) {
                const auto* circle = static_cast<const b2CircleShape*>(f->GetShape());
                s.circle = true;
                s.center = FromB2(b2Mul(xf, circle->m_p));
                s.radius = circle->m_radius;
            } else {
                const auto* poly = static_cast<const b2PolygonShape*>(f->GetShape());
                for (int i = 0; i < poly->m_count; ++i) s.points.push_back(FromB2(b2Mul(xf, poly->m_vertices[i])));
            }
            view.shapes.push_back(std::move(s));
        }
    }
    for (const RecentContact& rc : recentContacts_) {
        float age = static_cast<float>(Time::time - rc.time);
        if (age < 0 || age > kRecentContactSeconds) continue;
        view.contacts.push_back({rc.point, rc.normal, rc.trigger, age});
    }
    for (const RecentCast& rc : recentCasts_)
        if (rc.frame >= Time::frameCount - 1 && rc.frame <= Time::frameCount) view.casts.push_back(rc.cast);
    return view;
}
