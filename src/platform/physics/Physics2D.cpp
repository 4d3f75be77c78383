#include "platform/physics/Physics2D.h"
#include "platform/core/ProcessReset.h"
#include <algorithm>
#include <cmath>
#include <box2d/b2_distance.h>
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
bool finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Whether a query with this mask may report the fixture.
bool Accept(const b2Fixture* f, int mask) {
    const Collider2D* c = ColliderOf(f);
    if (!c || !c->gameObject) return false;
    if (f->IsSensor() && !Physics2D::queriesHitTriggers) return false;
    return LayerMask(mask).Contains(c->gameObject->layer);
}

std::vector<b2Fixture*> FixturesIn(const b2AABB& box, int mask) {
    struct Collect : b2QueryCallback {
        int mask;
        std::vector<b2Fixture*> out;
        bool ReportFixture(b2Fixture* f) override {
            if (Accept(f, mask)) out.push_back(f);
            return true;
        }
    } q;
    q.mask = mask;
    PhysicsWorld::Get().world().QueryAABB(&q, box);
    return std::move(q.out);
}

b2Fixture* FixtureAt(b2Vec2 p, int mask) {
    b2AABB box;
    box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
    for (b2Fixture* f : FixturesIn(box, mask))
        if (f->TestPoint(p)) return f;
    return nullptr;
}

RaycastHit2D MakeHit(b2Fixture* f, Vector2 point, Vector2 normal, float distance, float length) {
    RaycastHit2D hit;
    hit.collider = ColliderOf(f);
    hit.gameObject = hit.collider->gameObject;
    hit.rigidbody = hit.collider->attachedRigidbody();
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    hit.fraction = length > 0 ? distance / length : 0;
    return hit;
}

void Record(PhysicsDebugCast cast, const RaycastHit2D& hit) {
    cast.hit = static_cast<bool>(hit);
    cast.hitPoint = hit.point;
    cast.hitDistance = hit.distance;
    PhysicsWorld::Get().RecordCast(cast);
}

bool Overlaps(const b2Fixture* f, const b2Shape& shape, const b2Transform& xf) {
    return b2TestOverlap(f->GetShape(), 0, &shape, 0, f->GetBody()->GetTransform(), xf);
}
}  // namespace

void Physics2D::Install(Engine& engine) {
    auto& w = PhysicsWorld::Get();
    w.Reset();
    // A hook left on an engine from an earlier install finds a newer token
    // and does nothing, so installing twice never steps twice.
    unsigned token = w.NewInstallToken();
    engine.AddHook(Engine::Phase::FixedStep, [token] {
        auto& world = PhysicsWorld::Get();
        if (world.InstallToken() == token) world.Step(Time::fixedDeltaTime);
    });
}

void Physics2D::Reset() { PhysicsWorld::Get().Reset(); }

// Bodies of the previous run go with its objects.
BG_ON_PROCESS_RESET(ProcessReset::kEngine) { Physics2D::Reset(); }
void Physics2D::Simulate(float dt) { PhysicsWorld::Get().Step(dt); }
void Physics2D::SyncTransforms() { PhysicsWorld::Get().SyncTransforms(); }

Vector2 Physics2D::gravity() { return PhysicsWorld::Get().gravity(); }
void Physics2D::SetGravity(Vector2 g) {
    if (!finite(g)) return;
    PhysicsWorld::Get().SetGravity(g);
}

void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) { PhysicsWorld::Get().SetIgnore(a, b, ignore); }
bool Physics2D::GetIgnoreLayerCollision(int a, int b) { return !PhysicsWorld::Get().LayersCollide(a, b); }
int Physics2D::GetLayerCollisionMask(int layer) { return PhysicsWorld::Get().CollisionMask(layer); }
int Physics2D::BodyCount() { return PhysicsWorld::Get().world().GetBodyCount(); }
PhysicsDebugView Physics2D::DebugShapes() { return PhysicsWorld::Get().Debug(); }

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int layerMask) {
    PhysicsDebugCast cast;
    cast.origin = origin;
    cast.direction = direction;
    cast.distance = distance;
    RaycastHit2D hit;
    float len = direction.Length();
    if (!(len > 0) || !std::isfinite(len) || !finite(origin) || !(distance >= 0)) {
        Record(cast, hit);
        return hit;
    }
    Vector2 d = direction / len;
    float dist = std::min(distance, kMaxCastDistance);
    cast.direction = d;
    cast.distance = dist;
    if (queriesStartInColliders) {
        if (b2Fixture* f = FixtureAt(ToB2(origin), layerMask)) {
            hit = MakeHit(f, origin, d * -1.f, 0, dist);
            Record(cast, hit);
            return hit;
        }
    }
    if (dist > 0) {
        struct Closest : b2RayCastCallback {
            int mask;
            b2Fixture* best = nullptr;
            b2Vec2 point, normal;
            float fraction = 1;
            float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fr) override {
                if (!Accept(f, mask)) return -1;  // look through it
                best = f;
                point = p;
                normal = n;
                fraction = fr;
                return fr;  // only nearer hits from now on
            }
        } cb;
        cb.mask = layerMask;
        Vector2 end = origin + d * dist;
        PhysicsWorld::Get().world().RayCast(&cb, ToB2(origin), ToB2(end));
        if (cb.best) hit = MakeHit(cb.best, FromB2(cb.point), FromB2(cb.normal), cb.fraction * dist, dist);
    }
    Record(cast, hit);
    return hit;
}

RaycastHit2D Physics2D::BoxCast(Vector2 center, Vector2 size, float angle, Vector2 direction, float distance,
                                int layerMask) {
    PhysicsDebugCast cast;
    cast.box = true;
    cast.origin = center;
    cast.direction = direction;
    cast.distance = distance;
    cast.size = size;
    cast.angle = angle;
    RaycastHit2D hit;
    float len = direction.Length();
    if (!(len > 0) || !std::isfinite(len) || !finite(center) || !finite(size) || !(size.x >= 0) ||
        !(size.y >= 0) || !std::isfinite(angle) || !(distance >= 0)) {
        Record(cast, hit);
        return hit;
    }
    Vector2 d = direction / len;
    float dist = std::min(distance, kMaxCastDistance);
    cast.direction = d;
    cast.distance = dist;

    // Box2D needs a box with some area; thinner casts become that thin.
    float hx = std::max(size.x / 2, b2_linearSlop), hy = std::max(size.y / 2, b2_linearSlop);
    b2PolygonShape box;
    box.SetAsBox(hx, hy, b2Vec2(0, 0), angle * Mathf::Deg2Rad);
    b2Transform start(ToB2(center), b2Rot(0));
    b2Transform end(ToB2(center + d * dist), b2Rot(0));
    b2AABB a0, a1, sweep;
    box.ComputeAABB(&a0, start, 0);
    box.ComputeAABB(&a1, end, 0);
    sweep.Combine(a0, a1);

    b2DistanceProxy boxProxy;
    boxProxy.Set(&box, 0);
    b2Fixture* best = nullptr;
    float bestDist = b2_maxFloat;
    Vector2 bestPoint, bestNormal;
    for (b2Fixture* f : FixturesIn(sweep, layerMask)) {
        b2DistanceProxy proxy;
        proxy.Set(f->GetShape(), 0);
        const b2Transform& xf = f->GetBody()->GetTransform();
        b2DistanceInput din;
        din.proxyA = proxy;
        din.proxyB = boxProxy;
        din.transformA = xf;
        din.transformB = start;
        din.useRadii = true;
        b2SimplexCache cache;
        cache.count = 0;
        b2DistanceOutput dout;
        b2Distance(&dout, &cache, &din);
        if (dout.distance <= 1e-6f) {
            // Touching or overlapping where the cast starts.
            if (queriesStartInColliders && 0 < bestDist) {
                best = f;
                bestDist = 0;
                bestPoint = FromB2(dout.pointA);
                bestNormal = d * -1.f;
            }
            continue;
        }
        if (dist <= 0) continue;
        b2ShapeCastInput sin;
        sin.proxyA = proxy;
        sin.proxyB = boxProxy;
        sin.transformA = xf;
        sin.transformB = start;
        sin.translationB = ToB2(d * dist);
        b2ShapeCastOutput sout;
        if (!b2ShapeCast(&sout, &sin)) continue;
        float t = sout.lambda * dist;
        if (t < bestDist) {
            best = f;
            bestDist = t;
            bestPoint = FromB2(sout.point);
            bestNormal = FromB2(sout.normal);
            // The normal is the hit surface's, facing the incoming box.
            if (bestNormal.x * d.x + bestNormal.y * d.y > 0) bestNormal = bestNormal * -1.f;
        }
    }
    if (best) hit = MakeHit(best, bestPoint, bestNormal, bestDist, dist);
    Record(cast, hit);
    return hit;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int layerMask) {
    if (!finite(point)) return nullptr;
    b2Fixture* f = FixtureAt(ToB2(point), layerMask);
    return f ? ColliderOf(f) : nullptr;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int layerMask) {
    std::vector<Collider2D*> out;
    if (!finite(center) || !(radius >= 0) || !std::isfinite(radius)) return out;
    b2CircleShape circle;
    circle.m_radius = std::max(radius, b2_linearSlop);
    b2Transform xf(ToB2(center), b2Rot(0));
    b2AABB box;
    circle.ComputeAABB(&box, xf, 0);
    for (b2Fixture* f : FixturesIn(box, layerMask))
        if (Overlaps(f, circle, xf)) out.push_back(ColliderOf(f));
    return out;
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angle, int layerMask) {
    std::vector<Collider2D*> out;
    if (!finite(center) || !finite(size) || !(size.x >= 0) || !(size.y >= 0) || !std::isfinite(angle)) return out;
    b2PolygonShape box;
    box.SetAsBox(std::max(size.x / 2, b2_linearSlop), std::max(size.y / 2, b2_linearSlop), b2Vec2(0, 0),
                 angle * Mathf::Deg2Rad);
    b2Transform xf(ToB2(center), b2Rot(0));
    b2AABB aabb;
    box.ComputeAABB(&aabb, xf, 0);
    for (b2Fixture* f : FixturesIn(aabb, layerMask))
        if (Overlaps(f, box, xf)) out.push_back(ColliderOf(f));
    return out;
}
