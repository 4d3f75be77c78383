/*
 * Tests the on-screen stick as a player meets it: held by a finger, by injected directions or by
 * movement keys, and let go in each case. The fixture's listeners count move and release
 * notifications and keep the last direction, so the tests check how often the stick speaks as well
 * as what it says. A held stick notifies once per frame, which makes the number of frames run part
 * of each expected count.
 */
#include <gtest/gtest.h>
#include "platform/input/Input.h"
#include "platform/render/HeadlessFixture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIFactory.h"

// A 200-unit stick centred at reference (200, 520) (top-left origin).
class JoystickTest : public HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        Canvas* canvas = UIFactory::CreateCanvas("Canvas");
        stick = UIFactory::CreateJoystick("Joytick", canvas->gameObject, Picture{}, Picture{}, {200, 200}, 200,
                                          {0, 0});
        stick->onMove.AddListener([this](Vector2 d) {
            ++moves;
            last = d;
        });
        stick->onRelease.AddListener([this] { ++releases; });
        Frames(1);
    }
    // Takes an offset from the stick's centre with y up. Reference y runs downwards, so dy is
    // subtracted: At(0, 300) is reference (200, 220), above the stick.
    Vector2 At(float dx, float dy) { return Input::ReferenceToScreen({200 + dx, 520 - dy}); }

    Joystick* stick = nullptr;
    int moves = 0, releases = 0;
    Vector2 last;
};

TEST_F(JoystickTest, DirectionFollowsTheFingerAndReleaseFiresOnce) {
    Input::InjectPointer(PointerEvent::Type::Down, 0, At(100, 0));
    Frames(1);
    EXPECT_NEAR(stick->Direction().x, 1.f, 1e-3f);
    EXPECT_NEAR(stick->Direction().y, 0.f, 1e-3f);
    EXPECT_TRUE(stick->IsHeld());
    Input::InjectPointer(PointerEvent::Type::Move, 0, At(0, 300));  // far outside: clamped to length 1
    Frames(3);
    EXPECT_NEAR(stick->Direction().x, 0.f, 1e-3f);
    EXPECT_NEAR(stick->Direction().y, 1.f, 1e-3f);
    // One frame for the first position and three for the second. The finger rests during the last
    // two, yet they notify as well.
    EXPECT_EQ(moves, 4) << "one move notification per held frame";
    EXPECT_EQ(last, stick->Direction());
    RectTransform* handle = stick->handle.get();
    EXPECT_NEAR(handle->anchoredPosition().y, 100 * stick->handleRange, 1e-3f);

    Input::InjectPointer(PointerEvent::Type::Move, 0, At(-30, -30));
    Frames(1);
    // The offset is divided by the radius of 100, so -30 gives -0.3. The length is about 0.42,
    // below 1, and nothing is clamped.
    EXPECT_NEAR(stick->Direction().x, -0.3f, 1e-3f);
    EXPECT_NEAR(stick->Direction().y, -0.3f, 1e-3f);
    Input::InjectPointer(PointerEvent::Type::Up, 0, At(-30, -30));
    Frames(3);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    // The held frame at (-30, -30) was the fifth. The three frames after the release add no move,
    // not even one with a zero direction.
    EXPECT_EQ(moves, 5);
    EXPECT_EQ(handle->anchoredPosition(), Vector2(0, 0));
}

TEST_F(JoystickTest, DeadZoneAndASecondFingerAreIgnored) {
    // An offset of 5 out of 100 is within the dead zone: the direction stays zero, but the finger
    // still owns the stick.
    Input::InjectPointer(PointerEvent::Type::Down, 0, At(5, 0));
    Frames(1);
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    EXPECT_TRUE(stick->IsHeld());
    // The second finger is far outside the dead zone, so a change of direction would show if it
    // took over. Its release must not free the stick either.
    Input::InjectPointer(PointerEvent::Type::Down, 1, At(-90, 0));
    Frames(1);
    EXPECT_EQ(stick->Direction(), Vector2(0, 0));
    Input::InjectPointer(PointerEvent::Type::Up, 1, At(-90, 0));
    Frames(1);
    EXPECT_TRUE(stick->IsHeld());
    EXPECT_EQ(releases, 0);
}

TEST_F(JoystickTest, InjectionAndKeysHoldTheStickToo) {
    EXPECT_EQ(Joystick::Active(), stick);
    // A direction of length 2 is cut to length 1. The injection holds until InjectRelease, so both
    // frames notify.
    ASSERT_TRUE(Joystick::Inject({-2, 0}));
    Frames(2);
    EXPECT_EQ(stick->Direction(), Vector2(-1, 0));
    EXPECT_EQ(moves, 2);
    ASSERT_TRUE(Joystick::InjectRelease());
    Frames(1);
    EXPECT_EQ(releases, 1);

    Input::InjectKey("D", 3 / 60.f);
    Frames(5);
    // The key was down for three of the five frames, so the stick is already free and its last
    // notification is checked. The counts go from 2 to 5 moves and from 1 to 2 releases.
    EXPECT_EQ(last, Vector2(1, 0));
    EXPECT_EQ(moves, 5);
    EXPECT_EQ(releases, 2);
}

TEST_F(JoystickTest, HidingAHeldStickLetsGo) {
    Joystick::Inject({1, 0});
    Frames(1);
    stick->gameObject->SetActive(false);
    // The release comes from SetActive itself, with no frame run in between, so listeners are not
    // left believing the stick is held.
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(Joystick::Active(), nullptr);
    EXPECT_FALSE(Joystick::Inject({1, 0}));
}
