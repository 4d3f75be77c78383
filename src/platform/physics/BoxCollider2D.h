#pragma once
#include "platform/physics/Collider2D.h"

// Axis-aligned box in its object's space: size and centre offset, scaled and
// turned with the object.
class BoxCollider2D : public Collider2D {
    BG_COMPONENT(BoxCollider2D)
public:
    Vector2 size() const { return size_; }
    // Negative sizes are refused with an error; zero leaves no shape.
    void SetSize(Vector2 size);

protected:
    ColliderShape ShapeIn(const Affine2D& toBody) const override;

private:
    Vector2 size_{1, 1};
};
