#include <gtest/gtest.h>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include "platform/core/FloatText.h"

// The portable writer stands in for std::to_chars where the library lacks it,
// so every text it makes must be the library's, character for character.
namespace {
template <typename T>
std::string Library(T v) {
    char buf[512];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

template <typename T, typename Bits>
T FromBits(Bits b) {
    T v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

// Returns how many of the values differed; prints the first few.
template <typename T>
int Mismatches(const std::vector<T>& values) {
    int bad = 0;
    for (T v : values) {
        std::string want = Library(v), got = FloatText::Portable(v);
        if (want != got && ++bad <= 5) ADD_FAILURE() << "library " << want << ", portable " << got;
    }
    return bad;
}

template <typename T, typename Bits>
std::vector<T> Sample(uint64_t seed, int count) {
    std::mt19937_64 rng(seed);
    std::vector<T> out;
    out.reserve(count);
    while (static_cast<int>(out.size()) < count) {
        switch (out.size() % 4) {
            case 0: {  // any bit pattern: every exponent, denormals too
                T v = FromBits<T>(static_cast<Bits>(rng()));
                if (std::isfinite(v)) out.push_back(v);
                break;
            }
            case 1:  // the sizes game values have
                out.push_back(static_cast<T>(std::uniform_real_distribution<double>(-1e4, 1e4)(rng)));
                break;
            case 2:  // short decimals, as typed into data files
                out.push_back(static_cast<T>(static_cast<double>(rng() % 2000001) / 1000.0 - 1000.0));
                break;
            default:  // whole numbers of every size, where fixed and scientific compete
                out.push_back(static_cast<T>(std::ldexp(static_cast<double>(rng() >> 11), static_cast<int>(rng() % 90) - 20)));
                break;
        }
    }
    return out;
}

template <typename T>
std::vector<T> Edges() {
    using L = std::numeric_limits<T>;
    std::vector<T> v = {0, -T(0), 1, -1, T(0.1), T(0.2), T(0.3), T(1e-4), T(1e-5), T(123456), T(1e15),
                        T(1e16), T(1e21), T(1e22), T(1e23), L::max(), L::lowest(), L::min(), L::denorm_min(),
                        L::epsilon(), L::infinity(), -L::infinity(), L::quiet_NaN(), -L::quiet_NaN()};
    // Next to a power of two the gap below is half the one above, the case
    // where the nearest digits fail and a neighbour reads back.
    for (int e = L::min_exponent - L::digits; e < L::max_exponent; ++e) {
        T p = std::ldexp(T(1), e);
        v.push_back(p);
        v.push_back(std::nextafter(p, T(0)));
        v.push_back(std::nextafter(p, L::infinity()));
    }
    return v;
}
}  // namespace

TEST(FloatText, PortableMatchesLibraryOnEdges) {
    EXPECT_EQ(Mismatches(Edges<double>()), 0);
    EXPECT_EQ(Mismatches(Edges<float>()), 0);
}

// A million values in all; the two kinds run side by side under ctest.
TEST(FloatText, PortableMatchesLibraryOnManyDoubles) { EXPECT_EQ(Mismatches(Sample<double, uint64_t>(19, 500000)), 0); }

TEST(FloatText, PortableMatchesLibraryOnManyFloats) { EXPECT_EQ(Mismatches(Sample<float, uint32_t>(20, 500000)), 0); }

TEST(FloatText, ShortestIsTheLibrarysHere) {
    EXPECT_EQ(FloatText::Shortest(0.1), "0.1");
    EXPECT_EQ(FloatText::Shortest(0.1f), "0.1");
    EXPECT_EQ(FloatText::Shortest(1e-4), Library(1e-4));
    EXPECT_EQ(FloatText::Shortest(2.5e20), Library(2.5e20));
}
