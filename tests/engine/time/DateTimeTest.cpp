/*
 * Pins the calendar, clock, zone, parsing and formatting behaviour of DateTime and TimeSpan to
 * values worked out by hand. The fixture makes a manual clock current, so a test first sets the
 * offset or the UTC time on the clock's source, and DateTime then reads them back through the
 * current clock. Equality compares ticks alone and ignores the UTC, local or unspecified mark,
 * which is why tests that care about the mark check Kind() separately. The zone change test stands
 * outside the fixture and installs, then clears, a clock of its own.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/time/Clock.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::DayOfWeek;
using engine::TimeSpan;

// Offsets are in seconds and are added to UTC to get local time, so -18000 is -5 * 3600 and turns
// 12:00 UTC into 07:00.
constexpr std::int32_t kUtc = 0;
constexpr std::int32_t kPlusOne = 3600;
constexpr std::int32_t kMinusFive = -18000;
// A tick is 100 nanoseconds: 10,000 to the millisecond and 10,000,000 to the second. The tick
// literals further down rest on this.
constexpr std::int64_t kDay = TimeSpan::kTicksPerDay;

// A manual clock made current for the test, in the zone the test sets.
class DateTimeTest : public ::testing::Test {
protected:
    // The raw pointer must be taken before the move, because afterwards the local unique_ptr is
    // empty and the clock owns the source. Keeping it lets a test change the zone or the time
    // while the clock is already current.
    DateTimeTest() {
        auto source = std::make_unique<engine::ManualClockSource>();
        m_source = source.get();
        m_clock = std::make_unique<engine::Clock>(std::move(source));
        engine::Clock::SetCurrent(m_clock.get());
    }
    // The destructor body runs before the members are destroyed, so the current clock is cleared
    // while m_clock still exists and no later test finds a pointer to a dead clock.
    ~DateTimeTest() override { engine::Clock::SetCurrent(nullptr); }

    // Conversions read the offset when they are called, so this also affects DateTime values built
    // earlier, such as those in the case tables.
    void SetZone(std::int32_t offsetSeconds) { m_source->SetUtcOffsetSeconds(offsetSeconds); }
    // Only the ticks are passed on. The value is read as UTC whatever its mark, so tests can hand
    // in unmarked dates.
    void SetUtcNow(const DateTime& utc) { m_source->SetUtcNowTicks(utc.Ticks()); }

    // Not owned: it points into m_clock and is valid only while that clock lives.
    engine::ManualClockSource* m_source;
    std::unique_ptr<engine::Clock> m_clock;
};

// Each row is checked in both directions, from a day count to calendar parts and from the parts
// back to ticks. The days around February catch leap errors: 1 March 1900 is day 31 + 28 + 1 = 60
// of its year, while 29 February 2000 is also day 60. The first and last rows are the two ends of
// the supported range.
TEST_F(DateTimeTest, CalendarPartsMatchKnownDays) {
    struct Case {
        // Day 0 is 1 January of year 1, so multiplying by kDay gives the ticks of that day's
        // midnight.
        std::int64_t daysSinceStart;
        int year, month, day;
        DayOfWeek dayOfWeek;
        int dayOfYear;
    };
    const std::vector<Case> cases = {
        {0, 1, 1, 1, DayOfWeek::Monday, 1},
        {719162, 1970, 1, 1, DayOfWeek::Thursday, 1},
        {730178, 2000, 2, 29, DayOfWeek::Tuesday, 60},
        {739015, 2024, 5, 10, DayOfWeek::Friday, 131},
        {739250, 2024, 12, 31, DayOfWeek::Tuesday, 366},
        {693654, 1900, 3, 1, DayOfWeek::Thursday, 60},
        {766702, 2100, 2, 28, DayOfWeek::Sunday, 59},
        {3652058, 9999, 12, 31, DayOfWeek::Friday, 365},
    };
    for (const Case& c : cases) {
        // Packs the date into one readable number for the failure message, for example 20240510
        // for 10 May 2024.
        SCOPED_TRACE(c.year * 10000 + c.month * 100 + c.day);
        DateTime fromTicks(c.daysSinceStart * kDay);
        EXPECT_EQ(fromTicks.Year(), c.year);
        EXPECT_EQ(fromTicks.Month(), c.month);
        EXPECT_EQ(fromTicks.Day(), c.day);
        EXPECT_EQ(fromTicks.DayOfWeek(), c.dayOfWeek);
        EXPECT_EQ(fromTicks.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(DateTime(c.year, c.month, c.day).Ticks(), c.daysSinceStart * kDay);
    }
}

TEST_F(DateTimeTest, TimeOfDayPartsAndDate) {
    DateTime value(2024, 5, 10, 15, 4, 5, 678, DateTimeKind::Utc);
    EXPECT_EQ(value.Hour(), 15);
    EXPECT_EQ(value.Minute(), 4);
    EXPECT_EQ(value.Second(), 5);
    EXPECT_EQ(value.Millisecond(), 678);
    // The number of arguments decides what the first one means: with three it is hours, with four
    // or five it is days. Here that is 0 days, 15 hours, 4 minutes, 5 seconds and 678
    // milliseconds.
    EXPECT_EQ(value.TimeOfDay(), TimeSpan(0, 15, 4, 5, 678));
    // Passes although the right side is unmarked, so the next line is needed to show that Date()
    // keeps the mark while dropping the time.
    EXPECT_EQ(value.Date(), DateTime(2024, 5, 10));
    EXPECT_EQ(value.Date().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::MinValue().Ticks(), 0);
    // A millisecond has 10,000 ticks, so 999 ms plus 9999 ticks is the last tick before year
    // 10000.
    EXPECT_EQ(DateTime::MaxValue(), DateTime(9999, 12, 31, 23, 59, 59, 999).AddTicks(9999));
}

// A year divisible by 4 is a leap year unless it is a century not divisible by 400, so 2000 counts
// while 1900 and 2100 do not. Both the month length and the constructor's range check must follow
// that rule.
TEST_F(DateTimeTest, LeapYearsAndMonthLengths) {
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_FALSE(DateTime::IsLeapYear(2100));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 12), 31);
    EXPECT_THROW(DateTime::DaysInMonth(2023, 13), std::out_of_range);
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // Hour 24 is refused; it is not carried over into the next day.
    EXPECT_THROW(DateTime(2024, 5, 10, 24, 0, 0), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2024, 2, 29));
}

// When the target month is shorter, the day drops to that month's last day and does not spill into
// the next month. The time of day and the mark are carried along unchanged.
TEST_F(DateTimeTest, CalendarStepsKeepTheDayWithinTheMonth) {
    EXPECT_EQ(DateTime(2024, 1, 31, 10, 0, 0).AddMonths(1), DateTime(2024, 2, 29, 10, 0, 0));
    EXPECT_EQ(DateTime(2023, 1, 31).AddMonths(1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 3, 31).AddMonths(-1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 11, 15).AddMonths(3), DateTime(2025, 2, 15));
    // Twelve months back is February 2023 and two more is December 2022, so a negative step has to
    // borrow from the year.
    EXPECT_EQ(DateTime(2024, 2, 15).AddMonths(-14), DateTime(2022, 12, 15));
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
    // The target year is a leap year too, so 29 February survives; one year on, it had to become
    // the 28th.
    EXPECT_EQ(DateTime(2024, 2, 29).AddYears(4), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime(2024, 5, 10, 0, 0, 0, DateTimeKind::Local).AddMonths(1).Kind(),
              DateTimeKind::Local);
    // Both ends of the range throw: December 9999 plus a month would be year 10000, and the day
    // before the first one does not exist.
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    EXPECT_THROW(DateTime(1, 1, 1).AddDays(-1), std::out_of_range);
}

// Starting an hour before the new year makes small steps cross the day, month and year at once.
// The fractional steps are turned into whole ticks, and the last check shows that the result keeps
// the UTC mark.
TEST_F(DateTimeTest, AddingTimeRoundsToTheTickAndKeepsTheMark) {
    DateTime start(2024, 12, 31, 23, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(start.AddHours(1.5), DateTime(2025, 1, 1, 0, 30, 0));
    EXPECT_EQ(start.AddMinutes(-60), DateTime(2024, 12, 31, 22, 0, 0));
    // 0.00000005 s is half a tick and counts as one, so the amount is rounded and not cut off.
    EXPECT_EQ(start.AddSeconds(0.00000005).Ticks() - start.Ticks(), 1);
    EXPECT_EQ(start.AddMilliseconds(1.5).Ticks() - start.Ticks(), 15'000);
    // 2024 has 366 days, so going back that many lands on the same day of the previous year.
    EXPECT_EQ(start.AddDays(-366), DateTime(2023, 12, 31, 23, 0, 0));
    EXPECT_EQ(start.AddTicks(7).Ticks() - start.Ticks(), 7);
    EXPECT_EQ(start + TimeSpan(2, 0, 0), DateTime(2025, 1, 1, 1, 0, 0));
    EXPECT_EQ(start - TimeSpan(0, 0, 30), DateTime(2024, 12, 31, 22, 59, 30));
    EXPECT_EQ(start.AddHours(1.5).Kind(), DateTimeKind::Utc);
}

// The zone is set to show that it plays no part. Converted, 10:00 local at -5 hours would be 15:00
// UTC and the difference -3 hours; the expected 2 hours come from the plain readings.
TEST_F(DateTimeTest, SubtractionAndComparisonIgnoreTheMarks) {
    DateTime utc(2024, 5, 10, 12, 0, 0, DateTimeKind::Utc);
    DateTime local(2024, 5, 10, 10, 0, 0, DateTimeKind::Local);
    SetZone(kMinusFive);
    EXPECT_EQ(utc - local, TimeSpan(2, 0, 0));
    EXPECT_TRUE(local < utc);
    EXPECT_EQ(DateTime(2024, 5, 10, 12, 0, 0, DateTimeKind::Local), utc);
    EXPECT_EQ(DateTime(2024, 5, 10, 0, 0, 0) - DateTime(2024, 5, 12, 3, 0, 0),
              -TimeSpan(2, 3, 0, 0));
}

// Now at 2026-01-01T12:00:00 UTC on the manual clock.
TEST_F(DateTimeTest, NowUtcNowAndTodayFollowTheClockAndZone) {
    // The loop runs before any call to SetUtcNow, so its expectations rest on the time the manual
    // source starts with. UtcNow stays the same in each zone, while Now shifts by the offset.
    struct Case {
        std::int32_t offset;
        DateTime localNow;
    };
    const std::vector<Case> cases = {
        {kUtc, DateTime(2026, 1, 1, 12, 0, 0)},
        {kPlusOne, DateTime(2026, 1, 1, 13, 0, 0)},
        {kMinusFive, DateTime(2026, 1, 1, 7, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        SetZone(c.offset);
        EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 1, 12, 0, 0));
        EXPECT_EQ(DateTime::UtcNow().Kind(), DateTimeKind::Utc);
        EXPECT_EQ(DateTime::Now(), c.localNow);
        EXPECT_EQ(DateTime::Now().Kind(), DateTimeKind::Local);
        EXPECT_EQ(DateTime::Today(), DateTime(2026, 1, 1));
        EXPECT_EQ(DateTime::Today().Kind(), DateTimeKind::Local);
    }
    // 23:30 UTC is 00:30 the next day at +1 hour, so Today must take the date after applying the
    // offset, not before.
    SetUtcNow(DateTime(2025, 12, 31, 23, 30, 0));
    SetZone(kPlusOne);
    EXPECT_EQ(DateTime::Today(), DateTime(2026, 1, 1));
    // The opposite direction: 02:00 UTC is 21:00 on the previous day at -5 hours.
    SetUtcNow(DateTime(2026, 1, 1, 2, 0, 0));
    SetZone(kMinusFive);
    EXPECT_EQ(DateTime::Today(), DateTime(2025, 12, 31));
    // Advance takes seconds. An hour on, UTC is 03:00 and the local reading 22:00, still in the
    // old year.
    m_source->Advance(3600);
    EXPECT_EQ(DateTime::Now(), DateTime(2025, 12, 31, 22, 0, 0));
}

// Each row gives one instant as a UTC and as a local reading, both unmarked. The rows include
// steps over a new year and into 29 February, where the offset changes the date as well as the
// hour.
TEST_F(DateTimeTest, ConversionsBetweenZonesFollowTheMark) {
    struct Case {
        std::int32_t offset;
        DateTime utc;
        DateTime local;
    };
    const std::vector<Case> cases = {
        {kUtc, DateTime(2024, 5, 10, 15, 4, 5), DateTime(2024, 5, 10, 15, 4, 5)},
        {kPlusOne, DateTime(2024, 5, 10, 15, 4, 5), DateTime(2024, 5, 10, 16, 4, 5)},
        {kPlusOne, DateTime(2024, 12, 31, 23, 30, 0), DateTime(2025, 1, 1, 0, 30, 0)},
        {kMinusFive, DateTime(2024, 5, 10, 15, 4, 5), DateTime(2024, 5, 10, 10, 4, 5)},
        {kMinusFive, DateTime(2024, 3, 1, 2, 0, 0), DateTime(2024, 2, 29, 21, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        SetZone(c.offset);
        // WithKind changes the mark and leaves the ticks alone, whereas ToLocalTime and
        // ToUniversalTime shift the ticks by the offset.
        DateTime utc = c.utc.WithKind(DateTimeKind::Utc);
        DateTime local = c.local.WithKind(DateTimeKind::Local);

        EXPECT_EQ(utc.ToLocalTime(), c.local);
        EXPECT_EQ(utc.ToLocalTime().Kind(), DateTimeKind::Local);
        // An unspecified value is taken as UTC on the way to local time...
        EXPECT_EQ(c.utc.ToLocalTime(), c.local);
        // A value already marked local is returned with the same reading, so converting twice does
        // not add the offset twice. The same holds for UTC values below.
        EXPECT_EQ(local.ToLocalTime(), c.local);

        EXPECT_EQ(local.ToUniversalTime(), c.utc);
        EXPECT_EQ(local.ToUniversalTime().Kind(), DateTimeKind::Utc);
        // ...and as local on the way to UTC.
        EXPECT_EQ(c.local.ToUniversalTime(), c.utc);
        EXPECT_EQ(utc.ToUniversalTime(), c.utc);

        // The expected seconds come straight from the UTC ticks, without any conversion method. An
        // unmarked value is taken as local here, which is why c.local gives the same number as the
        // marked one.
        std::int64_t unix = (c.utc.Ticks() - engine::kUnixEpochTicks) / engine::kTicksPerSecond;
        EXPECT_EQ(utc.ToUnixSeconds(), unix);
        EXPECT_EQ(local.ToUnixSeconds(), unix);
        EXPECT_EQ(c.local.ToUnixSeconds(), unix);
    }
}

// A zone at UTC+01:00 in winter and UTC+02:00 in summer, changing at 01:00 UTC.
class CentralEuropeanSource : public engine::ManualClockSource {
public:
    // The instant is in UTC, so the two changes are unambiguous. The range is half open: summer
    // time starts exactly at 01:00 on 31 March and is already over at 01:00 on 27 October. Only
    // 2024 has a summer here; dates in other years get 3600.
    std::int32_t UtcOffsetSecondsAt(std::int64_t utcTicks) override {
        bool summer = utcTicks >= DateTime(2024, 3, 31, 1, 0, 0).Ticks() &&
                      utcTicks < DateTime(2024, 10, 27, 1, 0, 0).Ticks();
        return summer ? 7200 : 3600;
    }
};

// A local reading has to find its own offset, which depends on the instant being looked for. The
// rows take a reading before, inside and after each change. On 31 March 02:30 less one hour and
// 03:30 less two hours are both 01:30 UTC; on 27 October 02:30 could be 00:30 or 01:30 UTC, and
// the later is expected.
TEST(DateTimeZoneChange, LocalReadingsAroundAChangeConvertAsTheZoneDoes) {
    engine::Clock clock(std::make_unique<CentralEuropeanSource>());
    // The clock lives on this test's stack, so it must stay current through the last check and be
    // cleared before the test returns.
    engine::Clock::SetCurrent(&clock);
    struct Case {
        DateTime local;
        DateTime utc;
    };
    const std::vector<Case> cases = {
        {DateTime(2024, 3, 31, 1, 30, 0), DateTime(2024, 3, 31, 0, 30, 0)},
        // Skipped by the change to summer time: read as standard time.
        {DateTime(2024, 3, 31, 2, 30, 0), DateTime(2024, 3, 31, 1, 30, 0)},
        {DateTime(2024, 3, 31, 3, 30, 0), DateTime(2024, 3, 31, 1, 30, 0)},
        {DateTime(2024, 10, 27, 1, 30, 0), DateTime(2024, 10, 26, 23, 30, 0)},
        // Shown twice when summer time ends: read as standard time.
        {DateTime(2024, 10, 27, 2, 30, 0), DateTime(2024, 10, 27, 1, 30, 0)},
        {DateTime(2024, 10, 27, 3, 30, 0), DateTime(2024, 10, 27, 2, 30, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.local.ToString());
        EXPECT_EQ(c.local.ToUniversalTime(), c.utc);
    }
    // The offset printed is the one in force on the date itself, not the one at the clock's
    // present time: July gives +02:00 and January +01:00 from the same clock.
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0).ToString("zzz"), "+02:00");
    EXPECT_EQ(DateTime(2024, 7, 1, 10, 0, 0, DateTimeKind::Utc).ToLocalTime(),
              DateTime(2024, 7, 1, 12, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1, 12, 0, 0).ToString("zzz"), "+01:00");
    engine::Clock::SetCurrent(nullptr);
}

// Unix seconds do not depend on the zone, so each value must survive the round trip in all three,
// also by way of local time. The values take in the epoch itself, a time more than a day before
// it, and 4102444800, which does not fit a signed 32-bit integer.
TEST_F(DateTimeTest, UnixSecondsRoundTripAndFloor) {
    for (std::int32_t offset : {kUtc, kPlusOne, kMinusFive}) {
        SCOPED_TRACE(offset);
        SetZone(offset);
        for (std::int64_t t : {std::int64_t{0}, std::int64_t{1715353445}, std::int64_t{-86401},
                               std::int64_t{4102444800}}) {
            DateTime utc = DateTime::FromUnixSeconds(t);
            EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
            EXPECT_EQ(utc.ToUnixSeconds(), t);
            EXPECT_EQ(utc.ToLocalTime().ToUnixSeconds(), t);
            EXPECT_EQ(DateTime::FromUnixSecondsFractional(static_cast<double>(t)), utc);
        }
    }
    EXPECT_EQ(DateTime::FromUnixSeconds(1715353445), DateTime(2024, 5, 10, 15, 4, 5));
    EXPECT_EQ(DateTime(1970, 1, 1, 0, 0, 1, 900, DateTimeKind::Utc).ToUnixSeconds(), 1);
    // Half a second before the epoch is -0.5, which goes down to -1 and not towards zero. Positive
    // 1.9 goes down to 1.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixSeconds(), -1);
    EXPECT_DOUBLE_EQ(
        DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc).ToUnixSecondsFractional(), -0.5);
    DateTime fractional = DateTime::FromUnixSecondsFractional(1.25);
    EXPECT_EQ(fractional, DateTime(1970, 1, 1, 0, 0, 1, 250));
    EXPECT_DOUBLE_EQ(fractional.ToUnixSecondsFractional(), 1.25);
    // A fraction stays to the nearest tick: the double nearest 1715353445.12345678 is
    // 1715353445.12345671653..., and 1715353445.7887235 is a little above its last tick.
    EXPECT_EQ(DateTime::FromUnixSecondsFractional(1715353445.12345678).Ticks() -
                  DateTime(2024, 5, 10, 15, 4, 5).Ticks(),
              1'234'567);
    // These instants are about 1.7e16 ticks after the epoch, above 2^53, where a double can hold
    // only even whole numbers. Both expected remainders are odd, so scaling the whole value to
    // ticks in one double would miss them.
    EXPECT_EQ(DateTime::FromUnixSecondsFractional(1715353445.7887235).Ticks() -
                  DateTime(2024, 5, 10, 15, 4, 5).Ticks(),
              7'887'235);
}

// The game's local-time helper adds the offset to a UTC-marked value, so its result reads
// as local time but is still taken as UTC when turned back into Unix time.
TEST_F(DateTimeTest, ALocalReadingMarkedUtcIsReadAsUtc) {
    // The mark alone decides how the same ticks are read. At +1 hour the shifted value reads
    // 01:00: marked UTC it gives 3600 Unix seconds, while marked local or unspecified the offset
    // is taken off again and it gives 0.
    struct Case {
        std::int32_t offset;
        DateTime reading;
    };
    const std::vector<Case> cases = {
        {kUtc, DateTime(1970, 1, 1, 0, 0, 0)},
        {kPlusOne, DateTime(1970, 1, 1, 1, 0, 0)},
        {kMinusFive, DateTime(1969, 12, 31, 19, 0, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        SetZone(c.offset);
        DateTime shifted = DateTime::FromUnixSeconds(0).AddSeconds(c.offset);
        EXPECT_EQ(shifted.Kind(), DateTimeKind::Utc);
        EXPECT_EQ(shifted, c.reading);
        EXPECT_EQ(shifted.ToUnixSeconds(), c.offset);
        EXPECT_EQ(shifted.WithKind(DateTimeKind::Unspecified).ToUnixSeconds(), 0);
        EXPECT_EQ(shifted.WithKind(DateTimeKind::Local).ToUnixSeconds(), 0);
    }
}

// A text without an offset keeps its reading in any zone and is unspecified. One with Z or an
// offset names an instant, which is converted to the current zone and marked local. For example
// 15:04:05+02:00 is 13:04:05 UTC and so 08:04:05 at -5 hours, and 15:04:05-0530 is 20:34:05 UTC
// and 21:34:05 at +1 hour.
TEST_F(DateTimeTest, ParsingGoodIsoTexts) {
    struct Case {
        std::int32_t offset;
        std::string text;
        DateTime expected;
        DateTimeKind kind;
    };
    const std::vector<Case> cases = {
        {kUtc, "2024-05-10T15:04:05", DateTime(2024, 5, 10, 15, 4, 5), DateTimeKind::Unspecified},
        {kMinusFive, "2024-05-10T15:04:05", DateTime(2024, 5, 10, 15, 4, 5),
         DateTimeKind::Unspecified},
        {kUtc, "2024-05-10", DateTime(2024, 5, 10), DateTimeKind::Unspecified},
        {kUtc, "2024-05-10 15:04", DateTime(2024, 5, 10, 15, 4, 0), DateTimeKind::Unspecified},
        {kUtc, "  2024-05-10T15:04:05.123 ", DateTime(2024, 5, 10, 15, 4, 5, 123),
         DateTimeKind::Unspecified},
        {kUtc, "2024-05-10T15:04:05Z", DateTime(2024, 5, 10, 15, 4, 5), DateTimeKind::Local},
        {kPlusOne, "2024-05-10T15:04:05Z", DateTime(2024, 5, 10, 16, 4, 5), DateTimeKind::Local},
        {kMinusFive, "2024-05-10T03:04:05.5Z", DateTime(2024, 5, 9, 22, 4, 5, 500),
         DateTimeKind::Local},
        {kMinusFive, "2024-05-10T15:04:05+02:00", DateTime(2024, 5, 10, 8, 4, 5),
         DateTimeKind::Local},
        {kPlusOne, "2024-05-10T15:04:05-0530", DateTime(2024, 5, 10, 21, 34, 5),
         DateTimeKind::Local},
        {kUtc, "2024-05-10T15:04:05+01", DateTime(2024, 5, 10, 14, 4, 5), DateTimeKind::Local},
        {kPlusOne, "2024-12-31T23:30:00.0000000Z", DateTime(2025, 1, 1, 0, 30, 0),
         DateTimeKind::Local},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SetZone(c.offset);
        DateTime parsed;
        ASSERT_TRUE(DateTime::TryParse(c.text, parsed));
        EXPECT_EQ(parsed, c.expected);
        EXPECT_EQ(parsed.Kind(), c.kind);
    }
    // The eighth digit is finer than a tick: .12345678 s is 1234567.8 ticks, which rounds up to
    // 1234568.
    DateTime precise;
    ASSERT_TRUE(DateTime::TryParse("2024-05-10T15:04:05.12345678", precise));
    EXPECT_EQ(precise.Ticks() - DateTime(2024, 5, 10, 15, 4, 5).Ticks(), 1'234'568);
}

// TryParse must refuse these without throwing and without touching its output. The list covers
// wrong separators, missing digits, fields out of range and trailing text. The two dates with an
// offset at the ends of the range look valid but name a UTC instant before the first tick or after
// the last one.
TEST_F(DateTimeTest, ParsingMalformedTextsFailsAndLeavesTheResult) {
    const std::vector<std::string> texts = {
        "",
        "   ",
        "hello",
        "2024-5-10",
        "2024/05/10",
        "2024-13-01",
        "2024-00-10",
        "2023-02-29",
        "0000-01-01",
        "2024-05-10T",
        "2024-05-10T15",
        "2024-05-10T24:00:00",
        "2024-05-10T15:60:00",
        "2024-05-10T15:04:61",
        "2024-05-10T15:04:05.",
        "2024-05-10T15:04:05+",
        "2024-05-10T15:04:05+1",
        "2024-05-10T15:04:05+15:00",
        "2024-05-10T15:04:05Zjunk",
        "2024-05-10X15:04:05",
        "0001-01-01T00:00:00+01:00",
        "9999-12-31T23:59:59-01:00",
        std::string("2024-05-10\0T", 12),
    };
    SetZone(kPlusOne);
    // Marked UTC because a successful parse yields an unspecified or local value, so a changed
    // mark would show up even if the ticks happened to be left alone.
    DateTime sentinel(2000, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        DateTime result = sentinel;
        EXPECT_FALSE(DateTime::TryParse(text, result));
        EXPECT_EQ(result, sentinel);
        EXPECT_EQ(result.Kind(), DateTimeKind::Utc);
    }
}

// The sample has a one-digit day, month, minute and second, so padded and unpadded letters give
// different text, and an afternoon hour, so HH and hh do too. For fractions, ffff pads to 1230
// while FFFF drops the trailing zero. Two quoted parts side by side simply join, giving oclock
// without an apostrophe, and a backslash makes the next letter literal.
TEST_F(DateTimeTest, CustomFormats) {
    struct Case {
        std::string pattern;
        std::string expected;
    };
    DateTime afternoon(2024, 9, 3, 15, 4, 5, 123, DateTimeKind::Local);
    const std::vector<Case> cases = {
        {"HH:mm", "15:04"},
        {"dd.MM", "03.09"},
        {"dd.MM.yyyy", "03.09.2024"},
        {"yyyy-MM-dd", "2024-09-03"},
        {"yyyy-MM-ddTHH:mm:ss", "2024-09-03T15:04:05"},
        {"yyyy-MM-dd HH:mm:ss", "2024-09-03 15:04:05"},
        {"MM/dd/yyyy HH:mm:ss", "09/03/2024 15:04:05"},
        {"d.M.yy", "3.9.24"},
        {"ddd", "Tue"},
        {"dddd", "Tuesday"},
        {"MMM", "Sep"},
        {"MMMM", "September"},
        {"dddd, d MMMM", "Tuesday, 3 September"},
        {"tt", "PM"},
        {"h", "3"},
        {"hh:mm tt", "03:04 PM"},
        {"h:mm t", "3:04 P"},
        {"mm", "04"},
        {"ss", "05"},
        {"fff", "123"},
        {"ffff", "1230"},
        {"FFFF", "123"},
        {"HH:mm:ss.fff", "15:04:05.123"},
        {"zzz", "+01:00"},
        {"zz", "+01"},
        {"z", "+1"},
        {"K", "+01:00"},
        {"'at' HH 'o''clock'", "at 15 oclock"},
        {"\\h\\h HH", "hh 15"},
    };
    // Needed by the z and K patterns, which print the current zone's offset for a local value.
    SetZone(kPlusOne);
    for (const Case& c : cases) {
        EXPECT_EQ(afternoon.ToString(c.pattern), c.expected) << c.pattern;
    }
    // Without a pattern the text is month first with a 24-hour clock.
    EXPECT_EQ(afternoon.ToString(), "09/03/2024 15:04:05");
}

// On the twelve-hour clock hour 0 and hour 12 both print as 12 and only AM or PM tells them apart;
// 23 becomes 11.
TEST_F(DateTimeTest, TwelveHourClockAndOffsetsByMark) {
    DateTime midnight(2024, 1, 1, 0, 5, 0);
    DateTime noon(2024, 1, 1, 12, 0, 0);
    EXPECT_EQ(midnight.ToString("h:mm tt"), "12:05 AM");
    EXPECT_EQ(noon.ToString("h:mm tt"), "12:00 PM");
    EXPECT_EQ(DateTime(2024, 1, 1, 23, 0, 0).ToString("hh tt"), "11 PM");

    SetZone(kMinusFive);
    // An unmarked value is treated as local by zzz and prints the zone's offset, but K prints
    // nothing for it. For UTC values zzz ignores the zone and K gives Z.
    EXPECT_EQ(noon.ToString("zzz"), "-05:00");
    EXPECT_EQ(noon.WithKind(DateTimeKind::Local).ToString("zzz"), "-05:00");
    EXPECT_EQ(noon.WithKind(DateTimeKind::Utc).ToString("zzz"), "+00:00");
    EXPECT_EQ(noon.WithKind(DateTimeKind::Utc).ToString("K"), "Z");
    EXPECT_EQ(noon.ToString("K"), "");
    SetZone(kUtc);
    EXPECT_EQ(noon.ToString("zzz"), "+00:00");
}

// Components are what remains after the larger units are taken out, while totals express the whole
// span in one unit: 86400 + 7200 + 180 + 4.5 = 93784.5 seconds.
TEST_F(DateTimeTest, TimeSpanComponentsAndTotals) {
    TimeSpan span(1, 2, 3, 4, 500);
    EXPECT_EQ(span.Days(), 1);
    EXPECT_EQ(span.Hours(), 2);
    EXPECT_EQ(span.Minutes(), 3);
    EXPECT_EQ(span.Seconds(), 4);
    EXPECT_EQ(span.Milliseconds(), 500);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 93784.5);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 93784.5 / 60);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 93784.5 / 3600);
    EXPECT_DOUBLE_EQ(span.TotalDays(), 93784.5 / 86400);
    EXPECT_DOUBLE_EQ(span.TotalMilliseconds(), 93784500);

    // Minus one day and 21 hours: every component carries the sign.
    TimeSpan negative = DateTime(2024, 5, 8, 18, 0, 0) - DateTime(2024, 5, 10, 15, 0, 0);
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -21);
    EXPECT_EQ(negative.Minutes(), 0);
    EXPECT_DOUBLE_EQ(negative.TotalHours(), -45);
    // Duration drops the sign, giving the same length as a positive span.
    EXPECT_EQ(negative.Duration(), TimeSpan(1, 21, 0, 0));
}

// Factories accept fractions and negative amounts and turn them into ticks, so 1.5 s is
// 15,000,000. Comparing results of different factories shows that they meet on the same tick
// count.
TEST_F(DateTimeTest, TimeSpanFactoriesArithmeticAndOrder) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).Ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.5).Ticks(), 25'000);
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
    EXPECT_EQ(TimeSpan::FromHours(-2), -TimeSpan(2, 0, 0));
    EXPECT_EQ(TimeSpan::FromDays(1.25), TimeSpan(1, 6, 0, 0));
    EXPECT_EQ(TimeSpan(1, 0, 0) + TimeSpan(0, 30, 0), TimeSpan::FromMinutes(90));
    EXPECT_EQ(TimeSpan(1, 0, 0) - TimeSpan(2, 0, 0), TimeSpan::FromHours(-1));
    EXPECT_EQ(TimeSpan(1, 0, 0) * 2.5, TimeSpan(2, 30, 0));
    EXPECT_EQ(TimeSpan(1, 0, 0) / 4, TimeSpan(0, 15, 0));
    // A default span is zero, so it can be used as a running sum without being set first.
    TimeSpan accumulated;
    accumulated += TimeSpan(0, 0, 10);
    accumulated -= TimeSpan(0, 0, 3);
    EXPECT_EQ(accumulated, TimeSpan::FromSeconds(7));
    EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero());
    EXPECT_GT(TimeSpan(0, 0, 1), TimeSpan::FromMilliseconds(999));
    // The tick count would not fit 64 bits, and the factory throws before converting it.
    EXPECT_THROW(TimeSpan::FromSeconds(1e300), std::out_of_range);
}

// The default text shows days only when there are some and a seven-digit fraction only when it is
// not zero. A custom pattern prints just what it names, so hh:mm:ss leaves out the day.
TEST_F(DateTimeTest, TimeSpanTexts) {
    TimeSpan span(1, 2, 3, 4);
    EXPECT_EQ(span.ToString(), "1.02:03:04");
    EXPECT_EQ(TimeSpan(0, 0, 45).ToString(), "00:00:45");
    EXPECT_EQ((-span).ToString(), "-1.02:03:04");
    EXPECT_EQ(TimeSpan::FromMilliseconds(1500).ToString(), "00:00:01.5000000");
    EXPECT_EQ(span.ToString("hh:mm:ss"), "02:03:04");
    EXPECT_EQ(span.ToString("hh\\:mm\\:ss"), "02:03:04");
    EXPECT_EQ(span.ToString("d'd 'hh:mm:ss"), "1d 02:03:04");
    EXPECT_EQ(TimeSpan::FromSeconds(1800).ToString("hh:mm:ss"), "00:30:00");
    EXPECT_EQ(TimeSpan::FromSeconds(12.345).ToString("m:ss.fff"), "0:12.345");
    // The minus sign is lost as well with a custom pattern; only the default text shows it.
    EXPECT_EQ((-span).ToString("hh:mm:ss"), "02:03:04");
    EXPECT_EQ(TimeSpan(10, 0, 0, 9).ToString("dd"), "10");
}

}  // namespace
