#pragma once
#include <vector>
#include "platform/core/Math.h"
#include "platform/render/Rect.h"

// Outlines in world units drawn over the world through the main camera
// (physics shapes, trigger areas, reach boxes). Handed to the debug overlay
// callback; see RenderModule::SetDebugOverlay.
class DebugDraw {
public:
    DebugDraw(const Affine2D& worldToPixel, float pixelsPerUnit) : m_(worldToPixel), ppu_(pixelsPerUnit) {}

    void Line(Vector2 a, Vector2 b, Color color = {0.2f, 1.f, 0.3f, 1.f});
    // A box by centre and size, turned by angleDeg around its centre.
    void Box(Vector2 center, Vector2 size, float angleDeg = 0, Color color = {0.2f, 1.f, 0.3f, 1.f});
    void Box(const Rect& r, Color color = {0.2f, 1.f, 0.3f, 1.f});
    void Circle(Vector2 center, float radius, Color color = {0.2f, 1.f, 0.3f, 1.f});
    void Polygon(const std::vector<Vector2>& points, Color color = {0.2f, 1.f, 0.3f, 1.f});
    void Point(Vector2 p, Color color = {1.f, 0.9f, 0.2f, 1.f});

    float pixelsPerUnit() const { return ppu_; }

private:
    Affine2D m_;
    float ppu_;
};
