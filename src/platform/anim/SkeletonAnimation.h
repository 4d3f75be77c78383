#pragma once
#include "platform/anim/SkeletonFigure.h"
#include "platform/render/WorldRenderer.h"

// An animated skeleton in the world: the body of a hero, an enemy, a unit,
// an effect. It loads skeleton data by path (an alias such as
// "SkeletonHero/Hero0_2_Wing1" picks the file and the skins), plays
// animations on tracks, and draws its attachments in slot order with the
// object's transform, mirrored by flipX / flipY, tinted by `color`, sorted
// by its sorting layer and order.
//
// SkeletonAnimation::Install(engine) adds the per-frame animation pass
// (see SkeletonFigureBase); figures do not move without it.
class SkeletonAnimation : public SkeletonFigure<WorldRenderer> {
    BG_COMPONENT(SkeletonAnimation)
public:
    Color color = Color::white();  // multiplies every slot's colour (the red hit flash)

    Affine2D SkeletonToWorld() const override;
    void Collect(const DrawContext& ctx) override;
};
