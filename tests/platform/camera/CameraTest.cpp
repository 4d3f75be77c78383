/*
 * Checks an orthographic camera in three roles: mapping between screen and world, following a
 * target inside room limits, and shaking. Each test builds its objects, runs frames with the
 * fixture's Frames and then reads the camera's position, view rectangle or shake offset.
 * CameraFollow moves the camera's transform, while CameraShake writes only shakeOffset, so the two
 * can be checked apart.
 */
#include <gtest/gtest.h>
#include "platform/camera/Camera.h"
#include "platform/camera/CameraFollow.h"
#include "platform/camera/CameraShake.h"
#include "platform/render/Display.h"
#include "platform/render/HeadlessFixture.h"

namespace {
// The tag is what lets Camera::main() prefer this camera over others. size is half the height of
// the view in world units.
Camera* mainCamera(Vector3 pos = {0, 0, -10}, float size = 5) {
    GameObject* go = GameObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform.localPosition = pos;
    auto* cam = go->AddComponent<Camera>();
    cam->orthographicSize = size;
    return cam;
}
}  // namespace

class CameraTest : public HeadlessTest {};

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    struct Case {
        int w, h;
        Vector3 camPos;
        float size;
    };
    const Case cases[] = {{1280, 720, {0, 0, -10}, 5}, {1024, 768, {4.5f, 1, -10}, 3}, {2560, 1080, {-7, 2, -10}, 6.5f}};
    for (const Case& c : cases) {
        Display::SetSize(c.w, c.h);
        Camera* cam = mainCamera(c.camPos, c.size);
        // The centre of the screen is the camera; the top edge is size above it.
        Vector3 centre = cam->ScreenToWorldPoint({c.w / 2.f, c.h / 2.f, 5});
        EXPECT_NEAR(centre.x, c.camPos.x, 1e-4f);
        EXPECT_NEAR(centre.y, c.camPos.y, 1e-4f);
        EXPECT_NEAR(centre.z, c.camPos.z + 5, 1e-4f);
        EXPECT_NEAR(cam->ScreenToWorldPoint({0, float(c.h), 0}).y, c.camPos.y + c.size, 1e-3f);
        // For 1280 x 720 and size 5 this is 10 * 1280 / 720, about 17.78 units.
        EXPECT_NEAR(cam->ViewRect().width, 2 * c.size * c.w / c.h, 1e-3f);
        for (Vector3 p : {Vector3{1.25f, -2.5f, 0}, Vector3{-7.5f, 8, 3}, Vector3{16.5f, 0.3f, -1}}) {
            // The screen point keeps the depth in its z, and that is what allows z to come back as
            // well.
            Vector3 s = cam->WorldToScreenPoint(p);
            Vector3 back = cam->ScreenToWorldPoint(s);
            EXPECT_NEAR(back.x, p.x, 1e-3f);
            EXPECT_NEAR(back.y, p.y, 1e-3f);
            EXPECT_NEAR(back.z, p.z, 1e-3f);
        }
        Destroy(cam->gameObject);
        // Runs a frame so that the destroyed camera is gone before the next case creates another
        // with the same tag.
        Frames(1);
    }
}

TEST_F(CameraTest, MainCameraPrefersTheTaggedOne) {
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<Camera>();
    // With no tagged camera present, an untagged one serves; it takes over again below once the
    // tagged one is disabled.
    EXPECT_EQ(Camera::main(), other->GetComponent<Camera>());
    Camera* tagged = mainCamera();
    EXPECT_EQ(Camera::main(), tagged);
    tagged->SetEnabled(false);
    EXPECT_EQ(Camera::main(), other->GetComponent<Camera>());
}

TEST_F(CameraTest, FollowStaysInsideTheRoomAndCentresNarrowRooms) {
    Camera* cam = mainCamera({0, 0, -10}, 5);  // 1280 x 720: view 17.78 x 10 units
    auto* follow = cam->gameObject->AddComponent<CameraFollow>();
    GameObject* hero = GameObject::Create("Hero");
    follow->target = hero;
    follow->smoothTime = 0.1f;
    // The first number is a room's centre x and the third its width, so the first room runs from
    // -7.5 to 16.5. The view is 8.89 to either side of the camera, which leaves its centre the
    // range 1.39 to 7.61. A target at -20 or -3 stops it at the low end, 9 or 40 at the high end,
    // and 4.5 is followed exactly.
    follow->rooms = {{4.5f, 0, 24, 0}, {0.5f, 0, 17, 0}};  // the battlefield; a fixed arena
    EXPECT_EQ(CameraFollow::Instance(), follow);
    float hw = cam->HalfWidth();
    for (float x : {-20.f, -3.f, 4.5f, 9.f, 40.f}) {
        hero->transform.localPosition = {x, 1, 0};
        Frames(90);
        Rect view = cam->ViewRect();
        EXPECT_GE(view.xMin(), 4.5f - 12 - 1e-3f) << x;
        EXPECT_LE(view.xMax(), 4.5f + 12 + 1e-3f) << x;
        float want = std::clamp(x, 4.5f - 12 + hw, 4.5f + 12 - hw);
        EXPECT_NEAR(cam->transform().position().x, want, 0.02f) << x;
        EXPECT_FLOAT_EQ(cam->transform().position().y, 0) << "y is not followed";
    }
    // A room narrower than the view holds the camera on its centre,
    // reached by gliding rather than a jump.
    hero->transform.localPosition = {14, 0, 0};
    Frames(90);
    // The second room is 17 wide and the view 17.78, so no position fits and the goal becomes the
    // centre, 0.5. One frame later the camera must lie strictly between its old place and that
    // goal.
    follow->SetRoom(1);
    float before = cam->transform().position().x;
    Frames(1);
    float after = cam->transform().position().x;
    EXPECT_LT(after, before);
    EXPECT_GT(after, 0.5f);
    Frames(60);
    EXPECT_NEAR(cam->transform().position().x, 0.5f, 0.01f);
    // Rooms can be edited in place (the fixed-arena mission does).
    follow->rooms[1].width = 30;
    Frames(90);
    EXPECT_NEAR(cam->ViewRect().xMax(), 0.5f + 15, 0.02f);
}

TEST_F(CameraTest, ShakePresetsMoveOnlyTheDrawnViewAndSettle) {
    Camera* cam = mainCamera();
    // An unknown preset number is refused with false.
    EXPECT_FALSE(CameraShake::Play(9));
    ASSERT_TRUE(CameraShake::Play(2));
    auto* shake = cam->gameObject->GetComponent<CameraShake>();
    float biggest = 0;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        // The largest offset over many frames is kept because a swinging offset may be near zero
        // in any single one.
        biggest = std::max(biggest, cam->shakeOffset.Length());
    }
    EXPECT_GT(biggest, 0.05f);
    EXPECT_EQ(cam->transform().position(), Vector3(0, 0, -10));
    // Input mapping ignores the shake.
    EXPECT_NEAR(cam->ScreenToWorldPoint({640, 360, 0}).x, 0.f, 1e-4f);
    Frames(60);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(cam->shakeOffset, Vector2(0, 0));
    // Light is weaker than heavy.
    shake->Shake(0);
    float light = 0;
    for (int i = 0; i < 15; ++i) {
        Frames(1);
        light = std::max(light, cam->shakeOffset.Length());
    }
    EXPECT_LT(light, biggest);
}
