#include "platform/core/LocalClock.h"

#include <ctime>

namespace {

std::optional<DateTime>& OverrideNow() {
    static std::optional<DateTime> fixed;
    return fixed;
}

// Seconds from 0001-01-01 00:00 to the Unix epoch 1970-01-01 00:00.
constexpr int64_t kUnixEpochSeconds = 62'135'596'800;
constexpr uint64_t kLocalMarker = uint64_t(1) << 63;
constexpr uint64_t kUtcMarker = uint64_t(1) << 62;
constexpr uint64_t kTicksMask = kUtcMarker - 1;  // bits 0..61
constexpr int64_t kTicksCeiling = int64_t(1) << 62;

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days from 1970-01-01 for a civil date (H. Hinnant's algorithm), valid for
// every year including those before 1.
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

// Local wall time of a Unix second in the current zone, plus a millisecond.
DateTime LocalFromUnix(int64_t unixSeconds, int millisecond) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm tm{};
    DateTime dt;
    if (localtime_r(&t, &tm)) {
        dt = DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, 0};
    } else {
        // Outside what the C library can convert: show it as UTC rather than fail.
        dt = DateTime::FromTicks((unixSeconds + kUnixEpochSeconds) * TimeSpan::TicksPerSecond);
    }
    dt.millisecond = millisecond;
    return dt;
}

// The Unix second that this local wall time stands for in the current zone.
int64_t UnixFromLocal(const DateTime& dt) {
    std::tm tm{};
    tm.tm_year = dt.year - 1900;
    tm.tm_mon = dt.month - 1;
    tm.tm_mday = dt.day;
    tm.tm_hour = dt.hour;
    tm.tm_min = dt.minute;
    tm.tm_sec = dt.second;
    tm.tm_isdst = -1;  // let the zone rules decide summer time
    tm.tm_wday = -1;   // mktime fills it only on success, which tells failure from the valid answer -1
    const std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1) && tm.tm_wday == -1)
        return dt.Ticks() / TimeSpan::TicksPerSecond - kUnixEpochSeconds;  // cannot place it: read it as UTC
    return static_cast<int64_t>(t);
}

}  // namespace

int DateTime::DayOfYear() const {
    return static_cast<int>(DaysFromCivil(year, month, day) - DaysFromCivil(year, 1, 1)) + 1;
}

int64_t DateTime::Ticks() const {
    const int64_t days = DaysFromCivil(year, month, day) - DaysFromCivil(1, 1, 1);
    const int64_t seconds = ((days * 24 + hour) * 60 + minute) * 60 + second;
    return seconds * TimeSpan::TicksPerSecond + int64_t(millisecond) * TimeSpan::TicksPerMillisecond;
}

DateTime DateTime::FromTicks(int64_t ticks) {
    const int64_t totalSeconds = FloorDiv(ticks, TimeSpan::TicksPerSecond);
    const int64_t subTicks = ticks - totalSeconds * TimeSpan::TicksPerSecond;
    const int64_t days = FloorDiv(totalSeconds, 86400);
    const int64_t secondOfDay = totalSeconds - days * 86400;
    DateTime dt;
    CivilFromDays(days + DaysFromCivil(1, 1, 1), dt.year, dt.month, dt.day);
    dt.hour = static_cast<int>(secondOfDay / 3600);
    dt.minute = static_cast<int>(secondOfDay / 60 % 60);
    dt.second = static_cast<int>(secondOfDay % 60);
    dt.millisecond = static_cast<int>(subTicks / TimeSpan::TicksPerMillisecond);
    return dt;
}

int64_t DateTime::ToBinary() const {
    const int64_t utcTicks = (UnixFromLocal(*this) + kUnixEpochSeconds) * TimeSpan::TicksPerSecond +
                             int64_t(millisecond) * TimeSpan::TicksPerMillisecond;
    // An instant just before year 1 in UTC (midnight of 0001-01-01 east of
    // Greenwich) is kept as a 62-bit two's complement value, so it survives.
    return static_cast<int64_t>((static_cast<uint64_t>(utcTicks) & kTicksMask) | kLocalMarker);
}

DateTime DateTime::FromBinary(int64_t code) {
    const uint64_t bits = static_cast<uint64_t>(code);
    int64_t ticks = static_cast<int64_t>(bits & kTicksMask);
    if ((bits & (kLocalMarker | kUtcMarker)) == 0) return FromTicks(ticks);
    // Undo the wrap of ToBinary: values within a day of the ceiling were negative.
    if (ticks > kTicksCeiling - TimeSpan::TicksPerDay) ticks -= kTicksCeiling;
    const int64_t unixTicks = ticks - kUnixEpochSeconds * TimeSpan::TicksPerSecond;
    const int64_t unixSeconds = FloorDiv(unixTicks, TimeSpan::TicksPerSecond);
    const int ms = static_cast<int>((unixTicks - unixSeconds * TimeSpan::TicksPerSecond) / TimeSpan::TicksPerMillisecond);
    return LocalFromUnix(unixSeconds, ms);
}

TimeSpan operator-(const DateTime& a, const DateTime& b) { return TimeSpan{a.Ticks() - b.Ticks()}; }

DateTime LocalClock::Now() {
    if (OverrideNow()) return *OverrideNow();
    std::timespec ts{};
    std::timespec_get(&ts, TIME_UTC);
    return LocalFromUnix(static_cast<int64_t>(ts.tv_sec), static_cast<int>(ts.tv_nsec / 1'000'000));
}

void LocalClock::SetOverride(std::optional<DateTime> fixedNow) { OverrideNow() = fixedNow; }

DateTime LocalClock::FromUnixSeconds(int64_t unixSeconds) { return LocalFromUnix(unixSeconds, 0); }
