/*
 * Pins down the seeded generator: equal seeds repeat their draws, integer ranges leave out the
 * upper bound, and float ranges include both ends. The generator's state is static, so a test that
 * depends on particular draws calls InitState first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "platform/core/Random.h"

namespace {

// Mixes the three kinds of draw so that a change in how much generator output one of them uses
// shifts those after it. Doubles hold these ints and floats exactly, so whole vectors can be
// compared with ==.
std::vector<double> Draws(uint32_t seed) {
    Random::InitState(seed);
    std::vector<double> out;
    for (int i = 0; i < 50; ++i) {
        out.push_back(Random::Range(0, 1000));
        out.push_back(Random::Range(-2.f, 2.f));
        out.push_back(Random::value());
    }
    return out;
}

}  // namespace

TEST(Random, ASeedGivesTheSameDrawsEveryTime) {
    const auto first = Draws(1234);
    EXPECT_EQ(Draws(1234), first);
    EXPECT_NE(Draws(1235), first);
    EXPECT_EQ(Draws(Random::DefaultSeed), Draws(Random::DefaultSeed));
}

// The mapping from generator output to ranges is our own, so a seed gives
// these draws on every compiler and standard library (the generator's first
// two outputs from its default seed are 3499211612 and 581869302).
TEST(Random, TheDrawsForASeedArePinned) {
    Random::InitState(Random::DefaultSeed);
    // The range is 2147483647 wide and the first output exceeds it once, which leaves 1351727965.
    EXPECT_EQ(Random::Range(0, INT_MAX), int(3499211612u - 2147483647u));
    EXPECT_FLOAT_EQ(Random::value(), float(581869302.0 / 4294967295.0));
}

TEST(Random, IntegersStayInTheHalfOpenRangeAndReachEveryValue) {
    Random::InitState(7);
    struct Case { int lo, hi; };
    for (const auto& c : {Case{-3, 4}, Case{0, 2}, Case{0, 1}, Case{10, 16}, Case{-100, -90}}) {
        std::set<int> seen;
        // The widest case has 10 values, so 2000 draws leave a negligible chance of missing one,
        // and the fixed seed makes the outcome repeatable.
        for (int i = 0; i < 2000; ++i) {
            const int v = Random::Range(c.lo, c.hi);
            ASSERT_GE(v, c.lo);
            ASSERT_LT(v, c.hi);
            seen.insert(v);
        }
        EXPECT_EQ(int(seen.size()), c.hi - c.lo) << c.lo << ".." << c.hi;
    }
    // The widest range must not overflow.
    for (int i = 0; i < 1000; ++i) {
        // The width here is 4294967295, which fits in 32 unsigned bits but not in an int.
        const int v = Random::Range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(Random, AnEmptyIntegerRangeGivesItsMinimum) {
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_EQ(Random::Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(Random, RealsStayInTheClosedRange) {
    Random::InitState(99);
    double sum = 0;
    constexpr int n = 20000;
    for (int i = 0; i < n; ++i) {
        const float v = Random::Range(1.5f, 2.5f);
        ASSERT_GE(v, 1.5f);
        ASSERT_LE(v, 2.5f);
        const float u = Random::value();
        ASSERT_GE(u, 0.f);
        ASSERT_LE(u, 1.f);
        sum += u;
        const float s = Random::Range(3.f, -3.f);  // swapped bounds
        ASSERT_GE(s, -3.f);
        ASSERT_LE(s, 3.f);
    }
    EXPECT_NEAR(sum / n, 0.5, 0.02) << "the seeded draws spread over the whole range";
    EXPECT_EQ(Random::Range(2.f, 2.f), 2.f);
}
