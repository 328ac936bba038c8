/*
 * Checks how the date helpers turn Unix stamps, local readings and ISO texts into one another and
 * into display text. The fixture installs a manual clock and a text source that returns its keys,
 * both process-wide, and takes them away again after each test. The zoned tests set the device's
 * local time, convert readings to stamps with the fixture's own arithmetic and compare the helpers
 * with that, once per zone. A second suite runs at offset zero for rounding, limits and parsing,
 * and the last tests need no clock.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <iomanip>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "core/AuxiliaryMethods.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "engine/time/DateTime.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::LogCapture;
using engine::LogLevel;
using engine::TimeSpan;

// Offsets in seconds, one on each side of UTC and UTC itself, so a sign mistaken in a conversion
// shows up.
constexpr std::int32_t kZones[] = {0, 3600, -18000};

// A device on the manual clock in a chosen zone, whose localized texts are their keys.
class AuxiliaryDates : public ::testing::TestWithParam<std::int32_t> {
protected:
    AuxiliaryDates() {
        auto source = std::make_unique<engine::ManualClockSource>();
        // The clock takes over ownership of the source, so this plain pointer is kept for changing
        // the time later. It is valid as long as m_clock lives.
        m_source = source.get();
        m_clock = std::make_unique<engine::Clock>(std::move(source));
        engine::Clock::SetCurrent(m_clock.get());
        m_source->SetUtcOffsetSeconds(GetParam());
        AuxiliaryMethods::SetLocalizedValueSource(
            [](std::string_view key) { return std::string(key); });
    }
    ~AuxiliaryDates() override {
        AuxiliaryMethods::SetLocalizedValueSource(nullptr);
        // The current clock is cleared here because m_clock is destroyed right after this body,
        // and the process-wide pointer would otherwise outlive it.
        engine::Clock::SetCurrent(nullptr);
    }

    std::int64_t Offset() const { return GetParam(); }
    // Sets the device's local reading now.
    void SetLocalNow(const DateTime& local) {
        // UTC is the local reading less the offset: 21:00 on 10 May at -18000 seconds becomes
        // 02:00 UTC on 11 May.
        m_source->SetUtcNowTicks(local.Ticks() - Offset() * TimeSpan::kTicksPerSecond);
    }
    // The Unix stamp of a local reading on this device.
    double StampOfLocal(const DateTime& local) const {
        // The reading is marked UTC so that ToUnixSeconds applies no zone of its own, and the
        // offset is then taken off once. At 3600 seconds, 01:00 on 1 January 1970 gives 0.
        return static_cast<double>(DateTime(local.Ticks(), DateTimeKind::Utc).ToUnixSeconds() -
                                   Offset());
    }

    engine::ManualClockSource* m_source = nullptr;
    std::unique_ptr<engine::Clock> m_clock;
};

// GoogleTest needs these names to be unique and made of plain letters, digits or underscores.
// Every positive offset is called UtcPlus1 and every negative one UtcMinus5, so a further zone in
// kZones needs a name of its own here.
INSTANTIATE_TEST_SUITE_P(Zones, AuxiliaryDates, ::testing::ValuesIn(kZones), [](const auto& info) {
    return info.param == 0  ? std::string("UtcPlus0")
           : info.param > 0 ? std::string("UtcPlus1")
                            : std::string("UtcMinus5");
});

TEST_P(AuxiliaryDates, DayWordsFollowTheLocalCalendarDate) {
    SetLocalNow(DateTime(2024, 5, 10, 15, 0, 0));  // a Friday
    struct Case {
        DateTime local;
        std::string text;
    };
    // Today, tomorrow and yesterday go by the calendar date, while older dates count whole days
    // elapsed. From 15:00 on 10 May, 18:00 on 8 May lies 1 day and 21 hours back and reads as 1,
    // and 10:00 on 7 May lies 3 days and 5 hours back and reads as 3. Dates past tomorrow take the
    // key of their weekday.
    for (const Case& c : {
             Case{DateTime(2024, 5, 10, 9, 30, 0), "today 09:30"},
             Case{DateTime(2024, 5, 10, 0, 0, 0), "today 00:00"},
             Case{DateTime(2024, 5, 10, 23, 59, 59), "today 23:59"},
             Case{DateTime(2024, 5, 11, 0, 30, 0), "tomorrow 00:30"},
             Case{DateTime(2024, 5, 11, 8, 0, 0), "tomorrow 08:00"},
             Case{DateTime(2024, 5, 11, 23, 59, 59), "tomorrow 23:59"},
             Case{DateTime(2024, 5, 12, 0, 0, 0), "day.sunday 00:00"},
             Case{DateTime(2024, 5, 13, 10, 0, 0), "day.monday 10:00"},
             Case{DateTime(2024, 5, 9, 23, 30, 0), "yesterday 23:30"},
             Case{DateTime(2024, 5, 9, 0, 0, 0), "yesterday 00:00"},
             Case{DateTime(2024, 5, 8, 18, 0, 0), "1 days.ago 18:00"},
             Case{DateTime(2024, 5, 7, 10, 0, 0), "3 days.ago 10:00"},
         }) {
        // The value handed on is marked UTC although it already holds the local reading, so the
        // day word must not shift it by the offset again.
        DateTime shown = AuxiliaryMethods::UnixTimeStampToLocalDateTime(StampOfLocal(c.local));
        EXPECT_EQ(AuxiliaryMethods::DateNormalizedString(shown), c.text) << c.local;
    }
}

TEST_P(AuxiliaryDates, ALocalValueGetsItsDayWordToo) {
    SetLocalNow(DateTime(2024, 5, 10, 23, 45, 0));
    EXPECT_EQ(AuxiliaryMethods::DateNormalizedString(DateTime::Now()), "today 23:45");
    // Half an hour ahead is already tomorrow, because midnight lies between the two readings.
    EXPECT_EQ(AuxiliaryMethods::DateNormalizedString(DateTime::Now().AddMinutes(30)),
              "tomorrow 00:15");
}

TEST_P(AuxiliaryDates, AStampReadsAsTheLocalReadingMarkedUtc) {
    DateTime local = AuxiliaryMethods::UnixTimeStampToLocalDateTime(0);
    EXPECT_EQ(local, DateTime(1970, 1, 1).AddSeconds(static_cast<double>(Offset())));
    EXPECT_EQ(local.Kind(), DateTimeKind::Utc);
    // Being marked UTC, the local reading gains the offset on its way back.
    EXPECT_EQ(AuxiliaryMethods::DateTimeToUnixTimestamp(local), static_cast<double>(Offset()));

    // The UTC variant ignores the device zone and keeps the fraction, so the result is the same in
    // all three zones.
    DateTime utc = AuxiliaryMethods::UnixTimeStampToUTCDateTime(1715353445.5);
    EXPECT_EQ(utc, DateTime(2024, 5, 10, 15, 4, 5, 500));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
}

TEST_P(AuxiliaryDates, UnmarkedAndLocalValuesAreReadInTheDeviceZone) {
    DateTime reading(2024, 5, 10, 15, 4, 5);
    // The same reading means a later instant further west: at -18000 seconds the stamp is
    // 1715353445 + 18000 = 1715371445. WithKind changes only the mark and leaves the reading
    // alone, so the value marked UTC gets no offset.
    double expected = 1715353445.0 - static_cast<double>(Offset());
    EXPECT_EQ(AuxiliaryMethods::DateTimeToUnixTimestamp(reading), expected);
    EXPECT_EQ(AuxiliaryMethods::DateTimeToUnixTimestamp(reading.WithKind(DateTimeKind::Local)),
              expected);
    EXPECT_EQ(AuxiliaryMethods::DateTimeToUnixTimestamp(reading.WithKind(DateTimeKind::Utc)),
              1715353445.0);
}

TEST_P(AuxiliaryDates, TodaysStampsUseTheLocalDate) {
    // Late in the evening at UTC-05:00 the UTC date is already the next one.
    SetLocalNow(DateTime(2024, 5, 10, 21, 0, 0));
    EXPECT_EQ(AuxiliaryMethods::CreateTimestampForTodayLocalTime(6, 0),
              StampOfLocal(DateTime(2024, 5, 10, 6, 0, 0)));
    EXPECT_EQ(AuxiliaryMethods::CreateTimestampForTodayLocalTime(20, 30),
              StampOfLocal(DateTime(2024, 5, 10, 20, 30, 0)));
    // The UTC variant also takes its date from the local calendar. At UTC-05:00 the UTC date is 11
    // May by now, yet the expected stamp is 06:00 UTC on 10 May.
    EXPECT_EQ(
        AuxiliaryMethods::CreateTimestampForTodayUTCTime(6, 0),
        static_cast<double>(DateTime(2024, 5, 10, 6, 0, 0, DateTimeKind::Utc).ToUnixSeconds()));
}

TEST_P(AuxiliaryDates, ZonedTextsBecomeLocalValues) {
    DateTime utc = AuxiliaryMethods::ISO8601FormatToDateTime("2024-05-10T15:04:05Z");
    EXPECT_EQ(utc, DateTime(2024, 5, 10, 15, 4, 5).AddSeconds(static_cast<double>(Offset())));
    EXPECT_EQ(utc.Kind(), DateTimeKind::Local);
    EXPECT_EQ(AuxiliaryMethods::DateTimeToUnixTimestamp(utc), 1715353445.0);
    // 17:04:05 at +02:00 is the same instant as 15:04:05Z, so both texts must end in the same
    // stamp whatever the device zone.
    DateTime offset = AuxiliaryMethods::ISO8601FormatToDateTime("2024-05-10T17:04:05+02:00");
    EXPECT_EQ(AuxiliaryMethods::DateTimeToUnixTimestamp(offset), 1715353445.0);
}

// --- Outside any zone --------------------------------------------------------------------------

class AuxiliaryDatesUtc : public AuxiliaryDates {};
// These tests run once, at offset zero, because their expected values are written for UTC or they
// set an offset of their own.
INSTANTIATE_TEST_SUITE_P(Utc, AuxiliaryDatesUtc, ::testing::Values(0));

TEST_P(AuxiliaryDatesUtc, TheOffsetIsRoundedToWholeMinutesHalfToEven) {
    struct Case {
        std::int32_t offsetSeconds;
        double shiftSeconds;
    };
    // The offset is taken in minutes: 30 seconds are 0.5 and give 0, 90 are 1.5 and give 2 minutes
    // or 120 seconds, and 150 are 2.5 and also give 120. At 31 seconds the nearest minute is 1,
    // and 19800 seconds are exactly 330 minutes and stay as they are.
    for (Case c : {Case{30, 0}, Case{90, 120}, Case{150, 120}, Case{-90, -120}, Case{31, 60},
                   Case{19800, 19800}}) {
        m_source->SetUtcOffsetSeconds(c.offsetSeconds);
        EXPECT_EQ(AuxiliaryMethods::UnixTimeStampToLocalDateTime(1000),
                  DateTime(1970, 1, 1).AddSeconds(1000 + c.shiftSeconds))
            << c.offsetSeconds;
    }
}

TEST_P(AuxiliaryDatesUtc, AFractionOfASecondStaysToTheNearestTick) {
    // The stamps' fractions as doubles: 0.78872346878... and 0.12345671653... of a second.
    const DateTime second(2024, 5, 10, 15, 4, 5);
    struct Case {
        double stamp;
        std::int64_t ticks;
    };
    // A tick is 100 nanoseconds. The first fraction comes to about 7887234.69 ticks and must round
    // up to 7887235, where cutting would lose one; the second comes to about 1234567.17 and rounds
    // down.
    for (Case c : {Case{1715353445.7887235, 7'887'235}, Case{1715353445.12345678, 1'234'567},
                   Case{1715353445.5, 5'000'000}, Case{1715353445.0, 0}}) {
        DateTime utc = AuxiliaryMethods::UnixTimeStampToUTCDateTime(c.stamp);
        EXPECT_EQ(utc.Ticks() - second.Ticks(), c.ticks) << std::setprecision(17) << c.stamp;
        EXPECT_EQ(utc.Kind(), DateTimeKind::Utc);
    }
    // Before 1970 the fraction still counts backwards from the epoch, so 1.25 seconds before
    // midnight is 23:59:58.750.
    EXPECT_EQ(AuxiliaryMethods::UnixTimeStampToUTCDateTime(-1.25),
              DateTime(1969, 12, 31, 23, 59, 58, 750));
}

TEST_P(AuxiliaryDatesUtc, StampsAreFlooredToWholeSeconds) {
    EXPECT_EQ(AuxiliaryMethods::DateTimeToUnixTimestamp(
                  DateTime(1970, 1, 1, 0, 0, 1, 900, DateTimeKind::Utc)),
              1.0);
    // Half a second before the epoch gives -1. Cutting towards zero would give 0, the stamp of the
    // epoch itself.
    EXPECT_EQ(AuxiliaryMethods::DateTimeToUnixTimestamp(
                  DateTime(1969, 12, 31, 23, 59, 59, 500, DateTimeKind::Utc)),
              -1.0);
}

TEST_P(AuxiliaryDatesUtc, StampsBeyondTheCalendarAreHeldAtItsEnds) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    EXPECT_EQ(AuxiliaryMethods::UnixTimeStampToUTCDateTime(1e30), DateTime::MaxValue());
    EXPECT_EQ(AuxiliaryMethods::UnixTimeStampToUTCDateTime(kInfinity), DateTime::MaxValue());
    EXPECT_EQ(AuxiliaryMethods::UnixTimeStampToUTCDateTime(-1e30), DateTime::MinValue());
    // NaN lies at neither end of the calendar and gives the epoch instead.
    EXPECT_EQ(AuxiliaryMethods::UnixTimeStampToUTCDateTime(kNaN), DateTime(1970, 1, 1));
    m_source->SetUtcOffsetSeconds(3600);
    // With an offset of one hour, the far past reads as the calendar's first moment plus that
    // hour, so the stamp is held at the end before the offset is added. At the upper end the added
    // hour would pass the last moment, and the result stays there.
    EXPECT_EQ(AuxiliaryMethods::UnixTimeStampToLocalDateTime(1e30), DateTime::MaxValue());
    EXPECT_EQ(AuxiliaryMethods::UnixTimeStampToLocalDateTime(-1e30),
              DateTime::MinValue().AddHours(1));
    // The first reading of the calendar, read at UTC+01:00, lies before it; it still has a stamp.
    EXPECT_EQ(AuxiliaryMethods::DateTimeToUnixTimestamp(DateTime::MinValue()),
              -62135596800.0 - 3600);
}

TEST_P(AuxiliaryDatesUtc, MergingKeepsTheDateOfOneAndTheTimeOfTheOther) {
    // The first argument gives the date and the second the time, down to whole seconds: both 678
    // and 900 milliseconds are gone. The arguments differ in kind, and the result takes neither.
    DateTime merged = AuxiliaryMethods::MergeDateKeepTime(
        DateTime(2024, 5, 10, 15, 4, 5, 678, DateTimeKind::Utc),
        DateTime(2023, 1, 2, 6, 7, 8, 900, DateTimeKind::Local));
    EXPECT_EQ(merged, DateTime(2024, 5, 10, 6, 7, 8));
    EXPECT_EQ(merged.Kind(), DateTimeKind::Unspecified);
}

TEST_P(AuxiliaryDatesUtc, IsoTextsAreWrittenAndRead) {
    EXPECT_EQ(AuxiliaryMethods::DateTimeToISO8601Format(DateTime(2024, 5, 10, 15, 4, 5, 678)),
              "2024-05-10T15:04:05");
    // The year is padded to four digits, as year 42 shows, and milliseconds are not written.
    EXPECT_EQ(AuxiliaryMethods::DateTimeToISO8601Format(DateTime(42, 1, 2, 3, 4, 5)),
              "0042-01-02T03:04:05");
    DateTime read = AuxiliaryMethods::ISO8601FormatToDateTime("2024-05-10T15:04:05");
    EXPECT_EQ(read, DateTime(2024, 5, 10, 15, 4, 5));
    // A text without a zone keeps its reading and stays unmarked, unlike one ending in Z or an
    // offset, which becomes a local value.
    EXPECT_EQ(read.Kind(), DateTimeKind::Unspecified);
}

TEST_P(AuxiliaryDatesUtc, AnUnreadableDateIsLoggedAndGivesTheMinimum) {
    // The texts include one that is no date, one whose month and hour are out of range, and an
    // absent one. None of them may throw.
    for (std::optional<std::string_view> text :
         {std::optional<std::string_view>("next friday"), std::optional<std::string_view>(""),
          std::optional<std::string_view>("2024-13-40T99:00:00"),
          std::optional<std::string_view>()}) {
        // A new capture for each text makes the count of one warning hold for that text alone.
        LogCapture log;
        EXPECT_EQ(AuxiliaryMethods::ISO8601FormatToDateTime(text), DateTime::MinValue());
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.HasContaining(LogLevel::Warning,
                                      "Cannot parse date, abort announcement creation! "));
    }
}

TEST_P(AuxiliaryDatesUtc, WeekdaysHaveTheirShortAndLongKeys) {
    const char* names[] = {"sunday",   "monday", "tuesday", "wednesday",
                           "thursday", "friday", "saturday"};
    // The start date is a Sunday and the names begin with Sunday, so the day index picks the
    // matching name throughout the week.
    for (int day = 0; day < 7; ++day) {
        DateTime date = DateTime(2024, 5, 12).AddDays(day);  // 2024-05-12 is a Sunday
        EXPECT_EQ(AuxiliaryMethods::DayOfWeekShortString(date),
                  std::string("day.") + names[day] + ".short");
        EXPECT_EQ(AuxiliaryMethods::DayOfWeekLongString(date), std::string("day.") + names[day]);
    }
}

TEST_P(AuxiliaryDatesUtc, WithoutLocalizationDayWordsAreEmpty) {
    AuxiliaryMethods::SetLocalizedValueSource(nullptr);
    // Only the day word is lost; the space before the time stays, so the text begins with a blank.
    EXPECT_EQ(AuxiliaryMethods::DateNormalizedString(DateTime::Now()),
              " " + AuxiliaryMethods::ShortTimeString(DateTime::Now()));
}

TEST(AuxiliaryTimeLeft, RemainingTimesShowDaysOnlyWhenThereAreSome) {
    struct Case {
        TimeSpan span;
        std::string text;
    };
    // Whole days are carried out of the hours, so 26 hours read as one day and two hours, while
    // 23:59:59 has no day part. Hours always have two digits, days are not padded, and the 999
    // milliseconds are dropped.
    for (const Case& c :
         {Case{TimeSpan(1, 2, 3, 4), "1d, 02:03:04"}, Case{TimeSpan(0, 0, 45), "00:00:45"},
          Case{TimeSpan(26, 0, 0), "1d, 02:00:00"}, Case{TimeSpan(), "00:00:00"},
          Case{TimeSpan(10, 0, 0, 9), "10d, 00:00:09"}, Case{TimeSpan(23, 59, 59), "23:59:59"},
          Case{TimeSpan(0, 12, 5, 0, 999), "12:05:00"}}) {
        EXPECT_EQ(AuxiliaryMethods::TimeStampDeltaToReadableDate(c.span), c.text);
    }
}

TEST(AuxiliaryTimeLeft, ShortTimesUseTheTwentyFourHourClock) {
    // Seconds are cut and not rounded: 59 seconds past 07:05 still read as 07:05.
    EXPECT_EQ(AuxiliaryMethods::ShortTimeString(DateTime(2024, 5, 10, 7, 5, 59)), "07:05");
    EXPECT_EQ(AuxiliaryMethods::ShortTimeString(DateTime(2024, 5, 10, 19, 30, 0)), "19:30");
}

}  // namespace
