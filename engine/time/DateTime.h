#pragma once
// Calendar dates and durations on the clock's tick base: 100 ns ticks since
// 0001-01-01T00:00:00 in the proleptic Gregorian calendar.
//
// A DateTime is a wall reading plus a kind mark (unspecified, UTC or local). The mark is only
// consulted when the value is turned into an instant (Unix time, ToUniversalTime,
// ToLocalTime): a UTC-marked reading is taken as UTC, a local or unspecified one is converted
// through the device zone's offset for that reading. Subtraction and comparison use the wall
// readings alone and ignore the marks, so a local reading marked UTC is read as UTC wherever
// it goes; the game's Unix-time helpers depend on exactly that.
//
// The device zone is Clock::Current()'s, so tests set UTC, UTC+01:00 or UTC-05:00 on the
// manual clock source. Formatting and parsing use one fixed culture with English names.
//
// Building a value out of range (a month of 13, a result past 9999-12-31) is a programming
// error and throws std::out_of_range; TryParse never throws.
#include <compare>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

// A signed duration in ticks.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : m_ticks(ticks) {}
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static constexpr TimeSpan Zero() { return TimeSpan(0); }
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    // The fractional forms round to the nearest tick.
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr std::int64_t Ticks() const { return m_ticks; }
    // The components, truncated toward zero and carrying the span's sign: -1 day 21 h reads
    // Days -1, Hours -21.
    int Days() const { return static_cast<int>(m_ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(m_ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(m_ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(m_ticks / kTicksPerSecond % 60); }
    int Milliseconds() const { return static_cast<int>(m_ticks / kTicksPerMillisecond % 1000); }

    double TotalDays() const { return static_cast<double>(m_ticks) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(m_ticks) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(m_ticks) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(m_ticks) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(m_ticks) / kTicksPerMillisecond; }

    // The absolute value.
    TimeSpan Duration() const { return TimeSpan(m_ticks < 0 ? -m_ticks : m_ticks); }

    constexpr TimeSpan operator-() const { return TimeSpan(-m_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(m_ticks + other.m_ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(m_ticks - other.m_ticks); }
    TimeSpan& operator+=(TimeSpan other) {
        m_ticks += other.m_ticks;
        return *this;
    }
    TimeSpan& operator-=(TimeSpan other) {
        m_ticks -= other.m_ticks;
        return *this;
    }
    TimeSpan operator*(double factor) const;
    TimeSpan operator/(double divisor) const;
    constexpr auto operator<=>(const TimeSpan&) const = default;

    // "[-][d.]hh:mm:ss[.fffffff]", the fraction only when there is one.
    std::string ToString() const;
    // Custom pattern: d to dddddddd (whole days, at least that many digits), h/hh, m/mm, s/ss
    // (the components, unsigned), f to fffffff (fraction digits), F to FFFFFFF (fraction
    // without trailing zeros), '...' or "..." quoted and \x escaped literals; any other
    // character is copied. The sign is not written, as is usual for custom span patterns.
    std::string ToString(std::string_view pattern) const;

private:
    std::int64_t m_ticks = 0;
};

class DateTime {
public:
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 end

    // 0001-01-01T00:00:00, unspecified: the minimum value, used as "no date".
    constexpr DateTime() = default;
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime MaxValue() { return DateTime(kMaxTicks); }

    // The device's local reading now, marked local.
    static DateTime Now();
    // The wall clock now, marked UTC.
    static DateTime UtcNow();
    // Today's local date at midnight, marked local.
    static DateTime Today();

    // Unix seconds to a UTC-marked value; the fractional form rounds to the nearest tick.
    static DateTime FromUnixSeconds(std::int64_t unixSeconds);
    static DateTime FromUnixSecondsFractional(double unixSeconds);
    // The instant as Unix seconds, through the kind mark as the module comment says:
    // floored to whole seconds, or exact (to the tick) as a double.
    std::int64_t ToUnixSeconds() const;
    double ToUnixSecondsFractional() const;

    static bool IsLeapYear(int year);
    // Days of the month of the year; throws std::out_of_range outside 1-12 or 1-9999.
    static int DaysInMonth(int year, int month);

    // Parses ISO 8601: yyyy-MM-dd, optionally followed by "T" or a blank and HH:mm, :ss and a
    // fraction, then optionally "Z" or an offset (+HH:mm, +HHmm, +HH). A value with "Z" or an
    // offset is converted to the device zone and marked local; one without is unspecified.
    // Surrounding blanks are ignored. Returns false, leaving result alone, for anything else.
    static bool TryParse(std::string_view text, DateTime& result);

    constexpr std::int64_t Ticks() const { return m_ticks; }
    constexpr DateTimeKind Kind() const { return m_kind; }
    // The same reading with another mark.
    DateTime WithKind(DateTimeKind kind) const { return DateTime(m_ticks, kind); }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    engine::DayOfWeek DayOfWeek() const;
    int DayOfYear() const;
    // Midnight of the same day, same mark.
    DateTime Date() const;
    TimeSpan TimeOfDay() const;

    // A UTC value as the device's local reading; an unspecified one is taken as UTC. Marked
    // local. A local value is returned unchanged.
    DateTime ToLocalTime() const;
    // A local or unspecified value read in the device zone and turned into UTC. Marked UTC.
    DateTime ToUniversalTime() const;

    DateTime AddTicks(std::int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    // The fractional forms round to the nearest tick.
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddHours(double hours) const;
    DateTime AddDays(double days) const;
    // Calendar steps; a day past the end of the new month becomes its last day (Jan 31 plus
    // one month is Feb 28 or 29).
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    DateTime operator+(TimeSpan span) const { return Add(span); }
    DateTime operator-(TimeSpan span) const { return AddTicks(-span.Ticks()); }
    TimeSpan operator-(const DateTime& other) const { return TimeSpan(m_ticks - other.m_ticks); }
    // Wall readings only; the marks do not take part.
    bool operator==(const DateTime& other) const { return m_ticks == other.m_ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const {
        return m_ticks <=> other.m_ticks;
    }

    // "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    // Custom pattern: d, dd (day), ddd, dddd (English day name, short or long), M, MM, MMM,
    // MMMM (month number or English name), y, yy, yyy, yyyy (year), h, hh (12-hour), H, HH,
    // m, mm, s, ss, f to fffffff and F to FFFFFFF (fraction), t, tt ("A"/"P", "AM"/"PM"),
    // z, zz, zzz (offset: +00:00 for a UTC mark, else the device zone's for the reading),
    // K ("Z", the offset or nothing by mark), '...' or "..." quoted and \x escaped literals.
    // Any other character, ':' and '/' included, is copied as it is.
    std::string ToString(std::string_view pattern) const;

private:
    std::int64_t m_ticks = 0;
    DateTimeKind m_kind = DateTimeKind::Unspecified;
};

// The device zone's offset, in seconds, that turns this local reading into UTC, found as a
// zone conversion does: for a reading that occurs twice or never (daylight-saving changes),
// the smaller of the offsets around it (standard time).
std::int32_t LocalReadingUtcOffsetSeconds(std::int64_t localTicks);

std::ostream& operator<<(std::ostream& out, const TimeSpan& span);
std::ostream& operator<<(std::ostream& out, const DateTime& value);

}  // namespace engine
