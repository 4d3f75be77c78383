#pragma once
#include "platform/anim/SkeletonFigure.h"
#include "platform/ui/Graphic.h"

// An animated skeleton inside an interface (the hero figure on the upgrade,
// result and stage screens). Same API as SkeletonAnimation; it draws with
// its canvas, in the interface's order, tinted by the graphic's `color` and
// the canvas groups' alpha. The skeleton's origin sits at the object's
// pivot and one skeleton unit is `skeletonScale` canvas units. It does not
// catch pointers unless raycastTarget is switched on.
class SkeletonGraphic : public SkeletonFigure<Graphic> {
    BG_COMPONENT(SkeletonGraphic)
public:
    SkeletonGraphic() { raycastTarget = false; }

    float skeletonScale = 100.f;

    Affine2D SkeletonToWorld() const override;
    void Draw(const UIDrawContext& ctx) override;
    bool HitTest(Vector2 local) const override;
};
