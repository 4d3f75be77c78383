#include "platform/physics/CastMemo.h"
#include <array>
#include <cstring>
#include "platform/core/GameObject.h"
#include "platform/core/ObjectLayer.h"
#include "platform/core/ProcessReset.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PhysicsWorld.h"

namespace {
// A float's bits, compared exactly; std::bit_cast is missing from the web
// build's library, and a copy compiles to the same single move.
uint32_t Bits(float v) {
    uint32_t b = 0;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// A listed shape as a cast sees it: which fixture, the layer its object is
// on, where its body stands and the broad-phase box it has (if any).
CastMemo::Shape ShapeOf(const b2Fixture* f) {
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

// The listed shapes of the last few masks cast through memos, each with its
// number and the world version and layer changes it was last checked at.
struct Listing {
    int mask = 0;
    uint64_t version = 0, layerChanges = 0;
    uint64_t number = 0;  // 0: the lists did not serve the mask
    std::vector<CastMemo::Shape> shapes;
};
struct Listings {
    std::array<Listing, 4> slots;
    size_t next = 0;
    uint64_t numbers = 0;
};
Listings& L() {
    static Listings l;
    return l;
}
}  // namespace

// Numbers are never handed out twice in a process, so a memo kept in an
// earlier run cannot match; the slots go with the run.
BG_ON_PROCESS_RESET(ProcessReset::kEngine) {
    for (Listing& slot : L().slots) slot = Listing{};
}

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

uint64_t CastMemo::ListingOf(int mask, size_t listedLimit) {
    auto& w = PhysicsWorld::Get();
    Listings& l = L();
    const uint64_t version = w.ShapesVersion(), layerChanges = ObjectLayer::Changes();
    Listing* slot = nullptr;
    for (Listing& s : l.slots)
        if (s.number != 0 && s.mask == mask) slot = &s;
    if (slot && slot->version == version && slot->layerChanges == layerChanges) return slot->number;
    if (!slot) {
        slot = &l.slots[l.next];
        l.next = (l.next + 1) % l.slots.size();
        *slot = Listing{};
        slot->mask = mask;
    }
    // Look again; the same shapes keep their number.
    static std::vector<Shape> now;
    now.clear();
    const bool listed = w.ForEachListed(mask, listedLimit, [](b2Fixture* f) { now.push_back(ShapeOf(f)); });
    if (!listed) {
        *slot = Listing{};
        return 0;
    }
    if (slot->number == 0 || now != slot->shapes) {
        slot->shapes = now;
        slot->number = ++l.numbers;
    }
    slot->version = w.ShapesVersion();
    slot->layerChanges = ObjectLayer::Changes();
    return slot->number;
}

bool CastMemo::Answers(const Inputs& in, size_t listedLimit) const {
    return kept_ && inputs_ == in && listing_ == ListingOf(in.mask, listedLimit);
}

void CastMemo::Keep(const Inputs& in, size_t listedLimit, const RaycastHit2D& hit, const PhysicsDebugCast& cast) {
    listing_ = ListingOf(in.mask, listedLimit);
    kept_ = listing_ != 0;
    if (!kept_) return;
    inputs_ = in;
    hit_ = hit;
    cast_ = cast;
    cast_.hit = static_cast<bool>(hit);
    cast_.hitPoint = hit.point;
    cast_.hitDistance = hit.distance;
}
