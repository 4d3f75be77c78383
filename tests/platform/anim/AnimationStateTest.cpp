#include <gtest/gtest.h>
#include "AnimFixtures.h"
#include "platform/anim/AnimationState.h"
#include "platform/anim/Skeleton.h"
#include "platform/core/Log.h"

namespace {
// An animation state with a listener that writes down what it hears as
// "event:anim:name" and "complete:anim:loopCount".
struct Recorder {
    std::shared_ptr<const SkeletonData> data = ParseOrFail(kTestSkeleton);
    AnimationState state{data};
    std::vector<std::string> heard;
    Recorder() {
        Log::SetQuiet(true);
        state.AddListener([this](const AnimationNotification& n) {
            if (n.kind == AnimationNotification::Kind::Event)
                heard.push_back("event:" + n.animation + ":" + n.event);
            else
                heard.push_back("complete:" + n.animation + ":" + std::to_string(n.loopCount));
        });
    }
    ~Recorder() { Log::SetQuiet(false); }
    // Fixed frames of `step`, the last one shortened to end at `seconds`.
    void Run(double seconds, float step) {
        for (double left = seconds; left > 1e-7; left -= step) Frame(static_cast<float>(std::min<double>(step, left)));
    }
    void Frame(float dt) {
        state.Update(dt);
        state.DeliverNotifications();
    }
    int Count(const std::string& s) const { return static_cast<int>(std::count(heard.begin(), heard.end(), s)); }
};
}  // namespace

TEST(AnimationStateEvents, EachEventAndLoopEndOncePerPassWhateverTheStep) {
    const std::vector<std::string> expected = {
        "event:walk:step", "event:walk:step2", "complete:walk:1",
        "event:walk:step", "event:walk:step2", "complete:walk:2",
        "event:walk:step",
    };
    // Frame steps that land exactly on events and loop ends, odd steps, and
    // one step that passes everything at once all hear the same story.
    for (float step : {1.f / 60, 0.1f, 0.25f, 0.5f, 1.f, 1.25f, 2.5f}) {
        Recorder r;
        ASSERT_TRUE(r.state.SetAnimation(0, "walk", true));
        r.Run(2.5f, step);
        EXPECT_EQ(r.heard, expected) << "step " << step;
    }
}

TEST(AnimationStateEvents, OneShotSendsEventsInTimeOrderThenCompleteOnceAndHolds) {
    for (float step : {1.f / 60, 0.2f, 3.f}) {
        Recorder r;
        r.state.SetAnimation(0, "attack", false);
        r.Run(3, step);
        EXPECT_EQ(r.heard, (std::vector<std::string>{"event:attack:hit1", "event:attack:hit2", "event:attack:end",
                                                     "complete:attack:1"}))
            << "step " << step;
        // It stays current and holds its last pose.
        EXPECT_EQ(r.state.CurrentName(0), "attack");
        EXPECT_TRUE(r.state.GetCurrent(0)->completed);
        EXPECT_FLOAT_EQ(r.state.GetCurrent(0)->AnimationTime(), 1);
    }
}

TEST(AnimationStateEvents, EventValuesReachTheListener) {
    Recorder r;
    std::vector<AnimationNotification> got;
    r.state.AddListener([&](const AnimationNotification& n) { got.push_back(n); });
    auto entry = r.state.SetAnimation(0, "attack", false);
    r.Frame(0.5f);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].stringValue, "s");
    EXPECT_EQ(got[1].intValue, 7);
    EXPECT_FLOAT_EQ(got[1].time, 0.4f);
    EXPECT_EQ(got[1].trackIndex, 0);
    EXPECT_EQ(got[1].entry, entry);
}

TEST(AnimationStateTracks, SettingTheCurrentAnimationAgainDoesNotRestartIt) {
    Recorder r;
    auto walk = r.state.SetAnimation(0, "walk", true);
    r.Run(0.5f, 0.1f);
    for (int i = 0; i < 5; ++i) {  // a figure told "walk" every frame
        EXPECT_EQ(r.state.SetAnimation(0, "walk", true), walk);
        r.Frame(0.1f);
    }
    EXPECT_NEAR(walk->trackTime, 1.0, 1e-6);
    EXPECT_EQ(r.Count("event:walk:step"), 1) << "no restart, so the early event did not repeat";
    EXPECT_EQ(r.Count("complete:walk:1"), 1);

    // Another loop flag is a new request and starts from the top.
    auto once = r.state.SetAnimation(0, "walk", false);
    EXPECT_NE(once, walk);
    EXPECT_EQ(once->trackTime, 0);
    // So is a one-shot that has already ended.
    auto attack = r.state.SetAnimation(0, "attack", false);
    r.Frame(2);
    auto again = r.state.SetAnimation(0, "attack", false);
    EXPECT_NE(again, attack);
    r.Frame(2);
    EXPECT_EQ(r.Count("complete:attack:1"), 2);
}

TEST(AnimationStateTracks, UnknownNamesAreLoggedOnceAndKeepTheCurrentAnimation) {
    Recorder r;
    Log::ClearErrors();
    auto walk = r.state.SetAnimation(0, "walk", true);
    EXPECT_EQ(r.state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(r.state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(r.state.AddAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(r.state.GetCurrent(0), walk);
    ASSERT_EQ(Log::Errors().size(), 1u);
    EXPECT_NE(Log::Errors()[0].find("no animation \"fly\""), std::string::npos);
    // A bad track number is refused, not a crash.
    EXPECT_EQ(r.state.SetAnimation(-1, "walk", true), nullptr);
    EXPECT_EQ(r.state.SetAnimation(AnimationState::kMaxTracks, "walk", true), nullptr);
    EXPECT_EQ(r.state.CurrentName(7), "");
    // Without data nothing plays and nothing breaks.
    AnimationState empty;
    EXPECT_EQ(empty.SetAnimation(0, "walk", true), nullptr);
    empty.Update(1);
    empty.DeliverNotifications();
}

TEST(AnimationStateTracks, AListenerMaySetTheNextAnimation) {
    Recorder r;
    // The enemy pattern: when the attack ends, go back to walking; the pose
    // shown this frame is already the new one.
    r.state.AddListener([&](const AnimationNotification& n) {
        if (n.kind == AnimationNotification::Kind::Complete && n.animation == "attack")
            r.state.SetAnimation(0, "walk", true);
    });
    r.state.SetAnimation(0, "attack", false);
    r.Frame(1.1f);
    EXPECT_EQ(r.state.CurrentName(0), "walk");
    EXPECT_TRUE(r.state.NeedsApply());
    Skeleton sk(r.data);
    r.state.Apply(sk);
    EXPECT_FALSE(r.state.NeedsApply());
    r.Run(1.0f, 0.1f);
    EXPECT_EQ(r.heard, (std::vector<std::string>{"event:attack:hit1", "event:attack:hit2", "event:attack:end",
                                                 "complete:attack:1", "event:walk:step", "event:walk:step2",
                                                 "complete:walk:1"}));
}

TEST(AnimationStateTracks, ListenersSwitchingMidDeliveryStillHearWhatWasPassed) {
    Recorder r;
    // Switching at the first event: the rest of what the long step passed is
    // still delivered, named after the animation it came from.
    r.state.AddListener([&](const AnimationNotification& n) {
        if (n.event == "hit1") r.state.SetAnimation(0, "dead", false);
    });
    r.state.SetAnimation(0, "attack", false);
    r.Frame(1.5f);
    EXPECT_EQ(r.heard.back(), "complete:attack:1");
    EXPECT_EQ(r.state.CurrentName(0), "dead");
    r.Frame(0.6f);
    EXPECT_EQ(r.heard.back(), "complete:dead:1");

    // Clearing the tracks drops what is left.
    Recorder c;
    c.state.AddListener([&](const AnimationNotification& n) {
        if (n.event == "hit1") c.state.ClearTracks();
    });
    c.state.SetAnimation(0, "attack", false);
    c.Frame(1.5f);
    EXPECT_EQ(c.heard, std::vector<std::string>{"event:attack:hit1"});
    EXPECT_EQ(c.state.CurrentName(0), "");
}

TEST(AnimationStateTracks, ListenersCanLeaveAndJoinDuringDelivery) {
    Recorder r;
    int onceCalls = 0, laterCalls = 0;
    int onceId = 0;
    onceId = r.state.AddListener([&](const AnimationNotification&) {
        ++onceCalls;
        r.state.RemoveListener(onceId);
        r.state.AddListener([&](const AnimationNotification&) { ++laterCalls; });
    });
    r.state.SetAnimation(0, "attack", false);
    r.Frame(2);  // four notifications
    EXPECT_EQ(onceCalls, 1);
    EXPECT_EQ(laterCalls, 3);
}

TEST(AnimationStateTracks, QueuedAnimationsStartAtTheEndOrAfterTheirDelay) {
    {
        Recorder r;
        r.state.SetAnimation(0, "attack", false);
        r.state.AddAnimation(0, "walk", true);
        r.Frame(1.3f);  // attack ends at 1.0; walk gets the remaining 0.3
        EXPECT_EQ(r.state.CurrentName(0), "walk");
        EXPECT_NEAR(r.state.GetCurrent(0)->trackTime, 0.3, 1e-6);
        EXPECT_EQ(r.heard.back(), "event:walk:step");
    }
    {
        Recorder r;  // a queued entry waits for the end of the running loop
        r.state.SetAnimation(0, "walk", true);
        r.Frame(0.4f);
        r.state.AddAnimation(0, "dead", false);
        r.Frame(0.5f);
        EXPECT_EQ(r.state.CurrentName(0), "walk");
        r.Frame(0.2f);
        EXPECT_EQ(r.state.CurrentName(0), "dead");
        EXPECT_NEAR(r.state.GetCurrent(0)->trackTime, 0.1, 1e-6);
    }
    {
        Recorder r;  // a positive delay counts from the start of the entry before
        r.state.SetAnimation(0, "walk", true);
        r.state.AddAnimation(0, "attack", false, 0.3f);
        r.state.AddAnimation(0, "dead", false);
        r.Frame(0.2f);
        EXPECT_EQ(r.state.CurrentName(0), "walk");
        r.Frame(1.9f);  // walk to 0.3, attack 1.0, dead 0.5, and 0.3 left over
        EXPECT_EQ(r.state.CurrentName(0), "dead");
        EXPECT_EQ(r.Count("complete:attack:1"), 1);
        EXPECT_EQ(r.Count("complete:dead:1"), 1);
    }
    {
        Recorder r;  // on an empty track the delay counts from now
        r.state.AddAnimation(0, "attack", false, 0.5f);
        r.Frame(0.6f);
        EXPECT_TRUE(r.heard.empty());
        r.Frame(0.15f);
        EXPECT_EQ(r.heard, std::vector<std::string>{"event:attack:hit1"});
    }
}

TEST(AnimationStateTracks, TimeScaleSpeedsPlayback) {
    Recorder r;
    r.state.timeScale = 2;
    auto walk = r.state.SetAnimation(0, "walk", true);
    r.Frame(0.5f);
    EXPECT_EQ(r.Count("complete:walk:1"), 1);
    walk->timeScale = 0.5f;  // the entry's own speed multiplies
    r.Frame(0.25f);
    EXPECT_NEAR(walk->trackTime, 1.25, 1e-6);
    r.state.timeScale = -3;  // treated as stopped
    r.Frame(1);
    EXPECT_NEAR(walk->trackTime, 1.25, 1e-6);
}

TEST(AnimationStateTracks, HigherTracksLayOverLowerOnesAndSetupPoseReturns) {
    Recorder r;
    Skeleton sk(r.data);
    const size_t hip = static_cast<size_t>(r.data->FindBone("hip"));
    r.state.SetAnimation(0, "walk", true);
    r.state.SetAnimation(1, "pose", false);
    r.Frame(0.75f);
    r.state.Apply(sk);
    EXPECT_NEAR(sk.bones[hip].rotation, 30, 1e-4f);  // from walk on track 0
    EXPECT_FLOAT_EQ(sk.bones[hip].x, 1);              // from pose on track 1
    r.state.ClearTrack(1);
    r.state.Apply(sk);
    EXPECT_FLOAT_EQ(sk.bones[hip].x, 0);  // nothing left keys it: set-up value
    r.state.ClearTracks();
    r.state.Apply(sk);
    EXPECT_FLOAT_EQ(sk.bones[hip].rotation, 0);
}
