#include "platform/render/FramePacer.h"

void FramePacer::SetRate(int fps) {
    fps_ = fps > 0 ? fps : 0;
    const int64_t period = fps_ > 0 ? (1'000'000'000 + fps_ / 2) / fps_ : 0;
    if (period != period_) next_ = kUnset;
    period_ = period;
}

int64_t FramePacer::Next(int64_t now) {
    if (period_ <= 0) return now;
    int64_t show = now;
    if (next_ == kUnset || now - next_ >= period_) {
        // The first frame, or one a whole period late: a new schedule from
        // here, with no burst of frames to catch up the missed ones.
        next_ = now + period_;
        return show;
    }
    if (now < next_) show = next_;
    // Early (or a little late): the next deadline is one period on, so a
    // late frame is made up by a slightly shorter next one.
    next_ += period_;
    return show;
}
