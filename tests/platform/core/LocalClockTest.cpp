/*
 * Checks calendar arithmetic and a 64-bit code for storing local times. A DateTime is turned into
 * ticks, counted from year 1, or into a binary code that holds UTC ticks plus marker bits, and
 * then back again. Results depend on the process's TZ setting, so tests that need a zone choose it
 * first through Zone, and the fixture restores the old one. LocalClock supplies the current time,
 * either from an override or from the system clock.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "platform/core/LocalClock.h"

namespace {

// The top two bits of a code are markers: bit 63 for local time, bit 62 for UTC. The shift is done
// unsigned because 2^63 does not fit in a signed 64-bit number.
constexpr int64_t kLocalBit = int64_t(uint64_t(1) << 63);
constexpr int64_t kUtcBit = int64_t(1) << 62;
// Bits 0 to 61, the part that holds the tick count.
constexpr int64_t kTicksMask = kUtcBit - 1;
// A tick is 100 ns, so a second is 10,000,000 ticks and a millisecond 10,000.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;  // 1970-01-01 00:00 in ticks since year 1

// POSIX zone strings, so the tests need no time zone database.
constexpr const char* kUtc = "UTC0";
// POSIX offsets count westwards, so a zone east of Greenwich is written with a minus sign.
constexpr const char* kPlus7 = "ICT-7";                       // seven hours east, no summer time
constexpr const char* kMinus330 = "NST+3:30";                 // three and a half hours west
// One hour east, two in summer, from the last Sunday in March to the last Sunday in October, when
// clocks go back at 03:00.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

// Each test picks its zone; the process's own zone comes back afterwards.
class LocalClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Copied into a string because later setenv calls may invalidate the pointer getenv
        // returned. The optional keeps a TZ that was unset apart from one that was set but empty.
        const char* tz = std::getenv("TZ");
        if (tz) savedTz = tz;
    }
    void TearDown() override {
        if (savedTz) setenv("TZ", savedTz->c_str(), 1);
        else unsetenv("TZ");
        // Makes the C library read TZ again; changing the variable alone is not certain to affect
        // later conversions.
        tzset();
        LocalClock::SetOverride(std::nullopt);
    }
    static void Zone(const char* tz) {
        setenv("TZ", tz, 1);
        tzset();
    }
    std::optional<std::string> savedTz;
};

TEST_F(LocalClockTest, KnownDatesGiveTheirDayOfYearAndTicks) {
    struct Case {
        DateTime when;
        int dayOfYear;
        int64_t ticks;
    };
    // The rows cover both ends of the range and the leap-year rules: 2000 and 2024 have a 29
    // February, 1900 has none. 29 February is day 31 + 29 = 60. The last moment of 2024 is 10,000
    // ticks, one millisecond, short of the first of 2025.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0, 0}, 1, 0},
        {{1970, 1, 1, 0, 0, 0, 0}, 1, kUnixEpochTicks},
        {{2000, 1, 1, 0, 0, 0, 0}, 1, 630'822'816'000'000'000},
        {{2023, 12, 31, 12, 0, 0, 0}, 365, 638'396'208'000'000'000},
        {{2024, 2, 29, 0, 0, 0, 0}, 60, 638'447'616'000'000'000},
        {{2024, 12, 31, 23, 59, 59, 999}, 366, 638'712'863'999'990'000},
        {{2025, 1, 1, 0, 0, 0, 0}, 1, 638'712'864'000'000'000},
        {{1900, 12, 31, 0, 0, 0, 0}, 365, 599'580'576'000'000'000},  // not a leap year
        {{9999, 12, 31, 23, 59, 59, 999}, 365, 3'155'378'975'999'990'000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.when.year) + "-" + std::to_string(c.when.month) + "-" + std::to_string(c.when.day));
        EXPECT_EQ(c.when.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(c.when.Ticks(), c.ticks);
        // Milliseconds are the finest part of a DateTime and a whole number of ticks, so the way
        // back loses nothing.
        EXPECT_EQ(DateTime::FromTicks(c.ticks), c.when);
    }
}

TEST_F(LocalClockTest, TheBinaryCodeMarksLocalTimeAndCountsUtcTicks) {
    Zone(kUtc);
    const int64_t code = DateTime{1970, 1, 1, 0, 0, 0, 0}.ToBinary();
    EXPECT_LT(code, 0) << "bit 63 makes it negative as a signed number";
    EXPECT_NE(code & kLocalBit, 0);
    EXPECT_EQ(code & kUtcBit, 0);
    EXPECT_EQ(code & kTicksMask, kUnixEpochTicks);
    // Setting bit 63 subtracts 2^63 from the signed value: 621355968000000000 -
    // 9223372036854775808.
    EXPECT_EQ(std::to_string(code), "-8602016068854775808") << "the decimal text that is stored";

    // The same instant seen from other zones codes to the same number.
    Zone(kPlus7);
    // 07:00 seven hours east is midnight UTC, and 20:30 on the day before plus three and a half
    // hours is the same moment.
    EXPECT_EQ(DateTime({1970, 1, 1, 7, 0, 0, 0}).ToBinary(), code);
    Zone(kMinus330);
    EXPECT_EQ(DateTime({1969, 12, 31, 20, 30, 0, 0}).ToBinary(), code);
}

TEST_F(LocalClockTest, BinaryCodesRoundTripInEveryZone) {
    // Picked for their edges: turns of the year, a moment before 1970, a July date that falls in
    // summer time, and the ends of the range, where the shift to UTC can leave years 1 to 9999.
    const DateTime times[] = {
        {2024, 3, 5, 10, 30, 0, 0},  {2024, 12, 31, 23, 59, 59, 999}, {2025, 1, 1, 0, 0, 0, 1},
        {1969, 12, 31, 23, 59, 59, 0}, {2024, 7, 15, 12, 0, 0, 250},  {1, 1, 1, 0, 0, 0, 0},
        {9999, 12, 31, 23, 59, 59, 0},
    };
    for (const char* zone : {kUtc, kPlus7, kMinus330, kCentralEurope}) {
        Zone(zone);
        for (const auto& t : times) {
            SCOPED_TRACE(std::string(zone) + " " + std::to_string(t.year) + "-" + std::to_string(t.month));
            const int64_t code = t.ToBinary();
            EXPECT_LT(code, 0);
            EXPECT_EQ(DateTime::FromBinary(code), t);
            EXPECT_EQ(DateTime::FromBinary(std::stoll(std::to_string(code))), t) << "through its stored text";
        }
    }
}

// The first moment of year 1 east of Greenwich lies before year 1 in UTC; its
// tick count is negative and must survive the 62-bit field.
TEST_F(LocalClockTest, AnInstantBeforeYearOneInUtcSurvives) {
    Zone(kPlus7);
    const DateTime first{1, 1, 1, 0, 0, 0, 0};
    // Midnight minus seven hours is -252,000,000,000 ticks. Kept in 62 bits this becomes 2^62
    // minus that amount, so decoding has to read such a large count as negative again. Bit 62 must
    // stay clear, or the code would look marked as UTC.
    const int64_t code = first.ToBinary();
    EXPECT_NE(code & kLocalBit, 0);
    EXPECT_EQ(code & kUtcBit, 0) << "the wrap stays inside bits 0..61";
    EXPECT_EQ(DateTime::FromBinary(code), first);
}

TEST_F(LocalClockTest, DecodingUsesTheZoneInForceNow) {
    Zone(kUtc);
    const int64_t code = DateTime{2024, 3, 5, 12, 0, 0, 0}.ToBinary();
    Zone(kPlus7);
    // The code fixes an instant, not a clock reading: noon UTC reads as 19:00 seven hours east,
    // and as 13:00 in Central Europe, where summer time has not begun on 5 March.
    EXPECT_EQ(DateTime::FromBinary(code), (DateTime{2024, 3, 5, 19, 0, 0, 0}));
    Zone(kCentralEurope);
    EXPECT_EQ(DateTime::FromBinary(code), (DateTime{2024, 3, 5, 13, 0, 0, 0}));
    Zone(kUtc);
    const int64_t summer = DateTime{2024, 7, 5, 11, 0, 0, 0}.ToBinary();
    Zone(kCentralEurope);
    EXPECT_EQ(DateTime::FromBinary(summer), (DateTime{2024, 7, 5, 13, 0, 0, 0})) << "summer time is two hours east";
}

TEST_F(LocalClockTest, CodesWithOtherMarkers) {
    Zone(kPlus7);
    // Plain wall-clock ticks with no marker. Decoded as they are they give 12:00 back in any zone;
    // with the UTC bit added the same count is shifted by seven hours to 19:00.
    const int64_t ticks = DateTime{2024, 3, 5, 12, 0, 0, 0}.Ticks();
    EXPECT_EQ(DateTime::FromBinary(ticks), (DateTime{2024, 3, 5, 12, 0, 0, 0})) << "no marker: wall time as written";
    EXPECT_EQ(DateTime::FromBinary(ticks | kUtcBit), (DateTime{2024, 3, 5, 19, 0, 0, 0})) << "UTC marker";
}

TEST_F(LocalClockTest, DifferencesSplitIntoSignedParts) {
    struct Case {
        DateTime later, earlier;
        int days, hours, minutes, seconds;
        double totalHours;
    };
    // In a negative span each part carries the sign. The last row is -27 h 30 min 15 s, split into
    // -1 day, -3 h, -30 min and -15 s; rounding the days downwards would give -2 instead.
    const Case cases[] = {
        {{2025, 1, 2, 3, 4, 5, 0}, {2025, 1, 1, 0, 0, 0, 0}, 1, 3, 4, 5, 27.0 + 4 / 60.0 + 5 / 3600.0},
        {{2024, 3, 5, 10, 59, 30, 0}, {2024, 3, 5, 10, 0, 0, 0}, 0, 0, 59, 30, 59.5 / 60.0},
        {{2024, 3, 1, 0, 0, 0, 0}, {2024, 2, 28, 0, 0, 0, 0}, 2, 0, 0, 0, 48.0},  // over a leap day
        {{2025, 1, 1, 0, 1, 0, 0}, {2024, 12, 31, 23, 59, 0, 0}, 0, 0, 2, 0, 2 / 60.0},
        {{2024, 3, 5, 10, 0, 0, 0}, {2024, 3, 6, 13, 30, 15, 0}, -1, -3, -30, -15, -(27.0 + 30 / 60.0 + 15 / 3600.0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.days) + "d " + std::to_string(c.hours) + "h");
        const TimeSpan span = c.later - c.earlier;
        EXPECT_EQ(span.Days(), c.days);
        EXPECT_EQ(span.Hours(), c.hours);
        EXPECT_EQ(span.Minutes(), c.minutes);
        EXPECT_EQ(span.Seconds(), c.seconds);
        // The totals express the whole span in one unit, where Hours() and Seconds() above give
        // only what is left over from the larger parts.
        EXPECT_NEAR(span.TotalHours(), c.totalHours, 1e-9);
        EXPECT_NEAR(span.TotalSeconds(), c.totalHours * 3600.0, 1e-6);
    }
}

TEST_F(LocalClockTest, NowFollowsTheOverrideAndOtherwiseTheSystemClock) {
    LocalClock::SetOverride(DateTime{2024, 12, 31, 23, 59, 0, 0});
    EXPECT_EQ(LocalClock::Now(), (DateTime{2024, 12, 31, 23, 59, 0, 0}));
    EXPECT_EQ(LocalClock::Now().DayOfYear(), 366);

    // Clearing the override brings the system clock back; with it still set, Now would keep
    // answering New Year's Eve 2024.
    LocalClock::SetOverride(std::nullopt);
    Zone(kPlus7);
    const DateTime now = LocalClock::Now();
    const DateTime system = LocalClock::FromUnixSeconds(std::time(nullptr));
    // The two readings are taken a moment apart; a minute leaves room for any
    // scheduler, and a wrong zone would still be hours off.
    EXPECT_LT(std::abs((now - system).TotalSeconds()), 60.0);
}

TEST_F(LocalClockTest, UnixSecondsBecomeLocalTime) {
    Zone(kUtc);
    EXPECT_EQ(LocalClock::FromUnixSeconds(0), (DateTime{1970, 1, 1, 0, 0, 0, 0}));
    // One second before 2025 begins in UTC.
    EXPECT_EQ(LocalClock::FromUnixSeconds(1'735'689'599), (DateTime{2024, 12, 31, 23, 59, 59, 0}));
    Zone(kPlus7);
    EXPECT_EQ(LocalClock::FromUnixSeconds(0), (DateTime{1970, 1, 1, 7, 0, 0, 0}));
    Zone(kMinus330);
    // West of Greenwich the epoch falls on the previous day, here in the previous year too.
    EXPECT_EQ(LocalClock::FromUnixSeconds(0), (DateTime{1969, 12, 31, 20, 30, 0, 0}));
}

}  // namespace
