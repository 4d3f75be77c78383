/*
 * Checks a box's size and turns it into the corners of a polygon in body space. SetSize stores the
 * value and has the base class bring the fixture up to date; the base calls ShapeIn back with the
 * current map.
 */
#include "platform/physics/BoxCollider2D.h"
#include <cmath>
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {
// Box2D merges polygon points closer than a few thousandths; anything
// thinner than this has no area it could collide with.
constexpr float kMinExtent = 0.01f;
}

void BoxCollider2D::SetSize(Vector2 size) {
    // Written as !(x >= 0) so that NaN, which fails the comparison, is refused too; the old size
    // stays.
    if (!(size.x >= 0) || !(size.y >= 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        Log::Error("BoxCollider2D on \"" + (gameObject ? gameObject->name : std::string("?")) +
                   "\": size must be finite and not negative");
        return;
    }
    size_ = size;
    ShapeChanged();
}

ColliderShape BoxCollider2D::ShapeIn(const Affine2D& m) const {
    ColliderShape s;
    Vector2 ex{m.a * size_.x, m.b * size_.x};
    Vector2 ey{m.c * size_.y, m.d * size_.y};
    if (ex.Length() < kMinExtent || ey.Length() < kMinExtent) return s;
    // The cross product is the box's area, so a skew that lays two long edges along one line also
    // leaves no shape.
    if (std::fabs(ex.x * ey.y - ex.y * ey.x) < kMinExtent * kMinExtent) return s;
    float hx = size_.x / 2, hy = size_.y / 2;
    Vector2 o = offset();
    s.kind = ColliderShape::Kind::Polygon;
    s.count = 4;
    s.points[0] = m.Apply({o.x - hx, o.y - hy});
    s.points[1] = m.Apply({o.x + hx, o.y - hy});
    s.points[2] = m.Apply({o.x + hx, o.y + hy});
    s.points[3] = m.Apply({o.x - hx, o.y + hy});
    return s;
}
