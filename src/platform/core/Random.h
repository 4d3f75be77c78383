#pragma once
#include <cstdint>

// The game's one random source: a Mersenne Twister (std::mt19937) whose draws
// are mapped to ranges by our own code rather than the standard library's
// distributions, so a seed gives the same game on every build.
// Until InitState is called the source starts from DefaultSeed.
class Random {
public:
    static constexpr uint32_t DefaultSeed = 5489;  // the generator's own customary seed

    static void InitState(uint32_t seed);

    // An integer in [minInclusive, maxExclusive), each equally likely;
    // minInclusive itself when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A real in [minInclusive, maxInclusive], both ends reachable. Swapped
    // bounds give a value between them all the same.
    static float Range(float minInclusive, float maxInclusive);
    // A real in [0, 1].
    static float value();
};
