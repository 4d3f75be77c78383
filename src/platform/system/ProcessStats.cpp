#include "platform/system/ProcessStats.h"
#include <ctime>
#include <fstream>
#include <string>

namespace {
// A "Name:  1234 kB" line of /proc/self/status.
size_t statusKb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(in, line))
        if (line.rfind(prefix, 0) == 0) return std::stoul(line.substr(prefix.size())) * 1024;
    return 0;
}
}  // namespace

double ProcessStats::CpuSeconds() {
    timespec ts{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) != 0) return 0;
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

size_t ProcessStats::PeakResidentBytes() { return statusKb("VmHWM"); }
size_t ProcessStats::ResidentBytes() { return statusKb("VmRSS"); }
