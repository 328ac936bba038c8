#include "weather/WeatherDataService.h"

#include <utility>

#include "core/requests/CustomRequest.h"
#include "core/requests/FailedAnswer.h"
#include "core/requests/JsonBody.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"

namespace skyvane {
namespace {

using engine::Log;

struct Answer {
    bool failed = true;
    std::string body;
};

engine::Routine Fetch(std::string url, Answer& answer) {
    CustomRequest request(std::move(url), CustomRequest::REQUEST_METHOD::GET, std::nullopt);
    Answer* out = &answer;
    engine::Routine send = request.SendLinearBackoff(
        [out](CustomRequest::ERRORCODE, const engine::WebRequest* finished) {
            out->failed = IsFailedAnswer(finished);
            if (finished != nullptr) {
                out->body = finished->text();
            }
        },
        CustomRequest::maxLinearBackoffRequestRepeats, 0.0f);
    co_await std::move(send);
}

}  // namespace

engine::Routine WeatherDataService::RequestGetCurrentWeatherForLocation(
    std::string locationID, std::string servicePath, CurrentWeatherCallback callback) {
    Answer answer;
    engine::Routine fetch =
        Fetch(servicePath + "/current/" + engine::PercentEncode(locationID), answer);
    co_await std::move(fetch);
    if (answer.failed) {
        Log::Error("Couldn't get current weather for location!");
        co_return;
    }
    JsonBody body = ParseJsonBody(answer.body);
    if (!body.parsed) {
        Log::Error("error while getting current weather data: " + body.error);
        callback(std::nullopt);
        co_return;
    }
    callback(CurrentWeatherServer(body.json));
}

engine::Routine WeatherDataService::RequestGetFullForecastForLocation(
    int locationID, std::string servicePath, FullForecastCallback callback) {
    Answer answer;
    engine::Routine fetch =
        Fetch(servicePath + "/cached/forecast/" + std::to_string(locationID), answer);
    co_await std::move(fetch);
    if (answer.failed) {
        Log::Error("Couldn't get full hourly weather forecast for location");
        co_return;
    }
    JsonBody body = ParseJsonBody(answer.body);
    if (!body.parsed) {
        Log::Error(
            "Error while parsing response from weather microservice for full hourly "
            "forecast:\n" +
            body.error);
        callback(std::nullopt);
        co_return;
    }
    callback(HourlyWeatherFullForecast(body.json));
}

engine::Routine WeatherDataService::RequestGetHourlyForecastForLocation(
    std::string locationID, int day, int month, int year, int hour, std::string servicePath,
    HourlyForecastCallback callback) {
    Answer answer;
    engine::Routine fetch = Fetch(servicePath + "/forecast/" + engine::PercentEncode(locationID) +
                                      "/" + std::to_string(day) + "/" + std::to_string(month) +
                                      "/" + std::to_string(year) + "/" + std::to_string(hour),
                                  answer);
    co_await std::move(fetch);
    if (answer.failed) {
        Log::Error("Couldn't get hourly weather forecast for location!");
        co_return;
    }
    JsonBody body = ParseJsonBody(answer.body);
    if (!body.parsed) {
        Log::Error("Error while parsing response from weather microservice for hourly forecast:\n" +
                   body.error);
        callback(std::nullopt);
        co_return;
    }
    callback(HourlyWeatherForecast(body.json));
}

}  // namespace skyvane
