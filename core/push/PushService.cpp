/*
 * Posts a push token with its user ID and turns the reply into a record or null. The coroutine
 * builds the JSON body, leaves the sending to SendLinearForReply, then sorts the outcome into
 * failed, unreadable or parsed. The callback may be empty, so each path tests it first.
 */
#include "core/push/PushService.h"

#include <nlohmann/json.hpp>

#include "core/json/Tree.h"
#include "core/requests/CustomRequest.h"
#include "core/requests/JsonBody.h"
#include "core/requests/ServiceReply.h"
#include "engine/log/Log.h"

namespace skyvane {

using engine::Log;

engine::Routine PushService::RequestRegisterPushToken(
    std::string token, std::string userid, std::string servicePath,
    std::function<void(PushTokenRegisterResponsePtr)> callback) {
    // ordered_json keeps insertion order, so "userid" comes before "token" in the body.
    nlohmann::ordered_json body = {{"userid", userid}, {"token", token}};
    CustomRequest request(servicePath + "/registerToken", CustomRequest::REQUEST_METHOD::POST,
                          JsonRequestBody(body));
    Log::Info("Sending the push token registration request");

    // The reply lives in this coroutine's frame, which outlasts the awaited send that fills it.
    ServiceReply reply;
    co_await SendLinearForReply(std::move(request), reply);

    if (reply.kind == ServiceReply::Kind::Failed) {
        Log::Error("Error while registering push token: " + reply.message);
        if (callback) {
            callback(nullptr);
        }
        co_return;
    }
    if (reply.kind == ServiceReply::Kind::Unreadable) {
        Log::Error(std::string("Error while parsing register push token request:\n") +
                   wire::kNotJsonMessage);
        if (callback) {
            callback(nullptr);
        }
        co_return;
    }
    Log::Info("Json: " + wire::PrettyText(reply.json));
    if (callback) {
        callback(std::make_shared<PushTokenRegisterResponse>(reply.json));
    }
}

}  // namespace skyvane
