// The frame schedule under a cap, driven with hand-made clock readings (ns).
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
