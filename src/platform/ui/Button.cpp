/*
 * Turns pointer input into clicks and keeps the button's tint and push scale in step with its
 * state. Pointer down and up only count presses and refresh the look; the click goes through
 * Press, which runs the shared hook and then the listeners. LateUpdate refreshes the look again,
 * so changes to public fields or canvas groups show without an explicit call. Enabling and
 * disabling maintain the live list that the hotkey query filters.
 */
#include "platform/ui/Button.h"
#include <algorithm>
#include "platform/core/LiveInstances.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace {
std::function<void(Button&)>& soundHook() {
    static std::function<void(Button&)> h;
    return h;
}
}  // namespace

void Button::SetClickSound(std::function<void(Button&)> hook) { soundHook() = std::move(hook); }

bool Button::IsInteractable() const { return interactable && CanvasGroup::InteractableAt(gameObject); }

bool Button::Press() {
    if (!IsInteractable() || !gameObject->activeInHierarchy()) return false;
    // The hook and the listeners may destroy this button; keep what we need.
    Ref<Button> self(this);
    if (auto& h = soundHook()) h(*this);
    // Still true when the hook destroyed the button, because the click was accepted; the members
    // must not be touched after that.
    if (!self) return true;
    if (IsHeld()) onClick.InvokeRuntimeOnly();
    else onClick.Invoke();
    return true;
}

bool Button::IsHeld() const {
    const GameObject* holder = heldBy.get();
    if (!holder || holder->IsPendingDestroy()) return false;
    // Starts at the parent, so a button is not held by its own object.
    for (const GameObject* g = gameObject->parent(); g; g = g->parent())
        if (g == holder) return true;
    return false;
}

void Button::OnPointerDown(PointerEventData&) {
    ++pressCount_;
    RefreshLook();
}
void Button::OnPointerUp(PointerEventData&) {
    // A release can arrive after OnDisable zeroed the count; the floor stops it from cancelling
    // the next press.
    pressCount_ = std::max(0, pressCount_ - 1);
    RefreshLook();
}
void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Awake() {
    if (!targetGraphic) targetGraphic = gameObject->GetComponent<Graphic>();
}
void Button::OnEnable() {
    LiveInstances<Button>::Add(this);
    RefreshLook();
}
void Button::OnDisable() {
    LiveInstances<Button>::Remove(this);
    // Forgetting the presses before the refresh lets RefreshLook undo a push still in effect.
    pressCount_ = 0;
    hotkeyHeld_ = false;
    RefreshLook();
}
void Button::OnDestroy() { LiveInstances<Button>::Remove(this); }
void Button::LateUpdate() { RefreshLook(); }

void Button::RefreshLook() {
    if (!targetGraphic) targetGraphic = gameObject->GetComponent<Graphic>();
    bool inter = IsInteractable();
    bool down = IsPressed() && inter && isActiveAndEnabled();
    if (Graphic* g = targetGraphic.get()) g->stateTint = !inter ? disabledColor : down ? pressedColor : normalColor;
    // The push shrink is undone only if nobody set the scale meanwhile (a
    // listener that re-parents the button at scale 1 keeps its scale).
    if (down && !scaled_ && pressedScale != 1.f) {
        baseScale_ = gameObject->transform.localScale;
        pushedScale_ = baseScale_ * pressedScale;
        gameObject->transform.localScale = pushedScale_;
        scaled_ = true;
    } else if (!down && scaled_) {
        // From scale 2 with pressedScale 0.5 the push sets 1; release restores 2 only if the scale
        // is still 1.
        if (gameObject->transform.localScale == pushedScale_) gameObject->transform.localScale = baseScale_;
        scaled_ = false;
    }
}

void Button::SetHotkeyHeld(bool held) {
    if (held == hotkeyHeld_) return;
    hotkeyHeld_ = held;
    RefreshLook();
}

std::vector<Button*> Button::ButtonsWithHotkeys() {
    std::vector<Button*> live = LiveInstances<Button>::All();
    std::vector<Button*> out;
    out.reserve(live.size());
    for (Button* b : live)
        if (b->hotkey >= 0) out.push_back(b);
    return out;
}
