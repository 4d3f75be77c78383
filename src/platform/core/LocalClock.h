#pragma once
#include <cstdint>
#include <optional>

// A span of time in 100 ns ticks. The split parts (Days, Hours, Minutes,
// Seconds) all carry the sign of the span, so a negative span never reads as
// "an hour or more has passed".
struct TimeSpan {
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t ticks = 0;

    int64_t Ticks() const { return ticks; }
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(ticks / TicksPerMillisecond % 1000); }
    double TotalDays() const { return double(ticks) / TicksPerDay; }
    double TotalHours() const { return double(ticks) / TicksPerHour; }
    double TotalMinutes() const { return double(ticks) / TicksPerMinute; }
    double TotalSeconds() const { return double(ticks) / TicksPerSecond; }
};

// A local wall-clock time on the proleptic Gregorian calendar. Plain fields,
// so a test can write DateTime{2024, 12, 31, 23, 59, 0, 0}.
struct DateTime {
    int year = 1;
    int month = 1;       // 1..12
    int day = 1;         // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;

    int DayOfYear() const;       // 1..366
    int64_t Ticks() const;       // 100 ns ticks since 0001-01-01 00:00 of the same wall clock

    // The stored time-stamp code: bit 63 set marks a local time, bit 62 is
    // clear and bits 0..61 count the ticks since 0001-01-01 00:00 UTC of the
    // instant this wall time stands for in the current time zone.
    int64_t ToBinary() const;
    // Back to local wall time with the current time zone. A code without the
    // local marker is read the same way when bit 62 (UTC) is set, and as a
    // plain wall time when neither marker bit is set.
    static DateTime FromBinary(int64_t code);
    // The wall time `ticks` since 0001-01-01 00:00.
    static DateTime FromTicks(int64_t ticks);

    bool operator==(const DateTime&) const = default;
};

// Wall-clock difference: the ticks of `a` minus the ticks of `b`.
TimeSpan operator-(const DateTime& a, const DateTime& b);

// The device's local clock. Tests and the console can pin it to a fixed time.
class LocalClock {
public:
    static DateTime Now();
    static void SetOverride(std::optional<DateTime> fixedNow);
    static DateTime FromUnixSeconds(int64_t unixSeconds);
};
