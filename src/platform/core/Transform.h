#pragma once
#include "platform/core/Math.h"

class GameObject;

// Position, z rotation (degrees) and scale of a scene object relative to its
// parent. World values are derived from the parent chain on demand.
class Transform {
public:
    explicit Transform(GameObject* owner) : owner_(owner) {}

    Vector3 localPosition{0, 0, 0};
    float localRotationZ = 0;  // degrees, counter-clockwise
    Vector3 localScale{1, 1, 1};

    GameObject* gameObject() const { return owner_; }

    Affine2D LocalMatrix() const;
    Affine2D WorldMatrix() const;

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotationZ() const;
    void SetRotationZ(float worldDeg);
    Vector2 lossyScale() const;

    Vector2 TransformPoint(Vector2 local) const { return WorldMatrix().Apply(local); }
    Vector2 InverseTransformPoint(Vector2 world) const { return WorldMatrix().Inverse().Apply(world); }

private:
    GameObject* owner_;
};
