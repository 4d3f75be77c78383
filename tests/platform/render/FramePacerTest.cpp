// The frame schedule under a cap, driven with hand-made clock readings (ns).
#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <vector>
#include "platform/render/FramePacer.h"

namespace {
constexpr int64_t kMs = 1'000'000;

// Feeds the pacer frames that are ready `work[i]` ns after the previous one
// was shown and returns when each was shown.
std::vector<int64_t> run(FramePacer& p, int64_t start, const std::vector<int64_t>& work) {
    std::vector<int64_t> shown;
    int64_t now = start;
    for (int64_t w : work) {
        now += w;
        const int64_t at = p.Next(now);
        EXPECT_GE(at, now) << "a frame is never shown before it is ready";
        shown.push_back(at);
        now = at;
    }
    return shown;
}

TEST(FramePacerTest, FramesKeepAFixedScheduleWhateverEachTookToDraw) {
    FramePacer p;
    p.SetRate(60);
    ASSERT_EQ(p.Period(), 16'666'667);
    // Uneven drawing times under the period: every frame lands on the grid,
    // not a period after the previous wake-up.
    const auto shown = run(p, 5 * kMs, {3 * kMs, 9 * kMs, 1 * kMs, 12 * kMs, 4 * kMs, 16 * kMs});
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_EQ(shown[i] - shown[0], static_cast<int64_t>(i) * p.Period()) << i;
}

TEST(FramePacerTest, LateFramesShowAtOnceWithoutABurstAfterwards) {
    struct Case {
        const char* what;
        int64_t late;     // how far past its deadline the frame is ready
        int64_t nextGap;  // then: the gap to the frame after it
    };
    const int64_t period = 16'666'667;
    const Case cases[] = {
        // A little late: the schedule holds, the next frame makes it up.
        {"late by 2 ms", 2 * kMs, period - 2 * kMs},
        {"late by just under a period", period - 1, 1},
        // A whole period or more: a fresh schedule from the late frame on,
        // so the frames after a stall are not shown back to back.
        {"late by a period", period, period},
        {"late by a second", 1000 * kMs, period},
    };
    for (const Case& c : cases) {
        FramePacer p;
        p.SetRate(60);
        int64_t t = p.Next(0);  // starts the schedule: shown at once
        EXPECT_EQ(t, 0) << c.what;
        t = p.Next(1 * kMs);  // early: waits for its slot
        EXPECT_EQ(t, period) << c.what;
        const int64_t ready = 2 * period + c.late;
        EXPECT_EQ(p.Next(ready), ready) << c.what;
        // Ready at once after the late frame: shown at its slot.
        EXPECT_EQ(p.Next(ready) - ready, c.nextGap) << c.what;
        // And the frames after it are a period apart again.
        const int64_t after = ready + c.nextGap;
        EXPECT_EQ(p.Next(after + 1 * kMs), after + period) << c.what;
    }
}

TEST(FramePacerTest, NoCapShowsAtOnceAndARateChangeStartsAgain) {
    FramePacer p;
    p.SetRate(0);
    EXPECT_EQ(p.Next(123), 123);
    EXPECT_EQ(p.Next(124), 124);
    p.SetRate(-5);
    EXPECT_EQ(p.Rate(), 0);
    EXPECT_EQ(p.Next(125), 125);

    p.SetRate(30);
    EXPECT_EQ(p.Next(10 * kMs), 10 * kMs);
    EXPECT_EQ(p.Next(11 * kMs), 10 * kMs + p.Period());
    p.SetRate(60);  // a new period: the old schedule no longer applies
    EXPECT_EQ(p.Next(50 * kMs), 50 * kMs);
    EXPECT_EQ(p.Next(51 * kMs), 50 * kMs + p.Period());
    p.Restart();
    EXPECT_EQ(p.Next(52 * kMs), 52 * kMs);
}
}  // namespace

namespace {
// A window that presents the way the pacer is told, on a hand-driven clock:
// a sleep wakes `late` ns after the moment asked, and a present of `pixels`
// takes base + perMegapixel * pixels / 1e6 ns. Returns when each present
// finished.
struct FakeWindow {
    int64_t late = 120'000;
    int64_t base = 250'000;
    int64_t perMegapixel = 1'000'000;
    int64_t now = 3 * kMs;
    int64_t awake = 0;  // time waited without sleeping

    int64_t Frame(FramePacer& p, int64_t work, int64_t pixels) {
        now += work;
        const FramePacer::Plan plan = p.PlanPresent(now, pixels);
        EXPECT_GE(plan.start, now);
        EXPECT_LE(plan.wake, plan.start);
        if (plan.wake > now) {
            now = plan.wake + late;
            p.Woke(plan.wake, now);
        }
        if (now < plan.start) {
            awake += plan.start - now;
            now = plan.start;
        }
        const int64_t start = now;
        now += base + perMegapixel * pixels / 1'000'000;
        p.Presented(pixels, start, now);
        return now;
    }
};
}  // namespace

TEST(FramePacerTest, PresentsOfEverySizeFinishOnTheSchedule) {
    FramePacer p = FramePacer::AtRate(60);
    FakeWindow w;
    // Frames that change anything from a corner to the whole window, drawn
    // in uneven times: once the pacer has seen a few presents, each one
    // finishes on its slot, not a present's length after it.
    const int64_t sizes[] = {20'000, 900'000, 150'000, 921'600, 40'000, 400'000, 5'000, 600'000};
    const int64_t works[] = {4 * kMs, 9 * kMs, 2 * kMs, 12 * kMs, 6 * kMs, 3 * kMs, 10 * kMs, 1 * kMs};
    std::vector<int64_t> ends;
    for (int i = 0; i < 64; ++i) ends.push_back(w.Frame(p, works[i % 8], sizes[(i * 3) % 8]));
    for (size_t i = 33; i < ends.size(); ++i)
        EXPECT_NEAR(static_cast<double>(ends[i] - ends[i - 1]), static_cast<double>(p.Period()), 2'000.0) << i;
    EXPECT_NEAR(static_cast<double>(p.PresentCost(500'000)), 750'000.0, 2'000.0);
    // The sleeps end their usual lateness ahead of the start, so what is
    // waited awake is about nothing, not the whole present or a millisecond.
    EXPECT_EQ(p.WakeMargin(), w.late);
    const int64_t before = w.awake;
    for (int i = 0; i < 16; ++i) w.Frame(p, works[i % 8], sizes[i % 8]);
    EXPECT_LT(w.awake - before, 16 * 1'000);
}

TEST(FramePacerTest, WakeMarginFollowsTheLateWakeUpsButStaysSmall) {
    struct Case {
        const char* what;
        std::vector<int64_t> lates;  // one after another, repeated to fill the window
        int64_t margin;
    };
    const Case cases[] = {
        {"even wake-ups", {100'000}, 100'000},
        // Nearly all come by 150 us: the odd late one may start its present
        // late, rather than every frame waiting awake for it.
        {"a late one in sixteen",
         {100'000, 100'000, 100'000, 100'000, 100'000, 100'000, 100'000, 100'000, 100'000, 100'000, 120'000, 130'000,
          140'000, 150'000, 150'000, 900'000},
         150'000},
        // A loaded machine: the wait done awake is capped, not the lateness.
        {"a loaded machine", {2 * kMs, 3 * kMs}, 400'000},
        {"early returns count as on time", {-50'000}, 0},
    };
    for (const Case& c : cases) {
        FramePacer p = FramePacer::AtRate(60);
        for (int i = 0; i < 256; ++i) p.Woke(10 * kMs, 10 * kMs + c.lates[static_cast<size_t>(i) % c.lates.size()]);
        EXPECT_EQ(p.WakeMargin(), c.margin) << c.what;
        p.Next(0);  // the schedule: the next slot is at one period
        const FramePacer::Plan plan = p.PlanPresent(1 * kMs, 0);
        EXPECT_EQ(plan.due, p.Period()) << c.what;
        EXPECT_EQ(plan.wake, plan.start - c.margin) << c.what;
    }
}

TEST(FramePacerTest, LateOrStalledPresentsDoNotThrowThePlanOff) {
    FramePacer p = FramePacer::AtRate(60);
    for (int i = 0; i < 64; ++i) p.Presented(100'000 * (i % 5), 0, 300'000 + 100'000 * (i % 5));
    const int64_t cost = p.PresentCost(200'000);
    EXPECT_NEAR(static_cast<double>(cost), 500'000.0, 1'000.0);
    // A present stuck for a second (the window dragged) counts as a long
    // one, no longer than half a frame.
    p.Presented(200'000, 0, 1000 * kMs);
    EXPECT_LT(p.PresentCost(200'000), cost + p.Period() / 2 / 64 + 1'000);
    // A frame ready too late to finish on its slot presents at once.
    p.Next(0);
    const FramePacer::Plan plan = p.PlanPresent(p.Period() - 100'000, 200'000);
    EXPECT_EQ(plan.start, p.Period() - 100'000);
    EXPECT_EQ(plan.wake, plan.start);
    // Changing the renderer forgets what was learnt.
    p.SetVsync(false, 0);
    EXPECT_EQ(p.PresentCost(200'000), 0);
    EXPECT_EQ(p.WakeMargin(), 0);
}

TEST(FramePacerTest, AVsyncPresentIsNotWaitedForTwice) {
    struct Case {
        const char* what;
        bool vsync;
        int refreshHz;
        int64_t presentEvery;  // how often presents really come back
        bool waitsAfter;       // the present still trusted to pace after a second
        bool aims;             // presents are started ahead of the slot
    };
    const Case cases[] = {
        {"no vsync", false, 60, 2 * kMs, false, true},
        {"vsync at the cap", true, 60, 16'683'333, true, false},
        {"vsync at a refresh it does not tell", true, 0, 16'683'333, true, false},
        // A driver that says it waits but comes straight back: the frame
        // cap goes back to sleeping.
        {"vsync claimed but not kept", true, 60, 2 * kMs, false, true},
        // A screen far faster than the cap: sleep to the slot, then the
        // present waits for the refresh after it, so nothing to aim at.
        {"vsync on a 144 Hz screen", true, 144, 6'944'444, false, false},
    };
    for (const Case& c : cases) {
        FramePacer p = FramePacer::AtRate(60);
        p.SetVsync(c.vsync, c.refreshHz);
        int64_t t = 0;
        for (int i = 0; i < 60; ++i) {
            const FramePacer::Plan plan = p.PlanPresent(t, 100'000);
            t = std::max(t, plan.start) + c.presentEvery;
            p.Presented(100'000, t - 300'000, t);
        }
        EXPECT_EQ(p.PresentWaits(), c.waitsAfter) << c.what;
        const FramePacer::Plan plan = p.PlanPresent(t + 1 * kMs, 100'000);
        if (c.waitsAfter) {
            EXPECT_EQ(plan.start, t + 1 * kMs) << c.what << ": the present does the waiting";
        } else {
            EXPECT_GT(plan.start, t + 1 * kMs) << c.what << ": the pacer does the waiting";
            EXPECT_EQ(plan.due - plan.start > 0, c.aims) << c.what;
        }
    }
}

TEST(FramePacerTest, AMinimisedWindowSleepsAndKeepsItsVsync) {
    FramePacer p = FramePacer::AtRate(60);
    p.SetVsync(true, 60);
    ASSERT_TRUE(p.PresentWaits());
    // Minimised, the presents come straight back: the frames sleep to
    // their slots meanwhile, and those presents say nothing about vsync.
    p.SetHidden(true);
    int64_t t = 0;
    for (int i = 0; i < 60; ++i) {
        const FramePacer::Plan plan = p.PlanPresent(t, 100'000);
        if (i > 0) {
            EXPECT_EQ(plan.start, plan.due) << i;
        }
        t = plan.start + 1 * kMs;
        p.Presented(100'000, t - 1 * kMs, t);
    }
    EXPECT_GT(t, 59 * p.Period());
    p.SetHidden(false);
    EXPECT_TRUE(p.PresentWaits());
    EXPECT_EQ(p.PlanPresent(t, 100'000).start, t);
}
