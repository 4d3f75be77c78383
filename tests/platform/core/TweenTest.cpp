/*
 * Tests the easing curves and the tween system that moves transforms, colours and plain values
 * over time. Tweens are started through Tweens, configured by chained calls on the returned
 * handle, and stepped by engine.Frames or engine.Advance. Expected values are worked out from
 * frame counts at 60 frames per second, and callbacks are counted to show that they fire once or
 * not at all. Tweens without a target object use getter and setter lambdas that refer to locals,
 * so those locals must outlive the frames that are run.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <vector>
#include "platform/core/Ease.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/TweenManager.h"
#include "platform/core/Tweens.h"

namespace {

// Length of one engine frame in seconds, so 30 frames are half a second and 60 are one.
constexpr float kFrame = 1.f / 60.f;

// Silences the log and empties its error list before each test, since the bad-input test counts
// errors from zero. TearDown turns logging back on for tests outside this fixture.
class TweenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetQuiet(true);
        Log::ClearErrors();
    }
    void TearDown() override { Log::SetQuiet(false); }
    Engine engine;
};
using TweenRun = TweenFixture;

// --- easing curves ------------------------------------------------------------

struct EasePoint { Ease ease; float t; float expected; };

TEST(TweenEase, CurvesAtKeyPoints) {
    // Worked values: InOutCubic at 0.25 is 4 * 0.25^3 = 0.0625, and OutBounce at 0.5 is 7.5625 *
    // (0.5 - 1.5 / 2.75)^2 + 0.75 = 0.765625. InBack is OutBack mirrored, so at 0.5 it gives 1 -
    // 1.0876975.
    const EasePoint points[] = {
        {Ease::Linear, 0.25f, 0.25f},
        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InSine, 0.5f, 1 - std::cos(Mathf::PI / 4)},
        {Ease::OutSine, 0.5f, std::sin(Mathf::PI / 4)},
        {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InOutSine, 0.25f, (1 - std::cos(Mathf::PI / 4)) / 2},
        // Back with the usual 1.70158: 1 + 2.70158 * (-0.5)^3 + 1.70158 * 0.25
        {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},
        // progress outside 0..1 is clamped, never extrapolated
        {Ease::OutBack, -1.f, 0.f},
        {Ease::InQuad, 3.f, 1.f},
    };
    for (const auto& p : points)
        EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.expected, 1e-5f)
            << Easing::Name(p.ease) << " at " << p.t;

    // Walks the enum by number from 0 to OutBounce, so a curve placed after OutBounce would not be
    // visited until this bound is moved.
    for (int e = 0; e <= static_cast<int>(Ease::OutBounce); ++e) {
        auto ease = static_cast<Ease>(e);
        EXPECT_NEAR(Easing::Evaluate(ease, 0), 0, 1e-6f) << Easing::Name(ease);
        EXPECT_NEAR(Easing::Evaluate(ease, 1), 1, 1e-6f) << Easing::Name(ease);
    }
}

TEST(TweenEase, OutBackOvershootsByAboutTenPercent) {
    float peak = 0;
    // The peak lies near t = 0.58, inside the range, so checking the end points alone would miss
    // it.
    for (int i = 0; i <= 1000; ++i) peak = std::max(peak, Easing::Evaluate(Ease::OutBack, i / 1000.f));
    EXPECT_NEAR(peak, 1.0998f, 5e-4f);
}

// --- timing -----------------------------------------------------------------

TEST_F(TweenRun, LinearMoveReachesTheExactEndAndCompletesOnce) {
    auto* go = GameObject::Create("mover");
    int done = 0;
    Tween t = Tweens::DOMoveX(go, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++done; });
    EXPECT_EQ(TweenManager::Count(), 1);
    engine.Frames(30);
    EXPECT_NEAR(go->transform.position().x, 5, 1e-3f);
    EXPECT_TRUE(t.IsPlaying());
    engine.Frames(30);
    // Compared exactly, unlike the half-way value: the last step has to write the end value itself
    // and not an interpolation over 60 summed frames.
    EXPECT_EQ(go->transform.position().x, 10.f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(TweenManager::Count(), 0);
    engine.Frames(10);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenRun, DefaultEaseIsOutQuad) {
    auto* go = GameObject::Create("debris");
    // With no SetEase call, half the time gives OutQuad's 0.75, so the scale is 1 + 2 * 0.75 = 2.5
    // where a linear tween would give 2.
    Tweens::DOScale(go, 3.f, 1);
    engine.Frames(30);
    EXPECT_NEAR(go->transform.localScale.x, 1 + 2 * 0.75f, 1e-3f);
}

TEST_F(TweenRun, StartValueIsReadWhenTheDelayEnds) {
    auto* go = GameObject::Create("late");
    Tweens::DOLocalMoveX(go, 10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    engine.Frames(15);
    EXPECT_EQ(go->transform.localPosition.x, 0.f) << "nothing moves during the delay";
    go->transform.localPosition.x = 4;  // someone else moved it meanwhile
    // The first 15 of these frames use up the delay, and the start is then read as 4. The other 30
    // cover half the duration: 4 + 6 * 0.5 = 7.
    engine.Frames(15 + 30);
    EXPECT_NEAR(go->transform.localPosition.x, 7, 1e-3f) << "half way from 4, not from 0";
}

TEST_F(TweenRun, DamageNumberPopOvershootsThenLandsOnItsScale) {
    // After 0.1 s the number grows to 1.2 over 0.3 s with out-back.
    auto* go = GameObject::Create("number");
    bool done = false;
    Tweens::DOScale(go, 1.2f, 0.3f).SetDelay(0.1f).SetEase(Ease::OutBack).OnComplete([&] { done = true; });
    float peak = 0;
    int frames = 0;
    // The frame limit turns a tween that never completes into a failed check instead of a hang.
    while (!done && frames < 100) {
        engine.Frames(1);
        ++frames;
        peak = std::max(peak, go->transform.localScale.x);
    }
    EXPECT_EQ(frames, 24) << "0.1 s + 0.3 s of 60 Hz frames";
    // The scale goes from 1 to 1.2, and ten percent of that 0.2 puts the peak near 1.22, which
    // clears the 1.21 asked for here.
    EXPECT_GT(peak, 1.2f + 0.01f);
    EXPECT_EQ(go->transform.localScale, Vector3(1.2f, 1.2f, 1.2f));
}

TEST_F(TweenRun, EndlessYoyoPulsesBackAndForthAndNeverCompletes) {
    // The low-health overlay: white to transparent and back, forever.
    Color color = Color::white();
    bool completed = false;
    // There is no target object, so the tween reads and writes the colour only through the two
    // lambdas.
    Tween t = Tweens::ToColor(nullptr, [&] { return color; }, [&](Color c) { color = c; },
                              Color(1, 1, 1, 0), 0.5f)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnComplete([&] { completed = true; });
    engine.Frames(15);
    EXPECT_NEAR(color.a, 0.5f, 1e-3f);
    engine.Frames(15);
    EXPECT_NEAR(color.a, 0, 1e-3f);
    engine.Frames(15);
    EXPECT_NEAR(color.a, 0.5f, 1e-3f) << "on the way back";
    engine.Frames(15);
    EXPECT_NEAR(color.a, 1, 1e-3f) << "back at the start";
    // One trip there and back takes 1 s, so 600 s end on a whole cycle with alpha at 1. The
    // tolerance is wider to allow for rounding over that many frames.
    engine.Advance(600);  // ten minutes of pulsing
    EXPECT_NEAR(color.a, 1, 1e-2f);
    // Both end colours have red at 1, so only alpha should ever change.
    EXPECT_EQ(color.r, 1.f);
    EXPECT_TRUE(t.IsActive());
    t.Complete();
    EXPECT_TRUE(t.IsActive()) << "an endless loop has no end to jump to";
    EXPECT_FALSE(completed);
    t.Kill();
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(completed);
}

// One row of the loop test. Each loop lasts 0.5 s, so framesToFinish is 30 times loops; a yoyo
// with an even count ends back on the start value, 0.
struct LoopCase { int loops; LoopType type; float endValue; int framesToFinish; };

TEST(TweenLoops, FiniteLoopsEndOnTheRightSideAtTheRightTime) {
    const LoopCase cases[] = {
        {1, LoopType::Restart, 10, 30},
        {3, LoopType::Restart, 10, 90},
        {2, LoopType::Yoyo, 0, 60},
        {3, LoopType::Yoyo, 10, 90},
    };
    for (const auto& c : cases) {
        // A new Engine for each row, so no tween or elapsed time carries over from the one before.
        Engine engine;
        float v = 0;
        int completions = 0, frames = 0;
        Tweens::ToFloat(nullptr, [&] { return v; }, [&](float x) { v = x; }, 10, 0.5f)
            .SetEase(Ease::Linear)
            .SetLoops(c.loops, c.type)
            .OnComplete([&] { ++completions; });
        // Stops on the frame in which the callback fires, so frames is the exact length; the limit
        // of 1000 keeps a failure from looping forever.
        while (completions == 0 && frames < 1000) { engine.Frames(1); ++frames; }
        EXPECT_EQ(frames, c.framesToFinish) << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart");
        EXPECT_EQ(v, c.endValue) << c.loops << (c.type == LoopType::Yoyo ? " yoyo" : " restart");
        // Long enough for another loop to finish if the tween were still running.
        engine.Frames(60);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenRun, SpeedBasedDurationIsDistanceOverSpeed) {
    // A shot flying at a constant speed: 5 units away at 5 units per second.
    auto* go = GameObject::Create("shot");
    bool arrived = false;
    // SetSpeedBased makes the last argument a speed. The distance from the origin to (3, 4, 0) is
    // 5, and at 5 units per second that takes 1 s.
    Tween t = Tweens::DOMove(go, Vector3(3, 4, 0), 5).SetSpeedBased().SetEase(Ease::Linear)
                  .OnComplete([&] { arrived = true; });
    // The duration depends on the distance from the start position, so one frame runs before it is
    // read.
    engine.Frames(1);
    EXPECT_NEAR(t.Duration(), 1.f, 1e-6f);
    engine.Frames(29);
    EXPECT_NEAR(go->transform.position().x, 1.5f, 1e-3f);
    EXPECT_NEAR(go->transform.position().y, 2.f, 1e-3f);
    // This makes 59 frames in all, one short of the full second, so the shot must not have arrived
    // yet.
    engine.Frames(29);
    EXPECT_FALSE(arrived);
    engine.Frames(1);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(go->transform.position(), Vector3(3, 4, 0));
}

TEST_F(TweenRun, GameTimeTweensFollowTheTimeScaleRealTimeOnesDoNot) {
    float game = 0, real = 0, delayed = 0;
    // The parameter is itself a reference, so the stored lambdas reach the caller's float and stay
    // valid after this helper returns.
    auto to = [](float& v) {
        return Tweens::ToFloat(nullptr, [&v] { return v; }, [&v](float x) { v = x; }, 1, 1).SetEase(Ease::Linear);
    };
    to(game);
    // Passing true makes this tween run on real time, so the time scale doesn't affect it.
    to(real).SetUpdate(true);
    to(delayed).SetDelay(0.5f);
    Time::timeScale = 0;  // paused: the power-up offer is open
    engine.Advance(1);
    EXPECT_EQ(game, 0.f);
    EXPECT_EQ(delayed, 0.f) << "delays stand still too";
    EXPECT_EQ(real, 1.f) << "the real-time zoom finished anyway";
    Time::timeScale = 0.5f;  // end-of-battle slow motion
    // One real second at half speed adds 0.5 s of game time: half of the game tween, and exactly
    // the delay of the delayed one. The next second finishes the first and brings the other to
    // 0.5.
    engine.Advance(1);
    EXPECT_NEAR(game, 0.5f, 1e-3f);
    EXPECT_NEAR(delayed, 0.f, 1e-4f) << "its 0.5 s delay just ran out";
    engine.Advance(1);
    EXPECT_EQ(game, 1.f);
    EXPECT_NEAR(delayed, 0.5f, 1e-3f);
}

// --- control ------------------------------------------------------------------

TEST_F(TweenRun, CompleteJumpsToTheEndAndFiresOnce) {
    // The coin counter completes a running count-up before starting the next.
    float shown = 0;
    int completions = 0;
    Tween t = Tweens::ToFloat(nullptr, [&] { return shown; }, [&](float v) { shown = v; }, 120, 0.25f)
                  .SetEase(Ease::Linear)
                  .OnComplete([&] { ++completions; });
    // Three frames are 0.05 s of 0.25 s, so the counter stands near 24, clearly between its two
    // ends.
    engine.Frames(3);
    ASSERT_GT(shown, 0.f);
    ASSERT_LT(shown, 120.f);
    t.Complete();
    EXPECT_EQ(shown, 120.f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(t.IsActive());
    // The handle's tween has already ended, so neither this call nor the completing Kill may fire
    // the callback again.
    t.Complete();
    t.Kill(true);
    engine.Frames(30);
    EXPECT_EQ(completions, 1);

    // Completing before the first tick still reads the start and lands on the end.
    float other = 5;
    Tween u = Tweens::ToFloat(nullptr, [&] { return other; }, [&](float v) { other = v; }, 2, 1);
    // No frame has run, so Complete has to do the starting as well as the finishing.
    u.Complete();
    EXPECT_EQ(other, 2.f);

    // Kill without complete leaves the value where it is and says nothing.
    float left = 0;
    bool fired = false;
    Tween k = Tweens::ToFloat(nullptr, [&] { return left; }, [&](float v) { left = v; }, 1, 1)
                  .SetEase(Ease::Linear).OnComplete([&] { fired = true; });
    engine.Frames(30);
    k.Kill();
    engine.Frames(60);
    // Thirty of 60 frames ran before the kill, so the value stays at a half through the 60 that
    // follow.
    EXPECT_NEAR(left, 0.5f, 1e-3f);
    EXPECT_FALSE(fired);
    EXPECT_EQ(TweenManager::Count(), 0);
}

TEST_F(TweenRun, DestroyedTargetDropsTheTweenWithoutCallback) {
    auto* go = GameObject::Create("enemy");
    bool fired = false;
    Tween t = Tweens::DOMoveX(go, 10, 1).OnComplete([&] { fired = true; });
    float floatTarget = 0;
    // This tween never touches the object. It is tied to it only through the target argument, and
    // it must end with it all the same.
    Tween u = Tweens::ToFloat(go, [&] { return floatTarget; }, [&](float v) { floatTarget = v; }, 1, 1);
    engine.Frames(5);
    Destroy(go);
    engine.Frames(1);  // destruction happens at the end of this frame
    engine.Frames(1);  // the next tick notices
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(u.IsActive());
    EXPECT_EQ(TweenManager::Count(), 0);
    // Kept for comparison with the value after the stale handles are used and 60 more frames have
    // run.
    const float frozen = floatTarget;
    t.Complete();  // a stale handle is harmless
    u.Kill(true);
    engine.Frames(60);
    EXPECT_FALSE(fired);
    EXPECT_EQ(floatTarget, frozen);
}

TEST_F(TweenRun, KillAllByTargetLeavesOtherObjectsAlone) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    int completions = 0;
    Tweens::DOLocalMoveX(a, 3, 1).OnComplete([&] { ++completions; });
    Tweens::DOScale(a, 2.f, 1).OnComplete([&] { ++completions; });
    Tween other = Tweens::DOLocalMoveX(b, 3, 1);
    engine.Frames(2);
    EXPECT_EQ(TweenManager::Count(a), 2);
    // The true flag completes the tweens before removing them, so the end values are written and
    // both callbacks fire. The result is the number of tweens killed.
    EXPECT_EQ(TweenManager::KillAll(a, true), 2);
    EXPECT_EQ(a->transform.localPosition.x, 3.f);
    EXPECT_EQ(a->transform.localScale.x, 2.f);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(other.IsActive());
    EXPECT_EQ(TweenManager::Count(), 1);

    // A tween that restarts itself from its callback must not keep the
    // completing kill going round forever.
    int restarts = 0;
    // Held in a named std::function so that the callback can pass itself on to the next tween it
    // starts.
    std::function<void()> again = [&] {
        ++restarts;
        Tweens::DOLocalMoveY(a, 1, 0.1f).OnComplete(again);
    };
    Tweens::DOLocalMoveY(a, 1, 0.1f).OnComplete(again);
    // Only the tween present when the call began is counted. The one its callback adds is left
    // running, which is what ends the loop.
    EXPECT_EQ(TweenManager::KillAll(a, true), 1);
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(TweenManager::Count(a), 1) << "the tween started by the callback lives on";
}

TEST_F(TweenRun, TweensStartedFromACallbackRunFromTheNextFrame) {
    auto* go = GameObject::Create("board");
    // Declared outside the callback so that the test can follow the tween started in there.
    Tween second;
    Tweens::DOLocalMoveX(go, 1, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
        second = Tweens::DOLocalMoveY(go, 1, 0.5f).SetEase(Ease::Linear);
    });
    engine.Frames(30);
    ASSERT_TRUE(second.IsActive());
    EXPECT_EQ(TweenManager::Count(), 1);
    EXPECT_EQ(go->transform.localPosition.y, 0.f) << "not advanced in the frame it was made";
    engine.Frames(1);
    // One frame of a 0.5 s tween moves it by a thirtieth, about 0.033. A larger value would mean
    // it had also been stepped in the frame that created it.
    EXPECT_NEAR(go->transform.localPosition.y, kFrame / 0.5f, 1e-4f);
    engine.Frames(29);
    EXPECT_EQ(go->transform.localPosition.y, 1.f);
}

// --- rotations and transforms --------------------------------------------------

TEST_F(TweenRun, RotationModesChooseTheWayRound) {
    auto* full = GameObject::Create("full");
    auto* shortWay = GameObject::Create("short");
    auto* across = GameObject::Create("across");
    across->transform.localRotationZ = 350;
    // FastBeyond360 takes the numbers as they are and turns from 0 up to 359. The default mode
    // used for the next object goes the short way, from 0 down to -1.
    Tweens::DORotate(full, 359, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Tweens::DORotate(shortWay, 359, 1).SetEase(Ease::Linear);
    Tweens::DOLocalRotate(across, 10, 1).SetEase(Ease::Linear);
    // The minimum for across starts far above any angle so that the first sample replaces it. The
    // others start at 0, the angle their objects begin with.
    float fullMax = 0, shortMin = 0, shortMax = 0, acrossMin = 1e9f;
    for (int i = 0; i < 60; ++i) {
        engine.Frames(1);
        fullMax = std::max(fullMax, full->transform.rotationZ());
        // The last frame is left out because the angle then jumps to the value asked for: 359
        // instead of -1, and 10 instead of 370. Either would break the range checks below.
        if (i < 59) {
            shortMin = std::min(shortMin, shortWay->transform.rotationZ());
            shortMax = std::max(shortMax, shortWay->transform.rotationZ());
            acrossMin = std::min(acrossMin, across->transform.localRotationZ);
        }
        if (i == 29) {
            EXPECT_NEAR(full->transform.rotationZ(), 179.5f, 0.01f) << "half of the full turn";
        }
        // After 41 frames the angle is about 245, which shows that it isn't wrapped to a negative
        // value beyond 180.
        if (i == 40) {
            EXPECT_GT(full->transform.rotationZ(), 180.f);
        }
    }
    EXPECT_EQ(fullMax, 359.f);
    EXPECT_GE(shortMin, -1.f) << "the short way from 0 to 359 is one degree back";
    EXPECT_LE(shortMax, 0.f);
    EXPECT_GE(acrossMin, 350.f) << "350 -> 10 goes up through 360";
    EXPECT_EQ(shortWay->transform.rotationZ(), 359.f) << "lands on the angle asked for";
    EXPECT_EQ(across->transform.localRotationZ, 10.f);
}

TEST_F(TweenRun, RelativeEndsAndAddedRotation) {
    auto* toast = GameObject::Create("toast");
    toast->transform.localPosition.y = 20;
    toast->transform.localRotationZ = 30;
    // Relative means that the end is counted from the start value: 20 + 150 = 170.
    Tweens::DOLocalMoveY(toast, 150, 0.35f).SetRelative();
    // Add turns by the full amount with no wrapping, from 30 to 750, so half way is 390.
    Tweens::DOLocalRotate(toast, 720, 1, RotateMode::Add).SetEase(Ease::Linear);
    engine.Frames(30);
    EXPECT_NEAR(toast->transform.localRotationZ, 30 + 360, 0.01f);
    engine.Frames(30);
    EXPECT_EQ(toast->transform.localPosition.y, 170.f);
    EXPECT_EQ(toast->transform.localRotationZ, 750.f);
}

TEST_F(TweenRun, WorldMoveUnderAMovedParent) {
    auto* parent = GameObject::Create("parent");
    parent->transform.localPosition = {5, 0, 0};
    parent->transform.localScale = {2, 2, 1};
    auto* child = GameObject::Create("child", parent);
    // The parent moves meanwhile; its tween is older, so it steps first.
    Tweens::DOMoveY(parent, 1, 0.5f);
    Tweens::DOMove(child, Vector3(9, 4, 0), 0.5f);
    engine.Frames(30);
    // With the parent ending at (5, 1) and scaled by 2, the child needs local (2, 1.5) to stand at
    // (9, 4). A local position worked out from where the parent began would miss it.
    EXPECT_NEAR(child->transform.position().x, 9, 1e-4f);
    EXPECT_NEAR(child->transform.position().y, 4, 1e-4f);
    EXPECT_NEAR(parent->transform.position().x, 5, 1e-4f) << "MoveY leaves x alone";
}

// --- bad input ----------------------------------------------------------------

TEST_F(TweenRun, BadRequestsAreReportedAndHarmless) {
    // The chained calls run on a handle without a tween, so they have to accept one.
    Tween none = Tweens::DOMove(nullptr, Vector3(1, 1, 0), 1).SetEase(Ease::Linear).OnComplete([] {});
    EXPECT_FALSE(none.IsActive());
    Tween noSetter = Tweens::ToFloat(nullptr, [] { return 0.f; }, nullptr, 1, 1);
    EXPECT_FALSE(noSetter.IsActive());
    // One error for the missing target and one for the missing setter. The null target of the
    // second request is allowed, because that tween has its own getter.
    EXPECT_EQ(Log::Errors().size(), 2u);

    // A speed-based tween with no speed cannot take forever: it lands at once.
    auto* go = GameObject::Create("stuck");
    bool done = false;
    // The 0 here is the speed, and a distance of 4 divided by it gives no usable duration.
    Tweens::DOLocalMoveX(go, 4, 0).SetSpeedBased().OnComplete([&] { done = true; });
    engine.Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(go->transform.localPosition.x, 4.f);
    // The third error belongs to the speed of zero: it is reported even though the tween
    // completes.
    EXPECT_EQ(Log::Errors().size(), 3u);

    // A zero-length endless loop holds its end value without spinning.
    float v = 0;
    Tween zero = Tweens::ToFloat(nullptr, [&] { return v; }, [&](float x) { v = x; }, 1, 0)
                     .SetLoops(-1, LoopType::Yoyo);
    // With a duration of 0 there is no time between loops to count, so these frames would hang if
    // the loops were stepped one by one.
    engine.Frames(3);
    EXPECT_EQ(v, 1.f);
    EXPECT_TRUE(zero.IsActive());
}

TEST_F(TweenRun, HandlesOutliveAnEngineReset) {
    float v = 0;
    Tween t = Tweens::ToFloat(nullptr, [&] { return v; }, [&](float x) { v = x; }, 1, 1);
    // Drops the running tweens while the handle t is still held here.
    TweenManager::Reset();  // what a new world (or the test's end) does
    EXPECT_FALSE(t.IsActive());
    // SetDelay and Complete both reach a handle whose tween is gone. The value stays at 0, so
    // Complete did not jump to the end.
    t.SetDelay(1).Complete();
    EXPECT_EQ(v, 0.f);
    EXPECT_EQ(TweenManager::Count(), 0);
}

}  // namespace
