// The stand-in's weather service, read back by the game's weather manager and records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <string>

#include "core/sky/WeatherOvercastObject.h"
#include "engine/core/GameObject.h"
#include "location/LocationManager.h"
#include "standin/StandinFixture.h"
#include "standin/Stations.h"
#include "weather/WeatherDataManager.h"

namespace {

using skyvane::CurrentWeatherServer;
using skyvane::HourlyWeatherForecast;
using skyvane::LocationManager;
using skyvane::WeatherDataManager;
using standin_testing::StandinTest;

// 2024-05-10 21:30 UTC: evening in Europe, morning in Sydney, afternoon in New York.
constexpr double kStart = 1715376600;

class StandinWeatherTest : public StandinTest {
protected:
    // Options() can be called here because it is static: it runs to build the base class, before
    // this object's own members exist.
    StandinWeatherTest() : StandinTest(Options()) {}

    static standin::Options Options() {
        standin::Options options;
        options.seed = 7;
        options.startTime = kStart;
        return options;
    }

    // Creates the manager on the first call and returns the same one afterwards, so a test chooses
    // when the manager appears and its later lookups share it.
    WeatherDataManager& Weather() {
        if (m_weather == nullptr) {
            m_weather = &engine::GameObject::Create("WeatherDataManager")
                             .AddComponent<WeatherDataManager>();
        }
        return *m_weather;
    }

    // Turns a callback lookup into a return value by running the engine until the callback has
    // fired. `called` is kept apart from `got` because an empty result must also end the wait. A
    // timeout is recorded as a non-fatal failure and gives nullopt, so callers assert on the
    // result before reading it.
    std::optional<CurrentWeatherServer> CurrentOf(int stationId) {
        bool called = false;
        std::optional<CurrentWeatherServer> got;
        Weather().GetCurrentWeather(std::to_string(stationId),
                                    [&](std::optional<CurrentWeatherServer> weather) {
                                        called = true;
                                        got = weather;
                                    });
        EXPECT_TRUE(RunUntil([&] { return called; }));
        return got;
    }

private:
    WeatherDataManager* m_weather = nullptr;
};

TEST_F(StandinWeatherTest, ThePlayersStationGetsItsCurrentWeatherAndA24HourForecast) {
    DeviceAt(52.2297f, 21.0122f);
    engine::GameObject::Create("LocationManager").AddComponent<LocationManager>();
    WeatherDataManager& weather = Weather();
    // The test asks for no weather itself. It sets the device position, creates both managers and
    // waits until the weather manager holds a current record and a forecast.
    ASSERT_TRUE(RunUntil([&] {
        return weather.CurrentWeather().has_value() && weather.ForecastWeather().has_value();
    }));
    const CurrentWeatherServer& now = *weather.CurrentWeather();
    EXPECT_NEAR(now.timestamp, kStart, 60);
    EXPECT_TRUE(now.overcast_name && now.overcast_desc);
    // Both units come from the one unrounded temperature.
    EXPECT_NEAR(now.temp_f, now.temp_c * 1.8 + 32, 1.0);
    // Warsaw in May: the sun rose that morning and set in the evening, before now.
    EXPECT_GT(now.sunrise, kStart - 86400);
    EXPECT_LT(now.sunrise, now.sunset);
    EXPECT_LT(now.sunset, kStart);

    const auto& forecasts = weather.ForecastWeather()->forecasts;
    ASSERT_TRUE(forecasts);
    // Asserted, not just expected, because `warmest` starts at index 0 and the loop reads that
    // entry at once.
    ASSERT_EQ(forecasts->size(), 96u);
    int warmest = 0;
    for (size_t i = 0; i < forecasts->size(); ++i) {
        const HourlyWeatherForecast& hour = (*forecasts)[i];
        // The first entry is the next full hour after the start: 21:30 UTC leads to 22:00 UTC,
        // which is 1715378400. The rest follow 3600 seconds apart with no gap.
        EXPECT_DOUBLE_EQ(hour.timestamp, 1715378400 + 3600.0 * static_cast<double>(i));
        EXPECT_TRUE(hour.overcast_name.has_value());
        EXPECT_NE(skyvane::WeatherOvercastObject::GetOvercastFromString(hour.overcast_name),
                  skyvane::WeatherOvercast::Undefined);
        // The strict comparison keeps the earliest of equally warm hours.
        if (hour.temp_c > (*forecasts)[warmest].temp_c) {
            warmest = static_cast<int>(i);
        }
    }
    // The warmest hour is in the afternoon, Warsaw time (UTC+01:00 in the stand-in).
    double warmestLocalHour = std::fmod((*forecasts)[warmest].timestamp / 3600.0 + 1.0, 24.0);
    // Entry 0, at 22:00 UTC, would give 23.0 here and fail. Entry 16, at 14:00 UTC, gives 15.0 and
    // passes.
    EXPECT_GE(warmestLocalHour, 11.0);
    EXPECT_LE(warmestLocalHour, 19.0);
}

TEST_F(StandinWeatherTest, StationsShowSeveralSkiesAndTheirOwnTimesOfDay) {
    std::set<int> skies;
    for (const standin::Station& station : standin::Stations()) {
        SCOPED_TRACE(station.name);
        std::optional<CurrentWeatherServer> weather = CurrentOf(station.id);
        ASSERT_TRUE(weather);
        // A set, so stations under the same sky count once in the final check.
        skies.insert(weather->overcast);
        // The name and the value agree, "drizzle" being rain.
        EXPECT_EQ(skyvane::WeatherOvercastObject::GetOvercastFromString(weather->overcast_name),
                  weather->overcastType());
        // These are absolute times, so no time zone is needed, but sunrise and sunset must belong
        // to the station's own local day. At 21:30 UTC it is already the next morning in Sydney.
        bool night = weather->timestamp < weather->sunrise || weather->timestamp > weather->sunset;
        if (station.name == "Warsaw" || station.name == "Rome") {
            EXPECT_TRUE(night);
        }
        if (station.name == "Sydney" || station.name == "New York") {
            EXPECT_FALSE(night);
        }
    }
    EXPECT_GE(skies.size(), 3u);
}

TEST_F(StandinWeatherTest, OneForecastHourIsFoundByItsUtcDateAndAnUnknownStationByNone) {
    std::optional<HourlyWeatherForecast> hour;
    bool called = false;
    // The moment asked for is 23:30 UTC, halfway through an hour. The entry expected back is the
    // one that began at 23:00, so the lookup has to go by the hour and not by an exact timestamp.
    Weather().GetHourlyForecast("11", kStart + 7200, [&](std::optional<HourlyWeatherForecast> h) {
        called = true;
        hour = h;
    });
    ASSERT_TRUE(RunUntil([&] { return called; }));
    ASSERT_TRUE(hour);
    EXPECT_DOUBLE_EQ(hour->timestamp, 1715382000);  // 2024-05-10 23:00 UTC
    EXPECT_TRUE(hour->overcast_desc.has_value());

    std::optional<CurrentWeatherServer> unknown = CurrentOf(999);
    ASSERT_TRUE(unknown);  // the refusal's body is JSON: a record of defaults
    // The two defaults differ, 0 for the timestamp and -1 for sunrise, so a caller can't recognise
    // such a record by one common value.
    EXPECT_EQ(unknown->timestamp, 0);
    EXPECT_EQ(unknown->sunrise, -1);
}

}  // namespace
