/*
 * Places an object's rectangle from its parent's using anchors, pivot, size delta and an anchored
 * position, and writes the result to the transform. The transform can also be moved directly, so
 * the last position written is remembered; a different one is read back as a new anchored
 * position. Setters follow one order: pick up such a move, change the field, apply the layout.
 * Single queries climb the parents for their rectangles, while the tree functions hand them down.
 */
#include "platform/ui/RectTransform.h"
#include "platform/core/Tweens.h"

// Adds the component when it is missing, so a non-null object yields a rectangle, and calling this
// can change the object.
RectTransform* RectOf(GameObject* obj) {
    if (!obj) return nullptr;
    if (auto* rt = obj->GetComponent<RectTransform>()) return rt;
    return obj->AddComponent<RectTransform>();
}

// A parent without a RectTransform counts as an empty rectangle at the origin, so anchors have no
// effect there and only offsets and size delta remain.
Rect RectTransform::parentRect() const {
    GameObject* p = gameObject ? gameObject->parent() : nullptr;
    if (!p) return {};
    if (auto* prt = p->GetComponent<RectTransform>()) return prt->rect();
    return {};
}

Vector2 RectTransform::size() const { return sizeWithin(parentRect()); }

Rect RectTransform::rect() const { return rectWithin(parentRect()); }

Vector2 RectTransform::anchorReference() const { return anchorReferenceWithin(parentRect()); }

void RectTransform::pickUpExternalMove() const {
    if (!gameObject) return;
    Vector2 local = gameObject->transform.localPosition.xy();
    // Until the first sync there is no written position to compare with, so the transform's
    // current one is adopted.
    if (!synced_ || !(local == lastLocal_)) pickUpMove(local, parentRect());
}

Vector2 RectTransform::sizeWithin(const Rect& pr) const {
    // The anchors take a share of the parent and sizeDelta adds to it: a parent 800 wide with
    // anchors 0.25 and 0.75 and a delta of 20 gives 420.
    return {pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
            pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::rectWithin(const Rect& pr) const {
    Vector2 s = sizeWithin(pr);
    // Local space has its origin at the pivot: 100 wide with pivot 0.5 runs from -50 to 50.
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// The point the anchored position is measured from: the pivot's place between the two anchors. In
// a parent spanning -400 to 400, anchors 0.25 and 0.75 lie at -200 and 200, so pivot 0 gives -200
// and pivot 0.5 gives 0.
Vector2 RectTransform::anchorReferenceWithin(const Rect& pr) const {
    Vector2 lo{pr.x + pr.width * anchorMin_.x, pr.y + pr.height * anchorMin_.y};
    Vector2 hi{pr.x + pr.width * anchorMax_.x, pr.y + pr.height * anchorMax_.y};
    return {lo.x + (hi.x - lo.x) * pivot_.x, lo.y + (hi.y - lo.y) * pivot_.y};
}

void RectTransform::pickUpMove(Vector2 local, const Rect& pr) const {
    // Someone placed the object through its transform: that is now the
    // anchored position.
    ++changes_;
    // With the reference at 100, an object moved to 150 gets an anchored position of 50.
    anchored_ = local - anchorReferenceWithin(pr);
    synced_ = true;
    lastLocal_ = local;
}

Vector2 RectTransform::anchoredPosition() const {
    pickUpExternalMove();
    return anchored_;
}

// Moves this object alone. After a size change, children anchored to it stay where they were until
// their own layout is applied.
void RectTransform::ApplyLayout() {
    if (!gameObject) return;
    ApplyLayoutWithin(parentRect());
}

void RectTransform::ApplyLayoutWithin(const Rect& pr) {
    ++changes_;
    Transform& t = gameObject->transform;
    const Vector2 was = t.localPosition.xy();
    // An outside move has to be taken in before the position is written, or the layout would put
    // the object back.
    if (!synced_ || !(was == lastLocal_)) pickUpMove(was, pr);
    Vector2 local = anchorReferenceWithin(pr) + anchored_;
    t.localPosition.x = local.x;
    t.localPosition.y = local.y;
    lastLocal_ = local;
    synced_ = true;
}

void RectTransform::SetAnchoredPosition(Vector2 p) {
    // Marks the current transform position as seen; otherwise ApplyLayout would take a pending
    // outside move as newer and replace p with it.
    pickUpExternalMove();
    anchored_ = p;
    synced_ = true;
    ApplyLayout();
}

// Changing the frame the anchored position is measured in keeps the
// anchored position (the rectangle moves with its anchors), as layouts expect.
void RectTransform::SetSizeDelta(Vector2 s) {
    pickUpExternalMove();
    sizeDelta_ = s;
    ApplyLayout();
}
void RectTransform::SetAnchorMin(Vector2 a) {
    // The move must be measured against the old anchors; after the change the same position would
    // give a different offset.
    pickUpExternalMove();
    anchorMin_ = a;
    ApplyLayout();
}
void RectTransform::SetAnchorMax(Vector2 a) {
    pickUpExternalMove();
    anchorMax_ = a;
    ApplyLayout();
}
void RectTransform::SetAnchors(Vector2 mn, Vector2 mx) {
    pickUpExternalMove();
    anchorMin_ = mn;
    anchorMax_ = mx;
    ApplyLayout();
}
void RectTransform::SetPivot(Vector2 p) {
    pickUpExternalMove();
    pivot_ = p;
    ApplyLayout();
}

void RectTransform::Set(Vector2 amin, Vector2 amax, Vector2 pv, Vector2 pos, Vector2 sd) {
    anchorMin_ = amin;
    anchorMax_ = amax;
    pivot_ = pv;
    sizeDelta_ = sd;
    anchored_ = pos;
    synced_ = true;
    ApplyLayout();
}

// Turns margins into a position and size delta. With left 10, right 30 and pivot 0.5, x is -10 and
// the width delta -40; in a parent spanning -100 to 100 that gives -90 to 70, which leaves both
// margins.
void RectTransform::Stretch(float left, float bottom, float right, float top) {
    Vector2 pv = pivot_;
    Set({0, 0}, {1, 1}, pv,
        {left * (1 - pv.x) - right * pv.x, bottom * (1 - pv.y) - top * pv.y}, {-(left + right), -(bottom + top)});
}

// Solves sizeWithin for the delta: for a size of 300 in a parent 800 wide with anchors 0.25 and
// 0.75, the delta is 300 - 400 = -100. Axis 0 is the width, any other value the height.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float s) {
    Rect pr = parentRect();
    Vector2 sd = sizeDelta_;
    if (axis == 0) sd.x = s - pr.width * (anchorMax_.x - anchorMin_.x);
    else sd.y = s - pr.height * (anchorMax_.y - anchorMin_.y);
    SetSizeDelta(sd);
}

void RectTransform::GetWorldCorners(Vector2 out[4]) const {
    Rect r = rect();
    Affine2D m = gameObject ? gameObject->transform.WorldMatrix() : Affine2D{};
    // The order goes round the rectangle from the minimum corner, so neighbouring entries share an
    // edge.
    out[0] = m.Apply({r.xMin(), r.yMin()});
    out[1] = m.Apply({r.xMax(), r.yMin()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMin(), r.yMax()});
}

void RectTransform::ApplyLayoutTree(GameObject* root) {
    if (!root) return;
    RectTransform* rt = root->GetComponent<RectTransform>();
    // The root's parent rectangle is the only one found by climbing; those below come from
    // LayoutWithin.
    LayoutWithin(root, rt, rt ? rt->parentRect() : Rect{});
}

// Lays out everything below the parent without moving the parent itself.
void RectTransform::ApplyLayoutChildren(GameObject* parent) {
    if (!parent) return;
    RectTransform* rt = parent->GetComponent<RectTransform>();
    const Rect mine = rt ? rt->rect() : Rect{};
    for (auto& ch : parent->children()) {
        GameObject* c = ch.get();
        LayoutWithin(c, c->GetComponent<RectTransform>(), mine);
    }
}

// Each rectangle of the subtree is worked out once, from its parent's, and
// handed down, instead of every object climbing to the root again for its
// parent's rectangle (laying out only moves objects; it never changes a
// rectangle's size, so the rectangles stay what the climb would find).
void RectTransform::LayoutWithin(GameObject* g, RectTransform* rt, const Rect& outer) {
    // An object without a RectTransform passes on an empty rectangle, the same answer parentRect
    // gives its children.
    Rect mine{};
    if (rt) {
        rt->ApplyLayoutWithin(outer);
        mine = rt->rectWithin(outer);
    }
    for (auto& ch : g->children()) {
        GameObject* c = ch.get();
        LayoutWithin(c, c->GetComponent<RectTransform>(), mine);
    }
}

namespace {
// Tweens hold a handle, so a rectangle destroyed mid-tween is left alone.
Tween anchorTween(RectTransform* rt, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                  float d) {
    return Tweens::ToVector2(rt->gameObject, std::move(get), std::move(set), end, d);
}
}  // namespace

Tween RectTransform::DOAnchorPos(Vector2 end, float duration) {
    Ref<RectTransform> self(this);
    return anchorTween(
        this, [self] { return self ? self->anchoredPosition() : Vector2{}; },
        [self](Vector2 v) {
            if (self) self->SetAnchoredPosition(v);
        },
        end, duration);
}

Tween RectTransform::DOAnchorPosX(float x, float duration) {
    Ref<RectTransform> self(this);
    return Tweens::ToFloat(
        gameObject, [self] { return self ? self->anchoredPosition().x : 0.f; },
        [self](float v) {
            if (self) self->SetAnchoredPositionX(v);
        },
        x, duration);
}

Tween RectTransform::DOAnchorPosY(float y, float duration) {
    Ref<RectTransform> self(this);
    return Tweens::ToFloat(
        gameObject, [self] { return self ? self->anchoredPosition().y : 0.f; },
        [self](float v) {
            if (self) self->SetAnchoredPositionY(v);
        },
        y, duration);
}

Tween RectTransform::DOSizeDelta(Vector2 end, float duration) {
    Ref<RectTransform> self(this);
    return anchorTween(
        this, [self] { return self ? self->sizeDelta() : Vector2{}; },
        [self](Vector2 v) {
            // Each step also repositions the object, since SetSizeDelta applies the layout, but
            // leaves its children alone.
            if (self) self->SetSizeDelta(v);
        },
        end, duration);
}
