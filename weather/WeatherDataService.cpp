/*
 * Requests weather records from the backend and turns each reply into a record for the caller's
 * callback. The three routines share one shape: build a GET address, await the request, which
 * fills a local ServiceReply, then branch on its kind. A failed request is logged and ends without
 * a callback, an unreadable one is logged and calls back with none, and otherwise a record is
 * built from reply.json.
 */
#include "weather/WeatherDataService.h"

#include <utility>

#include "core/requests/CustomRequest.h"
#include "core/requests/ServiceReply.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"

namespace skyvane {
namespace {

using engine::Log;

CustomRequest Get(std::string url) {
    return CustomRequest(std::move(url), CustomRequest::REQUEST_METHOD::GET, std::nullopt);
}

}  // namespace

// The parameters are taken by value because the routine suspends: its own copies of the texts and
// the callback outlive the caller's arguments.
engine::Routine WeatherDataService::RequestGetCurrentWeatherForLocation(
    std::string locationID, std::string servicePath, CurrentWeatherCallback callback) {
    // The request is given this by reference, so the reply must outlive the await; as a local of
    // the routine it does.
    ServiceReply reply;
    engine::Routine fetch = SendLinearForReply(
        Get(servicePath + "/current/" + engine::PercentEncode(locationID)), reply);
    co_await std::move(fetch);
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Error("Couldn't get current weather for location!");
        co_return;
    }
    if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error("error while getting current weather data: " + reply.message);
        callback(std::nullopt);
        co_return;
    }
    // A JSON body with keys missing still gets here, so the callback then receives a record
    // holding defaults, not none.
    callback(CurrentWeatherServer(reply.json));
}

engine::Routine WeatherDataService::RequestGetFullForecastForLocation(
    int locationID, std::string servicePath, FullForecastCallback callback) {
    ServiceReply reply;
    // The id is an integer, so its decimal text goes into the path without percent-encoding.
    engine::Routine fetch = SendLinearForReply(
        Get(servicePath + "/cached/forecast/" + std::to_string(locationID)), reply);
    co_await std::move(fetch);
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Error("Couldn't get full hourly weather forecast for location");
        co_return;
    }
    if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error(
            "Error while parsing response from weather microservice for full hourly "
            "forecast:\n" +
            reply.message);
        callback(std::nullopt);
        co_return;
    }
    callback(HourlyWeatherFullForecast(reply.json));
}

engine::Routine WeatherDataService::RequestGetHourlyForecastForLocation(
    std::string locationID, int day, int month, int year, int hour, std::string servicePath,
    HourlyForecastCallback callback) {
    ServiceReply reply;
    // Station 7 at 15:00 UTC on 10 May 2024 gives "/forecast/7/10/5/2024/15" after servicePath;
    // the numbers are not zero-padded.
    std::string url = servicePath + "/forecast/" + engine::PercentEncode(locationID) + "/" +
                      std::to_string(day) + "/" + std::to_string(month) + "/" +
                      std::to_string(year) + "/" + std::to_string(hour);
    engine::Routine fetch = SendLinearForReply(Get(std::move(url)), reply);
    co_await std::move(fetch);
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Error("Couldn't get hourly weather forecast for location!");
        co_return;
    }
    if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error("Error while parsing response from weather microservice for hourly forecast:\n" +
                   reply.message);
        callback(std::nullopt);
        co_return;
    }
    callback(HourlyWeatherForecast(reply.json));
}

}  // namespace skyvane
