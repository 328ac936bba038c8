/*
 * Checks the push client of the desktop, which generates its own token and delivers only messages
 * that were injected by hand. Calls from the game merely queue work or subscribe; tokens, messages
 * and repair results go out in Tick. The dependency status gates both tokens and messages, and a
 * repair can change it. While an engine runs, ticking also keeps one named service object alive in
 * the persistent scene, which the last test counts across scene loads and a destruction.
 */
#include "engine/device/PushClient.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace {

using engine::CallbackHandle;
using engine::PushClient;
using engine::PushDependencyStatus;
using engine::PushMessage;
using engine::Subscription;

TEST(PushClient, TheDesktopIssuesOneGeneratedTokenToItsFirstSubscribers) {
    PushClient client;
    // A tick without subscribers must not use up the token, because it is announced once and
    // nobody would hear it.
    client.Tick();
    EXPECT_TRUE(client.token().empty()) << "nobody listens yet";

    std::vector<std::string> first;
    std::vector<std::string> second;
    Subscription a =
        client.onTokenReceived.Subscribe([&](const std::string& t) { first.push_back(t); });
    Subscription b =
        client.onTokenReceived.Subscribe([&](const std::string& t) { second.push_back(t); });
    EXPECT_TRUE(first.empty());
    client.Tick();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(second, first);
    // The form is the word "desktop-" followed by exactly 32 lower-case hexadecimal digits.
    EXPECT_TRUE(std::regex_match(first[0], std::regex("desktop-[0-9a-f]{32}"))) << first[0];
    EXPECT_EQ(client.token(), first[0]);

    // A subscriber that comes after the announcement is not told the token. It adds to the same
    // list as the second one, so a repeat would raise that list's size above 1.
    Subscription late =
        client.onTokenReceived.Subscribe([&](const std::string& t) { second.push_back(t); });
    for (int i = 0; i < 3; ++i) {
        client.Tick();
    }
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 1u);
}

TEST(PushClient, TwoClientsIssueDifferentTokens) {
    PushClient one;
    PushClient two;
    // The empty callbacks are needed: a client with no subscriber issues no token, and two empty
    // tokens would be equal.
    Subscription a = one.onTokenReceived.Subscribe([](const std::string&) {});
    Subscription b = two.onTokenReceived.Subscribe([](const std::string&) {});
    one.Tick();
    two.Tick();
    EXPECT_NE(one.token(), two.token());
}

TEST(PushClient, OnlyInjectedMessagesArriveInOrderOnTheNextTick) {
    PushClient client;
    std::vector<std::string> received;
    Subscription s = client.onMessageReceived.Subscribe([&](const PushMessage& message) {
        std::string text = message.from;
        if (message.notification) {
            text += " " + message.notification->title + "/" + message.notification->body;
        }
        // Data entries follow in the order bet, kind. The first message below thus becomes
        // "/topics/all Results/Your bet won bet=17 kind=win", and the second, with no sender,
        // notification or data, becomes an empty string that still counts as received.
        for (const auto& [key, value] : message.data) {
            text += " " + key + "=" + value;
        }
        received.push_back(text);
    });
    client.Tick();
    EXPECT_TRUE(received.empty());

    client.InjectMessage({engine::PushNotification{"Results", "Your bet won"},
                          "/topics/all",
                          {{"bet", "17"}, {"kind", "win"}}});
    client.InjectMessage({std::nullopt, "", {}});
    EXPECT_TRUE(received.empty()) << "messages never arrive inside the injection";
    client.Tick();
    EXPECT_EQ(received,
              (std::vector<std::string>{"/topics/all Results/Your bet won bet=17 kind=win", ""}));
    // The queue was emptied by the delivery, so another tick adds nothing.
    client.Tick();
    EXPECT_EQ(received.size(), 2u);
}

TEST(PushClient, NothingIsIssuedOrDeliveredWhileTheDependenciesAreUnavailable) {
    PushClient client;
    client.SetDependencyStatus(PushDependencyStatus::UnavailableUpdateRequired);
    int tokens = 0;
    int messages = 0;
    Subscription t = client.onTokenReceived.Subscribe([&](const std::string&) { ++tokens; });
    Subscription m = client.onMessageReceived.Subscribe([&](const PushMessage&) { ++messages; });
    // A message injected while the service is unavailable is held back, not lost: it arrives
    // together with the token on the first tick after the status turns to Available.
    client.InjectMessage({});
    client.Tick();
    EXPECT_EQ(tokens, 0);
    EXPECT_EQ(messages, 0);

    client.SetDependencyStatus(PushDependencyStatus::Available);
    client.Tick();
    EXPECT_EQ(tokens, 1);
    EXPECT_EQ(messages, 1);
}

TEST(PushClient, ARepairReportsItsStatusOnTheNextTick) {
    // Runs once with a repair that succeeds and once with one that fails. In the second case the
    // status still changes, from UnavailableDisabled to UnavailableMissing, since the result
    // replaces the old status either way.
    for (PushDependencyStatus result :
         {PushDependencyStatus::Available, PushDependencyStatus::UnavailableMissing}) {
        PushClient client;
        client.SetDependencyStatus(PushDependencyStatus::UnavailableDisabled);
        client.SetRepairResult(result);
        std::vector<PushDependencyStatus> reports;
        CallbackHandle handle =
            client.FixDependencies([&](PushDependencyStatus status) { reports.push_back(status); });
        EXPECT_TRUE(reports.empty());
        // Until the tick the old status stays in force, so asking right after the request does not
        // yet show the repair.
        EXPECT_EQ(client.CheckDependencies(), PushDependencyStatus::UnavailableDisabled);

        client.Tick();
        client.Tick();
        EXPECT_EQ(reports, std::vector<PushDependencyStatus>{result});
        EXPECT_EQ(client.CheckDependencies(), result);
    }
}

TEST(PushClient, TheRepairCallbackCanSubscribeToTheEventsItself) {
    // The game sets messaging up inside the repair's completion.
    PushClient client;
    client.SetDependencyStatus(PushDependencyStatus::UnavailableOther);
    std::vector<std::string> tokens;
    // Kept outside the callback because a subscription held in a local variable there would end
    // with the callback, before the token goes out.
    Subscription subscription;
    CallbackHandle handle = client.FixDependencies([&](PushDependencyStatus status) {
        ASSERT_EQ(status, PushDependencyStatus::Available);
        subscription =
            client.onTokenReceived.Subscribe([&](const std::string& t) { tokens.push_back(t); });
        client.SubscribeToTopic("all");
    });
    // One tick does it all: the repair is reported before tokens are issued, so a subscriber added
    // by the report gets its token in that same tick. No repair result was set, and the default is
    // Available.
    client.Tick();
    EXPECT_EQ(client.subscribedTopics(), std::vector<std::string>{"all"});
    EXPECT_EQ(tokens.size(), 1u);
}

TEST(PushClient, ADroppedRepairHandleIsNeverCalled) {
    PushClient client;
    int calls = 0;
    {
        // The handle dies with this block, which cancels the report before the tick.
        CallbackHandle handle = client.FixDependencies([&](PushDependencyStatus) { ++calls; });
    }
    client.Tick();
    EXPECT_EQ(calls, 0);
}

TEST(PushClient, StatusNamesAreTheEnumeratorNames) {
    EXPECT_EQ(engine::PushDependencyStatusName(PushDependencyStatus::Available), "Available");
    EXPECT_EQ(engine::PushDependencyStatusName(PushDependencyStatus::UnavailableMissing),
              "UnavailableMissing");
    EXPECT_EQ(engine::PushDependencyStatusName(PushDependencyStatus::UnavailableDisabled),
              "UnavailableDisabled");
    EXPECT_EQ(engine::PushDependencyStatusName(PushDependencyStatus::UnavailableUpdateRequired),
              "UnavailableUpdateRequired");
    EXPECT_EQ(engine::PushDependencyStatusName(PushDependencyStatus::UnavailableOther),
              "UnavailableOther");
}

// Counts root objects of that name in the persistent scene and in the loaded ones, so duplicates
// show up where a search by name would return just one object. It needs a current engine, and
// children of other objects are not looked at.
int ObjectsNamed(std::string_view name) {
    int count = 0;
    engine::Engine& engine = engine::Engine::Current();
    auto countIn = [&](const engine::SceneData& scene) {
        for (const auto& root : scene.roots) {
            count += root->name == name ? 1 : 0;
        }
    };
    countIn(engine.PersistentScene());
    for (const auto& scene : engine.Scenes()) {
        countIn(*scene);
    }
    return count;
}

TEST(PushClient, ItKeepsExactlyOnePersistentServiceObjectWhileAnEngineRuns) {
    engine::Engine engine;
    engine.RegisterScene("Other", [] { engine::GameObject::Create("Thing"); });
    PushClient client;
    engine.AddFrameHook(engine::FramePhase::Network, [&] { client.Tick(); });
    // Creating the client makes no object, even with an engine running; that waits for the first
    // tick.
    EXPECT_EQ(client.serviceObject(), nullptr);

    engine.Step();
    ASSERT_NE(client.serviceObject(), nullptr);
    EXPECT_EQ(client.serviceObject()->name, PushClient::kServiceObjectName);
    // Living in the persistent scene is what lets the object outlast the single-mode scene load
    // below.
    EXPECT_EQ(client.serviceObject()->scene(), &engine.PersistentScene());

    engine::SceneManager::LoadScene("Other", engine::LoadSceneMode::Single);
    engine.StepFrames(2);
    EXPECT_EQ(ObjectsNamed(PushClient::kServiceObjectName), 1);

    // A restart of the game destroys it by name; the client puts a new one in its place.
    engine::Destroy(engine::GameObject::Find(PushClient::kServiceObjectName));
    // The object is gone after this frame and has no replacement yet. The next frame's tick
    // creates one, and the three frames after that must not add another.
    engine.Step();
    EXPECT_EQ(ObjectsNamed(PushClient::kServiceObjectName), 0);
    engine.Step();
    EXPECT_EQ(ObjectsNamed(PushClient::kServiceObjectName), 1);
    engine.StepFrames(3);
    EXPECT_EQ(ObjectsNamed(PushClient::kServiceObjectName), 1);
}

}  // namespace
