/*
 * Does calendar arithmetic, formatting and parsing for DateTime and TimeSpan on a single count of
 * 100 ns ticks. Parts go in through DaysFromCivil and TimeTicks and are worked out again at each
 * call by CivilFromTicks and plain division. Date arithmetic throws std::out_of_range when it
 * leaves 0 to kMaxTicks, whereas TryParse tests its ranges first and answers false. The present
 * time and the zone offsets come from Clock::Current(), so local conversions depend on the clock
 * in force at the call. Both pattern formatters walk their pattern run by run and share the Append
 * helpers.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <ostream>
#include <stdexcept>

#include "engine/time/Clock.h"

namespace engine {

namespace {

constexpr std::int64_t kTicksPerMillisecond = TimeSpan::kTicksPerMillisecond;
constexpr std::int64_t kTicksPerMinute = TimeSpan::kTicksPerMinute;
constexpr std::int64_t kTicksPerHour = TimeSpan::kTicksPerHour;
constexpr std::int64_t kTicksPerDay = TimeSpan::kTicksPerDay;

// Leap days included: 400 * 365 + 97, 100 * 365 + 24 and 4 * 365 + 1.
constexpr int kDaysPer400Years = 146'097;
constexpr int kDaysPer100Years = 36'524;
constexpr int kDaysPer4Years = 1'461;

// Entry m holds the days before month m + 1. The thirteenth entry, the length of the year, lets
// December be handled like the other months.
constexpr std::array<int, 13> kDaysBeforeMonth = {0,   31,  59,  90,  120, 151, 181,
                                                  212, 243, 273, 304, 334, 365};
constexpr std::array<int, 13> kDaysBeforeMonthLeap = {0,   31,  60,  91,  121, 152, 182,
                                                      213, 244, 274, 305, 335, 366};

// Indexed by the DayOfWeek value, so Sunday has to stay first.
constexpr std::array<const char*, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::array<const char*, 7> kDayShortNames = {"Sun", "Mon", "Tue", "Wed",
                                                       "Thu", "Fri", "Sat"};
constexpr std::array<const char*, 12> kMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<const char*, 12> kMonthShortNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// The constructors below all reach this check through the one that takes ticks, so a value they
// build lies in 0 to kMaxTicks, both ends included.
std::int64_t CheckedTicks(std::int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::kMaxTicks) {
        throw std::out_of_range("date-time out of range");
    }
    return ticks;
}

// Rounds value * scale to whole ticks; refuses what no tick count can hold.
// A product of ticks and a factor, rounded to whole ticks.
std::int64_t RoundedProduct(double ticks, double factor) {
    // std::round takes halves away from zero, so 2.5 becomes 3 and -2.5 becomes -3. The range test
    // has to come before the cast, because casting NaN, infinity or a value beyond int64 is
    // undefined.
    double product = std::round(ticks * factor);
    if (!std::isfinite(product) || std::fabs(product) > 9.2e18) {
        throw std::out_of_range("time value out of range");
    }
    return static_cast<std::int64_t>(product);
}

// A value in a whole number of ticks per unit, rounded to whole ticks.
std::int64_t RoundedTicks(double value, std::int64_t scale) {
    double approximate = value * static_cast<double>(scale);
    // 9.2e18 is just under the int64 limit; beyond it no date or span makes sense.
    if (!std::isfinite(approximate) || std::fabs(approximate) > 9.2e18) {
        throw std::out_of_range("time value out of range");
    }
    // Whole units and the fraction apart: a product as large as today's Unix time in ticks is
    // beyond what a double holds to the tick, while both parts here are exact.
    double whole = std::trunc(value);
    // For 1.5 seconds the whole part gives 10,000,000 ticks and the fraction 5,000,000. For -1.5
    // both parts are negative and add up to -15,000,000.
    return static_cast<std::int64_t>(whole) * scale +
           std::llround((value - whole) * static_cast<double>(scale));
}

std::int64_t AddTicksChecked(std::int64_t ticks, std::int64_t delta) {
    // Both ranges are far inside int64, so this only overflows for absurd deltas.
    if (delta > DateTime::kMaxTicks || delta < -DateTime::kMaxTicks) {
        throw std::out_of_range("date-time out of range");
    }
    return CheckedTicks(ticks + delta);
}

// Days from 0001-01-01, which is day 0. The full years before the date give 365 days each, plus a
// leap day for every multiple of 4, less those of 100, plus those of 400. For 2000-02-29, y is
// 1999: 729,635 + 499 - 19 + 4 = 730,119, and 31 days of January plus 28 more make 730,178.
std::int64_t DaysFromCivil(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw std::out_of_range("date parts out of range");
    }
    if (day < 1 || day > DateTime::DaysInMonth(year, month)) {
        throw std::out_of_range("date parts out of range");
    }
    const auto& before = DateTime::IsLeapYear(year) ? kDaysBeforeMonthLeap : kDaysBeforeMonth;
    std::int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400 + before[month - 1] + day - 1;
}

// Month, day and dayOfYear count from 1.
struct Civil {
    int year;
    int month;
    int day;
    int dayOfYear;
};

// Undoes DaysFromCivil by taking off blocks of 400, 100, 4 and 1 years and then searching the
// month table. Day 730,178 holds 4, 3, 24 and 3 of them with 59 days left, so the year is 1600 +
// 300 + 96 + 3 + 1 = 2000. As 59 lies from 31 up to but not including 60, the month is February
// and the day 59 - 31 + 1 = 29. Ticks must not be negative, since the divisions truncate toward
// zero.
Civil CivilFromTicks(std::int64_t ticks) {
    int n = static_cast<int>(ticks / kTicksPerDay);
    int y400 = n / kDaysPer400Years;
    n -= y400 * kDaysPer400Years;
    int y100 = n / kDaysPer100Years;
    // A 400-year cycle is one day longer than four of its 100-year blocks, so its last day,
    // 146,096, divides to 4. Held at 3, it comes out as 31 December of year 400 and not as a day
    // of year 401.
    if (y100 == 4) {
        y100 = 3;  // the last day of a 400-year cycle
    }
    n -= y100 * kDaysPer100Years;
    int y4 = n / kDaysPer4Years;
    n -= y4 * kDaysPer4Years;
    int y1 = n / 365;
    // Day 1,460 of a 4-year block divides to 4 in the same way and has to stay in the fourth year,
    // as its day 366.
    if (y1 == 4) {
        y1 = 3;  // the last day of a leap year
    }
    n -= y1 * 365;
    Civil civil{};
    civil.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    civil.dayOfYear = n + 1;
    const auto& before = DateTime::IsLeapYear(civil.year) ? kDaysBeforeMonthLeap : kDaysBeforeMonth;
    int month = 1;
    // n is below the table's last entry, so the search stops at month 12 at the latest.
    while (n >= before[month]) {
        ++month;
    }
    civil.month = month;
    civil.day = n - before[month - 1] + 1;
    return civil;
}

// Ticks since midnight. A leap second (60) throws, and the largest result is 23:59:59.999, so
// adding it to a date cannot reach the next day.
std::int64_t TimeTicks(int hour, int minute, int second, int millisecond) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        millisecond < 0 || millisecond > 999) {
        throw std::out_of_range("time parts out of range");
    }
    return hour * kTicksPerHour + minute * kTicksPerMinute + second * TimeSpan::kTicksPerSecond +
           millisecond * kTicksPerMillisecond;
}

// Pads with zeros but never cuts: 5 at two digits is "05", 2024 at three digits is still "2024".
// The sign is not counted as a digit, so -5 at two digits is "-05".
void AppendNumber(std::string& out, std::int64_t value, int minimumDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) {
        out += '-';
    }
    if (static_cast<int>(digits.size()) < minimumDigits) {
        out.append(static_cast<std::size_t>(minimumDigits) - digits.size(), '0');
    }
    out += digits;
}

// The first `digits` digits of the seven-digit tick fraction; for the F form without
// trailing zeros (possibly nothing).
void AppendFraction(std::string& out, std::int64_t fractionTicks, int digits, bool trimZeros) {
    // The fraction has to be 0 to 9,999,999, because a longer number would make the count of
    // inserted zeros wrap around. 50,000 ticks become "0050000": three digits give "005", and two
    // digits with trimming give nothing.
    std::string seven = std::to_string(fractionTicks);
    seven.insert(0, 7 - seven.size(), '0');
    // Digits are cut, not rounded. 9,999,999 ticks at three digits read "999", so no carry into
    // the seconds is ever needed.
    std::string part = seven.substr(0, static_cast<std::size_t>(digits));
    if (trimZeros) {
        while (!part.empty() && part.back() == '0') {
            part.pop_back();
        }
    }
    out += part;
}

// The sign is taken from the whole offset, so -1800 keeps its minus as "-00:30" although its hours
// are 0. One letter gives "-5" for -18000, two give "-05" and three give "-05:00"; minutes appear
// only in the last form, and odd seconds are dropped.
void AppendOffset(std::string& out, std::int32_t offsetSeconds, int letters) {
    out += offsetSeconds < 0 ? '-' : '+';
    std::int32_t magnitude = std::abs(offsetSeconds);
    int hours = magnitude / 3600;
    int minutes = magnitude / 60 % 60;
    AppendNumber(out, hours, letters == 1 ? 1 : 2);
    if (letters >= 3) {
        out += ':';
        AppendNumber(out, minutes, 2);
    }
}

// At least 1 while `at` is inside the pattern, which keeps the formatters' loops moving forward.
std::size_t RunLength(std::string_view pattern, std::size_t at) {
    std::size_t end = at;
    while (end < pattern.size() && pattern[end] == pattern[at]) {
        ++end;
    }
    return end - at;
}

// Copies a quoted literal starting at the quote; returns the index after the closing quote.
std::size_t AppendQuoted(std::string& out, std::string_view pattern, std::size_t at) {
    char quote = pattern[at];
    std::size_t i = at + 1;
    while (i < pattern.size() && pattern[i] != quote) {
        // A backslash makes the next character plain text, so an escaped quote does not end the
        // run.
        if (pattern[i] == '\\' && i + 1 < pattern.size()) {
            ++i;
        }
        out += pattern[i];
        ++i;
    }
    // An unclosed quote takes the whole rest of the pattern as text, and the pattern's end is
    // returned.
    return i < pattern.size() ? i + 1 : i;
}

// Copies the literal part of a pattern at `at` (a quoted run, an escaped character or one plain
// character) and returns where the pattern goes on.
std::size_t AppendLiteral(std::string& out, std::string_view pattern, std::size_t at) {
    char c = pattern[at];
    if (c == '\'' || c == '"') {
        return AppendQuoted(out, pattern, at);
    }
    if (c == '\\') {
        if (at + 1 < pattern.size()) {
            out += pattern[at + 1];
        }
        // For a lone backslash at the end this is one past the pattern's size. The callers' loops
        // compare with <, so they stop there.
        return at + 2;
    }
    out += c;
    return at + 1;
}

// A small cursor over the text for the parser.
class Scanner {
public:
    explicit Scanner(std::string_view text) : m_text(text) {}
    bool AtEnd() const { return m_at >= m_text.size(); }
    char Peek() const { return AtEnd() ? '\0' : m_text[m_at]; }
    bool Take(char c) {
        if (Peek() == c && !AtEnd()) {
            ++m_at;
            return true;
        }
        return false;
    }
    // Exactly `count` decimal digits.
    bool Digits(int count, int& value) {
        // The cursor and the value change only after every digit has matched, so a failed call
        // leaves both as they were.
        if (m_at + static_cast<std::size_t>(count) > m_text.size()) {
            return false;
        }
        int result = 0;
        for (int i = 0; i < count; ++i) {
            char c = m_text[m_at + static_cast<std::size_t>(i)];
            if (c < '0' || c > '9') {
                return false;
            }
            result = result * 10 + (c - '0');
        }
        m_at += static_cast<std::size_t>(count);
        value = result;
        return true;
    }
    // One or more digits of a fraction, as ticks rounded to the nearest.
    bool Fraction(std::int64_t& ticks) {
        std::int64_t scaled = 0;
        int taken = 0;
        int roundDigit = -1;
        // Seven digits make whole ticks, the eighth decides the rounding, and later ones are
        // consumed without effect. "12345678" gives 1,234,567, and its 8 rounds that up to
        // 1,234,568.
        while (!AtEnd() && Peek() >= '0' && Peek() <= '9') {
            int digit = Peek() - '0';
            if (taken < 7) {
                scaled = scaled * 10 + digit;
            } else if (roundDigit < 0) {
                roundDigit = digit;
            }
            ++taken;
            ++m_at;
        }
        if (taken == 0) {
            return false;
        }
        // Short fractions are scaled up to ticks: "5" becomes 5,000,000.
        for (int i = taken; i < 7; ++i) {
            scaled *= 10;
        }
        if (roundDigit >= 5) {
            ++scaled;  // may reach a whole second; the caller adds ticks, so that is fine
        }
        ticks = scaled;
        return true;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

}  // namespace

// --- TimeSpan ---

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds) {}

// Parts are added up without range checks, so 90 minutes equal 1 hour and 30 minutes, and parts of
// opposite sign offset each other.
TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds)
    : m_ticks(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
              seconds * kTicksPerSecond + milliseconds * kTicksPerMillisecond) {}

// Like the other From functions, keeps fractions of the unit to the nearest tick (0.5 ms is 5,000
// ticks) and throws for NaN, infinity and values too large for a tick count.
TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    return TimeSpan(RoundedTicks(milliseconds, kTicksPerMillisecond));
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
    return TimeSpan(RoundedTicks(seconds, kTicksPerSecond));
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
    return TimeSpan(RoundedTicks(minutes, kTicksPerMinute));
}
TimeSpan TimeSpan::FromHours(double hours) {
    return TimeSpan(RoundedTicks(hours, kTicksPerHour));
}
TimeSpan TimeSpan::FromDays(double days) {
    return TimeSpan(RoundedTicks(days, kTicksPerDay));
}

TimeSpan TimeSpan::operator*(double factor) const {
    return TimeSpan(RoundedProduct(static_cast<double>(m_ticks), factor));
}

// Multiplies by the reciprocal. A zero divisor makes the product infinite, or NaN for a zero span,
// and RoundedProduct answers both with std::out_of_range.
TimeSpan TimeSpan::operator/(double divisor) const {
    return TimeSpan(RoundedProduct(static_cast<double>(m_ticks), 1.0 / divisor));
}

// The days and the fraction appear only when they are not zero, and a fraction shows all seven
// digits: one day, two hours and 3.5 seconds give "1.02:00:03.5000000". The sign is written once
// in front, and the fields are taken from the magnitude.
std::string TimeSpan::ToString() const {
    std::string out;
    if (m_ticks < 0) {
        out += '-';
    }
    TimeSpan magnitude = Duration();
    if (magnitude.Days() != 0) {
        AppendNumber(out, magnitude.Days(), 1);
        out += '.';
    }
    AppendNumber(out, magnitude.Hours(), 2);
    out += ':';
    AppendNumber(out, magnitude.Minutes(), 2);
    out += ':';
    AppendNumber(out, magnitude.Seconds(), 2);
    std::int64_t fraction = magnitude.m_ticks % kTicksPerSecond;
    if (fraction != 0) {
        out += '.';
        AppendFraction(out, fraction, 7, false);
    }
    return out;
}

// Turns each run of a pattern letter into one field and copies other characters as literals. Days
// are padded to as many digits as there are letters, while hours, minutes and seconds stop at two
// and fractions at seven. No sign is written here, so a caller that formats negative spans has to
// add it.
std::string TimeSpan::ToString(std::string_view pattern) const {
    TimeSpan magnitude = Duration();
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        std::size_t run = RunLength(pattern, i);
        int count = static_cast<int>(run);
        switch (c) {
            case 'd':
                AppendNumber(out, magnitude.Days(), count);
                i += run;
                break;
            case 'h':
                AppendNumber(out, magnitude.Hours(), std::min(count, 2));
                i += run;
                break;
            case 'm':
                AppendNumber(out, magnitude.Minutes(), std::min(count, 2));
                i += run;
                break;
            case 's':
                AppendNumber(out, magnitude.Seconds(), std::min(count, 2));
                i += run;
                break;
            case 'f':
            case 'F':
                AppendFraction(out, magnitude.m_ticks % kTicksPerSecond, std::min(count, 7),
                               c == 'F');
                i += run;
                break;
            default:
                i = AppendLiteral(out, pattern, i);
                break;
        }
    }
    return out;
}

// --- DateTime ---

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind)
    : m_ticks(CheckedTicks(ticks)), m_kind(kind) {}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(DaysFromCivil(year, month, day) * kTicksPerDay, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second,
                   DateTimeKind kind)
    : DateTime(year, month, day, hour, minute, second, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : DateTime(DaysFromCivil(year, month, day) * kTicksPerDay +
                   TimeTicks(hour, minute, second, millisecond),
               kind) {}

DateTime DateTime::UtcNow() {
    return DateTime(Clock::Current().UtcNowTicks(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

DateTime DateTime::Today() {
    return Now().Date();
}

DateTime DateTime::FromUnixSeconds(std::int64_t unixSeconds) {
    // Tested before the multiplication below, which could overflow int64 and hand the constructor
    // a meaningless count. The lower bound works out to -62,135,596,800, the start of year 1.
    if (unixSeconds > (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond ||
        unixSeconds < -kUnixEpochTicks / kTicksPerSecond) {
        throw std::out_of_range("Unix time out of range");
    }
    return DateTime(kUnixEpochTicks + unixSeconds * kTicksPerSecond, DateTimeKind::Utc);
}

// Two checks can throw: RoundedTicks refuses NaN and huge numbers, AddTicksChecked refuses
// instants outside the date range.
DateTime DateTime::FromUnixSecondsFractional(double unixSeconds) {
    return DateTime(AddTicksChecked(kUnixEpochTicks, RoundedTicks(unixSeconds, kTicksPerSecond)),
                    DateTimeKind::Utc);
}

// A value that is not Utc is converted first, which reads an Unspecified one as local time.
std::int64_t DateTime::ToUnixSeconds() const {
    std::int64_t sinceEpoch = ToUniversalTime().m_ticks - kUnixEpochTicks;
    std::int64_t seconds = sinceEpoch / kTicksPerSecond;
    if (sinceEpoch % kTicksPerSecond < 0) {
        --seconds;  // floor, not truncation: 23:59:59.5 the day before the epoch is -1
    }
    return seconds;
}

// Needs no floor step, unlike ToUnixSeconds: half a second before the epoch the quotient is 0 and
// the remainder -5,000,000, which add up to -0.5.
double DateTime::ToUnixSecondsFractional() const {
    std::int64_t sinceEpoch = ToUniversalTime().m_ticks - kUnixEpochTicks;
    // Whole seconds and the remainder apart, so that large stamps keep their ticks.
    return static_cast<double>(sinceEpoch / kTicksPerSecond) +
           static_cast<double>(sinceEpoch % kTicksPerSecond) / kTicksPerSecond;
}

// Makes 2000 a leap year but not 1900.
bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw std::out_of_range("month out of range");
    }
    // Neighbouring entries differ by the month's length: for February 2024, 60 - 31 = 29.
    const auto& before = IsLeapYear(year) ? kDaysBeforeMonthLeap : kDaysBeforeMonth;
    return before[month] - before[month - 1];
}

// Year, Month, Day and DayOfYear each run the full split. Code that needs several of them should
// call CivilFromTicks once, as AddMonths and ToString do.
int DateTime::Year() const {
    return CivilFromTicks(m_ticks).year;
}
int DateTime::Month() const {
    return CivilFromTicks(m_ticks).month;
}
int DateTime::Day() const {
    return CivilFromTicks(m_ticks).day;
}
int DateTime::DayOfYear() const {
    return CivilFromTicks(m_ticks).dayOfYear;
}
// Tick 0 is a midnight and every day counts 24 hours, so the total hours modulo 24 are the hour of
// the day. The smaller units work the same way.
int DateTime::Hour() const {
    return static_cast<int>(m_ticks / kTicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(m_ticks / kTicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(m_ticks / kTicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(m_ticks / kTicksPerMillisecond % 1000);
}

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((m_ticks / kTicksPerDay + 1) % 7);
}

// Drops the ticks since midnight and keeps the kind.
DateTime DateTime::Date() const {
    return DateTime(m_ticks - m_ticks % kTicksPerDay, m_kind);
}

TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(m_ticks % kTicksPerDay);
}

// Whatever is not Local is taken as UTC, Unspecified included. A Local value comes back unchanged,
// so a second call does not shift it again.
DateTime DateTime::ToLocalTime() const {
    if (m_kind == DateTimeKind::Local) {
        return *this;
    }
    std::int64_t offset = Clock::Current().UtcOffsetSecondsAt(m_ticks);
    return DateTime(AddTicksChecked(m_ticks, offset * kTicksPerSecond), DateTimeKind::Local);
}

// Here an Unspecified value is taken as local time, the opposite of ToLocalTime, so either
// conversion shifts it.
DateTime DateTime::ToUniversalTime() const {
    if (m_kind == DateTimeKind::Utc) {
        return *this;
    }
    // The clock looks offsets up by UTC instant, but these ticks are a local reading, so the
    // offset has to be worked out from the reading.
    std::int64_t offset = LocalReadingUtcOffsetSeconds(m_ticks);
    return DateTime(AddTicksChecked(m_ticks, -offset * kTicksPerSecond), DateTimeKind::Utc);
}

// Example: a zone goes from +3600 to +7200 at 01:00 UTC, which skips the readings from 02:00 to
// 03:00. For 02:30, the offset 3600 gives 01:30 UTC, where 7200 is in force, and 7200 gives 00:30
// UTC, where 3600 is. Neither holds, so the smaller, 3600, is returned.
std::int32_t LocalReadingUtcOffsetSeconds(std::int64_t localTicks) {
    Clock& clock = Clock::Current();
    auto offsetAt = [&clock](std::int64_t utcTicks) { return clock.UtcOffsetSecondsAt(utcTicks); };
    // Zones change their offset at most once in two days, so the offsets in force a day
    // before and a day after are the only candidates. One is right when the instant it gives
    // has that offset; when both are (a reading that occurs twice) or neither is (a reading
    // skipped by a change), standard time, the smaller offset, wins.
    std::int32_t before = offsetAt(localTicks - kTicksPerDay);
    // Both probes pass the local reading as if it were UTC. That is wrong by the zone's offset,
    // which is less than a day, so they still fall on either side of the true instant.
    std::int32_t after = offsetAt(localTicks + kTicksPerDay);
    bool beforeHolds = offsetAt(localTicks - std::int64_t{before} * kTicksPerSecond) == before;
    bool afterHolds = offsetAt(localTicks - std::int64_t{after} * kTicksPerSecond) == after;
    if (beforeHolds != afterHolds) {
        return beforeHolds ? before : after;
    }
    return std::min(before, after);
}

// The Add methods for fixed units end here. They move the reading itself and keep the kind without
// asking for the zone, so a Local value is not adjusted when it crosses an offset change.
DateTime DateTime::AddTicks(std::int64_t ticks) const {
    return DateTime(AddTicksChecked(m_ticks, ticks), m_kind);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    return AddTicks(RoundedTicks(milliseconds, kTicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return AddTicks(RoundedTicks(seconds, kTicksPerSecond));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return AddTicks(RoundedTicks(minutes, kTicksPerMinute));
}
DateTime DateTime::AddHours(double hours) const {
    return AddTicks(RoundedTicks(hours, kTicksPerHour));
}
DateTime DateTime::AddDays(double days) const {
    return AddTicks(RoundedTicks(days, kTicksPerDay));
}

// Keeps the time of day, and a day the target month lacks becomes its last day. For 31 January
// 2024 plus 1, the index is 2024 * 12 + 0 + 1 = 24,289, which gives year 2024 and month 2, and the
// day is min(31, 29) = 29. Going back one month then gives 29 January, not the 31st.
DateTime DateTime::AddMonths(int months) const {
    // 120,000 months are more than years 1 to 9999 span, so no call that could succeed is refused,
    // and the sum below stays far inside int.
    if (months < -120'000 || months > 120'000) {
        throw std::out_of_range("months out of range");
    }
    Civil civil = CivilFromTicks(m_ticks);
    int index = civil.year * 12 + (civil.month - 1) + months;
    int year = index / 12;
    int month = index % 12 + 1;
    // A negative index can leave month below 1, but it also puts the year below 1, so this throws
    // before month is used.
    if (year < 1 || year > 9999) {
        throw std::out_of_range("date-time out of range");
    }
    int day = std::min(civil.day, DaysInMonth(year, month));
    return DateTime(DaysFromCivil(year, month, day) * kTicksPerDay + m_ticks % kTicksPerDay,
                    m_kind);
}

// The limit is tested before the multiplication so that it cannot overflow. AddMonths settles leap
// days: 29 February 2024 plus one year is 28 February 2025.
DateTime DateTime::AddYears(int years) const {
    if (years < -10'000 || years > 10'000) {
        throw std::out_of_range("years out of range");
    }
    return AddMonths(years * 12);
}

// Reads yyyy-MM-dd, then optionally a time HH:mm[:ss[.fraction]], then optionally Z or an offset.
// Without a zone the reading is kept as written, with kind Unspecified. With one, even Z, the
// instant is converted to the device zone and the kind is Local. When it returns false, result is
// untouched.
bool DateTime::TryParse(std::string_view text, DateTime& result) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) {
        text.remove_suffix(1);
    }
    Scanner scan(text);
    int year = 0;
    int month = 0;
    int day = 0;
    if (!scan.Digits(4, year) || !scan.Take('-') || !scan.Digits(2, month) || !scan.Take('-') ||
        !scan.Digits(2, day)) {
        return false;
    }
    // DaysInMonth throws for a bad year or month, so those are tested first and the short circuit
    // keeps it from being called with them.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return false;
    }
    std::int64_t ticks = DaysFromCivil(year, month, day) * kTicksPerDay;

    // A zone may follow the date directly, as in "2024-03-01Z"; the time is then midnight.
    if (!scan.AtEnd() && scan.Peek() != 'Z' && scan.Peek() != 'z' && scan.Peek() != '+' &&
        scan.Peek() != '-') {
        if (!scan.Take('T') && !scan.Take('t') && !scan.Take(' ')) {
            return false;
        }
        int hour = 0;
        int minute = 0;
        int second = 0;
        if (!scan.Digits(2, hour) || !scan.Take(':') || !scan.Digits(2, minute)) {
            return false;
        }
        if (scan.Take(':')) {
            if (!scan.Digits(2, second)) {
                return false;
            }
            // A fraction can follow only the seconds, after a point or a comma. It may round up to
            // 10,000,000 ticks, and adding it to the sum carries that into the next second.
            if (scan.Take('.') || scan.Take(',')) {
                std::int64_t fraction = 0;
                if (!scan.Fraction(fraction)) {
                    return false;
                }
                ticks += fraction;
            }
        }
        // TimeTicks would throw for these parts, so they are refused beforehand.
        if (hour > 23 || minute > 59 || second > 59) {
            return false;
        }
        ticks += TimeTicks(hour, minute, second, 0);
    }

    bool hasZone = false;
    std::int64_t offsetSeconds = 0;
    if (scan.Take('Z') || scan.Take('z')) {
        hasZone = true;
    } else if (scan.Peek() == '+' || scan.Peek() == '-') {
        int sign = scan.Take('-') ? -1 : 1;
        scan.Take('+');
        int offsetHours = 0;
        int offsetMinutes = 0;
        if (!scan.Digits(2, offsetHours)) {
            return false;
        }
        // "+05:30", "+0530" and "+05" are all read; the last leaves the minutes at 0.
        if (scan.Take(':')) {
            if (!scan.Digits(2, offsetMinutes)) {
                return false;
            }
        } else if (!scan.AtEnd() && !scan.Digits(2, offsetMinutes)) {
            return false;
        }
        if (offsetHours > 14 || offsetMinutes > 59) {
            return false;
        }
        hasZone = true;
        // The sign covers hours and minutes together: "-05:30" is -(18,000 + 1,800) = -19,800
        // seconds.
        offsetSeconds = sign * (offsetHours * 3600 + offsetMinutes * 60);
    }
    if (!scan.AtEnd()) {
        return false;
    }

    if (!hasZone) {
        // A fraction rounded up can push the last second of year 9999 past the end, where the
        // constructor would throw.
        if (ticks > kMaxTicks) {
            return false;
        }
        result = DateTime(ticks, DateTimeKind::Unspecified);
        return true;
    }
    // The offset is what the reading is ahead of UTC, so it is subtracted: 12:00 at +02:00 is
    // 10:00 UTC, which a device at +01:00 gets as 11:00.
    std::int64_t utcTicks = ticks - offsetSeconds * kTicksPerSecond;
    if (utcTicks < 0 || utcTicks > kMaxTicks) {
        return false;
    }
    std::int64_t localTicks =
        utcTicks + std::int64_t{Clock::Current().UtcOffsetSecondsAt(utcTicks)} * kTicksPerSecond;
    // The shift to the device zone can leave the range even when the UTC instant lies inside it.
    if (localTicks < 0 || localTicks > kMaxTicks) {
        return false;
    }
    result = DateTime(localTicks, DateTimeKind::Local);
    return true;
}

std::string DateTime::ToString() const {
    return ToString("MM/dd/yyyy HH:mm:ss");
}

// Replaces each run of a pattern letter by one field and copies the rest as literals. Names are
// English whatever the device's language. The date is split once up front, as several fields may
// need it.
std::string DateTime::ToString(std::string_view pattern) const {
    Civil civil = CivilFromTicks(m_ticks);
    int hour = Hour();
    std::int64_t fraction = m_ticks % kTicksPerSecond;
    // A lambda, so that the zone is looked up only for patterns with z or K.
    auto offsetSeconds = [this]() -> std::int32_t {
        return m_kind == DateTimeKind::Utc ? 0 : LocalReadingUtcOffsetSeconds(m_ticks);
    };
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        char c = pattern[i];
        std::size_t run = RunLength(pattern, i);
        int count = static_cast<int>(run);
        switch (c) {
            case 'd':
                if (count >= 4) {
                    out += kDayNames[static_cast<int>(DayOfWeek())];
                } else if (count == 3) {
                    out += kDayShortNames[static_cast<int>(DayOfWeek())];
                } else {
                    AppendNumber(out, civil.day, count);
                }
                break;
            case 'M':
                if (count >= 4) {
                    out += kMonthNames[civil.month - 1];
                } else if (count == 3) {
                    out += kMonthShortNames[civil.month - 1];
                } else {
                    AppendNumber(out, civil.month, count);
                }
                break;
            case 'y':
                // One or two letters give the year within its century: 2005 is "5" for y and "05"
                // for yy. Longer runs give the full year, padded with zeros.
                if (count <= 2) {
                    AppendNumber(out, civil.year % 100, count);
                } else {
                    AppendNumber(out, civil.year, count);
                }
                break;
            case 'h':
                // On the 12-hour clock, 0 and 12 both read 12, and 13 reads 1.
                AppendNumber(out, hour % 12 == 0 ? 12 : hour % 12, std::min(count, 2));
                break;
            case 'H':
                AppendNumber(out, hour, std::min(count, 2));
                break;
            case 'm':
                AppendNumber(out, Minute(), std::min(count, 2));
                break;
            case 's':
                AppendNumber(out, Second(), std::min(count, 2));
                break;
            case 'f':
            case 'F':
                AppendFraction(out, fraction, std::min(count, 7), c == 'F');
                break;
            case 't':
                out += hour < 12 ? (count == 1 ? "A" : "AM") : (count == 1 ? "P" : "PM");
                break;
            case 'z':
                AppendOffset(out, offsetSeconds(), std::min(count, 3));
                break;
            case 'K':
                // K writes nothing for an Unspecified value, whereas z writes the local offset for
                // it.
                if (m_kind == DateTimeKind::Utc) {
                    out += 'Z';
                } else if (m_kind == DateTimeKind::Local) {
                    AppendOffset(out, offsetSeconds(), 3);
                }
                break;
            default:
                i = AppendLiteral(out, pattern, i);
                // AppendLiteral has already returned the next index, so the shared step by run
                // below must be skipped. Otherwise a repeated plain character would be copied once
                // and the rest of its run lost.
                continue;
        }
        i += run;
    }
    return out;
}

std::ostream& operator<<(std::ostream& out, const TimeSpan& span) {
    return out << span.ToString();
}

std::ostream& operator<<(std::ostream& out, const DateTime& value) {
    // Indexed by the numeric value of the kind, so the order has to follow DateTimeKind.
    static constexpr std::array<const char*, 3> kKindNames = {"Unspecified", "Utc", "Local"};
    // The capital T is no pattern letter and is copied as it stands. Seven fraction digits show
    // every tick, so two values that differ by one tick print differently.
    return out << value.ToString("yyyy-MM-ddTHH:mm:ss.fffffff") << " ("
               << kKindNames[static_cast<int>(value.Kind())] << ")";
}

}  // namespace engine
