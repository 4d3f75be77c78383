#include "platform/physics/Physics2D.h"
#include "platform/core/ProcessReset.h"
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <type_traits>
#include <box2d/b2_distance.h>
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/CastMemo.h"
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

// A query whose mask takes in at most this many shapes tests them one by
// one instead of walking the broad-phase tree. The tree reports a shape when
// its enlarged box meets the query's box, in an order of its own; the listed
// way takes the same shapes (the same box test on the same enlarged boxes)
// and applies the same tests to each, so it finds the same answer whenever
// one shape alone is the answer. When two shapes would tie, the order
// decides, and the tree is asked after all.
constexpr size_t kListedLimit = 48;

bool InBroadPhase(const b2Fixture* f, const b2AABB& box) {
    const b2AABB* fat = PhysicsWorld::Get().FatAABB(f);
    return fat && b2TestOverlap(*fat, box);
}

b2Fixture* FixtureAt(b2Vec2 p, int mask) {
    b2AABB box;
    box.lowerBound = p - b2Vec2(b2_epsilon, b2_epsilon);
    box.upperBound = p + b2Vec2(b2_epsilon, b2_epsilon);
    auto& w = PhysicsWorld::Get();
    b2Fixture* found = nullptr;
    int count = 0;
    const bool listed = w.ForEachListed(mask, kListedLimit, [&](b2Fixture* f) {
        if (count > 1 || !Accept(f, mask) || !InBroadPhase(f, box) || !f->TestPoint(p)) return;
        found = f;
        ++count;
    });
    if (listed && count <= 1) return found;
    // The first one the tree reports that contains the point.
    struct First : b2QueryCallback {
        int mask;
        b2Vec2 p;
        b2Fixture* found = nullptr;
        bool ReportFixture(b2Fixture* f) override {
            if (!Accept(f, mask) || !f->TestPoint(p)) return true;
            found = f;
            return false;
        }
    } q;
    q.mask = mask;
    q.p = p;
    w.world().QueryAABB(&q, box);
    return q.found;
}

// The nearest shape a ray meets: the one Box2D's world ray cast reports last
// when every report clips the ray to its hit. Shapes the mask leaves out are
// passed over before their outline is tested.
struct ClosestRay {
    b2Fixture* best = nullptr;
    b2Vec2 point{0, 0}, normal{0, 0};
    float fraction = 1;
};

ClosestRay RayThroughTree(const b2RayCastInput& input, int mask) {
    struct Walk {
        const b2BroadPhase* broadPhase;
        int mask;
        ClosestRay out;
        float RayCastCallback(const b2RayCastInput& in, int32 proxyId) {
            const auto* proxy = static_cast<const b2FixtureProxy*>(broadPhase->GetUserData(proxyId));
            b2Fixture* f = proxy->fixture;
            if (!Accept(f, mask)) return -1;  // look through it
            b2RayCastOutput hit;
            if (!f->RayCast(&hit, in, proxy->childIndex)) return in.maxFraction;
            const float fr = hit.fraction;
            out.best = f;
            out.point = (1.0f - fr) * in.p1 + fr * in.p2;
            out.normal = hit.normal;
            out.fraction = fr;
            return fr;  // only nearer hits from now on
        }
    } walk;
    const b2BroadPhase& bp = PhysicsWorld::Get().world().GetContactManager().m_broadPhase;
    walk.broadPhase = &bp;
    walk.mask = mask;
    bp.RayCast(&walk, input);
    return walk.out;
}

ClosestRay Ray(const b2RayCastInput& input, int mask) {
    ClosestRay out;
    float best = b2_maxFloat;
    int atBest = 0;
    const bool listed = PhysicsWorld::Get().ForEachListed(mask, kListedLimit, [&](b2Fixture* f) {
        if (!Accept(f, mask) || !PhysicsWorld::Get().FatAABB(f)) return;
        b2RayCastOutput hit;
        if (!f->RayCast(&hit, input, 0)) return;
        if (hit.fraction < best) {
            best = hit.fraction;
            atBest = 1;
            out.best = f;
            out.normal = hit.normal;
        } else if (hit.fraction == best) {
            ++atBest;
        }
    });
    if (!listed || atBest > 1) return RayThroughTree(input, mask);
    if (out.best) {
        out.fraction = best;
        out.point = (1.0f - best) * input.p1 + best * input.p2;
    }
    return out;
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

// Every shape the mask takes in whose enlarged box meets `box`, in the
// tree's order (callers keep that order).
template <class F>
void EachInTree(const b2AABB& box, int mask, F&& fn) {
    struct Each : b2QueryCallback {
        int mask;
        std::remove_reference_t<F>* fn;
        bool ReportFixture(b2Fixture* f) override {
            if (Accept(f, mask)) (*fn)(f);
            return true;
        }
    } q;
    q.mask = mask;
    q.fn = &fn;
    PhysicsWorld::Get().world().QueryAABB(&q, box);
}

bool Overlaps(const b2Fixture* f, const b2Shape& shape, const b2Transform& xf) {
    return b2TestOverlap(f->GetShape(), 0, &shape, 0, f->GetBody()->GetTransform(), xf);
}

// Whether two boxes (each with its shape's radius) are apart along x or y
// by a gap far beyond the rounding of Box2D's distance test, which would
// then find their shapes apart too.
bool ApartAtStart(const b2AABB& a, const b2AABB& b) {
    constexpr float kGap = 0.01f;
    return a.lowerBound.x - b.upperBound.x > kGap || b.lowerBound.x - a.upperBound.x > kGap ||
           a.lowerBound.y - b.upperBound.y > kGap || b.lowerBound.y - a.upperBound.y > kGap;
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
        b2RayCastInput input;
        input.p1 = ToB2(origin);
        input.p2 = ToB2(origin + d * dist);
        input.maxFraction = 1;
        ClosestRay cb = Ray(input, layerMask);
        if (cb.best) hit = MakeHit(cb.best, FromB2(cb.point), FromB2(cb.normal), cb.fraction * dist, dist);
    }
    Record(cast, hit);
    return hit;
}

namespace {
// The sweep behind BoxCast. `listedAlone` tells whether the shapes listed on
// the mask's layers gave the answer by themselves (no tie sent it to the
// broad-phase tree, and the lists were used at all).
RaycastHit2D Sweep(Vector2 center, Vector2 size, float angle, Vector2 direction, float distance, int layerMask,
                   PhysicsDebugCast& cast, bool& listedAlone) {
    const bool queriesStartInColliders = Physics2D::queriesStartInColliders;
    listedAlone = false;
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
        return hit;
    }
    Vector2 d = direction / len;
    float dist = std::min(distance, Physics2D::kMaxCastDistance);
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
    // Each shape on its own (with its box, radius included): where the swept
    // box first meets it (0 when it touches where the cast starts), or
    // nothing.
    auto meet = [&](b2Fixture* f, const b2AABB& shapeBox, float& at, Vector2& point, Vector2& normal) {
        b2DistanceProxy proxy;
        proxy.Set(f->GetShape(), 0);
        const b2Transform& xf = f->GetBody()->GetTransform();
        // Shapes are never nearer than their boxes, so a shape whose box
        // keeps well clear of the box at the start cannot touch it there:
        // the distance test below would find it apart, and is skipped.
        if (!ApartAtStart(shapeBox, a0)) {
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
                if (!queriesStartInColliders) return false;
                at = 0;
                point = FromB2(dout.pointA);
                normal = d * -1.f;
                return true;
            }
        }
        if (dist <= 0) return false;
        b2ShapeCastInput sin;
        sin.proxyA = proxy;
        sin.proxyB = boxProxy;
        sin.transformA = xf;
        sin.transformB = start;
        sin.translationB = ToB2(d * dist);
        b2ShapeCastOutput sout;
        if (!b2ShapeCast(&sout, &sin)) return false;
        at = sout.lambda * dist;
        point = FromB2(sout.point);
        normal = FromB2(sout.normal);
        // The normal is the hit surface's, facing the incoming box.
        if (normal.x * d.x + normal.y * d.y > 0) normal = normal * -1.f;
        return true;
    };
    // The first shape (in the order met) with the nearest meeting wins.
    b2Fixture* best = nullptr;
    float bestDist = b2_maxFloat;
    Vector2 bestPoint, bestNormal;
    int atBest = 0;
    auto consider = [&](b2Fixture* f, const b2AABB& shapeBox) {
        float at;
        Vector2 point, normal;
        if (!meet(f, shapeBox, at, point, normal)) return;
        if (at < bestDist) {
            best = f;
            bestDist = at;
            bestPoint = point;
            bestNormal = normal;
            atBest = 1;
        } else if (at == bestDist) {
            ++atBest;
        }
    };
    auto& w = PhysicsWorld::Get();
    // Listed shapes are met nearest first by how far the box must travel at
    // least before it can touch them (their boxes' gap along the cast, less
    // a margin well beyond Box2D's contact tolerance); once that is beyond
    // the best meeting so far, no later one can meet it, let alone tie.
    // Shapes wholly behind the start are never met at all.
    struct Near {
        b2Fixture* f;
        float least;
        b2AABB box;
    };
    std::array<Near, kListedLimit> near{};
    size_t nearCount = 0;
    constexpr float kMargin = 0.1f;
    const b2Vec2 along = ToB2(d);
    auto extent = [&along](const b2AABB& b, bool most) {
        // Lowest (or highest) value of dot(p, along) over the box.
        const float x = (along.x >= 0) == most ? b.upperBound.x : b.lowerBound.x;
        const float y = (along.y >= 0) == most ? b.upperBound.y : b.lowerBound.y;
        return x * along.x + y * along.y;
    };
    const float startFront = extent(a0, true), startBack = extent(a0, false);
    const bool listed = w.ForEachListed(layerMask, kListedLimit, [&](b2Fixture* f) {
        if (!Accept(f, layerMask) || !InBroadPhase(f, sweep)) return;
        b2AABB shapeBox;
        f->GetShape()->ComputeAABB(&shapeBox, f->GetBody()->GetTransform(), 0);
        if (extent(shapeBox, true) < startBack - kMargin) return;
        near[nearCount++] = {f, extent(shapeBox, false) - startFront - kMargin, shapeBox};
    });
    if (listed) {
        std::sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(nearCount),
                  [](const Near& a, const Near& b) { return a.least < b.least; });
        for (size_t i = 0; i < nearCount && near[i].least <= bestDist; ++i) consider(near[i].f, near[i].box);
    }
    listedAlone = listed && atBest <= 1;
    if (!listedAlone) {
        best = nullptr;
        bestDist = b2_maxFloat;
        atBest = 0;
        EachInTree(sweep, layerMask, [&](b2Fixture* f) {
            b2AABB shapeBox;
            f->GetShape()->ComputeAABB(&shapeBox, f->GetBody()->GetTransform(), 0);
            consider(f, shapeBox);
        });
    }
    if (best) hit = MakeHit(best, bestPoint, bestNormal, bestDist, dist);
    return hit;
}

}  // namespace

RaycastHit2D Physics2D::BoxCast(Vector2 center, Vector2 size, float angle, Vector2 direction, float distance,
                                int layerMask) {
    PhysicsDebugCast cast;
    bool listedAlone = false;
    RaycastHit2D hit = Sweep(center, size, angle, direction, distance, layerMask, cast, listedAlone);
    Record(cast, hit);
    return hit;
}

RaycastHit2D Physics2D::BoxCast(Vector2 center, Vector2 size, float angle, Vector2 direction, float distance,
                                int layerMask, CastMemo& memo) {
    const CastMemo::Inputs in = CastMemo::InputsOf(center, size, angle, direction, distance, layerMask);
    if (memo.Answers(in, kListedLimit)) {
        PhysicsWorld::Get().RecordCast(memo.cast_);
        return memo.hit_;
    }
    ++memo.sweeps_;
    PhysicsDebugCast cast;
    bool listedAlone = false;
    RaycastHit2D hit = Sweep(center, size, angle, direction, distance, layerMask, cast, listedAlone);
    Record(cast, hit);
    if (listedAlone) memo.Keep(in, kListedLimit, hit, cast);
    else memo.Clear();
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
    EachInTree(box, layerMask, [&](b2Fixture* f) {
        if (Overlaps(f, circle, xf)) out.push_back(ColliderOf(f));
    });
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
    EachInTree(aabb, layerMask, [&](b2Fixture* f) {
        if (Overlaps(f, box, xf)) out.push_back(ColliderOf(f));
    });
    return out;
}
