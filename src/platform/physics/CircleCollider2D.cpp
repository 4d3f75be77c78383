/*
 * Keeps a circle's radius and gives the base class its outline in body space whenever the fixture
 * is made or checked.
 */
#include "platform/physics/CircleCollider2D.h"
#include <algorithm>
#include <cmath>
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace {
constexpr float kMinRadius = 0.005f;
}

void CircleCollider2D::SetRadius(float radius) {
    if (!(radius >= 0) || !std::isfinite(radius)) {
        Log::Error("CircleCollider2D on \"" + (gameObject ? gameObject->name : std::string("?")) +
                   "\": radius must be finite and not negative");
        return;
    }
    radius_ = radius;
    ShapeChanged();
}

ColliderShape CircleCollider2D::ShapeIn(const Affine2D& m) const {
    ColliderShape s;
    // The column lengths are the two axis scales, mirrored or not: radius 0.5 under scale (2, -3)
    // gives 0.5 * 3 = 1.5.
    float scale = std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
    float r = radius_ * scale;
    if (!(r >= kMinRadius)) return s;
    s.kind = ColliderShape::Kind::Circle;
    s.center = m.Apply(offset());
    s.radius = r;
    return s;
}
