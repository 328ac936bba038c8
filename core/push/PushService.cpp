#include "core/push/PushService.h"

#include <nlohmann/json.hpp>

#include "account/RecordJson.h"
#include "account/ServiceAnswer.h"
#include "core/requests/CustomRequest.h"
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

    ServiceAnswer answer;
    ServiceAnswer* target = &answer;
    engine::Routine send = request.SendLinearBackoff(
        [target](CustomRequest::ERRORCODE, const engine::WebRequest* finished) {
            *target = ServiceAnswer::From(finished);
        },
        CustomRequest::maxLinearBackoffRequestRepeats, 0.0f);
    co_await std::move(send);

    if (answer.failed) {
        Log::Error("Error while registering push token: " + answer.errorText);
        if (callback) {
            callback(nullptr);
        }
        co_return;
    }
    std::optional<nlohmann::json> tree = record::ParseBody(answer.body);
    if (!tree) {
        Log::Error(std::string("Error while parsing register push token request:\n") +
                   record::kNotJsonMessage);
        if (callback) {
            callback(nullptr);
        }
        co_return;
    }
    Log::Info("Json: " + tree->dump(4, ' ', false, nlohmann::json::error_handler_t::replace));
    if (callback) {
        callback(std::make_shared<PushTokenRegisterResponse>(*tree));
    }
}

}  // namespace skyvane
