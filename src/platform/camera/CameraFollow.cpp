/*
 * Moves its object toward a target in LateUpdate. DesiredPosition works out the wanted centre and
 * holds it in the room; LateUpdate eases toward that and clamps the result again, except while a
 * room change is gliding. SetRoom starts the glide and SnapToTarget skips it. The object's z is
 * kept throughout.
 */
#include "platform/camera/CameraFollow.h"
#include <algorithm>
#include <cmath>
#include "platform/camera/Camera.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

CameraFollow* CameraFollow::Instance() {
    Camera* cam = Camera::main();
    return cam ? cam->gameObject->GetComponent<CameraFollow>() : nullptr;
}

Camera* CameraFollow::camera() const {
    if (auto* c = gameObject->GetComponent<Camera>()) return c;
    return Camera::main();
}

CameraRoom* CameraFollow::Room(int index) {
    if (index < 0 || index >= static_cast<int>(rooms.size())) return nullptr;
    // Points into the rooms vector, so adding or removing rooms can invalidate it.
    return &rooms[static_cast<size_t>(index)];
}

void CameraFollow::SetRoom(int index) {
    if (index < 0 || index >= static_cast<int>(rooms.size())) {
        Log::Error("camera follow: no room " + std::to_string(index));
        return;
    }
    // Gliding suspends the clamp in LateUpdate, which would otherwise jump the view straight into
    // the new room.
    if (index != currentRoom) gliding_ = true;
    currentRoom = index;
}

Vector2 CameraFollow::ClampToRoom(Vector2 c) const {
    if (!useRooms || currentRoom < 0 || currentRoom >= static_cast<int>(rooms.size())) return c;
    const CameraRoom& r = rooms[static_cast<size_t>(currentRoom)];
    Camera* cam = camera();
    float hw = cam ? cam->HalfWidth() : 0.f, hh = cam ? cam->orthographicSize : 0.f;
    if (r.width > 0) {
        const float left = r.x - r.width / 2 - marginLeft, right = r.x + r.width / 2 + marginRight;
        // std::clamp needs its low bound no higher than its high one, so a room narrower than the
        // view is centred instead. With no margins, a width of 10 at x 0 and a half view of 3 hold
        // x within -2 and 2.
        if (right - left <= 2 * hw) c.x = (left + right) / 2;
        else c.x = std::clamp(c.x, left + hw, right - hw);
    }
    if (r.height > 0) {
        if (r.height <= 2 * hh) c.y = r.y;
        else c.y = std::clamp(c.y, r.y - r.height / 2 + hh, r.y + r.height / 2 - hh);
    }
    return c;
}

Vector2 CameraFollow::DesiredPosition() const {
    Vector2 cur = gameObject->transform.position().xy();
    // An axis that is not followed keeps the camera's present coordinate, though the room clamp
    // can still move it.
    Vector2 want = cur;
    if (GameObject* t = target.get()) {
        Vector2 tp = t->transform.position().xy() + offset;
        if (followX) want.x = tp.x;
        if (followY) want.y = tp.y;
    }
    return ClampToRoom(want);
}

void CameraFollow::SnapToTarget() {
    Vector2 d = DesiredPosition();
    Vector3 p = gameObject->transform.position();
    gameObject->transform.SetPosition({d.x, d.y, p.z});
    gliding_ = false;
}

void CameraFollow::LateUpdate() {
    Vector2 want = DesiredPosition();
    Vector3 p = gameObject->transform.position();
    Vector2 cur = p.xy();
    // Real time, so slow motion at the end of a battle does not drag the view.
    float dt = Time::unscaledDeltaTime;
    Vector2 next = want;
    if (smoothTime > 0 && dt >= 0) {
        // Exponential easing, independent of frame rate: over smoothTime seconds the gap shrinks
        // by 1 - e^-3, about 95%.
        float k = 1.f - std::exp(-3.f * dt / smoothTime);
        next = cur + (want - cur) * k;
    }
    if (!gliding_) next = ClampToRoom(next);
    else if (ClampToRoom(next) == next) gliding_ = false;  // inside the new room now
    gameObject->transform.SetPosition({next.x, next.y, p.z});
}
