/*
 * Drives an Engine by hand to check game time, fixed steps, timers and coroutines. Tick runs one
 * frame of a given length, Frames a number of frames and Advance a span of time. Time::timeScale
 * slows or stops game time, and with it fixed steps, Invoke timers and WaitForSeconds, while
 * real-time waits go on.
 */
#include <gtest/gtest.h>
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/RoutineRunner.h"
#include "platform/core/Time.h"

namespace {
class Probe : public Component {
    BG_COMPONENT(Probe)
public:
    int fixedSteps = 0;
    void FixedUpdate() override { ++fixedSteps; }
};

TEST(GameClock, FrameTimeIsClampedAndScaled) {
    Engine engine;
    // A two-second frame counts as a third of a second. The total checked at the end adds that
    // shortened frame and the full 0.1, untouched by the scale.
    engine.Tick(2.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime, 1.f / 3.f);
    Time::timeScale = 0.5f;
    engine.Tick(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime, 0.05f);
    EXPECT_NEAR(Time::unscaledTime, 1.f / 3.f + 0.1f, 1e-6);
}

TEST(GameClock, FixedStepsFollowGameTimeAndStopAtScaleZero) {
    Engine engine;
    auto* p = GameObject::Create("p")->AddComponent<Probe>();
    engine.Frames(1);  // Start
    // Drops any fixed step made during the frame that ran Start, so the counts below begin at
    // zero.
    p->fixedSteps = 0;
    engine.Advance(1.0f);
    // Fifty steps in a second of game time, 0.02 s each. At half scale one more real second adds
    // 25, giving 75.
    EXPECT_EQ(p->fixedSteps, 50);
    Time::timeScale = 0;
    engine.Advance(1.0f);
    EXPECT_EQ(p->fixedSteps, 50);
    Time::timeScale = 0.5f;
    engine.Advance(1.0f);
    EXPECT_EQ(p->fixedSteps, 75);
}

TEST(Timers, DelayRepeatCancelAndPending) {
    Engine engine;
    auto* p = GameObject::Create("p")->AddComponent<Probe>();
    int once = 0, repeat = 0;
    p->Invoke("once", 1.0f, [&] { ++once; });
    p->InvokeRepeating("rep", 0.5f, 0.25f, [&] { ++repeat; });
    EXPECT_TRUE(p->IsInvoking("once"));
    engine.Advance(0.99f);
    EXPECT_EQ(once, 0);
    engine.Advance(0.02f);
    EXPECT_EQ(once, 1);
    EXPECT_FALSE(p->IsInvoking("once"));
    EXPECT_EQ(repeat, 3);  // at 0.5, 0.75, 1.0
    p->CancelInvoke("rep");
    engine.Advance(1.0f);
    EXPECT_EQ(repeat, 3);
    Time::timeScale = 0;
    p->Invoke("frozen", 0.1f, [&] { ++once; });
    engine.Advance(1.0f);
    EXPECT_EQ(once, 1) << "game-time timers stand still at scale 0";
}

TEST(Timers, DieWithTheirOwner) {
    Engine engine;
    auto* g = GameObject::Create("g");
    auto* p = g->AddComponent<Probe>();
    int fired = 0;
    p->Invoke("x", 0.5f, [&] { ++fired; });
    Destroy(g);
    engine.Advance(1.0f);
    EXPECT_EQ(fired, 0);
}

// Stamps the game time before the first wait and after each one, so the number of stamps tells how
// far the routine got. The vector belongs to the caller and must outlive the routine.
Routine Steps(std::vector<double>* stamps) {
    stamps->push_back(Time::time);
    co_await WaitForSeconds{1.0f};
    stamps->push_back(Time::time);
    co_await WaitForSecondsRealtime{0.5f};
    stamps->push_back(Time::time);
    co_await WaitForNextFrame{};
    stamps->push_back(Time::time);
}

TEST(Routines, WaitGameAndRealTime) {
    Engine engine;
    auto* p = GameObject::Create("p")->AddComponent<Probe>();
    std::vector<double> stamps;
    engine.Frames(1);
    p->StartCoroutine(Steps(&stamps));
    ASSERT_EQ(stamps.size(), 1u) << "runs at once up to the first wait";
    double t0 = stamps[0];
    engine.Advance(0.98f);
    EXPECT_EQ(stamps.size(), 1u);
    engine.Advance(0.05f);
    ASSERT_EQ(stamps.size(), 2u);
    // A wait ends on the first frame at or past its time, so it may be late by up to one frame of
    // 1/60 s.
    EXPECT_NEAR(stamps[1] - t0, 1.0, 1.0 / 60 + 1e-6);
    Time::timeScale = 0;
    // Game time is stopped, yet 0.55 s covers the half-second real-time wait and leaves a few
    // frames for the next-frame wait after it.
    engine.Advance(0.55f);
    EXPECT_EQ(stamps.size(), 4u) << "the real-time wait ignores the time scale";
}

TEST(Routines, StopWithTheirObject) {
    Engine engine;
    auto* g = GameObject::Create("g");
    auto* p = g->AddComponent<Probe>();
    std::vector<double> stamps;
    p->StartCoroutine(Steps(&stamps));
    // Deactivating the object is enough to end the routine: it gets no further stamp and the
    // runner holds none afterwards.
    g->SetActive(false);
    engine.Advance(2);
    EXPECT_EQ(stamps.size(), 1u);
    EXPECT_EQ(RoutineRunner::Count(), 0u);
}
}  // namespace
