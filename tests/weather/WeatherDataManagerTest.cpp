// The weather requests and the manager that holds their answers, on the scripted network.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "location/LocationFixture.h"
#include "weather/WeatherDataManager.h"

namespace {

using engine::FakeAnswer;
using engine::HttpMethod;
using engine::LogLevel;
using location_testing::LocationTest;
using skyvane::CurrentWeatherServer;
using skyvane::HourlyWeatherForecast;
using skyvane::HourlyWeatherFullForecast;
using skyvane::WeatherDataManager;

const std::string kWeatherConn = "http://127.0.0.1:8080/skyvane/weather-data";
// Station id 3 is part of both paths, so SentTo(kCurrent) and SentTo(kForecast) count requests for
// that station alone. A request for another id would leave those counts short.
const std::string kCurrent = kWeatherConn + "/current/3";
const std::string kForecast = kWeatherConn + "/cached/forecast/3";

// Just temp_c varies between answers, which lets a test tell from the temperature which answer was
// applied. The body has no sunrise or sunset keys.
std::string CurrentJson(int tempC) {
    return R"({"timestamp":1715353200,"temp_c":)" + std::to_string(tempC) +
           R"(,"temp_f":70,"windspd_kph":14,"windspd_mph":9,"overcast_id":800,"overcast":0,)"
           R"("overcast_name":"clear","overcast_desc":"clear sky"})";
}
// One entry with overcast 6, the value the first test reads back through the manager.
const std::string kForecastJson =
    R"({"forecasts":[{"overcast_desc":"fog","overcast_id":741,"overcast":6,"temp_c":3,)"
    R"("temp_f":37,"timestamp":1715353200,"windspd_kph":4,"windspd_mph":2}]})";

class WeatherDataTest : public LocationTest {
protected:
    // Both answers are in place before a test body runs. A test that calls On again for the same
    // URL gets its new answer from then on, which the crossing and failure tests rely on.
    WeatherDataTest() {
        transport.On(HttpMethod::Get, kCurrent, FakeAnswer::Text(200, CurrentJson(21)));
        transport.On(HttpMethod::Get, kForecast, FakeAnswer::Text(200, kForecastJson));
    }

    // Subscribes straight after the component is added and before any frame is stepped, so the
    // events of the first fetch are recorded. Another call overwrites both subscription members,
    // so the fixture holds handles for the newest manager.
    WeatherDataManager& CreateWeather() {
        auto& weather =
            engine::GameObject::Create("WeatherDataManager").AddComponent<WeatherDataManager>();
        m_current = weather.OnCurrentWeatherChange.Subscribe(
            [this](const std::optional<CurrentWeatherServer>& w) { currents.push_back(w); });
        m_forecast = weather.OnForecastWeatherChange.Subscribe(
            [this](const std::optional<HourlyWeatherFullForecast>& f) { forecasts.push_back(f); });
        return weather;
    }

    // An element that is nullopt records an event raised with no weather. An empty vector means
    // that no event came at all, and the failure test depends on that difference.
    std::vector<std::optional<CurrentWeatherServer>> currents;
    std::vector<std::optional<HourlyWeatherFullForecast>> forecasts;

private:
    // Declared after the vectors, so these are destroyed before the vectors their callbacks push
    // into.
    engine::Subscription m_current;
    engine::Subscription m_forecast;
};

TEST_F(WeatherDataTest, TheManagerWaitsForAStationThenFetchesOnEveryRaise) {
    WeatherDataManager& weather = CreateWeather();
    // Five frames with no location manager must pass without a request, which shows that the
    // manager keeps waiting and does not fail or guess a station.
    engine.StepFrames(5);
    EXPECT_TRUE(SentTo(kWeatherConn).empty());  // no location manager yet
    EXPECT_EQ(weather.CurrentWeather(), std::nullopt);

    DeviceRunningAt(52.2297f, 21.0122f);
    skyvane::LocationManager& location = CreateManager();
    engine.StepFrames(6);
    // One station raise at start (the first frame's read joins the check's): the wait sees the
    // station and fetches.
    ASSERT_EQ(raised.size(), 1u);
    // The baseline is one request and one event of each kind, from the single raise at start. The
    // later counts are written relative to it.
    const size_t before = 1;
    EXPECT_EQ(SentTo(kCurrent).size(), before);
    EXPECT_EQ(SentTo(kForecast).size(), before);
    ASSERT_TRUE(weather.CurrentWeather());
    EXPECT_EQ(weather.CurrentWeather()->temp_c, 21);
    ASSERT_TRUE(weather.ForecastWeather());
    // The forecast has two levels of optional: the held answer, and the list inside it. Both need
    // checking before the element is read.
    ASSERT_TRUE(weather.ForecastWeather()->forecasts);
    EXPECT_EQ((*weather.ForecastWeather()->forecasts)[0].overcast, 6);
    EXPECT_EQ(currents.size(), before);
    EXPECT_EQ(forecasts.size(), before);

    // Two raises in quick succession: four requests, four events.
    location.UpdateLocationInformation();
    // Three frames separate the two updates, so they count as two raises. With the one at start
    // that makes raised.size() 3, and 1 + 2 = 3 requests for each URL.
    engine.StepFrames(3);
    location.UpdateLocationInformation();
    engine.StepFrames(6);
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_EQ(SentTo(kCurrent).size(), before + 2);
    EXPECT_EQ(SentTo(kForecast).size(), before + 2);
    EXPECT_EQ(currents.size(), before + 2);
    EXPECT_EQ(forecasts.size(), before + 2);
}

// Here the station is known before the weather manager exists, so no raise is coming to trigger
// the first fetch. The manager has to find the station itself, and must fetch once and not twice.
TEST_F(WeatherDataTest, AStationKnownAtWakeIsFetchedOnceAtTheFirstCheck) {
    DeviceRunningAt(52.2297f, 21.0122f);
    skyvane::LocationManager& location = CreateManager();
    engine.StepFrames(6);
    ASSERT_TRUE(location.WeatherStationLocation());
    // Clears what the location manager caused on its own, so the counts below start from zero when
    // the weather manager is created.
    transport.ClearRequests();
    raised.clear();
    CreateWeather();
    engine.StepFrames(4);
    EXPECT_EQ(SentTo(kCurrent).size(), 1u);
    EXPECT_EQ(SentTo(kForecast).size(), 1u);
    location.UpdateLocationInformation();
    engine.StepFrames(6);
    // One raise since the clear, but two requests for each URL: one from the first check after
    // creation and one from this update.
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(SentTo(kCurrent).size(), 2u);
    EXPECT_EQ(SentTo(kForecast).size(), 2u);
}

TEST_F(WeatherDataTest, AnswersThatCrossApplyInTheOrderTheyArriveAndTheLastWins) {
    DeviceRunningAt(52.2297f, 21.0122f);
    skyvane::LocationManager& location = CreateManager();
    engine.StepFrames(6);
    WeatherDataManager& weather = CreateWeather();
    engine.StepFrames(6);
    // Creating the manager has already delivered the 21 degree answer, so it is dropped here to
    // leave just the two crossing answers.
    currents.clear();
    // The first request's answer is slow, the second's quick.
    transport.On(HttpMethod::Get, kCurrent,
                 std::vector<FakeAnswer>{FakeAnswer::Text(200, CurrentJson(10), 2.0),
                                         FakeAnswer::Text(200, CurrentJson(30), 0.5)});
    location.UpdateLocationInformation();
    engine.StepFrames(3);
    location.UpdateLocationInformation();
    // Three seconds outlast the slower answer. The second request is sent a few frames after the
    // first but answers in 0.5 s against 2.0 s, so 30 arrives before 10. The manager applies
    // answers on arrival, and the older request therefore decides the value held at the end.
    engine.StepSeconds(3.0, 0.25);
    ASSERT_EQ(currents.size(), 2u);
    EXPECT_EQ(currents[0]->temp_c, 30);
    EXPECT_EQ(currents[1]->temp_c, 10);
    EXPECT_EQ(weather.CurrentWeather()->temp_c, 10);
}

struct FailureCase {
    const char* name;
    FakeAnswer answer;
    // Events raised: none after a network failure, one with none after an unreadable body.
    bool raisedNone;
    // Parts of the expected log messages. The JSON case stops at the library's exception id, so
    // the parser's wording after it is not pinned.
    const char* currentError;
    const char* forecastError;
};

TEST_F(WeatherDataTest, AnUnreadableAnswerIsHeldAsNoneAndALostOneChangesNothing) {
    const std::vector<FailureCase> cases = {
        {"the service is unreachable", FakeAnswer::Failure(engine::NetworkError::CannotConnect),
         false, "Couldn't get current weather for location!",
         "Couldn't get full hourly weather forecast for location"},
        {"a server error without an error text", FakeAnswer::Text(502, "<html>bad gateway"), false,
         "Couldn't get current weather for location!",
         "Couldn't get full hourly weather forecast for location"},
        {"a body that is no JSON", FakeAnswer::Text(200, "{\"temp_c\":"), true,
         "error while getting current weather data: [json.exception.parse_error.101]",
         "Error while parsing response from weather microservice for full hourly "
         "forecast:\n[json.exception.parse_error.101]"},
    };
    for (const FailureCase& c : cases) {
        SCOPED_TRACE(c.name);
        transport.On(HttpMethod::Get, kCurrent, c.answer);
        transport.On(HttpMethod::Get, kForecast, c.answer);
        DeviceRunningAt(52.2297f, 21.0122f);
        skyvane::LocationManager& location = CreateManager();
        engine.StepFrames(6);
        // The location manager's start is over by now, so what is recorded from here on belongs to
        // the weather manager made below.
        currents.clear();
        forecasts.clear();
        // The first two cases expect the same two messages. Without this clear the second could
        // pass on what the first had logged.
        log.Clear();
        WeatherDataManager& weather = CreateWeather();
        engine.StepSeconds(8.0, 0.25);
        EXPECT_EQ(weather.CurrentWeather(), std::nullopt);
        EXPECT_EQ(weather.ForecastWeather(), std::nullopt);
        // An answer of status 200 that cannot be parsed still raises each event once, carrying
        // nullopt. An unreachable service or a 502 without JSON raises nothing, and both kinds log
        // an error.
        if (c.raisedNone) {
            ASSERT_EQ(currents.size(), 1u);
            EXPECT_EQ(currents[0], std::nullopt);
            ASSERT_EQ(forecasts.size(), 1u);
            EXPECT_EQ(forecasts[0], std::nullopt);
        } else {
            EXPECT_TRUE(currents.empty());
            EXPECT_TRUE(forecasts.empty());
        }
        EXPECT_TRUE(log.HasContaining(LogLevel::Error, c.currentError));
        EXPECT_TRUE(log.HasContaining(LogLevel::Error, c.forecastError));
        // Both managers are destroyed and a frame is stepped before the next case creates its own,
        // so that its counts and held values come from its own pair.
        engine::Destroy(weather.gameObject());
        engine::Destroy(location.gameObject());
        engine.Step();
    }
}

// Unlike the 502 with an HTML body, a 404 whose body is a JSON object with an error text is read
// as a weather record. The weather keys are missing, so the record keeps its defaults: temp_c 0
// and sunrise -1.
TEST_F(WeatherDataTest, ARefusalWithItsErrorTextGivesTheRecordOfDefaults) {
    transport.On(HttpMethod::Get, kCurrent, FakeAnswer::Text(404, R"({"error":"NotFound"})"));
    DeviceRunningAt(52.2297f, 21.0122f);
    CreateManager();
    WeatherDataManager& weather = CreateWeather();
    engine.StepFrames(8);
    ASSERT_TRUE(weather.CurrentWeather());
    EXPECT_EQ(weather.CurrentWeather()->temp_c, 0);
    EXPECT_EQ(weather.CurrentWeather()->sunrise, -1);
}

TEST_F(WeatherDataTest, TheOneOffRequestsNameTheirStationAndHourAndStoreNothing) {
    WeatherDataManager& weather = CreateWeather();
    // The path runs station, day, month, year, hour, with no leading zeros: station 12 on 9 May
    // 2024 at 7.
    const std::string hourly = kWeatherConn + "/forecast/12/9/5/2024/7";
    transport.On(HttpMethod::Get, kWeatherConn + "/current/12",
                 FakeAnswer::Text(200, CurrentJson(17)));
    transport.On(HttpMethod::Get, hourly,
                 FakeAnswer::Text(200, R"({"overcast_desc":"rain","overcast_id":500,)"
                                       R"("overcast":3,"temp_c":8,"temp_f":46,)"
                                       R"("timestamp":1715238000,"windspd_kph":20,)"
                                       R"("windspd_mph":12})"));
    // Collects the callbacks' results in the order they run. -1000 stands for an empty answer, as
    // no scripted temperature has that value.
    std::vector<int> got;
    weather.GetCurrentWeather(
        "12", [&](std::optional<CurrentWeatherServer> w) { got.push_back(w ? w->temp_c : -1000); });
    // 2024-05-09 07:00 UTC and some seconds: asked for by its UTC date and hour.
    weather.GetHourlyForecast(
        "12", 1715238000 + 1234.5,
        [&](std::optional<HourlyWeatherForecast> h) { got.push_back(h ? h->temp_c : -1000); });
    transport.On(HttpMethod::Get, kWeatherConn + "/forecast/12/9/5/2024/8",
                 FakeAnswer::Text(200, "not json"));
    // 3600 seconds later falls in hour 8, whose scripted body is not JSON. The callback must still
    // run, with nullopt, so a caller is not left waiting.
    weather.GetHourlyForecast("12", 1715238000 + 3600, [&](std::optional<HourlyWeatherForecast> h) {
        got.push_back(h ? h->temp_c : -1000);
    });
    engine.StepFrames(4);
    EXPECT_EQ(got, (std::vector<int>{17, 8, -1000}));
    EXPECT_TRUE(log.HasContaining(
        LogLevel::Error,
        "Error while parsing response from weather microservice for hourly forecast:\n"));
    // The one-off answers reach their callbacks alone. The held weather stays empty and no change
    // event is raised, so listeners for the player's own station are not disturbed.
    EXPECT_EQ(weather.CurrentWeather(), std::nullopt);
    EXPECT_TRUE(currents.empty());
}

}  // namespace
