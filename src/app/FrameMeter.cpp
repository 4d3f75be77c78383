/*
 * Records the time between successive Mark calls and sums the run up in one line of text. Start
 * sets the base for wall time, CPU time and the first interval, so it must come before the first
 * Mark.
 */
#include "app/FrameMeter.h"
#include <algorithm>
#include <chrono>
#include <cstdio>
#include "platform/system/ProcessStats.h"

namespace {
double now() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    // Rounds to the nearest rank: with 11 values, 0.99 * 10 + 0.5 = 10.4 picks index 10, the
    // largest.
    size_t i = static_cast<size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}
}  // namespace

void FrameMeter::Start() {
    start_ = last_ = now();
    cpuStart_ = ProcessStats::CpuSeconds();
    frames_.clear();
}

void FrameMeter::Mark() {
    double t = now();
    frames_.push_back(t - last_);
    last_ = t;
}

double FrameMeter::Elapsed() const { return now() - start_; }

std::string FrameMeter::Report() const {
    // Wall time ends at the last Mark, so waiting before the report does not lower the fps.
    const double wall = last_ - start_;
    const double cpu = ProcessStats::CpuSeconds() - cpuStart_;
    const size_t n = frames_.size();
    char buf[256];
    std::snprintf(buf, sizeof buf,
                  "frames %zu fps %.1f median-ms %.2f p99-ms %.2f cpu-ms-per-frame %.2f peak-MiB %.1f",
                  n, wall > 0 ? static_cast<double>(n) / wall : 0, percentile(frames_, 0.5) * 1000,
                  percentile(frames_, 0.99) * 1000, n ? cpu / static_cast<double>(n) * 1000 : 0,
                  static_cast<double>(ProcessStats::PeakResidentBytes()) / (1024.0 * 1024.0));
    return buf;
}
