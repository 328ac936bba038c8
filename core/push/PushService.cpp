#include "core/push/PushService.h"

#include <nlohmann/json.hpp>

#include "core/requests/CustomRequest.h"
#include "core/requests/ServiceReply.h"
#include "engine/log/Log.h"

namespace skyvane {

using engine::Log;

engine::Routine PushService::RequestRegisterPushToken(
    std::string token, std::string userid, std::string servicePath,
    std::function<void(PushTokenRegisterResponsePtr)> callback) {
    nlohmann::ordered_json body = {{"userid", userid}, {"token", token}};
    std::string text = body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    CustomRequest request(servicePath + "/registerToken", CustomRequest::REQUEST_METHOD::POST,
                          RequestBody(text.begin(), text.end()));
    Log::Info("Sending the push token registration request");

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
                   record::kNotJsonMessage);
        if (callback) {
            callback(nullptr);
        }
        co_return;
    }
    Log::Info("Json: " + reply.json.dump(4, ' ', false, nlohmann::json::error_handler_t::replace));
    if (callback) {
        callback(std::make_shared<PushTokenRegisterResponse>(reply.json));
    }
}

}  // namespace skyvane
