#include "account/UserProfileService.h"

#include <optional>

#include "core/json/RecordReader.h"
#include "core/requests/CustomRequest.h"
#include "core/requests/JsonBody.h"
#include "core/requests/ServiceReply.h"
#include "core/startup/NetworkFailureQuit.h"
#include "engine/device/Application.h"
#include "engine/http/UrlEncoding.h"
#include "engine/http/UrlOrigin.h"
#include "engine/log/Log.h"

namespace skyvane {

using engine::Log;
using engine::Routine;
using METHOD = CustomRequest::REQUEST_METHOD;

namespace {

constexpr int kFibonacciRepeats = CustomRequest::maxExponentialBackoffRequestRepeats;

void LogUnreadable() {
    Log::Warning(std::string("Exception while trying to deserialize response: ") +
                 wire::kNotJsonMessage);
}

// The reply of a linear request. Only a network failure is a failure: an error status is an
// answer like any other, whose body the records read (and then lack their keys). The failure and
// a body that is no JSON are logged here; each request decides what the player sees after either.
Routine ReadLinear(CustomRequest request, ServiceReply& reply) {
    co_await SendLinearForReply(std::move(request), reply, ErrorStatus::IsRead);
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Error("Error while getting data from server: " + reply.message);
    } else if (reply.kind == ServiceReply::Kind::Unreadable) {
        LogUnreadable();
    }
}

// Each id of a comma-separated list percent-encoded, the commas kept as the list's separators.
std::string EncodedList(std::string_view list) {
    std::string encoded;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = list.find(',', start);
        encoded += engine::PercentEncode(list.substr(start, comma - start));
        if (comma == std::string_view::npos) {
            break;
        }
        encoded += ',';
        start = comma + 1;
    }
    return encoded;
}

// The answer to a guest registration: the session token and the device id it is bound to.
struct GuestRegistration {
    std::optional<std::string> jwt;
    std::optional<std::string> deviceID;
};

// Hands the callback the record built from the reply, or none for a body that is no JSON.
template <typename Record, typename Callback>
void CallBackWithRecord(const ServiceReply& reply, const Callback& callback) {
    if (callback) {
        callback(reply.kind == ServiceReply::Kind::Read ? std::make_shared<Record>(&reply.json)
                                                        : std::shared_ptr<Record>());
    }
}

}  // namespace

Routine UserProfileService::RequestGetAvailableProviders(std::string servicePath,
                                                         ProvidersCallback callback) {
    CustomRequest request(servicePath + "/providers?appId=" +
                              engine::PercentEncode(engine::Application::identifier()),
                          METHOD::GET, std::nullopt);
    ServiceReply reply;
    co_await ReadLinear(std::move(request), reply);
    if (reply.kind == ServiceReply::Kind::Failed) {
        // The game cannot offer a login without its providers.
        co_await QuitAfterNetworkFailure();
        co_return;
    }
    CallBackWithRecord<ProvidersObject>(reply, callback);
}

Routine UserProfileService::RegisterGuest(std::string servicePath, std::string idempotencyKey,
                                          GuestCallback callback) {
    CustomRequest request(servicePath + "/register-guest", METHOD::POST, std::nullopt);
    request.idempotencyKey = std::move(idempotencyKey);
    ServiceReply reply;
    co_await ReadLinear(std::move(request), reply);
    if (reply.kind != ServiceReply::Kind::Read) {
        if (callback) {
            callback(true, std::nullopt, std::nullopt);
        }
        co_return;
    }
    using R = GuestRegistration;
    static const wire::Field<R> kFields[] = {
        {"jwt", &R::jwt, wire::Required, wire::Text},
        {"deviceID", &R::deviceID, wire::Optional, wire::Text},
    };
    GuestRegistration guest;
    bool registered = wire::ReadRecord(reply.json, guest, kFields);
    if (callback) {
        callback(!registered, std::move(guest.jwt), std::move(guest.deviceID));
    }
}

Routine UserProfileService::RequestPostLoginUser(std::string servicePath, LoginCallback callback,
                                                 std::optional<std::string> token) {
    std::optional<RequestHeaders> headers;
    if (token) {
        headers = RequestHeaders{{"Authentication", "Bearer " + *token}};
    }
    CustomRequest request(servicePath + "/login", METHOD::POST, std::nullopt, std::move(headers));
    ServiceReply reply;
    ServiceReply* target = &reply;
    Routine send = request.SendExponentialBackoff(
        [target](CustomRequest::ERRORCODE, const engine::WebRequest* finished) {
            *target = ReadServiceReply(finished, ErrorStatus::IsRead);
        },
        kFibonacciRepeats, 0);
    co_await std::move(send);
    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Error("error received in post login request: " + reply.message);
        if (callback) {
            callback(nullptr);
        }
        co_return;
    }
    if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error(std::string("error while parsing login server response: ") +
                   wire::kNotJsonMessage);
        if (callback) {
            callback(nullptr);
        }
        co_return;
    }
    if (callback) {
        callback(std::make_shared<LoginServerResponse>(&reply.json));
    }
}

Routine UserProfileService::RequestGetUserProfile(std::string user_id, std::string servicePath,
                                                  ProfileCallback callback) {
    CustomRequest request(servicePath + "/profile/" + engine::PercentEncode(user_id), METHOD::GET,
                          std::nullopt);
    ServiceReply reply;
    co_await ReadLinear(std::move(request), reply);
    if (reply.kind == ServiceReply::Kind::Failed) {
        // Balances the game cannot read cannot be shown; the player starts again.
        co_await QuitAfterNetworkFailure();
        co_return;
    }
    if (reply.kind == ServiceReply::Kind::Unreadable) {
        if (callback) {
            callback(nullptr, nullptr);
        }
        co_return;
    }
    const nlohmann::json* tree = &reply.json;
    auto profile = std::make_shared<UserProfileDataObject>(user_id, tree);
    auto inventory = std::make_shared<UserInventoryDataObject>(tree);
    if (callback) {
        callback(std::move(profile), std::move(inventory));
    }
}

Routine UserProfileService::RequestGetUsersBasicData(std::string usersString,
                                                     std::string servicePath,
                                                     UsersCallback callback) {
    CustomRequest request(servicePath + "/profile/public?users=" + EncodedList(usersString),
                          METHOD::GET, std::nullopt);
    ServiceReply reply;
    co_await ReadLinear(std::move(request), reply);
    if (reply.kind == ServiceReply::Kind::Failed) {
        co_return;
    }
    CallBackWithRecord<UsersBasicData>(reply, callback);
}

Routine UserProfileService::RequestSetUserReviewRating(int rating, std::string user_id,
                                                       std::string servicePath,
                                                       RatingCallback callback) {
    nlohmann::ordered_json body = {{"userReviewRating", rating}};
    CustomRequest request(servicePath + "/user-review-rating/" + engine::PercentEncode(user_id),
                          METHOD::PATCH, JsonRequestBody(body));
    ServiceReply reply;
    co_await ReadLinear(std::move(request), reply);
    if (reply.kind == ServiceReply::Kind::Failed) {
        co_return;
    }
    if (reply.kind == ServiceReply::Kind::Read) {
        Log::Warning("Will response RequestGetUserReviewRating " + wire::PrettyText(reply.json));
    }
    CallBackWithRecord<UserReviewResponseObject>(reply, callback);
}

Routine UserProfileService::RequestGetUrlForGuestMigration(std::string servicePath,
                                                           std::optional<std::string> authToken,
                                                           MigrationCallback callback) {
    std::optional<RequestHeaders> headers;
    // The address comes from the backend's provider list: the token may only go to the backend
    // itself, never to a provider page or any other host the list might name.
    if (CustomRequest::IsBackendUrl(servicePath)) {
        if (authToken && !authToken->empty()) {
            headers = RequestHeaders{{"Authorization", "Bearer " + *authToken}};
        }
    }
    CustomRequest request(servicePath, METHOD::GET, std::nullopt, std::move(headers));
    request.SetRedirectLimit(0);
    Log::Info("RequestGetUrlForGuestMigration: " + engine::LinkForLog(servicePath));
    // The redirect is not followed, so the answer reads as a failure: only its "Location" counts.
    std::optional<std::string> location;
    std::optional<std::string>* target = &location;
    Routine send = request.SendLinearBackoff(
        [target](CustomRequest::ERRORCODE, const engine::WebRequest* finished) {
            *target = finished != nullptr ? finished->GetResponseHeader("Location") : std::nullopt;
        },
        CustomRequest::maxLinearBackoffRequestRepeats, 0.0f);
    co_await std::move(send);
    if (location) {
        Log::Warning("Contains migration header! " + engine::LinkForLog(*location));
    }
    if (callback) {
        callback(!location.has_value(), location);
    }
}

}  // namespace skyvane
