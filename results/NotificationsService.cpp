/*
 * Builds the HTTP requests for notifications and turns each answer into a typed result for a
 * callback. Each routine follows one path: it sends a CustomRequest, waits until
 * SendLinearForReply has filled a ServiceReply, and branches on whether that reply failed, was
 * unreadable or holds JSON. The caller supplies the base path, to which the routines append their
 * own. Preview and purchase of fixes share SendFix and differ in the last path segment and in how
 * they treat a reply without a notification.
 */
#include "results/NotificationsService.h"

#include <utility>

#include "bets/BetService.h"
#include "core/json/RecordReader.h"
#include "core/requests/CustomRequest.h"
#include "core/requests/JsonBody.h"
#include "core/requests/ServiceReply.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"

namespace skyvane {

namespace {

using Method = CustomRequest::REQUEST_METHOD;
using ClaimCode = ClaimNotificationServerResponse::ErrorCode;

// Decides what a readable reply without "notification" becomes: CallBack still builds a result
// from it, Nothing passes on an empty optional. In both cases the callback itself is called.
enum class WhenNoNotification { CallBack, Nothing };

// Sends one fix request for either public method. The path and the callback are taken by value
// because the coroutine is suspended while the request runs, and references to the caller's
// objects could dangle by then.
engine::Routine SendFix(std::string path, std::int32_t temperature, std::int32_t overcast,
                        std::int32_t windSpeed, NotificationsService::SimulatedCallback cb,
                        WhenNoNotification whenNone) {
    CustomRequest request(
        std::move(path), Method::POST,
        JsonRequestBody(NotificationsService::FixBody(temperature, overcast, windSpeed)));
    // The send routine writes its outcome into this local, which therefore has to live until the
    // await below is over; kind must not be read before that.
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(std::move(request), reply);
    co_await std::move(send);
    std::optional<SimulatedBetNotification> result;
    if (reply.kind == ServiceReply::Kind::Failed) {
        engine::Log::Error(reply.message);
    } else if (reply.kind == ServiceReply::Kind::Unreadable) {
        engine::Log::Error("Exception while trying to deserialize response: " + reply.message);
    } else if (whenNone == WhenNoNotification::CallBack ||
               wire::HasKey(reply.json, "notification")) {
        // For the reply {"error": "x"}, a purchase skips this line and its callback gets none. A
        // preview gets here and receives a result whose notificationServer is absent, with a
        // warning logged by the constructor.
        result.emplace(reply.json);
    }
    if (cb) {
        cb(std::move(result));
    }
}

}  // namespace

nlohmann::ordered_json NotificationsService::FixBody(std::int32_t fixOnTemperature,
                                                     std::int32_t fixOnOvercast,
                                                     std::int32_t fixOnWindSpeed) {
    // An ordered object keeps the keys in the order they are inserted, where a plain
    // nlohmann::json would sort them by name.
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["temperature"] = fixOnTemperature;
    body["overcast"] = fixOnOvercast;
    body["windSpeed"] = fixOnWindSpeed;
    return body;
}

engine::Routine NotificationsService::RequestNotificationsForUser(std::string userid,
                                                                  std::string servicePath,
                                                                  ListCallback cb) {
    // The id is encoded because a character such as "/" or "?" in it would otherwise change the
    // path. The query names the wind speed unit the reply should use.
    std::string url = servicePath + "/user-claimable-notifications/" +
                      engine::PercentEncode(userid) +
                      "?convertWindSpeedToUnits=" + BetService::WindSpeedUnitsQueryName();
    CustomRequest request(std::move(url), Method::GET, std::nullopt);
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(std::move(request), reply);
    co_await std::move(send);
    // Default-built first, so the callback below gets two empty lists when either error branch is
    // taken; the receiver can't tell that from a reply with nothing to claim.
    NotificationsServerResponse response;
    if (reply.kind == ServiceReply::Kind::Failed) {
        engine::Log::Warning("Error while getting notifications for user: " + reply.message);
    } else if (reply.kind == ServiceReply::Kind::Unreadable) {
        engine::Log::Error("Error while parsing notifications microservice request's response:\n" +
                           reply.message);
    } else {
        response = NotificationsServerResponse(reply.json);
    }
    if (cb) {
        cb(std::move(response));
    }
}

engine::Routine NotificationsService::RequestClaimNotification(
    std::optional<std::string> notificationID, std::string servicePath, ClaimCallback cb) {
    // Also used in the log text below. An absent id becomes an empty last path segment, and the
    // request is still sent.
    std::string id = notificationID.value_or("");
    CustomRequest request(servicePath + "/claim-notification/" + engine::PercentEncode(id),
                          Method::GET, std::nullopt);
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(std::move(request), reply);
    co_await std::move(send);
    if (reply.kind == ServiceReply::Kind::Failed) {
        engine::Log::Warning("Error while claiming notitification:\n" + id + ":\n" + reply.message);
        if (cb) {
            // False tells the caller that the claim did not reach the backend.
            // NotificationsManager then keeps the notification in its cache, so the player can
            // claim it again.
            cb(ClaimCode::UnknownError, false, std::nullopt);
        }
        co_return;
    }
    if (reply.kind == ServiceReply::Kind::Unreadable) {
        engine::Log::Error("Error while parsing claim notification response: " + reply.message);
        if (cb) {
            // An answer did arrive, though it can't be read, so reached is true and
            // NotificationsManager drops the notification. The code is UnknownError here as well,
            // which leaves the flag as the only difference from a failed send.
            cb(ClaimCode::UnknownError, true, std::nullopt);
        }
        co_return;
    }
    ClaimNotificationServerResponse response(reply.json);
    if (cb) {
        // Copied out first, because the order in which arguments are evaluated is not fixed and
        // response is moved from in the same call.
        ClaimCode code = response.errorCode;
        cb(code, true, std::move(response));
    }
}

engine::Routine NotificationsService::RequestClaimCelebrityNotificationForUser(
    std::string notificationId, std::string servicePath, CelebrityClaimCallback cb) {
    CustomRequest request(
        servicePath + "/claim-celebrity-notification/" + engine::PercentEncode(notificationId),
        Method::GET, std::nullopt);
    ServiceReply reply;
    engine::Routine send = SendLinearForReply(std::move(request), reply);
    co_await std::move(send);
    std::optional<CelebrityBetObject> result;
    if (reply.kind == ServiceReply::Kind::Failed) {
        engine::Log::Error(reply.message);
    } else if (reply.kind == ServiceReply::Kind::Unreadable) {
        engine::Log::Error("Exception while trying to deserialize response: " + reply.message);
    } else {
        // The bet is read from the claim, its error texts from the reply itself.
        using R = CelebrityBetObject;
        static const wire::Field<R> kErrorFields[] = {
            {"error", &R::error, wire::Optional, wire::WrittenText},
            {"errorDescription", &R::errorDescription, wire::Optional, wire::WrittenText},
        };
        const nlohmann::json* claimed = wire::FieldOf(reply.json, "claimedCelebrityNotification");
        // The bet lies two levels down, under "celebrityNotifications" inside the claim, and that
        // key is read as one nested record, not as a list.
        result = wire::ReadField(claimed, "celebrityNotifications", wire::Nested<R>);
        // Reads into the same object after the bet has been assigned; done earlier, the assignment
        // would overwrite the error texts.
        wire::ReadRecord(reply.json, *result, kErrorFields);
        if (result->error) {
            engine::Log::Error("RequestClaimCelebrityNotificationForUser error: " + *result->error);
        }
        if (result->errorDescription) {
            engine::Log::Error("RequestClaimCelebrityNotificationForUser errorDescription: " +
                               *result->errorDescription);
        }
    }
    if (cb) {
        cb(std::move(result));
    }
}

engine::Routine NotificationsService::ApplyItemsToNotification(
    std::int32_t fixOnTemperature, std::int32_t fixOnOvercast, std::int32_t fixOnWindSpeed,
    std::string notificationID, std::string notificationsConn, SimulatedCallback cb) {
    // A purchase without a notification in its reply has no changed bet to show, so the callback
    // gets none instead of a record of defaults.
    engine::Routine send = SendFix(notificationsConn + "/notification/" +
                                       engine::PercentEncode(notificationID) + "/apply-items",
                                   fixOnTemperature, fixOnOvercast, fixOnWindSpeed, std::move(cb),
                                   WhenNoNotification::Nothing);
    co_await std::move(send);
}

engine::Routine NotificationsService::SimulateNotificationRecalculate(
    std::int32_t fixOnTemperature, std::int32_t fixOnOvercast, std::int32_t fixOnWindSpeed,
    std::string notificationID, std::string notificationsConn, SimulatedCallback cb) {
    // The same three counts go out as for a purchase, but to the recalculating path, and a
    // readable reply reaches the callback as a result even when its notification is absent.
    engine::Routine send =
        SendFix(notificationsConn + "/notification/" + engine::PercentEncode(notificationID) +
                    "/recalculate-with-items",
                fixOnTemperature, fixOnOvercast, fixOnWindSpeed, std::move(cb),
                WhenNoNotification::CallBack);
    co_await std::move(send);
}

}  // namespace skyvane
