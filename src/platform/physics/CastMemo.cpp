#include "platform/physics/CastMemo.h"
#include <bit>
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
uint32_t Bits(float v) { return std::bit_cast<uint32_t>(v); }
}  // namespace

CastMemo::Inputs CastMemo::InputsOf(Vector2 center, Vector2 size, float angle, Vector2 direction, float distance,
                                    int mask) {
    Inputs in;
    const float words[9] = {center.x, center.y, size.x, size.y, angle, direction.x, direction.y, distance, 0};
    for (int i = 0; i < 9; ++i) in.words[i] = Bits(words[i]);
    in.mask = mask;
    in.hitTriggers = Physics2D::queriesHitTriggers;
    in.startInColliders = Physics2D::queriesStartInColliders;
    return in;
}

// A listed shape as a cast sees it: which fixture, the layer its object is
// on, where its body stands and the broad-phase box it has (if any).
CastMemo::Shape CastMemo::ShapeOf(const b2Fixture* f) {
    CastMemo::Shape s;
    const Collider2D* c = ColliderOf(f);
    s.collider = c;
    s.serial = c ? PhysicsWorld::FixtureSerialOf(c) : 0;
    s.layer = c && c->gameObject ? static_cast<int>(c->gameObject->layer) : -1;
    const b2Transform& xf = f->GetBody()->GetTransform();
    s.place[0] = Bits(xf.p.x);
    s.place[1] = Bits(xf.p.y);
    s.place[2] = Bits(xf.q.s);
    s.place[3] = Bits(xf.q.c);
    if (const b2AABB* fat = PhysicsWorld::Get().FatAABB(f)) {
        s.inBroadPhase = true;
        s.fat[0] = Bits(fat->lowerBound.x);
        s.fat[1] = Bits(fat->lowerBound.y);
        s.fat[2] = Bits(fat->upperBound.x);
        s.fat[3] = Bits(fat->upperBound.y);
    }
    return s;
}

bool CastMemo::Answers(const Inputs& in, size_t listedLimit) const {
    if (!kept_ || !(inputs_ == in)) return false;
    size_t i = 0;
    bool same = true;
    const bool listed = PhysicsWorld::Get().ForEachListed(in.mask, listedLimit, [&](b2Fixture* f) {
        if (!same) return;
        same = i < shapes_.size() && ShapeOf(f) == shapes_[i];
        ++i;
    });
    return listed && same && i == shapes_.size();
}

void CastMemo::Keep(const Inputs& in, size_t listedLimit, const RaycastHit2D& hit, const PhysicsDebugCast& cast) {
    shapes_.clear();
    kept_ = PhysicsWorld::Get().ForEachListed(in.mask, listedLimit,
                                              [this](b2Fixture* f) { shapes_.push_back(ShapeOf(f)); });
    if (!kept_) return;
    inputs_ = in;
    hit_ = hit;
    cast_ = cast;
    cast_.hit = static_cast<bool>(hit);
    cast_.hitPoint = hit.point;
    cast_.hitDistance = hit.distance;
}
