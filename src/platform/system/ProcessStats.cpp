#include "platform/system/ProcessStats.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BG_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define BG_ASAN 1
#endif
#ifdef BG_ASAN
// The sanitizer's own count of live bytes (its public interface; declared
// here because not every compiler ships the header).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {
// A "Name:   123 kB" line of /proc/self/status, in bytes.
size_t statusField(const char* name) {
#ifdef __linux__
    FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    size_t kb = 0;
    const size_t n = std::strlen(name);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, name, n) == 0 && line[n] == ':') {
            std::sscanf(line + n + 1, "%zu", &kb);
            break;
        }
    std::fclose(f);
    return kb * 1024;
#else
    (void)name;
    return 0;
#endif
}
}  // namespace

size_t ProcessStats::HeapBytes() {
#ifdef BG_ASAN
    return __sanitizer_get_current_allocated_bytes();
#elif defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#else
    return 0;
#endif
}

size_t ProcessStats::ResidentBytes() { return statusField("VmRSS"); }
// The kernel updates its high-water mark lazily, so a reading taken just
// after the resident set grew can be below it: the peak is never less than
// what is resident now.
size_t ProcessStats::PeakResidentBytes() { return std::max(statusField("VmHWM"), statusField("VmRSS")); }

bool ProcessStats::Sanitized() {
#ifdef BG_ASAN
    return true;
#else
    return false;
#endif
}

double ProcessStats::CpuSeconds() {
    timespec ts{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) != 0) return 0;
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}
