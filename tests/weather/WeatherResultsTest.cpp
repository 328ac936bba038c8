// The field-by-field weather records of the second current-weather widget.
#include "weather/WeatherResults.h"

#include <gtest/gtest.h>

#include <string>

#include "support/Corpus.h"

namespace {

using skyvane::DataObjects::Json::CurrentWeatherResult;
using skyvane::DataObjects::Json::HourlyWeatherForecastResult;
using skyvane::DataObjects::Json::HourlyWeatherResultsArray;

// These records fill field by field, with no group of required keys. The wind speed given as the
// text "12" leaves windspd_mph at 0 while its neighbours are read, and an unknown key is ignored.
TEST(WeatherResults, EachKeyFillsItsFieldAndMissingOrOddOnesLeaveTheDefault) {
    CurrentWeatherResult current = CurrentWeatherResult::ParseJSON(
        R"({"overcast":"Rain","windspd_kph":20,"windspd_mph":"12","temp_c":12.5,"temp_f":54,)"
        R"("timestamp":17153532000,"location_code":"3","extra":true})");
    EXPECT_EQ(current.overcast, "Rain");
    EXPECT_EQ(current.windspd_kph, 20);
    EXPECT_EQ(current.windspd_mph, 0);
    // A temperature with a fraction reads rounded, halves away from zero.
    EXPECT_EQ(current.temp_c, 13);
    EXPECT_EQ(current.temp_f, 54);
    // Too large for 32 bits, so the field must keep the full value.
    EXPECT_EQ(current.timestamp, 17153532000);
    EXPECT_EQ(current.ToString(),
              "Overcast: Rain, windspd_kph: 20, temp_c: 13, location code: 3, timestamp: "
              "17153532000");
    // Text that cannot be parsed gives a record of defaults and no exception.
    EXPECT_EQ(CurrentWeatherResult::ParseJSON("{oops").ToString(),
              "Overcast: , windspd_kph: 0, temp_c: 0, location code: , timestamp: 0");
}

TEST(WeatherResults, TheHourlyRecordsReadAnArrayOrAnObjectHoldingOne) {
    const char* entry =
        R"({"hour":15,"mday":10,"mon":5,"year":2024,"overcast":"clear","temp_c":21,)"
        R"("windspd_kph":9,"timestamp":1715353200})";
    // The 7 is no object but still takes a place in the list, as an entry of defaults.
    auto list = HourlyWeatherForecastResult::ParseJSON(std::string("[") + entry + ",7]");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].ToString(),
              "Date: 15:00 10/5/2024, overcast: clear, temp_c: 21, windspd_kph: 9, timestamp: "
              "1715353200");
    EXPECT_EQ(list[1].ToString(),
              "Date: 0:00 0/0/0, overcast: , temp_c: 0, windspd_kph: 0, timestamp: 0");
    // This parser wants an array at the root, so a single bare entry gives an empty list.
    EXPECT_TRUE(HourlyWeatherForecastResult::ParseJSON(entry).empty());

    // The wrapper is the other way round: it needs an object with the hourlyForecasts key, and a
    // bare array gives no entries.
    HourlyWeatherResultsArray array = HourlyWeatherResultsArray::ParseJSON(
        std::string(R"({"hourlyForecasts":[)") + entry + "," + entry + "]}");
    ASSERT_EQ(array.hourlyForecasts.size(), 2u);
    // The entries' texts are joined with no separator between them.
    EXPECT_EQ(array.ToString(), list[0].ToString() + list[0].ToString());
    EXPECT_TRUE(HourlyWeatherResultsArray::ParseJSON("[]").hourlyForecasts.empty());
}

TEST(WeatherResults, NoFileOfTheParsingCorpusBreaksTheRecords) {
    // Works on the raw text and not on parsed trees, so the parsers' own error handling is
    // exercised as well. Each text is also placed inside an hourlyForecasts object, where a
    // malformed one spoils the whole document.
    int files = test::ForEachCorpusText([](const std::string&, const std::string& text) {
        (void)CurrentWeatherResult::ParseJSON(text).ToString();
        for (const auto& hour : HourlyWeatherForecastResult::ParseJSON(text)) {
            (void)hour.ToString();
        }
        (void)HourlyWeatherResultsArray::ParseJSON(R"({"hourlyForecasts":)" + text + "}")
            .ToString();
    });
    // Guards against a corpus that was not found, which would leave the loop with nothing to do.
    EXPECT_GT(files, 300);
}

}  // namespace
