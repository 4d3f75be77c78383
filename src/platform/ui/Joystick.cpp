/*
 * Turns a finger, an injected direction or the movement bindings into one stick direction. Pointer
 * and injection calls only store their state; Update picks the source, moves the handle and fires
 * the events. A release therefore reaches listeners at the next Update, or at once when the stick
 * is disabled.
 */
#include "platform/ui/Joystick.h"
#include <algorithm>
#include "platform/core/LiveInstances.h"
#include "platform/input/InputBindings.h"
#include "platform/ui/RectTransform.h"

namespace {
Vector2 clampLength(Vector2 v, float max) {
    float l = v.Length();
    return l > max && l > 0 ? v * (max / l) : v;
}
}  // namespace

Joystick* Joystick::Active() {
    auto v = LiveInstances<Joystick>::All();
    // Walks backwards because enabling adds to the list, so the latest shown stick is found first.
    for (auto it = v.rbegin(); it != v.rend(); ++it)
        if ((*it)->isActiveAndEnabled()) return *it;
    return nullptr;
}

bool Joystick::Inject(Vector2 d) {
    Joystick* j = Active();
    if (!j) return false;
    j->SetInjected(d);
    return true;
}

bool Joystick::InjectRelease() {
    Joystick* j = Active();
    if (!j) return false;
    j->ClearInjected();
    return true;
}

void Joystick::SetInjected(Vector2 d) {
    injected_ = true;
    injectedDir_ = clampLength(d, 1.f);
}
void Joystick::ClearInjected() { injected_ = false; }

Vector2 Joystick::fromScreen(Vector2 screen) const {
    RectTransform* rt = RectOf(gameObject);
    Rect r = rt->rect();
    Vector2 local = PointerEventData::ScreenToLocal(gameObject, screen);
    // The floor of 1 avoids dividing by zero for an empty rectangle. On a 200x200 stick the radius
    // is 100: a finger 50 right of centre gives (0.5, 0), one 5 right gives 0.05, under the
    // default dead zone, so zero.
    float radius = std::max(1.f, std::min(r.width, r.height) * 0.5f);
    Vector2 d = (local - r.center()) / radius;
    d = clampLength(d, 1.f);
    return d.Length() < deadZone ? Vector2{0, 0} : d;
}

void Joystick::OnPointerDown(PointerEventData& e) {
    if (pointerHeld_) return;  // one finger steers at a time
    pointerHeld_ = true;
    pointerId_ = e.pointerId;
    pointerDir_ = fromScreen(e.position);
}

void Joystick::OnDrag(PointerEventData& e) {
    if (pointerHeld_ && e.pointerId == pointerId_) pointerDir_ = fromScreen(e.position);
}

void Joystick::OnPointerUp(PointerEventData& e) {
    if (!pointerHeld_ || e.pointerId != pointerId_) return;
    pointerHeld_ = false;
    pointerDir_ = {0, 0};
}

void Joystick::placeHandle() {
    RectTransform* h = handle.get();
    if (!h) return;
    Rect r = RectOf(gameObject)->rect();
    float radius = std::min(r.width, r.height) * 0.5f;
    h->SetAnchoredPosition(direction_ * (radius * handleRange));
}

void Joystick::Update() {
    bool wasHeld = held_;
    Vector2 d{0, 0};
    bool on = false;
    // A finger wins over injection, and injection over the bindings. A finger resting in the dead
    // zone still counts as holding, so onMove fires with a zero direction.
    if (pointerHeld_) {
        on = true;
        d = pointerDir_;
    } else if (injected_) {
        on = true;
        d = injectedDir_;
    } else if (useKeyboard) {
        float x = InputBindings::MoveAxis();
        if (x != 0) {
            on = true;
            d = {x, 0};
        }
    }
    held_ = on;
    direction_ = on ? d : Vector2{0, 0};
    placeHandle();
    if (held_) onMove.Invoke(direction_);
    else if (wasHeld) onRelease.Invoke();
}

void Joystick::OnEnable() {
    LiveInstances<Joystick>::Add(this);
}

// A stick hidden while held (the battle ending) lets go, so whatever it
// steers stops instead of running on.
void Joystick::OnDisable() {
    LiveInstances<Joystick>::Remove(this);
    bool wasHeld = held_;
    // State is cleared before onRelease fires, so a listener that asks the stick already sees it
    // let go and centred.
    pointerHeld_ = injected_ = held_ = false;
    direction_ = pointerDir_ = {0, 0};
    placeHandle();
    if (wasHeld) onRelease.Invoke();
}

void Joystick::OnDestroy() { LiveInstances<Joystick>::Remove(this); }
