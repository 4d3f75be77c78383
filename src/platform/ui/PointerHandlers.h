#pragma once
#include "platform/core/GameObject.h"

class Canvas;
class RectTransform;

// One pointer's state as the interface sees it. Positions are screen
// pixels (origin bottom-left, y up).
struct PointerEventData {
    int pointerId = -1;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    GameObject* hit = nullptr;          // topmost raycast target under the pointer now
    GameObject* pressTarget = nullptr;  // object that took the press
    bool dragging = false;
    bool eligibleForClick = true;

    // The pointer's position in the local space of an interface object.
    static Vector2 ScreenToLocal(const GameObject* obj, Vector2 screen);
    // A point in an object's local space on the screen.
    static Vector2 LocalToScreen(const GameObject* obj, Vector2 local);
};

// Interfaces a component implements to take pointer events. Events go to
// the nearest object, from the one hit upwards, that has a handler.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& e) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& e) = 0;
};
// A press released over the same control (and not turned into a drag).
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& e) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& e) {}
    virtual void OnDrag(PointerEventData& e) = 0;
    virtual void OnEndDrag(PointerEventData& e) {}
    // false: dragging starts at the press (a joystick), not after the
    // pointer moved a few pixels (a scroll view).
    virtual bool UseDragThreshold() const { return true; }
};
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(float notches, PointerEventData& e) = 0;
};
