#include <gtest/gtest.h>
#include <cmath>
#include "platform/camera/Camera.h"
#include "platform/core/GameObject.h"
#include "platform/render/Display.h"
#include "platform/render/HeadlessFixture.h"
#include "platform/render/Picture.h"
#include "platform/render/SpriteRenderer.h"

namespace {
using QuarterTurn = HeadlessTest;

bool drawn(Color c) { return c.r + c.g + c.b > 0.3f; }  // anything but the black background

// A long bar turned by a quarter must stand upright, whichever way it turns,
// on the off-screen renderer as on any other.
TEST_F(QuarterTurn, BarsTurnedAQuarterStandUpright) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform.localPosition = {0, 0, -10};
    auto* cam = camGo->AddComponent<Camera>();
    cam->backgroundColor = {0, 0, 0, 1};
    cam->orthographicSize = 5;  // 72 pixels per unit on a 720-pixel display
    GameObject* bar = GameObject::Create("bar");
    auto* s = bar->AddComponent<SpriteRenderer>();
    s->sprite = Picture::Load("Gallery/bar_fill");  // a real long picture, not a flat colour
    s->size = {4, 1};
    for (float angle : {90.f, 270.f, -90.f, 89.9f, 0.f}) {
        bar->transform.localRotationZ = angle;
        Frames(1);
        bool upright = std::fabs(std::fmod(std::fabs(angle), 180.f) - 90.f) < 1.f;
        EXPECT_EQ(drawn(Display::PixelAt(640, 360 - 108)), upright) << angle;   // 1.5 units above the centre
        EXPECT_EQ(drawn(Display::PixelAt(640 + 108, 360)), !upright) << angle;  // 1.5 units to the right
    }
}
}  // namespace
