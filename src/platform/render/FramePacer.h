#pragma once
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
// Pure arithmetic on nanosecond clock readings, so it is driven by hand in
// tests; Display feeds it the monotonic clock and sleeps to what it says.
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
    // `now`), which the schedule then counts as shown.
    int64_t Next(int64_t now);

private:
    static constexpr int64_t kUnset = INT64_MIN;
    int fps_ = 0;
    int64_t period_ = 0;
    int64_t next_ = kUnset;  // deadline of the next frame
};
