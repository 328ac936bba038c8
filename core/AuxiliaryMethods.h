#pragma once
// The shared helpers of the game: stateless static routines that nearly every screen, service and
// manager uses. Sections:
//   Sources    what the helpers read of other managers (localized texts, the chosen units)
//   Culture    the one fixed culture of the game's texts: numbers, booleans, short times
//   Dates      Unix time stamps, local dates, day words and remaining times
//   Units      temperatures, wind speeds and the Beaufort table
//   Numbers    digit grouping and the Fibonacci numbers of the retry waits
//   JSON       typed reads of the fields of a parsed object
//   Text       field cuts, escaped quotes and colours
//   Sorting    descending sorts of the temperature picker
//
// The helpers keep no state except the read-only Beaufort table and the sources that the managers
// install; they never throw to their callers.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Color.h"
#include "engine/time/DateTime.h"

class AuxiliaryMethods {
public:
    // --- Sources -------------------------------------------------------------------------------

    // The sources are installed once at start-up with functions that find their manager through
    // its Instance accessor on every call, so a destroyed manager is never reached.

    // The text of a string key in the chosen language, as LocalizationManager.GetLocalizedValue
    // gives it with the size change Default. Without a source every key reads as the empty text.
    using LocalizedValueSource = std::function<std::string(std::string_view key)>;
    static void SetLocalizedValueSource(LocalizedValueSource source);

    // The settings manager's units as their stored integer values: TemperatureUnits (Unset 0,
    // Celsius 1, Fahrenheit 2) and WindSpeedUnits (Unset 0, MPS 1, MPH 2, KPH 3, Bft 4). A source
    // gives no value while no SettingsManager exists, and then the unit routines return their
    // argument unchanged.
    using UnitSource = std::function<std::optional<int>()>;
    static void SetTemperatureUnitsSource(UnitSource source);
    static void SetWindSpeedUnitsSource(UnitSource source);

    // --- Culture -------------------------------------------------------------------------------

    // A 32-bit float in general format with at most seven significant digits: 0.1f is "0.1",
    // 12345678f is "1.234568E+07", zero is "0".
    static std::string FloatToString(float value);
    // A double in its shortest form that reads back; a whole value has no decimals ("229").
    static std::string DoubleToString(double value);
    // Fixed-point with the given decimals, "F" being two: 3.14159 gives "3.14".
    static std::string FixedFormat(double value, int decimals = 2);
    static std::string BoolToString(bool value) { return value ? "True" : "False"; }
    // The short time of the reading, "HH:mm" on the 24-hour clock.
    static std::string ShortTimeString(const engine::DateTime& dateTime);

    // --- Dates ---------------------------------------------------------------------------------
    // Stamps are Unix seconds as doubles. Values beyond the calendar's range are held at its
    // ends, and NaN counts as the epoch, so that no stamp from the backend can throw.

    // The instant as a UTC-marked value, to the nearest 100 ns.
    static engine::DateTime UnixTimeStampToUTCDateTime(double unixTimeStamp);
    // The instant's local reading, still marked UTC: the UTC value plus the device's offset in
    // force now (rounded half to even to whole minutes), used for every instant alike.
    static engine::DateTime UnixTimeStampToLocalDateTime(double unixTimeStamp);
    // Whole seconds since the epoch, floored; a local or unspecified value is read in the
    // device zone, a UTC-marked one as UTC (so a local reading marked UTC gains the offset).
    static double DateTimeToUnixTimestamp(const engine::DateTime& dateTime);
    // The stamp of today's local date at hour:minutes:00, read as local time and as UTC.
    static double CreateTimestampForTodayLocalTime(int hour, int minutes);
    static double CreateTimestampForTodayUTCTime(int hour, int minutes);
    // The date of the first with the hour, minute and second of the second; unmarked.
    static engine::DateTime MergeDateKeepTime(const engine::DateTime& takeDateFromMe,
                                              const engine::DateTime& takeTimeFromMe);
    // "yyyy-MM-ddTHH:mm:ss" without fraction or zone.
    static std::string DateTimeToISO8601Format(const engine::DateTime& dateTime);
    // An ISO 8601 text; one with a zone becomes a local value. A missing text or one that does
    // not parse logs a warning and gives the minimum value, which the announcements skip.
    static engine::DateTime ISO8601FormatToDateTime(std::optional<std::string_view> str);
    // The localized weekday of the value's calendar date ("day.sunday.short", "day.sunday").
    static std::string DayOfWeekShortString(const engine::DateTime& dateTime);
    static std::string DayOfWeekLongString(const engine::DateTime& dateTime);
    // A day word and the time: "today 09:30", "tomorrow 08:00", the weekday after tomorrow,
    // "yesterday", else the days ago. The value's reading is taken as local, as the local
    // values of UnixTimeStampToLocalDateTime are meant.
    static std::string DateNormalizedString(const engine::DateTime& dateTime);
    // "1d, 02:03:04", the day part only when there are whole days.
    static std::string TimeStampDeltaToReadableDate(engine::TimeSpan timeLeft);
    // Whether the reading lies before sunrise or after sunset, both moved to its date. They are
    // the current weather's when it has them (above 0), else 06:00 and 20:00 of today's local
    // date, read in UTC when isUTC and locally otherwise. Exactly at either it is day.
    static bool IsThisTimeNight(const engine::DateTime& timeOfDayLocal, bool isUTC);

    // --- Units ---------------------------------------------------------------------------------

    // Celsius in the chosen temperature unit: Fahrenheit when it is chosen, else unchanged.
    static float GetTemperatureToSetUnits(float celsius);
    // The record's temp_f when a settings manager exists and the stored temperature unit is
    // Fahrenheit, else its temp_c. The unit is read from the store, not from the manager.
    template <typename WeatherRecord>
    static float GetSetUnitsTemperature(const WeatherRecord& celsius) {
        return static_cast<float>(IsStoredTemperatureUnitFahrenheit() ? celsius.temp_f
                                                                      : celsius.temp_c);
    }
    static bool IsStoredTemperatureUnitFahrenheit();
    // celsius x 1.8 + 32 in double precision, rounded half to even to two decimals.
    static float CelsiusToFahrenheit(float celsius);
    // km/h in the stored wind unit: mph to whole numbers, m/s to one decimal, Beaufort numbers.
    static float ConvertKPHToSetUnits(float kph);
    // km/h in mph and in m/s, rounded half to even to the given decimals (0 to 15).
    static float KPHtoMPH(float kph, int digits);
    static float KPHtoMPS(float kph, int digits);
    // The Beaufort number of a speed in km/h.
    static int KPHtoBft(float kph);
    // The Beaufort row whose range holds the speed; -1 when none does.
    static int GetWindSpeedScaleIndex(int user_WindSpeed_High);
    // The label of a wind unit name sent by the backend ("kph" gives "km/h"); "km/h" by default.
    static std::string WindSpeedUnitsToHumanReadable(std::optional<std::string_view> units);
    // "°F" for "fahrenheit" in any letter case, else "°C".
    static std::string TemperatureUnitsToHumanReadable(std::optional<std::string_view> units);

    // The lowest and highest km/h of each Beaufort number, the row index being the number.
    struct WindSpeedRange {
        int low;
        int high;
    };
    static const std::array<WindSpeedRange, 13> windSpeed;

    // --- Numbers -------------------------------------------------------------------------------

    // The characters of the text in groups of three from the right, the delimiter between groups:
    // "1234567" with "," gives "1,234,567".
    static std::string IntegerFormat(std::string_view value, std::string_view delimeter);
    static std::string CashFormat(std::string_view value, std::string_view delimeter);
    // The number with the culture's group separator and no decimals: -1234567 gives "-1,234,567".
    static std::string CashFormat(std::int64_t value);
    static std::string CashFormat(std::int32_t value);
    // A number from outside as a whole number: the fraction is cut toward zero, a value beyond
    // the type's range saturates, and NaN or infinity gives 0. Reads that round or floor do so
    // first.
    static std::int32_t ToInt32Saturated(double value);
    static std::int64_t ToInt64Saturated(double value);
    // F(0) = 0, F(1) = 1, each the sum of the two before; 0 for n of 0 or less.
    static int Fibonacci(int n);

    // --- JSON ----------------------------------------------------------------------------------
    // A field of the object of that name read as the out parameter's kind; a missing field, a
    // value of another kind and a json that is no object give the default (no text, 0, false).
    // Whole-number reads take only numbers written without a decimal point: 12.0 reads as 0, and
    // the int read keeps the low 32 bits. Nothing is logged. These are the record reader's kinds
    // (core/json) for the single fields that no record table holds.

    // The text as it is written between the quotes: quotes, backslashes and control characters
    // stay escaped as JSON writes them ("a\"b" reads a\"b), other characters read as UTF-8.
    static void JSONObjectGetField(const nlohmann::json& json, std::string_view fieldName,
                                   std::optional<std::string>& obj);
    // The same, with no text read as the empty text.
    static void JSONObjectGetField(const nlohmann::json& json, std::string_view fieldName,
                                   std::string& obj);
    static void JSONObjectGetField(const nlohmann::json& json, std::string_view fieldName,
                                   std::int32_t& obj);
    static void JSONObjectGetField(const nlohmann::json& json, std::string_view fieldName,
                                   std::int64_t& obj);
    static void JSONObjectGetField(const nlohmann::json& json, std::string_view fieldName,
                                   bool& obj);
    static void JSONObjectGetField(const nlohmann::json& json, std::string_view fieldName,
                                   double& obj);

    // --- Text ----------------------------------------------------------------------------------

    // The text after the first startingChar at or after fieldName, up to the next closingChar;
    // the empty text when fieldName does not occur, and with a warning when no closingChar follows.
    static std::string TryToFindField(std::string_view fieldName, std::string_view passedString,
                                      std::string_view startingChar, std::string_view closingChar);
    // Removes each backslash that directly precedes a quote or an apostrophe.
    static std::string SanitizeEscapedChars(std::optional<std::string_view> str);
    // An opaque colour from six hexadecimal digits RRGGBB (either letter case, no "#"): 4867C3
    // gives (72, 103, 195) / 255. A pair that is missing or no hexadecimal byte reads as 0.
    static engine::Color HexToColor(std::string_view hex);

    // --- Sorting -------------------------------------------------------------------------------

    // Sorts in place, largest first, and returns the same array.
    static std::vector<int>& SortArrayDescending(std::vector<int>& array);
    // A new grid whose rows are the input's ordered by their first value, largest first; rows with
    // equal first values keep their input order.
    template <std::size_t Columns>
    static std::vector<std::array<int, Columns>> SortArrayDescending(
        const std::vector<std::array<int, Columns>>& array) {
        static_assert(Columns > 0, "rows are ordered by their first value");
        std::vector<std::array<int, Columns>> sorted = array;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& a, const auto& b) { return a[0] > b[0]; });
        return sorted;
    }
};
