/*
 * Checks how an event treats its handlers when they come and go, above all in the middle of a
 * raise. A handler lives as long as the Subscription returned by Subscribe, so the tests control
 * it by scope, by reset or by letting the event die first. Removal takes effect at once, even
 * within the running raise, while an addition waits for the next one.
 */
#include "engine/events/Event.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(Event, RaiseCallsHandlersInSubscriptionOrder) {
    engine::Event<int> event;
    std::vector<std::string> calls;
    auto a = event.Subscribe([&](int v) { calls.push_back("a" + std::to_string(v)); });
    auto b = event.Subscribe([&](int v) { calls.push_back("b" + std::to_string(v)); });
    event.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7"}));
}

TEST(Event, DestroyingTheSubscriptionUnsubscribes) {
    engine::Event<> event;
    int calls = 0;
    {
        auto sub = event.Subscribe([&] { ++calls; });
        EXPECT_TRUE(event.HasHandlers());
    }
    EXPECT_FALSE(event.HasHandlers());
    event.Raise();
    EXPECT_EQ(calls, 0);
}

TEST(Event, AHandlerRemovedDuringARaiseAndNotYetCalledIsSkipped) {
    engine::Event<> event;
    std::vector<std::string> calls;
    std::optional<engine::Subscription> second;
    auto first = event.Subscribe([&] {
        calls.push_back("first");
        // Runs inside Raise, while the second handler is subscribed but its turn has not come.
        second.reset();
    });
    second = event.Subscribe([&] { calls.push_back("second"); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(Event, AHandlerAddedDuringARaiseIsFirstCalledByTheNextRaise) {
    engine::Event<> event;
    int lateCalls = 0;
    std::vector<engine::Subscription> added;
    auto first = event.Subscribe([&] {
        // The guard adds a single late handler; otherwise the second raise would add another one.
        if (added.empty()) {
            added.push_back(event.Subscribe([&] { ++lateCalls; }));
        }
    });
    event.Raise();
    EXPECT_EQ(lateCalls, 0);
    event.Raise();
    EXPECT_EQ(lateCalls, 1);
}

TEST(Event, AHandlerMayUnsubscribeItselfWhileRaised) {
    engine::Event<> event;
    int calls = 0;
    // Declared apart from its assignment because the handler captures it by reference and resets
    // it while being called.
    engine::Subscription self;
    self = event.Subscribe([&] {
        ++calls;
        self.Reset();
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Event, ASubscriptionOutlivingItsEventIsHarmless) {
    engine::Subscription sub;
    {
        engine::Event<> event;
        sub = event.Subscribe([] {});
    }
    // The event's end has already made the subscription inactive, so the Reset that follows must
    // cope with having nothing to remove.
    EXPECT_FALSE(sub.IsActive());
    sub.Reset();
}

}  // namespace
