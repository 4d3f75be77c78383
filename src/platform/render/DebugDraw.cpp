/*
 * Turns world-unit shapes into pixel-space Renderer2D calls; boxes become polygons and polygons
 * become lines, while stroke widths and point size stay in pixels.
 */
#include "platform/render/DebugDraw.h"
#include <algorithm>
#include <cmath>
#include "platform/render/Renderer2D.h"

void DebugDraw::Line(Vector2 a, Vector2 b, Color c) { Renderer2D::DrawLine(m_.Apply(a), m_.Apply(b), c, 1.5f); }

void DebugDraw::Box(Vector2 center, Vector2 size, float angleDeg, Color c) {
    Affine2D t = Affine2D::TRS(center, angleDeg, {1, 1});
    float hx = size.x / 2, hy = size.y / 2;
    Polygon({t.Apply({-hx, -hy}), t.Apply({hx, -hy}), t.Apply({hx, hy}), t.Apply({-hx, hy})}, c);
}

void DebugDraw::Box(const Rect& r, Color c) { Box(r.center(), r.size(), 0, c); }

void DebugDraw::Circle(Vector2 center, float radius, Color c) {
    float px = radius * ppu_;
    // One segment per 3 pixels of radius: 90 gives 30, 20 is raised to 12, 300 is cut to 64.
    int segments = std::clamp(static_cast<int>(px / 3), 12, 64);
    Renderer2D::DrawCircle(m_.Apply(center), px, c, 1.5f, segments);
}

void DebugDraw::Polygon(const std::vector<Vector2>& pts, Color c) {
    // The modulo joins the last point to the first; a single point draws nothing.
    for (size_t i = 0; i < pts.size() && pts.size() > 1; ++i) Line(pts[i], pts[(i + 1) % pts.size()], c);
}

void DebugDraw::Point(Vector2 p, Color c) {
    Vector2 q = m_.Apply(p);
    Renderer2D::FillRect({q.x - 2, q.y - 2, 4, 4}, c);
}
