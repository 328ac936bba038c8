#include "account/UserProfileService.h"

#include <optional>

#include "account/RecordJson.h"
#include "account/ServiceAnswer.h"
#include "core/requests/CustomRequest.h"
#include "core/requests/JsonFields.h"
#include "engine/device/Application.h"
#include "engine/http/UrlEncoding.h"
#include "engine/log/Log.h"

namespace skyvane {

using engine::Log;
using engine::Routine;
using METHOD = CustomRequest::REQUEST_METHOD;

namespace {

constexpr int kLinearRepeats = CustomRequest::maxLinearBackoffRequestRepeats;
constexpr int kFibonacciRepeats = CustomRequest::maxExponentialBackoffRequestRepeats;

// Sends the request with linear retries (6 repeats, no first delay) into `answer`.
Routine SendLinear(const CustomRequest& request, ServiceAnswer& answer) {
    ServiceAnswer* target = &answer;
    Routine send = request.SendLinearBackoff(
        [target](CustomRequest::ERRORCODE, const engine::WebRequest* finished) {
            *target = ServiceAnswer::From(finished);
        },
        kLinearRepeats, 0.0f);
    co_await std::move(send);
}

void LogServerError(const ServiceAnswer& answer) {
    Log::Error("Error while getting data from server: " + answer.errorText);
}

void LogUnreadable() {
    Log::Warning(std::string("Exception while trying to deserialize response: ") +
                 record::kNotJsonMessage);
}

// The tree of a linear request's answer. The server's failure and a body that is no JSON are
// logged here; each request decides what the player sees after either.
Routine ReadLinear(const CustomRequest& request, TreeReading& reading) {
    ServiceAnswer answer;
    co_await SendLinear(request, answer);
    reading = ReadTree(answer);
    if (reading.failed) {
        LogServerError(answer);
    } else if (!reading.tree) {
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

// Hands the callback the record built from the answer, or none for a body that is no JSON.
template <typename Record, typename Callback>
void CallBackWithRecord(const TreeReading& reading, const Callback& callback) {
    if (callback) {
        callback(reading.tree ? std::make_shared<Record>(&*reading.tree)
                              : std::shared_ptr<Record>());
    }
}

}  // namespace

Routine UserProfileService::RequestGetAvailableProviders(std::string servicePath,
                                                         ProvidersCallback callback) {
    CustomRequest request(servicePath + "/providers?appId=" +
                              engine::PercentEncode(engine::Application::identifier()),
                          METHOD::GET, std::nullopt);
    TreeReading reading;
    co_await ReadLinear(request, reading);
    if (reading.failed) {
        // The game cannot offer a login without its providers.
        engine::Application::Quit();
        co_return;
    }
    CallBackWithRecord<ProvidersObject>(reading, callback);
}

Routine UserProfileService::RegisterGuest(std::string servicePath, std::string idempotencyKey,
                                          GuestCallback callback) {
    CustomRequest request(servicePath + "/register-guest", METHOD::POST, std::nullopt);
    request.idempotencyKey = std::move(idempotencyKey);
    TreeReading reading;
    co_await ReadLinear(request, reading);
    if (reading.failed || !reading.tree) {
        if (callback) {
            callback(true, std::nullopt, std::nullopt);
        }
        co_return;
    }
    const nlohmann::json* tree = &*reading.tree;
    if (const nlohmann::json* jwt = FieldOf(tree, "jwt")) {
        if (callback) {
            callback(false, TextOf(jwt), TextOf(FieldOf(tree, "deviceID")));
        }
        co_return;
    }
    if (callback) {
        callback(true, std::nullopt, std::nullopt);
    }
}

Routine UserProfileService::RequestPostLoginUser(std::string servicePath, LoginCallback callback) {
    CustomRequest request(servicePath + "/login", METHOD::POST, std::nullopt);
    ServiceAnswer answer;
    ServiceAnswer* target = &answer;
    Routine send = request.SendExponentialBackoff(
        [target](CustomRequest::ERRORCODE, const engine::WebRequest* finished) {
            *target = ServiceAnswer::From(finished);
        },
        kFibonacciRepeats, 0);
    co_await std::move(send);
    if (answer.failed) {
        Log::Error("error received in post login request: " + answer.errorText);
        if (callback) {
            callback(nullptr);
        }
        co_return;
    }
    std::optional<nlohmann::json> tree = record::ParseBody(answer.body);
    if (!tree) {
        Log::Error(std::string("error while parsing login server response: ") +
                   record::kNotJsonMessage);
        if (callback) {
            callback(nullptr);
        }
        co_return;
    }
    if (callback) {
        callback(std::make_shared<LoginServerResponse>(&*tree));
    }
}

Routine UserProfileService::RequestGetUserProfile(std::string user_id, std::string servicePath,
                                                  ProfileCallback callback) {
    CustomRequest request(servicePath + "/profile/" + engine::PercentEncode(user_id), METHOD::GET,
                          std::nullopt);
    TreeReading reading;
    co_await ReadLinear(request, reading);
    if (reading.failed) {
        // Balances the game cannot read cannot be shown; the player starts again.
        engine::Application::Quit();
        co_return;
    }
    if (!reading.tree) {
        if (callback) {
            callback(nullptr, nullptr);
        }
        co_return;
    }
    const nlohmann::json* tree = &*reading.tree;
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
    TreeReading reading;
    co_await ReadLinear(request, reading);
    if (reading.failed) {
        co_return;
    }
    CallBackWithRecord<UsersBasicData>(reading, callback);
}

Routine UserProfileService::RequestSetUserReviewRating(int rating, std::string user_id,
                                                       std::string servicePath,
                                                       RatingCallback callback) {
    nlohmann::ordered_json body = {{"userReviewRating", rating}};
    std::string text = body.dump();
    CustomRequest request(servicePath + "/user-review-rating/" + engine::PercentEncode(user_id),
                          METHOD::PATCH, RequestBody(text.begin(), text.end()));
    TreeReading reading;
    co_await ReadLinear(request, reading);
    if (reading.failed) {
        co_return;
    }
    if (reading.tree) {
        Log::Warning("Will response RequestGetUserReviewRating " +
                     reading.tree->dump(4, ' ', false, nlohmann::json::error_handler_t::replace));
    }
    CallBackWithRecord<UserReviewResponseObject>(reading, callback);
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
    Log::Info("RequestGetUrlForGuestMigration: " + WithoutQuery(servicePath));
    ServiceAnswer answer;
    co_await SendLinear(request, answer);
    if (answer.location) {
        Log::Warning("Contains migration header! " + WithoutQuery(*answer.location));
    }
    if (callback) {
        callback(!answer.location.has_value(), answer.location);
    }
}

}  // namespace skyvane
