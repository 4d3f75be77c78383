/*
 * Keeps enabled cameras in a shared registry and converts between world units and display pixels.
 * OnEnable adds a camera, OnDisable and OnDestroy both take it out, and the static lookups walk
 * that registry. The conversions share one matrix built from position, orthographicSize and
 * display size: input uses it without shake, drawing adds shakeOffset and a vertical flip.
 */
#include "platform/camera/Camera.h"
#include <algorithm>
#include "platform/core/LiveInstances.h"
#include "platform/render/Display.h"

void Camera::OnEnable() {
    LiveInstances<Camera>::Add(this);
}
void Camera::OnDisable() { LiveInstances<Camera>::Remove(this); }
void Camera::OnDestroy() { LiveInstances<Camera>::Remove(this); }

std::vector<Camera*> Camera::AllCameras() {
    std::vector<Camera*> out;
    for (Camera* c : LiveInstances<Camera>::All())
        if (c->isActiveAndEnabled()) out.push_back(c);
    // Stable, so cameras of equal depth keep their registry order from frame to frame.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : LiveInstances<Camera>::All()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->gameObject->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    // An untagged enabled camera wins here, so the searches below run only when the registry holds
    // no active camera.
    if (first) return first;
    // A camera made in the same scene build may not be enabled yet when the
    // first components wake and ask for it.
    for (Camera* c : FindObjectsOfType<Camera>())
        if (c->enabled() && !c->IsPendingDestroy() && c->gameObject->tag == "MainCamera") return c;
    return FindObjectOfType<Camera>();
}

float Camera::aspect() const {
    return static_cast<float>(Display::Width()) / static_cast<float>(std::max(1, Display::Height()));
}

float Camera::PixelsPerUnit() const {
    // The floor keeps the division finite for a zero or negative size. Size 5 on a 1080-pixel-high
    // display gives 1080 / 10 = 108 pixels per unit.
    float size = std::max(0.0001f, orthographicSize);
    return static_cast<float>(Display::Height()) / (2.f * size);
}

Vector2 Camera::ViewCenter() const { return transform().position().xy() + shakeOffset; }

Rect Camera::ViewRect() const {
    Vector2 c = ViewCenter();
    float hw = HalfWidth(), hh = orthographicSize;
    return {c.x - hw, c.y - hh, 2 * hw, 2 * hh};
}

Affine2D Camera::WorldToScreenMatrix(bool withShake) const {
    float ppu = PixelsPerUnit();
    Vector2 c = transform().position().xy();
    if (withShake) c += shakeOffset;
    float W = static_cast<float>(Display::Width()), H = static_cast<float>(Display::Height());
    // screen = (world - centre) * ppu + half display
    return {ppu, 0, 0, ppu, W * 0.5f - c.x * ppu, H * 0.5f - c.y * ppu};
}

Affine2D Camera::WorldToPixelMatrix() const {
    float H = static_cast<float>(Display::Height());
    // Maps y to H - y after the y-up matrix, so the bottom edge, 0, becomes H.
    Affine2D flip{1, 0, 0, -1, 0, H};
    return flip * WorldToScreenMatrix(true);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 w = WorldToScreenMatrix().Inverse().Apply({screen.x, screen.y});
    // Mirrors WorldToScreenPoint: a camera at z -10 and a screen z of 10 give world z 0.
    return {w.x, w.y, transform().position().z + screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 s = WorldToScreenMatrix().Apply({world.x, world.y});
    return {s.x, s.y, world.z - transform().position().z};
}
