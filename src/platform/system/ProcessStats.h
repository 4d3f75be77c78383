#pragma once
#include <cstddef>

// What the process has used so far, for the soak's growth check, the
// benchmarks and the console. Zero where a figure is not available (not
// Linux, the web).
class ProcessStats {
public:
    // CPU time of every thread of the process, in seconds.
    static double CpuSeconds();
    // Bytes the program has allocated and not yet freed. Under the address
    // sanitizer this is its own exact count (freed blocks parked in its
    // quarantine do not count); otherwise the C library's.
    static size_t HeapBytes();
    // Resident set now and its peak over the run (from /proc/self/status).
    static size_t ResidentBytes();
    static size_t PeakResidentBytes();
    // True in a build with the address sanitizer.
    static bool Sanitized();
};
