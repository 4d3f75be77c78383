/*
 * Reports AVX2 and AVX-512 support from processor queries kept in function statics; outside x86-64
 * builds with GCC or Clang both answers are false.
 */
#include "platform/render/CpuFeatures.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
bool CpuFeatures::Avx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
bool CpuFeatures::Avx512() {
    static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                            __builtin_cpu_supports("avx512vl");
    return has;
}
#else
bool CpuFeatures::Avx2() { return false; }
bool CpuFeatures::Avx512() { return false; }
#endif
