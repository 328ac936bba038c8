#include "location/LocationService.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/requests/CustomRequest.h"
#include "core/requests/FailedAnswer.h"
#include "core/requests/JsonBody.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"
#include "location/LocationResponseData.h"

namespace skyvane {
namespace {

using engine::Log;

struct Answer {
    bool failed = true;
    std::string error;
    std::string body;
};

// Sends a GET with the linear retries of every location request and keeps what the last
// attempt gave.
engine::Routine Fetch(std::string url, Answer& answer) {
    CustomRequest request(std::move(url), CustomRequest::REQUEST_METHOD::GET, std::nullopt);
    Answer* out = &answer;
    engine::Routine send = request.SendLinearBackoff(
        [out](CustomRequest::ERRORCODE, const engine::WebRequest* finished) {
            out->failed = IsFailedAnswer(finished);
            if (finished != nullptr) {
                out->error = finished->error();
                out->body = finished->text();
            }
        },
        CustomRequest::maxLinearBackoffRequestRepeats, 0.0f);
    co_await std::move(send);
}

}  // namespace

std::string LocationService::ClosestLocationPath(float latitude, float longitude) {
    return "/closest-location?lat=" + AuxiliaryMethods::FloatToString(latitude) +
           "&lon=" + AuxiliaryMethods::FloatToString(longitude);
}

engine::Routine LocationService::RequestGetLocationDetails(std::string locationID,
                                                           std::string servicePath,
                                                           StationCallback callback) {
    Log::Info("Looking up location details for ID: " + locationID);
    Answer answer;
    // The id comes from data; encoded, it can never change the path.
    engine::Routine fetch =
        Fetch(servicePath + "/location/" + engine::PercentEncode(locationID), answer);
    co_await std::move(fetch);
    if (answer.failed) {
        Log::Warning("error while getting location details for id " + locationID + ": " +
                     answer.error);
        callback(std::nullopt);
        co_return;
    }
    JsonBody body = ParseJsonBody(answer.body);
    if (!body.parsed) {
        Log::Warning("error while parsing location service response: " + body.error);
        callback(std::nullopt);
        co_return;
    }
    callback(LocationResponseData(body.json).location);
}

engine::Routine LocationService::RequestGetClosestLocation(float latitude, float longitude,
                                                           std::string servicePath,
                                                           StationCallback callback) {
    Answer answer;
    engine::Routine fetch = Fetch(servicePath + ClosestLocationPath(latitude, longitude), answer);
    co_await std::move(fetch);
    if (answer.failed) {
        Log::Error("error received from get closest weather station request: " + answer.error);
        callback(std::nullopt);
        co_return;
    }
    JsonBody body = ParseJsonBody(answer.body);
    if (!body.parsed) {
        Log::Error("error while parsing closest location GET response: " + body.error);
        callback(std::nullopt);
        co_return;
    }
    callback(LocationResponseData(body.json).location);
}

}  // namespace skyvane
