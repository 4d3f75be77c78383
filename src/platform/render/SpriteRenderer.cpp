/*
 * Submits a valid, not fully transparent sprite to the render queue as a pivot-centred local
 * rectangle and a world matrix.
 */
#include "platform/render/SpriteRenderer.h"

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite.valid()) return {};
    Vector2 s = size;
    // One non-positive side discards both: (2, 0) gives the native size.
    if (s.x <= 0 || s.y <= 0) s = sprite.nativeSize() / sprite.pixelsPerUnit();
    Vector2 p = sprite.pivot();
    return {-p.x * s.x, -p.y * s.y, s.x, s.y};
}

void SpriteRenderer::Collect(const DrawContext&) {
    if (!sprite.valid() || color.a <= 0.f) return;
    Affine2D m = gameObject->transform.WorldMatrix();
    // Flips locally first, so the picture mirrors about its pivot.
    if (flipX || flipY) m = m * Affine2D{flipX ? -1.f : 1.f, 0, 0, flipY ? -1.f : 1.f, 0, 0};
    RenderQueue::Submit(sprite, m, LocalBounds(), color, sortKey());
}
