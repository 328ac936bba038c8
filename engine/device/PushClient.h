#pragma once
// The push-messaging client: a check that its dependencies on the device are usable, an
// asynchronous repair of them, the device's registration token and incoming messages as
// events, and topic subscriptions.
//
// On the desktop it is a local layer. Its dependencies are available; it issues one
// generated token, on the first Tick at which the token event has a subscriber, and never
// again; it delivers only the messages a test injects, on the next Tick; subscriptions are
// recorded. Nothing is issued or delivered while the dependencies are unavailable. Tests can make
// the dependencies unavailable and choose what a repair gives.
//
// While an engine runs, the client keeps one object of its own in the scenes, marked to
// survive scene loads and named kServiceObjectName. A restart of the game destroys it by that
// name; the client makes a new one on its next Tick, so there is always exactly one.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/device/CallbackHandle.h"
#include "engine/events/Event.h"

namespace engine {

enum class PushDependencyStatus {
    Available,
    UnavailableMissing,
    UnavailableDisabled,
    UnavailableUpdateRequired,
    UnavailableOther,
};

std::string_view PushDependencyStatusName(PushDependencyStatus status);

struct PushNotification {
    std::string title;
    std::string body;
};

struct PushMessage {
    std::optional<PushNotification> notification;
    std::string from;
    // The data entries in the order they came.
    std::vector<std::pair<std::string, std::string>> data;
};

class PushClient {
public:
    // The name of the object the client keeps in the scenes; a restart destroys it by name.
    static constexpr std::string_view kServiceObjectName = "PushMessagingService";
    // The client's object while it exists; null before the first Tick with an engine.
    GameObject* serviceObject() const { return m_serviceObject.Get(); }

    static PushClient& Current();
    static void SetCurrent(PushClient* client);

    PushDependencyStatus CheckDependencies() const { return m_status; }
    // Repairs the dependencies; the callback gets the status after the repair on the next
    // Tick, unless the handle was dropped first.
    CallbackHandle FixDependencies(std::function<void(PushDependencyStatus)> onDone);

    Event<const std::string&> onTokenReceived;
    Event<const PushMessage&> onMessageReceived;
    // The token issued so far; empty before.
    const std::string& token() const { return m_token; }

    // Starts a subscription; its outcome is not reported.
    void SubscribeToTopic(std::string_view topic) { m_topics.emplace_back(topic); }
    const std::vector<std::string>& subscribedTopics() const { return m_topics; }

    // Keeps the service object, reports repairs, issues the token and delivers messages; the
    // frame loop calls it once per frame.
    void Tick();

    // Test controls.
    void SetDependencyStatus(PushDependencyStatus status) { m_status = status; }
    // What a repair leaves; Available unless set.
    void SetRepairResult(PushDependencyStatus status) { m_repairResult = status; }
    // Queues a message for the next Tick.
    void InjectMessage(PushMessage message) { m_inbox.push_back(std::move(message)); }

private:
    void KeepServiceObject();

    Ref<GameObject> m_serviceObject;
    PushDependencyStatus m_status = PushDependencyStatus::Available;
    PushDependencyStatus m_repairResult = PushDependencyStatus::Available;
    std::vector<PendingCallback<PushDependencyStatus>> m_repairs;
    std::string m_token;
    std::vector<PushMessage> m_inbox;
    std::vector<std::string> m_topics;
};

}  // namespace engine
