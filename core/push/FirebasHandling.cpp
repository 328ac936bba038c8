/*
 * Brings push messaging up and carries the device's token to the backend. Awake builds the service
 * address, Start launches Setup, and Setup reaches SetUpMessaging either at once or from the
 * repair's callback. After that events drive the code: a token event starts a coroutine that waits
 * for a profile and then registers the token, while a message event only writes to the log.
 */
#include "core/push/FirebasHandling.h"

#include "core/AuxiliaryMethods.h"
#include "core/Neighbours.h"
#include "core/push/PushService.h"
#include "engine/core/AppConfig.h"
#include "engine/log/Log.h"

namespace skyvane {

using engine::Log;
using engine::PushClient;
using engine::PushDependencyStatus;

std::string FirebasHandling::PushConn;

namespace {

// Null covers the cases without a usable answer, such as no known user ID, a failed send or an
// unreadable body. A non-empty error text is logged as a failure whatever the success flag says.
void ReportRegistration(const PushTokenRegisterResponsePtr& response) {
    if (response == nullptr) {
        Log::Warning("Unknown error while registering push token");
    } else if (response->error && !response->error->empty()) {
        Log::Warning("Erorr while registering push token: " + *response->error);
    } else {
        Log::Info("Push token registered: " + AuxiliaryMethods::BoolToString(response->success));
    }
}

bool ProfileHeld() {
    return Neighbours::Current().CurrentUserProfile().has_value();
}

}  // namespace

void FirebasHandling::Awake() {
    PushConn = engine::AppConfig::Current().backendUrl + "/skyvane/push";
}

void FirebasHandling::Start() {
    Log::Info("Starting the push messaging set-up");
    StartRoutine(Setup());
}

engine::Routine FirebasHandling::Setup() {
    PushClient& client = PushClient::Current();
    if (client.CheckDependencies() == PushDependencyStatus::Available) {
        SetUpMessaging();
    } else {
        // The status handed to the callback is ignored and the client is asked again, so the
        // decision rests on the state after the repair.
        m_repair = client.FixDependencies([this](PushDependencyStatus) {
            // The repair may answer off the main thread: only the push client and the log are
            // touched here.
            PushDependencyStatus status = PushClient::Current().CheckDependencies();
            if (status == PushDependencyStatus::Available) {
                SetUpMessaging();
            } else {
                Log::Error("Could not resolve all push messaging dependencies: " +
                           std::string(engine::PushDependencyStatusName(status)));
            }
        });
    }
    // This is the only co_await in the body, which is what makes the function a coroutine. It does
    // not wait for the repair, which may finish after Setup has ended.
    co_await engine::NextFrame{};
}

void FirebasHandling::SetUpMessaging() {
    PushClient& client = PushClient::Current();
    m_tokenSubscription = client.onTokenReceived.Subscribe(
        [this](const std::string& token) { OnTokenReceived(token); });
    m_messageSubscription = client.onMessageReceived.Subscribe(
        [this](const engine::PushMessage& message) { OnMessageReceived(message); });
    client.SubscribeToTopic("all");
    Log::Info("Push messaging initialized");
}

void FirebasHandling::OnTokenReceived(const std::string& token) {
    Log::Info("Received a push registration token");
    StartRoutine(DelayedTokenRegister(token));
}

// The token is taken by value because the coroutine outlives the event that delivered it by
// reference.
engine::Routine FirebasHandling::DelayedTokenRegister(std::string token) {
    co_await engine::WaitUntil{&ProfileHeld};
    Log::Info("Registering device token for PUSH");
    RegisterPushToken(std::move(token), &ReportRegistration);
}

void FirebasHandling::RegisterPushToken(
    std::string token, std::function<void(PushTokenRegisterResponsePtr)> callback) {
    std::optional<Neighbours::Profile> profile = Neighbours::Current().CurrentUserProfile();
    // A held profile may still lack a known user ID, so the wait for a profile does not make this
    // check needless.
    if (std::optional<std::string> userID = profile ? profile->KnownUserID() : std::nullopt) {
        StartRoutine(PushService::RequestRegisterPushToken(std::move(token), *userID, PushConn,
                                                           std::move(callback)));
        return;
    }
    if (callback) {
        callback(nullptr);
    }
}

void FirebasHandling::OnMessageReceived(const engine::PushMessage& message) {
    Log::Info("Received a new message");
    if (message.notification) {
        Log::Info("title: " + message.notification->title);
        Log::Info("body: " + message.notification->body);
    }
    if (!message.from.empty()) {
        Log::Info("from: " + message.from);
    }
    if (!message.data.empty()) {
        Log::Info("data:");
        for (const auto& [key, value] : message.data) {
            Log::Info(" " + key + ": " + value);
        }
    }
}

}  // namespace skyvane
