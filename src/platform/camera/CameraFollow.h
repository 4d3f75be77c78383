#pragma once
#include <vector>
#include "platform/core/GameObject.h"

class Camera;

// A room bounds the camera's view: x, y is its centre and width, height its
// size in world units (height 0: no vertical bound). A room narrower than
// the view keeps the camera on the room's centre.
struct CameraRoom {
    float x = 0, y = 0;
    float width = 0, height = 0;
};

// Keeps the camera on a target inside the current room. Put it on the
// camera's object. Each frame (late) the wanted centre is the target's
// position plus the offset, held inside the room, and the camera moves
// toward it with the smoothing time (0 snaps). Changing room glides into
// the new room instead of jumping.
class CameraFollow : public Component {
    BG_COMPONENT(CameraFollow)
public:
    Ref<GameObject> target;
    Vector2 offset{0, 0};
    bool followX = true;
    bool followY = false;
    float smoothTime = 0.2f;  // seconds to close most of the distance
    bool useRooms = true;
    std::vector<CameraRoom> rooms;
    int currentRoom = 0;
    // How far the view may reach past the left and right edges of every
    // room, in world units: room for on-screen controls in the lower
    // corners, so a target standing at a room's edge is not under them.
    float marginLeft = 0, marginRight = 0;

    // The follower of the main camera (nullptr when it has none).
    static CameraFollow* Instance();

    void SetRoom(int index);
    CameraRoom* Room(int index);
    // Jumps to the wanted position now (after a scene starts).
    void SnapToTarget();
    // Where the camera wants to be, held inside the room.
    Vector2 DesiredPosition() const;
    // A camera centre moved so the view stays inside the current room.
    Vector2 ClampToRoom(Vector2 centre) const;

    void LateUpdate() override;

private:
    Camera* camera() const;
    bool gliding_ = false;
};
