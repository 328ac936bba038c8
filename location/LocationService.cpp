/*
 * Two coroutines each build a GET address, await the reply and hand the caller a station or none.
 * They follow the same course: the send routine fills a reply held in the coroutine's frame, and
 * the reply's kind then picks a logged failure or the parsed body. Each branch makes one callback
 * and ends there.
 */
#include "location/LocationService.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/requests/CustomRequest.h"
#include "core/requests/ServiceReply.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"
#include "location/LocationResponseData.h"

namespace skyvane {
namespace {

using engine::Log;

CustomRequest Get(std::string url) {
    return CustomRequest(std::move(url), CustomRequest::REQUEST_METHOD::GET, std::nullopt);
}

}  // namespace

std::string LocationService::ClosestLocationPath(float latitude, float longitude) {
    return "/closest-location?lat=" + AuxiliaryMethods::FloatToString(latitude) +
           "&lon=" + AuxiliaryMethods::FloatToString(longitude);
}

// The strings are taken by value so that the coroutine's frame owns them; references to a caller's
// temporaries could dangle once it suspends.
engine::Routine LocationService::RequestGetLocationDetails(std::string locationID,
                                                           std::string servicePath,
                                                           StationCallback callback) {
    Log::Info("Looking up location details for ID: " + locationID);
    ServiceReply reply;
    // The id comes from data; encoded, it can never change the path.
    engine::Routine fetch = SendLinearForReply(
        Get(servicePath + "/location/" + engine::PercentEncode(locationID)), reply);
    // The reply's kind means something only after the send routine has finished, so it is read
    // below this await.
    co_await std::move(fetch);
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Warning("error while getting location details for id " + locationID + ": " +
                     reply.message);
        callback(std::nullopt);
        co_return;
    }
    if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Warning("error while parsing location service response: " + reply.message);
        callback(std::nullopt);
        co_return;
    }
    // A body without a station also gives none here, unlogged, so the caller cannot tell it from a
    // failure.
    callback(LocationResponseData(reply.json).location);
}

engine::Routine LocationService::RequestGetClosestLocation(float latitude, float longitude,
                                                           std::string servicePath,
                                                           StationCallback callback) {
    ServiceReply reply;
    // The path brings its own leading slash, giving for example servicePath +
    // "/closest-location?lat=52.2297&lon=21.0122".
    engine::Routine fetch =
        SendLinearForReply(Get(servicePath + ClosestLocationPath(latitude, longitude)), reply);
    co_await std::move(fetch);
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Error("error received from get closest weather station request: " + reply.message);
        callback(std::nullopt);
        co_return;
    }
    if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error("error while parsing closest location GET response: " + reply.message);
        callback(std::nullopt);
        co_return;
    }
    callback(LocationResponseData(reply.json).location);
}

}  // namespace skyvane
