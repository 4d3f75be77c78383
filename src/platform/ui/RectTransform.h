#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Tween.h"
#include "platform/render/Rect.h"

// The layout rectangle of an interface object, in canvas units (1280 x 720
// reference pixels for a screen canvas). The rectangle hangs from anchors
// on the parent's rectangle:
//  * anchorMin / anchorMax: fractions of the parent's rectangle; equal
//    anchors pin a point, different ones stretch with the parent;
//  * sizeDelta: the size, added to the distance between the anchors;
//  * pivot: the point of this rectangle (0..1) that sits at the anchored
//    position and that the object turns and scales around;
//  * anchoredPosition: the pivot's offset from the anchor point.
// The object's transform.localPosition is kept in step: writing either the
// anchored position or the local position (or the world position) moves
// the rectangle, and the last write wins.
class RectTransform : public Component {
    BG_COMPONENT(RectTransform)
public:
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    void SetAnchoredPositionX(float x) { SetAnchoredPosition({x, anchoredPosition().y}); }
    void SetAnchoredPositionY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }

    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 s);
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMin(Vector2 a);
    void SetAnchorMax(Vector2 a);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 p);

    // Anchors, pivot, position and size in one go.
    void Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);
    // Fills the parent, inset by the given margins (left, bottom, right, top).
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);

    // The rectangle in this object's local space (origin at the pivot).
    Rect rect() const;
    Vector2 size() const;
    // Sets the size along one axis (0 x, 1 y) whatever the anchors are.
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Corners in world space: bottom-left, bottom-right, top-right, top-left.
    void GetWorldCorners(Vector2 out[4]) const;

    // Tweens of the anchored position (tied to this object).
    Tween DOAnchorPos(Vector2 end, float duration);
    Tween DOAnchorPosX(float x, float duration);
    Tween DOAnchorPosY(float y, float duration);
    Tween DOSizeDelta(Vector2 end, float duration);

    // Puts transform.localPosition where the anchored position says,
    // picking up a local position written since the last time first.
    void ApplyLayout();
    // ApplyLayout on every RectTransform of a subtree, parents first.
    static void ApplyLayoutTree(GameObject* root);
    // The same for the subtrees under `parent`, without `parent` itself.
    static void ApplyLayoutChildren(GameObject* parent);

    // The rectangle of the nearest rect-transformed parent ((0,0,0,0) if none).
    Rect parentRect() const;

    // Moves with every change any rectangle makes to its anchored position
    // or to where it has put its object (so with every setter above).
    static uint64_t Changes() { return changes_; }

private:
    Vector2 anchorReference() const;
    void pickUpExternalMove() const;
    // The same, given the parent's rectangle.
    Vector2 sizeWithin(const Rect& parent) const;
    Rect rectWithin(const Rect& parent) const;
    Vector2 anchorReferenceWithin(const Rect& parent) const;
    void pickUpMove(Vector2 local, const Rect& parent) const;
    void ApplyLayoutWithin(const Rect& parent);
    static void LayoutWithin(GameObject* g, RectTransform* rt, const Rect& outer);

    static inline uint64_t changes_ = 0;
    mutable Vector2 anchored_{0, 0};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    mutable bool synced_ = false;
    mutable Vector2 lastLocal_{0, 0};
};

// The RectTransform of an object, added when it has none.
RectTransform* RectOf(GameObject* obj);
