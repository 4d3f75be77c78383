#pragma once
#include "platform/physics/Collider2D.h"

// Circle in its object's space; the radius follows the larger scale axis.
class CircleCollider2D : public Collider2D {
    BG_COMPONENT(CircleCollider2D)
public:
    float radius() const { return radius_; }
    // Negative radii are refused with an error; zero leaves no shape.
    void SetRadius(float radius);

protected:
    ColliderShape ShapeIn(const Affine2D& toBody) const override;

private:
    float radius_ = 0.5f;
};
