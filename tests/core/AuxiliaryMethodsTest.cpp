/*
 * Pins the exact results of the shared helper functions: unit conversion, number and text
 * formatting, text cutting, colours and sorting. Nearly all tests run a table of inputs and
 * expected outputs through a function that depends on its arguments alone. The conversions to the
 * chosen units are different, since they ask an installed source for the unit on each call; that
 * source outlives a test, so a fixture installs and clears it. Floats are mostly compared for
 * exact equality, which makes the rounding steps part of what is checked.
 */
#include "core/AuxiliaryMethods.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;

// Installs the chosen units as a settings manager would, and removes them again.
class UnitsFixture : public ::testing::Test {
protected:
    // Runs after a failed test too. Without it the lambda of one test would go on choosing units
    // for the tests after it.
    void TearDown() override {
        AuxiliaryMethods::SetTemperatureUnitsSource(nullptr);
        AuxiliaryMethods::SetWindSpeedUnitsSource(nullptr);
    }
    void ChooseTemperature(int units) {
        AuxiliaryMethods::SetTemperatureUnitsSource([units] { return std::optional<int>(units); });
    }
    void ChooseWind(int units) {
        AuxiliaryMethods::SetWindSpeedUnitsSource([units] { return std::optional<int>(units); });
    }
    // The sources are installed here but have no answer. That is a different case from having no
    // source at all, which is what a nullptr sets.
    void NoSettingsManager() {
        AuxiliaryMethods::SetTemperatureUnitsSource([] { return std::optional<int>(); });
        AuxiliaryMethods::SetWindSpeedUnitsSource([] { return std::optional<int>(); });
    }
};

// The numbers a temperature source hands back. 2 is the one that switches to Fahrenheit; 0 and 1
// both leave the value in Celsius.
constexpr int kCelsius = 1;
constexpr int kFahrenheit = 2;
constexpr int kUnset = 0;
// The numbers a wind source hands back. 0 and numbers outside 1 to 4 leave the speed in km/h, as
// the row with 7 below shows.
constexpr int kMPS = 1;
constexpr int kMPH = 2;
constexpr int kKPH = 3;
constexpr int kBft = 4;

// --- Units -------------------------------------------------------------------------------------

TEST_F(UnitsFixture, FahrenheitIsRoundedToTwoDecimalsFromTheWidenedCelsius) {
    ChooseTemperature(kFahrenheit);
    struct Case {
        float celsius;
        float fahrenheit;
    };
    // For 36.6f the widened value is about 36.5999985, which gives about 97.8799973 and only
    // becomes 97.88 by the rounding; the exact comparison would notice if that step were dropped.
    // -40 is the point where both scales agree.
    for (Case c : {Case{20.0f, 68.0f}, Case{-40.0f, -40.0f}, Case{21.5f, 70.7f},
                   Case{36.6f, 97.88f}, Case{0.0f, 32.0f}, Case{-17.5f, 0.5f}}) {
        EXPECT_EQ(AuxiliaryMethods::GetTemperatureToSetUnits(c.celsius), c.fahrenheit) << c.celsius;
    }
}

TEST_F(UnitsFixture, CelsiusChosenOrNoSettingsManagerLeavesTheTemperature) {
    ChooseTemperature(kCelsius);
    EXPECT_EQ(AuxiliaryMethods::GetTemperatureToSetUnits(21.5f), 21.5f);
    ChooseTemperature(kUnset);
    EXPECT_EQ(AuxiliaryMethods::GetTemperatureToSetUnits(21.5f), 21.5f);
    NoSettingsManager();
    EXPECT_EQ(AuxiliaryMethods::GetTemperatureToSetUnits(21.5f), 21.5f);
    // The direct conversion doesn't ask for the chosen unit, so it converts even while the source
    // has no answer.
    EXPECT_EQ(AuxiliaryMethods::CelsiusToFahrenheit(36.6f), 97.88f);
}

TEST_F(UnitsFixture, WindSpeedIsConvertedToTheStoredUnit) {
    struct Case {
        int units;
        float kph;
        float expected;
    };
    // Each unit has its own precision: mph is rounded to whole numbers (10 km/h is 6.21, so 6),
    // m/s to one decimal (2.78, so 2.8), and Beaufort is looked up in the table. 0.8 km/h is just
    // under 0.5 mph and therefore becomes 0.
    for (Case c :
         {Case{kMPH, 10, 6}, Case{kMPS, 10, 2.8f}, Case{kBft, 10, 2}, Case{kKPH, 10, 10},
          Case{kUnset, 10, 10}, Case{kMPH, 100, 62}, Case{kMPS, 100, 27.8f}, Case{kBft, 100, 10},
          Case{kKPH, 100, 100}, Case{kUnset, 100, 100}, Case{7, 100, 100}, Case{kMPH, 0.8f, 0}}) {
        // The source is replaced for every row and the very next conversion has to follow it, so a
        // cached unit would fail here.
        ChooseWind(c.units);
        EXPECT_EQ(AuxiliaryMethods::ConvertKPHToSetUnits(c.kph), c.expected)
            << "units " << c.units << ", " << c.kph << " km/h";
    }
}

TEST_F(UnitsFixture, WindSpeedStaysInKphWithoutASettingsManager) {
    NoSettingsManager();
    EXPECT_EQ(AuxiliaryMethods::ConvertKPHToSetUnits(10), 10);
    // Goes from a source without an answer to no source for the wind unit; both must give km/h.
    AuxiliaryMethods::SetWindSpeedUnitsSource(nullptr);
    EXPECT_EQ(AuxiliaryMethods::ConvertKPHToSetUnits(10), 10);
}

TEST(AuxiliaryUnits, ConversionsTakeTheCallersDecimals) {
    // The second argument is the number of decimals kept: 62.137 becomes 62.14 with two, and
    // 27.778 m/s becomes 28 with none.
    EXPECT_EQ(AuxiliaryMethods::KPHtoMPH(100, 2), 62.14f);
    EXPECT_EQ(AuxiliaryMethods::KPHtoMPS(100, 0), 28);
    EXPECT_EQ(AuxiliaryMethods::KPHtoMPS(100, 3), 27.778f);
    // 9 and 27 km/h are 2.5 and 7.5 m/s: halves go to the even neighbour.
    EXPECT_EQ(AuxiliaryMethods::KPHtoMPS(9, 0), 2);
    EXPECT_EQ(AuxiliaryMethods::KPHtoMPS(27, 0), 8);
}

TEST(AuxiliaryUnits, BeaufortNumbersFollowTheTable) {
    struct Case {
        float kph;
        int bft;
    };
    // The table has whole-number bounds, so speeds can fall between two rows; they belong to the
    // lower one, as 5.5 between 5 and 6 gives 1. Speeds below the table give 0 and speeds above
    // its last bound, such as 5000, stay at 12.
    for (Case c : {Case{0, 0}, Case{0.5f, 0}, Case{1, 1}, Case{5, 1}, Case{5.5f, 1}, Case{6, 2},
                   Case{11, 2}, Case{12, 3}, Case{61, 7}, Case{62, 8}, Case{117, 11}, Case{118, 12},
                   Case{1000, 12}, Case{5000, 12}, Case{-3, 0}}) {
        EXPECT_EQ(AuxiliaryMethods::KPHtoBft(c.kph), c.bft) << c.kph;
    }
    // NaN compares false with every bound, so it needs a check of its own.
    EXPECT_EQ(AuxiliaryMethods::KPHtoBft(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(AuxiliaryUnits, TheBeaufortTableHoldsItsThirteenRows) {
    // Each pair is the lowest and highest whole km/h of a row, and the row's index is its Beaufort
    // number. Every row starts one above the end of the row before, so no whole speed from 0 to
    // 1000 is left out or counted twice.
    const int expected[13][2] = {{0, 0},    {1, 5},     {6, 11},    {12, 19}, {20, 28},
                                 {29, 38},  {39, 49},   {50, 61},   {62, 74}, {75, 88},
                                 {89, 102}, {103, 117}, {118, 1000}};
    for (int row = 0; row < 13; ++row) {
        EXPECT_EQ(AuxiliaryMethods::windSpeed[row].low, expected[row][0]) << row;
        EXPECT_EQ(AuxiliaryMethods::windSpeed[row].high, expected[row][1]) << row;
        // Both bounds of a row give its number, in both look-ups.
        EXPECT_EQ(AuxiliaryMethods::KPHtoBft(static_cast<float>(expected[row][0])), row);
        EXPECT_EQ(AuxiliaryMethods::KPHtoBft(static_cast<float>(expected[row][1])), row);
        EXPECT_EQ(AuxiliaryMethods::GetWindSpeedScaleIndex(expected[row][0]), row);
        EXPECT_EQ(AuxiliaryMethods::GetWindSpeedScaleIndex(expected[row][1]), row);
    }
}

// Unlike KPHtoBft, which holds outliers at 0 or 12, this look-up answers -1. A caller has to test
// for that before using the result as an index into windSpeed.
TEST(AuxiliaryUnits, ASpeedOutsideTheTableHasNoScaleIndex) {
    EXPECT_EQ(AuxiliaryMethods::GetWindSpeedScaleIndex(-1), -1);
    EXPECT_EQ(AuxiliaryMethods::GetWindSpeedScaleIndex(1001), -1);
    EXPECT_EQ(AuxiliaryMethods::GetWindSpeedScaleIndex(40), 6);
}

TEST(AuxiliaryUnits, UnitNamesFromTheBackendGetTheirLabels) {
    struct Case {
        std::optional<std::string> name;
        std::string label;
    };
    // Letter case doesn't matter, and an unknown, empty or missing name falls back to km/h, the
    // unit in which speeds also stay when none is chosen.
    for (const Case& c : {Case{"KPH", "km/h"}, Case{"kph", "km/h"}, Case{"mph", "mph"},
                          Case{"MpH", "mph"}, Case{"mPs", "m/s"}, Case{"BFT", "Bft"},
                          Case{"knots", "km/h"}, Case{"", "km/h"}, Case{std::nullopt, "km/h"}}) {
        EXPECT_EQ(AuxiliaryMethods::WindSpeedUnitsToHumanReadable(c.name), c.label)
            << c.name.value_or("(missing)");
    }
    // Only the Fahrenheit name changes the label; anything else, "kelvin" and a missing name
    // included, is shown as °C.
    for (const Case& c :
         {Case{"Fahrenheit", "°F"}, Case{"FAHRENHEIT", "°F"}, Case{"fahrenheit", "°F"},
          Case{"celsius", "°C"}, Case{"kelvin", "°C"}, Case{std::nullopt, "°C"}}) {
        EXPECT_EQ(AuxiliaryMethods::TemperatureUnitsToHumanReadable(c.name), c.label)
            << c.name.value_or("(missing)");
    }
}

// --- Culture -----------------------------------------------------------------------------------

TEST(AuxiliaryCulture, FloatsShowAtMostSevenSignificantDigits) {
    struct Case {
        float value;
        std::string text;
    };
    // 12345678 has eight digits, so it is rounded to seven and changes to exponent form, while
    // 1234567 still fits. Small values change between 0.0001 and 0.00001. Exponents have at least
    // two digits, and negative zero loses its sign.
    for (const Case& c :
         {Case{0.0f, "0"}, Case{-0.0f, "0"}, Case{0.1f, "0.1"}, Case{3.5f, "3.5"},
          Case{5 * 0.7f, "3.5"}, Case{70.7f, "70.7"}, Case{97.88f, "97.88"}, Case{100.0f, "100"},
          Case{-2.25f, "-2.25"}, Case{1.0f / 3.0f, "0.3333333"}, Case{1234567.0f, "1234567"},
          Case{12345678.0f, "1.234568E+07"}, Case{0.0001f, "0.0001"}, Case{0.00001f, "1E-05"},
          Case{std::numeric_limits<float>::quiet_NaN(), "NaN"},
          Case{std::numeric_limits<float>::infinity(), "Infinity"}}) {
        EXPECT_EQ(AuxiliaryMethods::FloatToString(c.value), c.text);
    }
}

TEST(AuxiliaryCulture, DoublesShowTheirShortestFormThatReadsBack) {
    struct Case {
        double value;
        std::string text;
    };
    // 2.3f is not quite 2.3, and once widened to double the error shows: times 100 it prints as
    // 229.99999523162842 rather than 230. Large values turn to exponent form at 1e15, later than
    // floats do.
    for (const Case& c :
         {Case{229.0, "229"}, Case{static_cast<double>(2.3f) * 100, "229.99999523162842"},
          Case{0.1, "0.1"}, Case{-2.5, "-2.5"}, Case{0.0, "0"}, Case{-0.0, "0"},
          Case{1e14, "100000000000000"}, Case{1e15, "1E+15"}, Case{1.5e-7, "1.5E-07"},
          Case{0.0001, "0.0001"}, Case{0.00001, "1E-05"}, Case{123456789.25, "123456789.25"}}) {
        EXPECT_EQ(AuxiliaryMethods::DoubleToString(c.value), c.text);
    }
}

TEST(AuxiliaryCulture, FixedFormatRoundsHalfAwayFromZeroAtItsDecimals) {
    struct Case {
        double value;
        int decimals;
        std::string text;
    };
    // Rounding goes by the decimal digits of the value as printed: 2.675 is stored slightly below
    // 2.675 and still gives 2.68. 0.125 is an exact tie and moves away from zero on both sides. A
    // negative value that rounds to zero loses its sign, and 1e20 shows that the result isn't
    // limited to the range of a 64-bit integer.
    for (const Case& c :
         {Case{3.14159, 2, "3.14"}, Case{2.5, 2, "2.50"}, Case{2.675, 2, "2.68"},
          Case{0.125, 2, "0.13"}, Case{-0.125, 2, "-0.13"}, Case{2.5, 0, "3"},
          Case{0.005, 2, "0.01"}, Case{0.004, 2, "0.00"}, Case{-0.001, 2, "0.00"},
          Case{0.0, 2, "0.00"}, Case{9.995, 2, "10.00"}, Case{99.5, 0, "100"},
          Case{1234567.891, 2, "1234567.89"}, Case{1e20, 1, "100000000000000000000.0"},
          Case{static_cast<double>(0.7f), 2, "0.70"}, Case{12.0, 1, "12.0"}}) {
        EXPECT_EQ(AuxiliaryMethods::FixedFormat(c.value, c.decimals), c.text)
            << c.value << " F" << c.decimals;
    }
    // Without a second argument two decimals are used.
    EXPECT_EQ(AuxiliaryMethods::FixedFormat(1.0), "1.00");
}

TEST(AuxiliaryCulture, BooleansAreCapitalized) {
    EXPECT_EQ(AuxiliaryMethods::BoolToString(true), "True");
    EXPECT_EQ(AuxiliaryMethods::BoolToString(false), "False");
}

// --- Numbers -----------------------------------------------------------------------------------

TEST(AuxiliaryNumbers, DigitTextsAreGroupedByThreesFromTheRight) {
    struct Case {
        std::string value;
        std::string text;
    };
    // The text versions count characters and don't treat a sign apart: "-123" has four, so a
    // separator follows the first. Texts of up to three characters come back unchanged.
    for (const Case& c : {Case{"1234567", "1,234,567"}, Case{"123456", "123,456"},
                          Case{"1000", "1,000"}, Case{"1000000", "1,000,000"}, Case{"999", "999"},
                          Case{"12", "12"}, Case{"", ""}, Case{"-123", "-,123"}}) {
        EXPECT_EQ(AuxiliaryMethods::IntegerFormat(c.value, ","), c.text) << c.value;
        EXPECT_EQ(AuxiliaryMethods::CashFormat(c.value, ","), c.text) << c.value;
    }
    EXPECT_EQ(AuxiliaryMethods::IntegerFormat("1234567", " "), "1 234 567");
}

TEST(AuxiliaryNumbers, WholeNumbersGetTheCulturesGroupSeparator) {
    EXPECT_EQ(AuxiliaryMethods::CashFormat(std::int32_t{0}), "0");
    EXPECT_EQ(AuxiliaryMethods::CashFormat(std::int32_t{999}), "999");
    EXPECT_EQ(AuxiliaryMethods::CashFormat(std::int32_t{1000}), "1,000");
    // The number versions keep the sign out of the grouping, so a minus is never followed directly
    // by a separator.
    EXPECT_EQ(AuxiliaryMethods::CashFormat(std::int32_t{-1234567}), "-1,234,567");
    EXPECT_EQ(AuxiliaryMethods::CashFormat(std::int64_t{12345678901}), "12,345,678,901");
    // The smallest 64-bit value has no positive counterpart in its type, so a formatter that
    // simply negated it would overflow.
    EXPECT_EQ(AuxiliaryMethods::CashFormat(std::numeric_limits<std::int64_t>::min()),
              "-9,223,372,036,854,775,808");
}

TEST(AuxiliaryNumbers, NumbersFromOutsideSaturateAsWholeNumbers) {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    constexpr auto kIntMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kIntMin = std::numeric_limits<std::int32_t>::min();
    constexpr auto kLongMax = std::numeric_limits<std::int64_t>::max();
    constexpr auto kLongMin = std::numeric_limits<std::int64_t>::min();
    struct Case {
        double value;
        std::int32_t asInt;
        std::int64_t asLong;
    };
    // Fractions are cut towards zero, so -12.9 gives -12. Values out of range stop at the nearest
    // limit, but NaN and both infinities give 0. 9223372036854775808.0 is 2^63, one more than the
    // 64-bit maximum; that maximum itself rounds to 2^63 as a double, so a plain "greater than"
    // test would let this value through to an undefined cast.
    for (Case c : {Case{12.9, 12, 12}, Case{-12.9, -12, -12}, Case{0.0, 0, 0},
                   Case{3e9, kIntMax, 3000000000}, Case{-3e9, kIntMin, -3000000000},
                   Case{1e30, kIntMax, kLongMax}, Case{-1e30, kIntMin, kLongMin},
                   Case{9223372036854775808.0, kIntMax, kLongMax}, Case{kNaN, 0, 0},
                   Case{kInfinity, 0, 0}, Case{-kInfinity, 0, 0}}) {
        EXPECT_EQ(AuxiliaryMethods::ToInt32Saturated(c.value), c.asInt) << c.value;
        EXPECT_EQ(AuxiliaryMethods::ToInt64Saturated(c.value), c.asLong) << c.value;
    }
}

TEST(AuxiliaryNumbers, FibonacciNumbers) {
    const int expected[] = {0, 1, 1, 2, 3, 5, 8, 13, 21, 34, 55};
    for (int n = 0; n <= 10; ++n)
        EXPECT_EQ(AuxiliaryMethods::Fibonacci(n), expected[n]) << n;
    // Negative positions count as 0.
    EXPECT_EQ(AuxiliaryMethods::Fibonacci(-3), 0);
    // 46 is the last position whose number fits 32 bits; the next, 2971215073, is above
    // 2147483647.
    EXPECT_EQ(AuxiliaryMethods::Fibonacci(46), 1836311903);
}

// --- Text --------------------------------------------------------------------------------------

TEST(AuxiliaryText, EscapedQuotesLoseTheirBackslash) {
    struct Case {
        std::string in;
        std::string out;
    };
    // Only a backslash directly before a quote or an apostrophe is dropped, and pairs of
    // backslashes are not treated as a unit: two backslashes and a quote become one backslash and
    // the quote. An escaped n keeps both its characters, and a backslash at the end stays.
    for (const Case& c :
         {Case{R"(say \"hi\")", R"(say "hi")"}, Case{R"(it\'s)", "it's"},
          Case{R"(a\nb)", R"(a\nb)"}, Case{R"(end\)", R"(end\)"}, Case{R"(\\")", R"(\")"},
          Case{R"(\\\")", R"(\\")"}, Case{"", ""}, Case{"plain", "plain"}}) {
        EXPECT_EQ(AuxiliaryMethods::SanitizeEscapedChars(c.in), c.out) << c.in;
    }
    EXPECT_EQ(AuxiliaryMethods::SanitizeEscapedChars(std::nullopt), "");
}

TEST(AuxiliaryText, TheFieldCutTakesTheQuotedValueAfterTheName) {
    LogCapture log;
    // The search for the opening quote begins at the name, so the quoted width before it is passed
    // over.
    EXPECT_EQ(AuxiliaryMethods::TryToFindField(
                  "src", R"(<img width="20" src="sun_01.png" alt="sun">)", "\"", "\""),
              "sun_01.png");
    // Name and opening delimiter are the same character here. The value is found only because the
    // search for the delimiter starts at the name itself and not behind it.
    EXPECT_EQ(AuxiliaryMethods::TryToFindField(">", R"(<link href="x">Read more</link>)", ">", "<"),
              "Read more");
    // A missing name is an ordinary result, an empty text without a log line, as the count below
    // confirms.
    EXPECT_EQ(AuxiliaryMethods::TryToFindField("src", R"(<img alt="sun">)", "\"", "\""), "");
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST(AuxiliaryText, AMissingClosingDelimiterIsLoggedAndGivesNothing) {
    LogCapture log;
    // The opening quote is there but no second one follows, which is the case that gets logged.
    EXPECT_EQ(AuxiliaryMethods::TryToFindField("src", R"(<img src="sun_01.png>)", "\"", "\""), "");
    ASSERT_EQ(log.Count(LogLevel::Warning), 1);
    // Only the beginning of the message is fixed; what follows "exception: " may vary.
    EXPECT_TRUE(log.HasContaining(
        LogLevel::Warning,
        "ArgumentOutOfRangeException when trying to get link parameter - src, exception: "));
}

TEST(AuxiliaryText, NoOpeningDelimiterAfterTheNameGivesNothing) {
    LogCapture log;
    // The quotes around "a" stand before the name and must not be taken for the value. Whether
    // this case logs is left open.
    EXPECT_EQ(AuxiliaryMethods::TryToFindField("src", R"("a" src=none)", "\"", "\""), "");
}

TEST(AuxiliaryText, HexDigitsBecomeAnOpaqueColour) {
    struct Case {
        std::string hex;
        float r, g, b;
    };
    // Two digits make one channel, in either letter case. A pair that is missing or holds any
    // other character gives 0 for its channel alone: "F-8000" loses its red but keeps 128 for
    // green.
    for (const Case& c :
         {Case{"4867C3", 72, 103, 195}, Case{"4867c3", 72, 103, 195}, Case{"FF8000", 255, 128, 0},
          Case{"000000", 0, 0, 0}, Case{"ffffff", 255, 255, 255}, Case{"FF80", 255, 128, 0},
          Case{"zz8000", 0, 128, 0}, Case{"F-8000", 0, 128, 0}, Case{"", 0, 0, 0}}) {
        engine::Color colour = AuxiliaryMethods::HexToColor(c.hex);
        // Compared exactly, so the channel must be the whole number divided by 255, such as 72 /
        // 255 for "48".
        EXPECT_EQ(colour.r, c.r / 255.0f) << c.hex;
        EXPECT_EQ(colour.g, c.g / 255.0f) << c.hex;
        EXPECT_EQ(colour.b, c.b / 255.0f) << c.hex;
        EXPECT_EQ(colour.a, 1.0f) << c.hex;
    }
}

// --- Sorting -----------------------------------------------------------------------------------

TEST(AuxiliarySorting, AnArrayIsSortedInPlaceLargestFirst) {
    std::vector<int> values = {3, -1, 7, 3, 0};
    std::vector<int>& sorted = AuxiliaryMethods::SortArrayDescending(values);
    // The result is the caller's own vector and not a copy, so it is valid only as long as that
    // vector.
    EXPECT_EQ(&sorted, &values);
    EXPECT_EQ(values, (std::vector<int>{7, 3, 3, 0, -1}));
}

TEST(AuxiliarySorting, GridRowsAreOrderedByTheirFirstValue) {
    using Grid = std::vector<std::array<int, 2>>;
    struct Case {
        Grid in;
        Grid out;
    };
    // Rows with the same first value keep their order: {1, 9} stays ahead of {1, 8}, and the
    // second value is never compared. An unstable sort could break this.
    for (const Case& c :
         {Case{{{10, 1}, {30, 2}, {20, 3}}, {{30, 2}, {20, 3}, {10, 1}}},
          Case{{{5, 1}, {5, 2}}, {{5, 1}, {5, 2}}},
          Case{{{1, 9}, {4, 1}, {1, 8}, {4, 2}}, {{4, 1}, {4, 2}, {1, 9}, {1, 8}}}, Case{{}, {}}}) {
        // A copy to pass in, so that it can be compared with the untouched original afterwards;
        // this version returns a new grid.
        Grid input = c.in;
        EXPECT_EQ(AuxiliaryMethods::SortArrayDescending(input), c.out);
        EXPECT_EQ(input, c.in) << "the input grid stays as it was";
    }
}

}  // namespace
