#include "platform/render/FramePacer.h"
#include <algorithm>

namespace {
// The share of sleeps that should end before the present's start: the rest
// begin their present late by however much they overslept. Higher costs
// more of the wait done awake.
constexpr double kWakeQuantile = 0.9;
// No more of a frame than this is ever waited awake, however late the
// sleeps come (a loaded machine): the pacing then gets worse, not the CPU.
constexpr int64_t kMaxWakeMargin = 400'000;
// A sleep shorter than this is not worth its wake-up.
constexpr int64_t kMinSleep = 20'000;
// Presents counted before the vsync watch judges whether they kept to the
// refresh, and the share of the cap's period they must average.
constexpr int kWatchPresents = 30;
constexpr double kWatchShare = 0.85;
}  // namespace

void FramePacer::SetRate(int fps) {
    fps_ = fps > 0 ? fps : 0;
    const int64_t period = fps_ > 0 ? (1'000'000'000 + fps_ / 2) / fps_ : 0;
    if (period != period_) next_ = kUnset;
    period_ = period;
    UpdateMode();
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

void FramePacer::SetVsync(bool claimed, int refreshHz) {
    vsyncClaimed_ = claimed;
    refreshHz_ = std::max(0, refreshHz);
    vsyncFailed_ = false;
    Forget();
    UpdateMode();
}

void FramePacer::SetHidden(bool hidden) {
    if (hidden == hidden_) return;
    hidden_ = hidden;
    next_ = kUnset;
    watchStart_ = kUnset;
}

void FramePacer::UpdateMode() {
    const Mode before = mode_;
    if (!vsyncClaimed_ || vsyncFailed_) {
        mode_ = Mode::Sleep;
    } else if (refreshHz_ == 0 || fps_ == 0 || refreshHz_ <= fps_ + 2) {
        // The refresh is about the cap (or unknown, which the watch then
        // checks): the present's own wait paces the frames.
        mode_ = Mode::Vsync;
    } else {
        // A screen faster than the cap: the frames still sleep to their
        // slot, and the present then waits for the refresh after it, so
        // there is no finishing time to aim at.
        mode_ = Mode::SleepNoAim;
    }
    if (mode_ != before) {
        next_ = kUnset;
        watchStart_ = kUnset;
    }
}

void FramePacer::Forget() {
    costCount_ = costHead_ = 0;
    sx_ = sy_ = sxx_ = sxy_ = 0;
    lateCount_ = lateHead_ = 0;
    wakeMargin_ = 0;
    watchStart_ = kUnset;
    watchCount_ = 0;
}

FramePacer::Plan FramePacer::PlanPresent(int64_t now, int64_t pixels) {
    if (period_ <= 0 || PresentWaits()) return {now, now, now};
    const int64_t cost = mode_ == Mode::Sleep && !hidden_ ? PresentCost(pixels) : 0;
    // The schedule counts the moment the present can finish at the soonest.
    const int64_t due = Next(now + cost);
    const int64_t start = std::max(now, due - cost);
    int64_t wake = start - wakeMargin_;
    if (wake - now < kMinSleep) wake = now;
    return {due, start, wake};
}

void FramePacer::Woke(int64_t asked, int64_t woke) {
    const int64_t late = std::clamp<int64_t>(woke - asked, 0, 10 * kMaxWakeMargin);
    late_[static_cast<size_t>(lateHead_)] = late;
    lateHead_ = (lateHead_ + 1) % kSamples;
    lateCount_ = std::min(lateCount_ + 1, kSamples);
    std::array<int64_t, kSamples> sorted = late_;
    const auto end = sorted.begin() + lateCount_;
    const auto at = sorted.begin() + std::min<int>(lateCount_ - 1, static_cast<int>(kWakeQuantile * lateCount_));
    std::nth_element(sorted.begin(), at, end);
    wakeMargin_ = std::min(*at, kMaxWakeMargin);
}

void FramePacer::LearnCost(double x, double y, int sign) {
    sx_ += sign * x;
    sy_ += sign * y;
    sxx_ += sign * x * x;
    sxy_ += sign * x * y;
}

void FramePacer::Presented(int64_t pixels, int64_t start, int64_t end) {
    if (hidden_) return;
    if (mode_ == Mode::Vsync) {
        if (period_ <= 0) return;
        if (watchStart_ == kUnset) {
            watchStart_ = end;
            watchCount_ = 0;
        } else if (++watchCount_ == kWatchPresents) {
            // Presents that waited for a refresh at about the cap cannot come
            // much faster than it; these did, so the present does not wait.
            if (static_cast<double>(end - watchStart_) < kWatchPresents * kWatchShare * static_cast<double>(period_)) {
                vsyncFailed_ = true;
                UpdateMode();
                return;
            }
            watchStart_ = end;
            watchCount_ = 0;
        }
        return;
    }
    if (mode_ != Mode::Sleep) return;
    // A present that stalled (the window being moved, the server busy) is
    // counted as a long one, not as one that skews the line for seconds.
    const double x = static_cast<double>(std::max<int64_t>(pixels, 0)) / 1e6;
    const double y = static_cast<double>(std::clamp<int64_t>(end - start, 0, period_ / 2)) / 1e3;
    if (costCount_ == kSamples) LearnCost(costX_[static_cast<size_t>(costHead_)], costY_[static_cast<size_t>(costHead_)], -1);
    costX_[static_cast<size_t>(costHead_)] = x;
    costY_[static_cast<size_t>(costHead_)] = y;
    LearnCost(x, y, 1);
    costHead_ = (costHead_ + 1) % kSamples;
    costCount_ = std::min(costCount_ + 1, kSamples);
    if (costHead_ == 0) {
        // Sliding sums drift with rounding: start them again from the samples.
        sx_ = sy_ = sxx_ = sxy_ = 0;
        for (int i = 0; i < costCount_; ++i) LearnCost(costX_[static_cast<size_t>(i)], costY_[static_cast<size_t>(i)], 1);
    }
}

int64_t FramePacer::PresentCost(int64_t pixels) const {
    if (costCount_ == 0) return 0;
    const double n = costCount_;
    const double x = static_cast<double>(std::max<int64_t>(pixels, 0)) / 1e6;
    double us = sy_ / n;
    const double spread = n * sxx_ - sx_ * sx_;
    // A line needs presents of different sizes; until then (or if larger
    // ones came out quicker), the average present.
    if (costCount_ >= 8 && spread > 1e-9 * n * n) {
        const double slope = (n * sxy_ - sx_ * sy_) / spread;
        if (slope > 0) us = (sy_ - slope * sx_) / n + slope * x;
    }
    return static_cast<int64_t>(std::clamp(us * 1e3, 0.0, static_cast<double>(period_ / 2)));
}
