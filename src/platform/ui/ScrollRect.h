#pragma once
#include "platform/core/GameObject.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/UIEvent.h"

class RectTransform;

// A scroll view: the content rectangle slides inside the viewport when
// dragged (or with the mouse wheel) and keeps gliding after a flick. The
// content is kept within the viewport's edges. Positions are normalised:
// 0 shows the content's left (bottom) end, 1 its right (top) end.
class ScrollRect : public Component, public IDragHandler, public IScrollHandler {
    BG_COMPONENT(ScrollRect)
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // default: this object's rectangle
    bool horizontal = true;
    bool vertical = false;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 40.f;   // canvas units per wheel notch
    Vector2 velocity{0, 0};
    UIEventT<Vector2> onValueChanged;

    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float v);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float v);
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return dragging_; }

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(float notches, PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    RectTransform* view() const;
    // Content and view bounds along an axis, in the content's parent space.
    bool bounds(int axis, float& cMin, float& cMax, float& vMin, float& vMax) const;
    float normalized(int axis) const;
    void setNormalized(int axis, float v);
    Vector2 clampOffset(Vector2 anchored) const;
    Vector2 parentLocal(Vector2 screen) const;

    bool dragging_ = false;
    Vector2 startContent_;
    Vector2 startPointer_;
    Vector2 prevContent_;
};
