#include "platform/anim/SkeletonAnimation.h"

Affine2D SkeletonAnimation::SkeletonToWorld() const {
    return gameObject ? gameObject->transform.WorldMatrix() * FlipMatrix() : FlipMatrix();
}

void SkeletonAnimation::Collect(const DrawContext&) {
    if (!HasSkeleton()) return;
    static const Rect unitQuad{-0.5f, -0.5f, 1.f, 1.f};
    const SortKey key = sortKey();
    const Affine2D toWorld = SkeletonToWorld();
    // One key for every attachment: the queue keeps submission order among
    // equal keys, so slot order is draw order.
    player_.ForEachAttachment(color, [&](const Picture& pic, const Affine2D& m, Color tint) {
        RenderQueue::Submit(pic, toWorld * m, unitQuad, tint, key);
    });
}
