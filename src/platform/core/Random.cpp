#include "platform/core/Random.h"

#include <algorithm>
#include <random>

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(Random::DefaultSeed);
    return generator;
}

// A uniform real in [0, 1], both ends included, from one 32-bit draw.
double UnitClosed() { return static_cast<double>(Generator()()) / 4294967295.0; }

}  // namespace

void Random::InitState(uint32_t seed) { Generator().seed(seed); }

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint64_t span = static_cast<uint64_t>(int64_t(maxExclusive) - int64_t(minInclusive));  // 1 .. 2^32-1
    // Redraw the few values above the last whole multiple of the span, so no
    // result is favoured.
    const uint64_t limit = (uint64_t(1) << 32) / span * span;
    uint64_t r;
    do r = Generator()();
    while (r >= limit);
    return static_cast<int>(int64_t(minInclusive) + int64_t(r % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const double a = minInclusive, b = maxInclusive;
    const float v = static_cast<float>(a + (b - a) * UnitClosed());
    return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

float Random::value() { return static_cast<float>(UnitClosed()); }
