/*
 * Draws an animated skeleton as part of a canvas and tests points against it, chaining matrices
 * from skeleton units to pixels when drawing and undoing the scale and mirroring when testing.
 */
#include "platform/anim/SkeletonGraphic.h"
#include "platform/render/RenderQueue.h"
#include "platform/ui/Canvas.h"

Affine2D SkeletonGraphic::SkeletonToWorld() const {
    Affine2D scale = Affine2D::TRS({0, 0}, 0, {skeletonScale, skeletonScale}) * FlipMatrix();
    return gameObject ? gameObject->transform.WorldMatrix() * scale : scale;
}

void SkeletonGraphic::Draw(const UIDrawContext& ctx) {
    if (!HasSkeleton()) return;
    Color tint = DrawColor(ctx.alpha);
    if (tint.a <= 0.f) return;
    static const Rect unitQuad{-0.5f, -0.5f, 1.f, 1.f};
    const Affine2D toPixel = ctx.worldToPixel * SkeletonToWorld();
    player_.ForEachAttachment(tint, [&](const Picture& pic, const Affine2D& m, Color c) {
        RenderQueue::DrawPictureNow(pic, toPixel * m, unitQuad, c);
    });
}

bool SkeletonGraphic::HitTest(Vector2 local) const {
    // Local space of the object: undo the skeleton scale and the mirroring.
    Rect b = SkeletonBounds();
    // A zero scale would divide by zero, so it counts as 1. With scale 100 and flipX alone, local
    // (50, 200) is tested as (-0.5, 2).
    float s = skeletonScale != 0 ? skeletonScale : 1.f;
    Vector2 p{local.x / s * (flipX ? -1.f : 1.f), local.y / s * (flipY ? -1.f : 1.f)};
    return b.Contains(p);
}
