#pragma once
#include <cstddef>

// What the process has used so far, for benchmarks and the console.
class ProcessStats {
public:
    // CPU time of every thread of the process, in seconds.
    static double CpuSeconds();
    // Largest resident memory the process has had, in bytes (0 if unknown).
    static size_t PeakResidentBytes();
    // Resident memory now, in bytes (0 if unknown).
    static size_t ResidentBytes();
};
