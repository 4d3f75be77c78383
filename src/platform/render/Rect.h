/*
 * A small value type for rectangle arithmetic, storing a corner and a size and deriving the far
 * edges on demand.
 */
#pragma once
#include <algorithm>
#include "platform/core/Math.h"

// Axis-aligned rectangle: x, y is the minimum corner (left and, in y-up
// spaces, bottom), width and height extend from it.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w_, float h_) : x(x_), y(y_), width(w_), height(h_) {}
    // The corners are not sorted: swapped ones give a negative size, which Empty reports as empty.
    static Rect MinMax(Vector2 lo, Vector2 hi) { return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y}; }

    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    // Edges count as inside on all four sides, so a point on a border shared by two rectangles is
    // in both.
    bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    bool Empty() const { return width <= 0 || height <= 0; }
    Rect Intersect(const Rect& o) const {
        float lx = std::max(x, o.x), ly = std::max(y, o.y);
        float hx = std::min(xMax(), o.xMax()), hy = std::min(yMax(), o.yMax());
        // Clamped so rectangles apart give zero, not negative, size: x spans 0..10 and 20..30 give
        // x 20, width 0.
        return {lx, ly, std::max(0.f, hx - lx), std::max(0.f, hy - ly)};
    }
    bool operator==(const Rect&) const = default;
};
