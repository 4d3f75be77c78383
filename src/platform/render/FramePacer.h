#pragma once
#include <array>
#include <cstdint>

// When the next frame goes on screen under a frame cap. Frames are kept on a
// fixed schedule of whole periods (not "a period after the last one woke"),
// so a sleep that ends a little late does not push every later frame back,
// and the rate stays on the cap. A frame that ends after its deadline is
// shown at once; the next deadline stays on the schedule while that is
// still ahead, and after a frame that overran a whole period (a load, a
// stall) the schedule starts again from now instead of showing the missed
// frames back to back.
//
// The deadline is the moment the frame is on screen, which is when its
// present has finished. A present is not instant: handing a window's pixels
// to the display server takes from a fifth of a millisecond to a whole one,
// longer the more of the window changed, and a sleep ends some way after
// the moment asked for. So the pacer learns both from the frames it has
// shown (how long presents of that size took, how late the sleeps woke) and
// plans each present to begin early enough to finish on its deadline: the
// sleep is aimed at that start less the usual lateness, and the last few
// tens of microseconds are waited out by the caller without sleeping.
//
// Where the present itself waits for the screen's refresh (vsync at about
// the cap), the pacer does not sleep at all, so a frame never waits twice;
// it keeps watching the presents, and should they come faster than the cap
// (a driver that claims vsync but does not wait) it goes back to sleeping.
//
// Pure arithmetic on nanosecond clock readings, so it is driven by hand in
// tests; Display feeds it the monotonic clock, sleeps and presents as it says.
class FramePacer {
public:
    // Frames a second; 0 or less: no cap (Next always answers `now`).
    void SetRate(int fps);
    static FramePacer AtRate(int fps) {
        FramePacer p;
        p.SetRate(fps);
        return p;
    }
    int Rate() const { return fps_; }
    int64_t Period() const { return period_; }
    // Forgets the schedule: the next frame shows at once and starts a new one.
    void Restart() { next_ = kUnset; }

    // The frame is ready at `now`: the moment to show it (never before
    // `now`), which the schedule then counts as shown. For a frame that
    // presents nothing, and the schedule under PlanPresent.
    int64_t Next(int64_t now);

    // How the renderer presents: whether it says it waits for the screen's
    // refresh, and the screen's refresh rate (0: unknown). Forgets what was
    // learnt about presents, since a new renderer presents differently.
    void SetVsync(bool claimed, int refreshHz);
    // True while the present is trusted to wait for the refresh itself.
    bool PresentWaits() const { return mode_ == Mode::Vsync && !hidden_; }
    // A minimised window: its presents may come straight back whatever the
    // vsync, so the frames sleep to their slots, and nothing is learnt from
    // those presents.
    void SetHidden(bool hidden);

    struct Plan {
        int64_t due;    // when the present should have finished
        int64_t start;  // when to begin the present (never before `now`)
        int64_t wake;   // when the sleep before it should end (<= start;
                        // == now: do not sleep)
    };
    // The frame is ready at `now` and its present will hand over `pixels`
    // (the changed areas, or the whole window).
    Plan PlanPresent(int64_t now, int64_t pixels);
    // What happened, for the pacer to learn from: a sleep asked to end at
    // `asked` returned at `woke`; a present of `pixels` ran from `start` to
    // `end`.
    void Woke(int64_t asked, int64_t woke);
    void Presented(int64_t pixels, int64_t start, int64_t end);

    // What it has learnt so far: how long a present of `pixels` is expected
    // to take, and how far ahead of a present's start the sleep ends.
    int64_t PresentCost(int64_t pixels) const;
    int64_t WakeMargin() const { return wakeMargin_; }

private:
    enum class Mode { Sleep, SleepNoAim, Vsync };
    static constexpr int64_t kUnset = INT64_MIN;
    static constexpr int kSamples = 128;  // about two seconds of frames
    void UpdateMode();
    void Forget();
    void LearnCost(double x, double y, int sign);

    int fps_ = 0;
    int64_t period_ = 0;
    int64_t next_ = kUnset;  // deadline of the next frame
    Mode mode_ = Mode::Sleep;
    bool vsyncClaimed_ = false;
    bool vsyncFailed_ = false;  // the watch saw presents that did not wait
    int refreshHz_ = 0;
    bool hidden_ = false;

    // Present durations against the pixels handed over: a straight line
    // through the last kSamples presents (sums kept as they slide).
    std::array<double, kSamples> costX_{}, costY_{};  // megapixels, microseconds
    int costCount_ = 0, costHead_ = 0;
    double sx_ = 0, sy_ = 0, sxx_ = 0, sxy_ = 0;
    // How late the last kSamples sleeps woke; the margin is a high quantile.
    std::array<int64_t, kSamples> late_{};
    int lateCount_ = 0, lateHead_ = 0;
    int64_t wakeMargin_ = 0;
    // The vsync watch: presents counted since `watchStart_`.
    int watchCount_ = 0;
    int64_t watchStart_ = kUnset;
};
