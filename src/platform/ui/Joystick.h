#pragma once
#include "platform/core/GameObject.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UIEvent.h"

class RectTransform;

// The on-screen movement stick: a round background (this object's
// rectangle, which needs a raycast target such as its image) and a handle
// that follows the finger within the background's radius.
//
// While held, onMove fires every frame with Direction(); when let go,
// onRelease fires once. The stick is held by a finger or the mouse, by an
// injected direction (automation), or, when useKeyboard is on and nothing
// else holds it, by the MoveLeft / MoveRight bindings (keys, pad).
class Joystick : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
    BG_COMPONENT(Joystick)
public:
    Ref<RectTransform> handle;
    float handleRange = 1.f;  // how far the handle travels, in background radii
    float deadZone = 0.1f;    // directions shorter than this read as zero
    bool useKeyboard = true;
    UIEventT<Vector2> onMove;
    UIEvent onRelease;

    // -1..1 on each axis, at most 1 long.
    Vector2 Direction() const { return direction_; }
    float Horizontal() const { return direction_.x; }
    float Vertical() const { return direction_.y; }
    bool IsHeld() const { return held_; }

    // The most recently enabled joystick that is shown.
    static Joystick* Active();
    // Holds the active joystick at a direction until InjectRelease.
    static bool Inject(Vector2 direction);
    static bool InjectRelease();
    void SetInjected(Vector2 direction);
    void ClearInjected();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    bool UseDragThreshold() const override { return false; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    Vector2 fromScreen(Vector2 screen) const;
    void placeHandle();

    int pointerId_ = -99999;
    bool pointerHeld_ = false;
    Vector2 pointerDir_{0, 0};
    bool injected_ = false;
    Vector2 injectedDir_{0, 0};
    bool held_ = false;
    Vector2 direction_{0, 0};
};
