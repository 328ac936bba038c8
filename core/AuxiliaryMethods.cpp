/*
 * Turns raw numbers, time stamps, units and strings into the values and texts that are shown, and
 * back where needed. Dates are worked out in ticks and held inside the calendar's range, and wind
 * and temperature come in as km/h and Celsius. Words and the chosen units are asked for through
 * three replaceable sources, kept as statics in this file; until one is set, words come out empty
 * and values stay unconverted. Beyond those sources the methods store nothing here, though some
 * read the clock, the stored preferences or the current sun times.
 */
#include "core/AuxiliaryMethods.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "core/Neighbours.h"
#include "core/json/Numbers.h"
#include "core/json/RecordReader.h"
#include "core/settings/SettingsManager.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/LetterCase.h"
#include "engine/time/Clock.h"

namespace {

// The fixed culture of every text the game writes.
constexpr std::string_view kGroupSeparator = ",";

// The stored unit values the conversions look for.
constexpr int kFahrenheit = 2;
constexpr int kWindMPS = 1;
constexpr int kWindMPH = 2;
constexpr int kWindBft = 4;

// The static is built on first use, so a source can be set even while globals elsewhere are still
// being initialised. The two unit sources below work the same way.
AuxiliaryMethods::LocalizedValueSource& LocalizedValue() {
    static AuxiliaryMethods::LocalizedValueSource source;
    return source;
}

AuxiliaryMethods::UnitSource& TemperatureUnits() {
    static AuxiliaryMethods::UnitSource source;
    return source;
}

AuxiliaryMethods::UnitSource& WindSpeedUnits() {
    static AuxiliaryMethods::UnitSource source;
    return source;
}

// No answer means either that no source is set or that the source itself has none; the conversions
// treat both alike and leave the value unconverted.
std::optional<int> ReadUnits(const AuxiliaryMethods::UnitSource& source) {
    if (!source)
        return std::nullopt;
    return source();
}

// Rounds half to even to the given decimals, by scaling as the game always has: the scaled value
// is rounded in double precision and scaled back.
double RoundHalfEven(double value, int digits) {
    // For example, 0.125 to two decimals scales to 12.5, which goes to the even 12 and gives 0.12.
    // From 1e16 on a double has no fraction left, so the value is returned before scaling could
    // overflow it.
    digits = std::clamp(digits, 0, 15);
    if (!std::isfinite(value) || std::fabs(value) >= 1e16)
        return value;
    double power10 = std::pow(10.0, digits);
    return std::nearbyint(value * power10) / power10;
}

// Handled apart because printf would write these values as NAN and INF.
std::string NonFiniteText(double value) {
    if (std::isnan(value))
        return "NaN";
    return value > 0 ? "Infinity" : "-Infinity";
}

std::string Localized(std::string_view key) {
    const AuxiliaryMethods::LocalizedValueSource& source = LocalizedValue();
    return source ? source(key) : std::string();
}

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// A reading held inside the calendar's range.
DateTime ClampedDateTime(std::int64_t ticks, DateTimeKind kind) {
    // The clamp comes before the constructor, so sums that run past either end of the calendar
    // give its first or last moment.
    return DateTime(std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks), kind);
}

// The device's offset now, in whole minutes, a half minute going to the even neighbour.
std::int64_t CurrentOffsetMinutes() {
    double minutes = engine::Clock::Current().UtcOffsetSeconds() / 60.0;
    return static_cast<std::int64_t>(std::nearbyint(minutes));
}

// Division in C++ cuts towards zero, so a negative remainder takes one off: -5 by 10 gives 0 with
// remainder -5, hence -1. The divisor must be positive.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
    std::int64_t quotient = value / divisor;
    return value % divisor < 0 ? quotient - 1 : quotient;
}

// Today's local date at the given time of day, with the given mark.
DateTime TodayAt(int hour, int minutes, DateTimeKind kind) {
    std::int64_t midnight = DateTime::Now().Date().Ticks();
    return ClampedDateTime(
        midnight + hour * TimeSpan::kTicksPerHour + minutes * TimeSpan::kTicksPerMinute, kind);
}

struct DayKeys {
    const char* shortKey;
    const char* longKey;
};

// KeysOfDay uses the value of DayOfWeek as the index, so the rows must stay in that order.
constexpr std::array<DayKeys, 7> kDayKeys = {{
    {"day.sunday.short", "day.sunday"},
    {"day.monday.short", "day.monday"},
    {"day.tuesday.short", "day.tuesday"},
    {"day.wednesday.short", "day.wednesday"},
    {"day.thursday.short", "day.thursday"},
    {"day.friday.short", "day.friday"},
    {"day.saturday.short", "day.saturday"},
}};

const DayKeys& KeysOfDay(const DateTime& dateTime) {
    return kDayKeys[static_cast<std::size_t>(dateTime.DayOfWeek())];
}

// Pads a single digit only: 7 gives "07" and 12 stays "12". A negative number already has two
// characters and gets no zero.
std::string TwoDigits(int value) {
    std::string text = std::to_string(value);
    return text.size() == 1 ? "0" + text : text;
}

}  // namespace

// --- Sources -------------------------------------------------------------------------------------

void AuxiliaryMethods::SetLocalizedValueSource(LocalizedValueSource source) {
    // An empty function takes the source away again. The sources are asked on each call, so a
    // change of unit or language shows in the next text without setting them anew.
    LocalizedValue() = std::move(source);
}

void AuxiliaryMethods::SetTemperatureUnitsSource(UnitSource source) {
    TemperatureUnits() = std::move(source);
}

void AuxiliaryMethods::SetWindSpeedUnitsSource(UnitSource source) {
    WindSpeedUnits() = std::move(source);
}

// --- Culture -------------------------------------------------------------------------------------

std::string AuxiliaryMethods::FloatToString(float value) {
    if (!std::isfinite(value))
        return NonFiniteText(value);
    // Negative zero compares equal to zero, so it loses its sign here instead of printing as "-0".
    if (value == 0.0f)
        return "0";
    char buffer[32];
    // Seven significant digits without trailing zeros: 0.1f gives "0.1", although its binary value
    // is slightly larger. From ten million on the exponent form takes over, as in "1E+07".
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

std::string AuxiliaryMethods::DoubleToString(double value) {
    if (!std::isfinite(value))
        return NonFiniteText(value);
    if (value == 0.0)
        return "0";
    char buffer[64];
    // The shortest digits that read back decide the notation: plain for exponents from -4 to 14,
    // as whole amounts must read without an exponent, scientific beyond.
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    // The text has the form "1.5e+20", so the part after the e, sign included, is the decimal
    // exponent that picks the notation.
    std::string scientific(buffer, end);
    std::size_t e = scientific.find('e');
    int exponent = std::stoi(scientific.substr(e + 1));
    if (exponent >= -4 && exponent < 15) {
        auto [fixedEnd, fixedEc] =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        return std::string(buffer, fixedEnd);
    }
    // The exponent is rebuilt with a capital E, a sign and at least two digits: 0.0001 still reads
    // "0.0001", while 0.00001 becomes "1E-05" and 1e15 becomes "1E+15".
    std::string mantissa = scientific.substr(0, e);
    char sign = exponent < 0 ? '-' : '+';
    std::string digits = std::to_string(std::abs(exponent));
    if (digits.size() < 2)
        digits.insert(0, "0");
    return mantissa + "E" + sign + digits;
}

std::string AuxiliaryMethods::FixedFormat(double value, int decimals) {
    if (!std::isfinite(value))
        return NonFiniteText(value);
    decimals = std::clamp(decimals, 0, 99);
    // Fifteen significant digits first, then half away from zero at the last decimal shown, so
    // that 2.675 shows as 2.68 although its binary value lies a little below.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    // The printed form is one digit, a point, 14 digits, the letter e and the exponent, so the
    // digits sit at 0 and from 2 on, and the exponent starts at 17. The sign was removed
    // beforehand to keep these positions fixed.
    std::string digits = std::string(1, buffer[0]) + std::string(buffer + 2, 14);
    int exponent = std::atoi(buffer + 17);
    int integerDigits = exponent + 1;
    // A value below one gets leading zeros up to its first digit: 0.05 has exponent -2, so two
    // zeros go in front and the digits read "005..." with one digit before the point.
    if (integerDigits <= 0) {
        digits.insert(0, static_cast<std::size_t>(1 - integerDigits), '0');
        integerDigits = 1;
    }
    std::size_t keep = static_cast<std::size_t>(integerDigits + decimals);
    if (digits.size() <= keep) {
        digits.append(keep - digits.size(), '0');
    } else {
        // The first digit dropped decides. For 2.675 with two decimals the digits are 2675...,
        // three are kept, and the 5 turns 267 into 268, shown as "2.68".
        bool roundUp = digits[keep] >= '5';
        digits.resize(keep);
        // The carry runs leftwards through nines and stops at the first other digit.
        for (std::size_t i = keep; roundUp && i-- > 0;) {
            roundUp = digits[i] == '9';
            digits[i] = roundUp ? '0' : static_cast<char>(digits[i] + 1);
        }
        // A carry out of the first digit adds one in front: 9.995 with two decimals goes from 999
        // to 000 to 1000, and with two integer digits reads "10.00".
        if (roundUp) {
            digits.insert(0, "1");
            ++integerDigits;
        }
    }
    std::string text = digits.substr(0, static_cast<std::size_t>(integerDigits));
    std::size_t nonZero = text.find_first_not_of('0');
    text.erase(0, std::min(nonZero, text.size() - 1));
    if (decimals > 0)
        text += "." + digits.substr(static_cast<std::size_t>(integerDigits));
    // The sign depends on the rounded digits, so -0.001 with two decimals shows "0.00" and not
    // "-0.00".
    if (value < 0 && digits.find_first_not_of('0') != std::string::npos)
        text.insert(0, "-");
    return text;
}

std::string AuxiliaryMethods::ShortTimeString(const engine::DateTime& dateTime) {
    return dateTime.ToString("HH:mm");
}

// --- Dates ---------------------------------------------------------------------------------------

DateTime AuxiliaryMethods::UnixTimeStampToUTCDateTime(double unixTimeStamp) {
    // A stamp that is not a number is taken as the epoch. This and the two limits come before the
    // cast below, since casting a double outside the integer's range is undefined.
    if (std::isnan(unixTimeStamp))
        unixTimeStamp = 0;
    constexpr double kFirst =
        -static_cast<double>(engine::kUnixEpochTicks / TimeSpan::kTicksPerSecond);
    constexpr double kLast = static_cast<double>((DateTime::kMaxTicks - engine::kUnixEpochTicks) /
                                                 TimeSpan::kTicksPerSecond);
    if (unixTimeStamp <= kFirst)
        return DateTime(0, DateTimeKind::Utc);
    if (unixTimeStamp >= kLast)
        return DateTime(DateTime::kMaxTicks, DateTimeKind::Utc);
    // Whole seconds and the fraction apart: the product of a whole stamp and the ticks per second
    // is too large for a double to hold to the tick. Both parts are exact, so the fraction rounds
    // to the nearest tick.
    double wholeSeconds = std::trunc(unixTimeStamp);
    // Both parts carry the stamp's sign: -1.5 gives -10,000,000 and -5,000,000 ticks, one and a
    // half seconds before the epoch.
    std::int64_t ticks = static_cast<std::int64_t>(wholeSeconds) * TimeSpan::kTicksPerSecond +
                         std::llround((unixTimeStamp - wholeSeconds) *
                                      static_cast<double>(TimeSpan::kTicksPerSecond));
    return ClampedDateTime(engine::kUnixEpochTicks + ticks, DateTimeKind::Utc);
}

// The result holds a local reading under a UTC mark. Use it for showing and comparing local times;
// DateTimeToUnixTimestamp would take the mark at its word and subtract no offset.
DateTime AuxiliaryMethods::UnixTimeStampToLocalDateTime(double unixTimeStamp) {
    DateTime utc = UnixTimeStampToUTCDateTime(unixTimeStamp);
    return ClampedDateTime(utc.Ticks() + CurrentOffsetMinutes() * TimeSpan::kTicksPerMinute,
                           DateTimeKind::Utc);
}

double AuxiliaryMethods::DateTimeToUnixTimestamp(const DateTime& dateTime) {
    // Worked out here rather than through a UTC value, which could fall outside the calendar for
    // readings at its very ends.
    std::int64_t utcTicks = dateTime.Ticks();
    // A reading without the UTC mark counts as local time, one with no particular kind included.
    if (dateTime.Kind() != DateTimeKind::Utc)
        utcTicks -= engine::LocalReadingUtcOffsetSeconds(utcTicks) * TimeSpan::kTicksPerSecond;
    // Rounded down to the whole second on both sides of the epoch, so half a second before it
    // gives -1 and not 0.
    return static_cast<double>(
        FloorDiv(utcTicks - engine::kUnixEpochTicks, TimeSpan::kTicksPerSecond));
}

double AuxiliaryMethods::CreateTimestampForTodayLocalTime(int hour, int minutes) {
    return DateTimeToUnixTimestamp(TodayAt(hour, minutes, DateTimeKind::Local));
}

// The date is still the device's local one; only the hour and minutes are taken as UTC.
double AuxiliaryMethods::CreateTimestampForTodayUTCTime(int hour, int minutes) {
    return DateTimeToUnixTimestamp(TodayAt(hour, minutes, DateTimeKind::Utc));
}

bool AuxiliaryMethods::IsThisTimeNight(const DateTime& timeOfDayLocal, bool isUTC) {
    const std::optional<skyvane::Neighbours::SunTimes> weather =
        skyvane::Neighbours::Current().CurrentSunTimes();
    // Each sun time falls back on its own, to 6:00 for sunrise and 20:00 for sunset, when no
    // weather is at hand or its stamp is not positive.
    double sunrise = weather && weather->sunrise > 0 ? static_cast<double>(weather->sunrise)
                                                     : CreateTimestampForTodayLocalTime(6, 0);
    double sunset = weather && weather->sunset > 0 ? static_cast<double>(weather->sunset)
                                                   : CreateTimestampForTodayLocalTime(20, 0);
    // Yesterday's sun times stand for today's: only their time of day counts.
    auto onTheSameDate = [&](double stamp) {
        DateTime value =
            isUTC ? UnixTimeStampToUTCDateTime(stamp) : UnixTimeStampToLocalDateTime(stamp);
        return value.Day() != timeOfDayLocal.Day() ? MergeDateKeepTime(timeOfDayLocal, value)
                                                   : value;
    };
    DateTime sunriseTime = onTheSameDate(sunrise);
    DateTime sunsetTime = onTheSameDate(sunset);
    // Both limits belong to the day: with 6:00 and 20:00, the time 5:59 is night, 6:00 and 20:00
    // are day, and one second past 20:00 is night again.
    return timeOfDayLocal < sunriseTime || timeOfDayLocal > sunsetTime;
}

DateTime AuxiliaryMethods::MergeDateKeepTime(const DateTime& takeDateFromMe,
                                             const DateTime& takeTimeFromMe) {
    // Only whole seconds are carried over, and neither argument's kind is passed on.
    return DateTime(takeDateFromMe.Year(), takeDateFromMe.Month(), takeDateFromMe.Day(),
                    takeTimeFromMe.Hour(), takeTimeFromMe.Minute(), takeTimeFromMe.Second());
}

std::string AuxiliaryMethods::DateTimeToISO8601Format(const DateTime& dateTime) {
    // The text carries neither a zone nor a fraction of a second, so the reader has to know which
    // clock the reading belongs to.
    return dateTime.ToString("yyyy-MM-dd'T'HH:mm:ss");
}

// Missing and unreadable texts do not throw: both log a warning and return MinValue, which the
// caller has to test for.
DateTime AuxiliaryMethods::ISO8601FormatToDateTime(std::optional<std::string_view> str) {
    constexpr std::string_view kWarning = "Cannot parse date, abort announcement creation! ";
    if (!str) {
        engine::Log::Warning(std::string(kWarning) + "The text is missing.");
        return DateTime::MinValue();
    }
    DateTime parsed;
    if (!DateTime::TryParse(*str, parsed)) {
        engine::Log::Warning(std::string(kWarning) + "The text \"" + std::string(*str) +
                             "\" is not a date and time.");
        return DateTime::MinValue();
    }
    return parsed;
}

std::string AuxiliaryMethods::DayOfWeekShortString(const DateTime& dateTime) {
    return Localized(KeysOfDay(dateTime).shortKey);
}

std::string AuxiliaryMethods::DayOfWeekLongString(const DateTime& dateTime) {
    return Localized(KeysOfDay(dateTime).longKey);
}

std::string AuxiliaryMethods::DateNormalizedString(const DateTime& dateTime) {
    // NOTE: the day words compare local calendar dates. The value's reading is local whatever
    // its mark, so it must not be turned into a stamp and set against local thresholds: a UTC
    // mark would shift it by the zone's offset, and at UTC-05:00 early tomorrow read "yesterday".
    DateTime now = DateTime::Now();
    // Both sides are midnights, so the division is exact and counts calendar days, not spans of 24
    // hours: from 23:59 to 00:01 is one day, "tomorrow", although only two minutes pass.
    std::int64_t days = (dateTime.Date().Ticks() - now.Date().Ticks()) / TimeSpan::kTicksPerDay;
    std::string word;
    if (days == 0) {
        word = Localized("today");
    } else if (days == 1) {
        word = Localized("tomorrow");
    } else if (days > 1) {
        // From the day after tomorrow on, however far ahead, the weekday's name stands alone
        // without a date.
        word = DayOfWeekLongString(dateTime);
    } else if (days == -1) {
        word = Localized("yesterday");
    } else {
        int daysAgo = std::abs((dateTime - now).Days());
        word = std::to_string(daysAgo) + " " + Localized("days.ago");
    }
    return word + " " + ShortTimeString(dateTime);
}

// Meant for spans of zero or more. One day, 2 hours, 3 minutes and 4 seconds reads "1d, 02:03:04";
// below a day that part is left out, so 90 seconds reads "00:01:30".
std::string AuxiliaryMethods::TimeStampDeltaToReadableDate(TimeSpan timeLeft) {
    std::string dayPart = timeLeft.Days() > 0 ? std::to_string(timeLeft.Days()) + "d, " : "";
    return dayPart + TwoDigits(timeLeft.Hours()) + ":" + TwoDigits(timeLeft.Minutes()) + ":" +
           TwoDigits(timeLeft.Seconds());
}

// --- Units ---------------------------------------------------------------------------------------

const std::array<AuxiliaryMethods::WindSpeedRange, 13> AuxiliaryMethods::windSpeed = {{
    {0, 0},
    {1, 5},
    {6, 11},
    {12, 19},
    {20, 28},
    {29, 38},
    {39, 49},
    {50, 61},
    {62, 74},
    {75, 88},
    {89, 102},
    {103, 117},
    {118, 1000},
}};

bool AuxiliaryMethods::IsStoredTemperatureUnitFahrenheit() {
    // The source only has to have an answer here; the unit itself is read from the stored
    // preference, whereas GetTemperatureToSetUnits goes by the source's value.
    return ReadUnits(TemperatureUnits()).has_value() &&
           engine::PlayerPrefs::GetInt(skyvane::SettingsManager::temperaturePrefsName) ==
               kFahrenheit;
}

float AuxiliaryMethods::GetTemperatureToSetUnits(float celsius) {
    // An empty optional never equals a number, so without a set unit the value stays in Celsius.
    if (ReadUnits(TemperatureUnits()) == kFahrenheit)
        return CelsiusToFahrenheit(celsius);
    return celsius;
}

float AuxiliaryMethods::CelsiusToFahrenheit(float celsius) {
    return static_cast<float>(RoundHalfEven(static_cast<double>(celsius) * 1.8 + 32.0, 2));
}

// Precision depends on the unit: 36 km/h gives 22 mph (from 22.37), 10.0 m/s with one decimal
// kept, or Beaufort 5. A missing or unlisted unit leaves km/h.
float AuxiliaryMethods::ConvertKPHToSetUnits(float kph) {
    std::optional<int> units = ReadUnits(WindSpeedUnits());
    if (!units)
        return kph;
    switch (*units) {
        case kWindMPH:
            return KPHtoMPH(kph, 0);
        case kWindMPS:
            return KPHtoMPS(kph, 1);
        case kWindBft:
            return static_cast<float>(KPHtoBft(kph));
        default:
            return kph;
    }
}

float AuxiliaryMethods::KPHtoMPH(float kph, int digits) {
    return static_cast<float>(RoundHalfEven(static_cast<double>(kph) / 1.609344, digits));
}

float AuxiliaryMethods::KPHtoMPS(float kph, int digits) {
    return static_cast<float>(RoundHalfEven(static_cast<double>(kph) / 3.6, digits));
}

// The row index in windSpeed is the Beaufort number. The first test is written as a negation so
// that NaN, for which each comparison fails, ends at 0 together with negative speeds and those
// below 1 km/h.
int AuxiliaryMethods::KPHtoBft(float kph) {
    // Each number reaches up to the next one's lowest speed, so a fraction between two whole
    // ranges (5.5 km/h) stays with the lower number. The highest number has no upper bound.
    if (!(kph >= windSpeed[1].low))
        return 0;
    // The first row whose successor starts above the speed wins: 19.9 passes rows 1 and 2 and
    // stops at 3, because row 4 starts at 20.
    for (int number = 1; number < 12; ++number) {
        if (kph < windSpeed[number + 1].low)
            return number;
    }
    return 12;
}

// Looks up whole km/h with both ends included, so 38 gives row 5. A negative speed or one above
// 1000 lies in no row and gives -1, which must be ruled out before it is used as an index.
int AuxiliaryMethods::GetWindSpeedScaleIndex(int user_WindSpeed_High) {
    for (std::size_t row = 0; row < windSpeed.size(); ++row) {
        if (windSpeed[row].low <= user_WindSpeed_High && windSpeed[row].high >= user_WindSpeed_High)
            return static_cast<int>(row);
    }
    return -1;
}

std::string AuxiliaryMethods::WindSpeedUnitsToHumanReadable(std::optional<std::string_view> units) {
    if (!units)
        return "km/h";
    // Compared in lower case, so the spelling's case does not matter. Unknown names read as km/h,
    // in line with ConvertKPHToSetUnits, which leaves such values unconverted.
    std::string name = engine::ToLower(*units);
    if (name == "mph")
        return "mph";
    if (name == "mps")
        return "m/s";
    if (name == "bft")
        return "Bft";
    return "km/h";
}

std::string AuxiliaryMethods::TemperatureUnitsToHumanReadable(
    std::optional<std::string_view> units) {
    if (units && engine::ToLower(*units) == "fahrenheit")
        return "°F";
    return "°C";
}

// --- Numbers -------------------------------------------------------------------------------------

std::string AuxiliaryMethods::IntegerFormat(std::string_view value, std::string_view delimeter) {
    // The odd group comes first: "1234567" has 7 characters, so "1" leads and "234" and "567"
    // follow. With a length divisible by three the lead is empty, and the test in the loop keeps a
    // delimiter from opening the text. Each character counts as a digit, so the value must come
    // without sign or decimals.
    std::size_t first = value.size() % 3;
    std::string grouped(value.substr(0, first));
    for (std::size_t block = first; block < value.size(); block += 3) {
        if (block > 0)
            grouped += delimeter;
        grouped += value.substr(block, 3);
    }
    return grouped;
}

std::string AuxiliaryMethods::CashFormat(std::string_view value, std::string_view delimeter) {
    return IntegerFormat(value, delimeter);
}

std::string AuxiliaryMethods::CashFormat(std::int64_t value) {
    // The magnitude in unsigned arithmetic, so that the lowest value has one too.
    std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string grouped = IntegerFormat(std::to_string(magnitude), kGroupSeparator);
    // The sign is put on after grouping; grouped along with the digits, -123 would read "-,123".
    return value < 0 ? "-" + grouped : grouped;
}

std::string AuxiliaryMethods::CashFormat(std::int32_t value) {
    return CashFormat(static_cast<std::int64_t>(value));
}

std::int32_t AuxiliaryMethods::ToInt32Saturated(double value) {
    return skyvane::wire::Int32Saturated(value);
}

std::int64_t AuxiliaryMethods::ToInt64Saturated(double value) {
    return skyvane::wire::Int64Saturated(value);
}

int AuxiliaryMethods::Fibonacci(int n) {
    // Wraps at 32 bits like the game's int arithmetic; the retry waits stay far below that.
    std::uint32_t current = 0;
    std::uint32_t next = 1;
    // After i rounds, current holds the i-th number: 0, 1, 1, 2, 3, 5. Zero or a negative n skips
    // the loop and gives 0. The last result that fits an int is 1,836,311,903, for n = 46.
    for (int i = 0; i < n; ++i) {
        std::uint32_t sum = current + next;
        current = next;
        next = sum;
    }
    return static_cast<int>(current);
}

// --- JSON ----------------------------------------------------------------------------------------

void AuxiliaryMethods::JSONObjectGetField(const nlohmann::json& json, std::string_view fieldName,
                                          std::optional<std::string>& obj) {
    obj = skyvane::wire::ReadField(json, fieldName, skyvane::wire::WrittenText);
}

void AuxiliaryMethods::JSONObjectGetField(const nlohmann::json& json, std::string_view fieldName,
                                          std::string& obj) {
    // A field without a text becomes an empty string. Callers that must tell the two apart use the
    // optional overload above.
    obj = skyvane::wire::ReadField(json, fieldName, skyvane::wire::WrittenText).value_or("");
}

void AuxiliaryMethods::JSONObjectGetField(const nlohmann::json& json, std::string_view fieldName,
                                          std::int32_t& obj) {
    // Assigned whatever the field holds, here and in the overloads below, so a value put in obj
    // beforehand does not survive as a default.
    obj = skyvane::wire::ReadField(json, fieldName, skyvane::wire::Int);
}

void AuxiliaryMethods::JSONObjectGetField(const nlohmann::json& json, std::string_view fieldName,
                                          std::int64_t& obj) {
    obj = skyvane::wire::ReadField(json, fieldName, skyvane::wire::Long);
}

void AuxiliaryMethods::JSONObjectGetField(const nlohmann::json& json, std::string_view fieldName,
                                          bool& obj) {
    obj = skyvane::wire::ReadField(json, fieldName, skyvane::wire::Bool);
}

void AuxiliaryMethods::JSONObjectGetField(const nlohmann::json& json, std::string_view fieldName,
                                          double& obj) {
    obj = skyvane::wire::ReadField(json, fieldName, skyvane::wire::Double);
}

// --- Text ----------------------------------------------------------------------------------------

std::string AuxiliaryMethods::TryToFindField(std::string_view fieldName,
                                             std::string_view passedString,
                                             std::string_view startingChar,
                                             std::string_view closingChar) {
    // With the name "code", "=" and "&", the string "?code=42&x=1" gives "42". The first
    // occurrence of the name counts, even inside a longer word, and the opening mark is searched
    // from there on. An empty result can mean a missing name, a missing mark or an empty value;
    // only a missing closing mark is logged.
    std::size_t field = passedString.find(fieldName);
    if (field == std::string_view::npos)
        return "";
    std::size_t opening = passedString.find(startingChar, field);
    if (opening == std::string_view::npos)
        return "";
    std::size_t start = opening + startingChar.size();
    std::size_t end = passedString.find(closingChar, start);
    if (end == std::string_view::npos) {
        engine::Log::Warning("ArgumentOutOfRangeException when trying to get link parameter - " +
                             std::string(fieldName) + ", exception: no closing " +
                             std::string(closingChar) + " after position " + std::to_string(start));
        return "";
    }
    return std::string(passedString.substr(start, end - start));
}

std::string AuxiliaryMethods::SanitizeEscapedChars(std::optional<std::string_view> str) {
    if (!str)
        return "";
    std::string sanitized;
    sanitized.reserve(str->size());
    for (std::size_t i = 0; i < str->size(); ++i) {
        char c = (*str)[i];
        // Only a backslash directly before a quote is dropped, and the quote stays. A backslash
        // before anything else is kept, so of two backslashes before a quote just the second goes.
        bool escapesQuote =
            c == '\\' && i + 1 < str->size() && ((*str)[i + 1] == '"' || (*str)[i + 1] == '\'');
        if (!escapesQuote)
            sanitized += c;
    }
    return sanitized;
}

// Expects six hex digits with nothing in front: "FF8000" gives 1, 128/255 and 0. Digits past the
// sixth are ignored, and the colour is always opaque.
engine::Color AuxiliaryMethods::HexToColor(std::string_view hex) {
    auto channel = [hex](std::size_t pair) {
        unsigned value = 0;
        // A pair that is cut off counts as 0, so a short text loses only its last channels.
        if (hex.size() < pair * 2 + 2)
            return 0.0f;
        const char* first = hex.data() + pair * 2;
        auto [end, ec] = std::from_chars(first, first + 2, value, 16);
        // Both characters must be used up; otherwise "1G" would pass as 1.
        if (ec != std::errc() || end != first + 2)
            return 0.0f;
        return static_cast<float>(value) / 255.0f;
    };
    return engine::Color(channel(0), channel(1), channel(2), 1.0f);
}

// --- Sorting -------------------------------------------------------------------------------------

std::vector<int>& AuxiliaryMethods::SortArrayDescending(std::vector<int>& array) {
    // Sorts the caller's own vector and returns a reference to it, not a copy, so the original
    // order is lost.
    std::sort(array.begin(), array.end(), std::greater<int>());
    return array;
}
