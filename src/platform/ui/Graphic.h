#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Tween.h"
#include "platform/render/Rect.h"

struct UIDrawContext;
class RectTransform;

// Something an interface tree draws in its rectangle (an image, a label).
// With raycastTarget it also catches pointers over its rectangle.
class Graphic : public Component {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    // Multiplied over color by the control that owns this graphic (a
    // button's pressed and disabled looks); not part of the authored colour.
    Color stateTint = Color::white();

    RectTransform* rectTransform() const;
    void Awake() override;
    // The colour drawn: color x stateTint, opacity x the groups' alpha.
    Color DrawColor(float groupAlpha) const;

    virtual void Draw(const UIDrawContext& ctx) = 0;
    // True when a point in this object's local space counts as a hit.
    virtual bool HitTest(Vector2 local) const;

    Tween DOColor(Color end, float duration);
    Tween DOFade(float alpha, float duration);
};
