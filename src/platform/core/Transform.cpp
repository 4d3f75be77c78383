/*
 * Works out world position, rotation and scale by recursing through the owner's parents up to the
 * root. Nothing is cached, so a read reflects the current local fields and costs more the deeper
 * the object sits. The setters go the other way and store the local value that gives the requested
 * world value under the parent as it stands now.
 */
#include "platform/core/Transform.h"
#include "platform/core/GameObject.h"

Affine2D Transform::LocalMatrix() const {
    return Affine2D::TRS(localPosition.xy(), localRotationZ, {localScale.x, localScale.y});
}

Affine2D Transform::WorldMatrix() const {
    GameObject* p = owner_->parent();
    return p ? p->transform.WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector3 Transform::position() const {
    GameObject* p = owner_->parent();
    if (!p) return localPosition;
    Vector2 w = p->transform.WorldMatrix().Apply(localPosition.xy());
    return {w.x, w.y, p->transform.position().z + localPosition.z};
}

void Transform::SetPosition(Vector3 world) {
    GameObject* p = owner_->parent();
    if (!p) { localPosition = world; return; }
    // Undoing the parent's matrix covers x and y only. The z value is a plain offset: world z 5
    // under a parent at z 2 stores 3.
    Vector2 l = p->transform.WorldMatrix().Inverse().Apply(world.xy());
    localPosition = {l.x, l.y, world.z - p->transform.position().z};
}

float Transform::rotationZ() const {
    GameObject* p = owner_->parent();
    return p ? p->transform.rotationZ() + localRotationZ : localRotationZ;
}

void Transform::SetRotationZ(float worldDeg) {
    GameObject* p = owner_->parent();
    localRotationZ = p ? worldDeg - p->transform.rotationZ() : worldDeg;
}

Vector2 Transform::lossyScale() const {
    GameObject* p = owner_->parent();
    Vector2 s{localScale.x, localScale.y};
    if (!p) return s;
    Vector2 ps = p->transform.lossyScale();
    return {s.x * ps.x, s.y * ps.y};
}
