/*
 * Slides a content rectangle inside a view rectangle by rewriting the content's anchored position.
 * Drag, wheel and glide each propose a position and pass it through clampOffset; the normalised
 * setters work it out from the same bounds without that clamp. A drag also builds up the velocity,
 * which LateUpdate spends once the drag has ended. onValueChanged goes out after the position is
 * written, so listeners read the new one.
 */
#include "platform/ui/ScrollRect.h"
#include <algorithm>
#include <cmath>
#include "platform/core/Time.h"
#include "platform/ui/RectTransform.h"

RectTransform* ScrollRect::view() const {
    if (RectTransform* v = viewport.get()) return v;
    return RectOf(gameObject);
}

Vector2 ScrollRect::parentLocal(Vector2 screen) const {
    RectTransform* c = content.get();
    GameObject* p = c ? c->gameObject->parent() : nullptr;
    return p ? PointerEventData::ScreenToLocal(p, screen) : Vector2{};
}

bool ScrollRect::bounds(int axis, float& cMin, float& cMax, float& vMin, float& vMax) const {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v || !c->gameObject->parent()) return false;
    GameObject* parent = c->gameObject->parent();
    // Anchored positions are offsets in the parent's space, so both rectangles are measured there;
    // differences between edges can then be added to the anchored position directly.
    Affine2D toParent = parent->transform.WorldMatrix().Inverse();
    Vector2 cc[4], vc[4];
    c->GetWorldCorners(cc);
    v->GetWorldCorners(vc);
    auto span = [&](Vector2* pts, float& lo, float& hi) {
        lo = 1e30f;
        hi = -1e30f;
        for (int i = 0; i < 4; ++i) {
            Vector2 p = toParent.Apply(pts[i]);
            float q = axis == 0 ? p.x : p.y;
            lo = std::min(lo, q);
            hi = std::max(hi, q);
        }
    };
    span(cc, cMin, cMax);
    span(vc, vMin, vMax);
    return true;
}

float ScrollRect::normalized(int axis) const {
    float cMin, cMax, vMin, vMax;
    if (!bounds(axis, cMin, cMax, vMin, vMax)) return 0;
    float range = (cMax - cMin) - (vMax - vMin);
    // Content that fits has no range to divide by, so the answer is just one end or the other.
    if (range <= 0.0001f) return vMin > cMin ? 1.f : 0.f;
    // Content from -100 to 500 in a view from 0 to 400 has a range of 200, which gives 100 / 200 =
    // 0.5.
    return (vMin - cMin) / range;
}

void ScrollRect::setNormalized(int axis, float n) {
    float cMin, cMax, vMin, vMax;
    RectTransform* c = content.get();
    if (!c || !bounds(axis, cMin, cMax, vMin, vMax)) return;
    float range = (cMax - cMin) - (vMax - vMin);
    // The inverse of normalized: with a range of 200, n = 0.5 puts the content's start 100 before
    // the view's. Content smaller than the view lands on the view's start for every n.
    float wantMin = vMin - std::max(0.f, range) * n;
    Vector2 a = c->anchoredPosition();
    if (axis == 0) a.x += wantMin - cMin;
    else a.y += wantMin - cMin;
    c->SetAnchoredPosition(a);
    onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

float ScrollRect::horizontalNormalizedPosition() const { return normalized(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float v) { setNormalized(0, Mathf::Clamp01(v)); }
float ScrollRect::verticalNormalizedPosition() const { return normalized(1); }
void ScrollRect::SetVerticalNormalizedPosition(float v) { setNormalized(1, Mathf::Clamp01(v)); }

// The anchored position moved so the content does not leave the view.
Vector2 ScrollRect::clampOffset(Vector2 anchored) const {
    RectTransform* c = content.get();
    if (!c) return anchored;
    Vector2 before = c->anchoredPosition();
    Vector2 out = anchored;
    for (int axis = 0; axis < 2; ++axis) {
        float cMin, cMax, vMin, vMax;
        if (!bounds(axis, cMin, cMax, vMin, vMax)) continue;
        // bounds measures the content where it is now, so its edges are first moved to where the
        // proposed position would put them.
        float shift = (axis == 0 ? anchored.x - before.x : anchored.y - before.y);
        cMin += shift;
        cMax += shift;
        float fix = 0;
        // With a view from 0 to 400 and content 600 long, a proposed start of 30 is moved back by
        // 30, and one of -250 (end at 350) forward by 50.
        if (cMax - cMin <= vMax - vMin) fix = vMin - cMin;  // smaller than the view: stick to the start
        else if (cMin > vMin) fix = vMin - cMin;
        else if (cMax < vMax) fix = vMax - cMax;
        if (axis == 0) out.x += fix;
        else out.y += fix;
    }
    return out;
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c) return;
    dragging_ = true;
    velocity = {0, 0};
    startContent_ = prevContent_ = c->anchoredPosition();
    startPointer_ = parentLocal(e.position);
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* c = content.get();
    if (!c || !dragging_) return;
    // Measured from the start of the drag, not step by step, so a pointer that overshot an edge
    // must come back the same distance before the content follows.
    Vector2 d = parentLocal(e.position) - startPointer_;
    Vector2 p = startContent_;
    if (horizontal) p.x += d.x;
    if (vertical) p.y += d.y;
    p = clampOffset(p);
    Vector2 now = c->anchoredPosition();
    if (!(p == now)) {
        c->SetAnchoredPosition(p);
        onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
    }
    float dt = Time::unscaledDeltaTime > 0 ? Time::unscaledDeltaTime : 1.f / 60.f;
    Vector2 v = (p - prevContent_) / dt;
    // A steady 600 units per second from rest reads as 300, 450, then 525. Pushing against an edge
    // leaves p unchanged, so the velocity dies away.
    velocity = velocity * 0.5f + v * 0.5f;  // smoothed, as single frames jitter
    prevContent_ = p;
}

void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(float notches, PointerEventData&) {
    RectTransform* c = content.get();
    if (!c) return;
    Vector2 p = c->anchoredPosition();
    // When both directions are on, the wheel moves the content vertically only.
    if (horizontal && !vertical) p.x += notches * scrollSensitivity;
    else if (vertical) p.y -= notches * scrollSensitivity;
    velocity = {0, 0};
    c->SetAnchoredPosition(clampOffset(p));
    onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c || dragging_) {
        if (c) prevContent_ = c->anchoredPosition();
        return;
    }
    float dt = Time::unscaledDeltaTime;
    if (!inertia || dt <= 0 || (std::fabs(velocity.x) < 1 && std::fabs(velocity.y) < 1)) {
        velocity = {0, 0};
        return;
    }
    Vector2 p = c->anchoredPosition();
    Vector2 want = p + Vector2{horizontal ? velocity.x * dt : 0, vertical ? velocity.y * dt : 0};
    Vector2 got = clampOffset(want);
    // A clamped axis has met an edge and stops; the other one glides on.
    if (got.x != want.x) velocity.x = 0;
    if (got.y != want.y) velocity.y = 0;
    // The power makes the slowing independent of the frame rate: at 0.135, two half-second steps
    // keep about 0.367 each, together 0.135.
    velocity = velocity * std::pow(decelerationRate, dt);
    if (!(got == p)) {
        c->SetAnchoredPosition(got);
        onValueChanged.Invoke({horizontalNormalizedPosition(), verticalNormalizedPosition()});
    }
}

void ScrollRect::OnDisable() {
    // Were this left set, LateUpdate would go on treating the content as held after the object is
    // enabled again.
    dragging_ = false;
    velocity = {0, 0};
}
