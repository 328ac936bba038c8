#pragma once
// Push messages: prepares the platform's push client (repairing its dependencies when it must),
// subscribes the device to the topic "all", and registers the device's push token with the
// backend once a player is logged in. Incoming messages are only logged.
//
// The token is never written to the log. Every token event starts its own registration, which
// waits for a profile as long as this object lives.
#include <functional>
#include <string>

#include "core/push/PushTokenRegisterResponse.h"
#include "engine/core/Component.h"
#include "engine/device/CallbackHandle.h"
#include "engine/device/PushClient.h"
#include "engine/events/Event.h"

namespace skyvane {

class FirebasHandling : public engine::Component {
public:
    // The push service's base address: the backend's address followed by "/skyvane/push".
    static std::string PushConn;

    // Checks the push client's dependencies and runs the set-up step, after a repair if needed.
    engine::Routine Setup();
    void OnTokenReceived(const std::string& token);
    // Waits for a profile, then registers the token and logs the outcome.
    engine::Routine DelayedTokenRegister(std::string token);
    // Registers the token for the held profile's player; without one calls back null.
    void RegisterPushToken(std::string token,
                           std::function<void(PushTokenRegisterResponsePtr)> callback);
    void OnMessageReceived(const engine::PushMessage& message);

protected:
    void Awake() override;
    void Start() override;

private:
    void SetUpMessaging();

    engine::CallbackHandle m_repair;
    engine::Subscription m_tokenSubscription;
    engine::Subscription m_messageSubscription;
};

}  // namespace skyvane
