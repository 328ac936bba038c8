/*
 * Sends events through an Analytics layer and checks what its client received or what came back to
 * the caller. A layer begins with a client that writes log lines, and SetClient swaps in another,
 * which the layer then owns. LogEvent turns a client's failure, a thrown exception included, into
 * an outcome instead of letting it reach the caller.
 */
#include "engine/device/Analytics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"

namespace {

using engine::Analytics;
using engine::AnalyticsParameter;
using engine::LogLevel;
using engine::RecordingAnalyticsClient;

TEST(Analytics, TheDesktopWritesEachEventAsOneInformationLine) {
    Analytics analytics;
    engine::LogCapture log;
    EXPECT_TRUE(analytics.LogEvent("login", {{"success", true}}).recorded);
    EXPECT_TRUE(analytics.LogEvent("app_open").recorded);
    // The explicit types choose which kind of value a parameter holds. A double without a fraction
    // drops its decimals, so 2.0 reads 2, booleans read True or False, and the comma inside a text
    // is written as it is.
    EXPECT_TRUE(analytics
                    .LogEvent("purchase", {{"count", std::int64_t{-3}},
                                           {"price", 0.1},
                                           {"whole", 2.0},
                                           {"item", std::string("gems, 100")},
                                           {"first", false}})
                    .recorded);
    std::vector<std::string> lines;
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.level, LogLevel::Info);
        lines.push_back(line.text);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Analytics event login (success: True)",
                         "Analytics event app_open",
                         "Analytics event purchase (count: -3, price: 0.1, whole: 2, item: gems, "
                         "100, first: False)",
                     }));
}

TEST(Analytics, ARecordingClientKeepsEventsWithTheirParametersInOrder) {
    Analytics analytics;
    auto client = std::make_unique<RecordingAnalyticsClient>();
    // Taken before the move: the layer owns the client afterwards, and this reference is good for
    // as long as the layer keeps it.
    RecordingAnalyticsClient& recorder = *client;
    analytics.SetClient(std::move(client));

    analytics.LogEvent("login", {{"success", false}});
    analytics.LogEvent("login", {{"success", true}});
    ASSERT_EQ(recorder.events().size(), 2u);
    EXPECT_EQ(recorder.events()[0].name, "login");
    ASSERT_EQ(recorder.events()[0].parameters.size(), 1u);
    EXPECT_EQ(recorder.events()[0].parameters[0].name, "success");
    EXPECT_EQ(std::get<bool>(recorder.events()[0].parameters[0].value), false);
    EXPECT_EQ(std::get<bool>(recorder.events()[1].parameters[0].value), true);
}

class ThrowingClient : public engine::AnalyticsClient {
public:
    // An int is no std::exception and carries no message, hence the fixed text "unknown failure"
    // in the outcome.
    void LogEvent(const engine::AnalyticsEvent&) override { throw 42; }
};

TEST(Analytics, AFailingClientComesBackAsAnOutcomeAndTheCallerGoesOn) {
    Analytics analytics;
    auto client = std::make_unique<RecordingAnalyticsClient>();
    RecordingAnalyticsClient& recorder = *client;
    analytics.SetClient(std::move(client));
    recorder.SetFailure("Default app is not initialized");

    engine::AnalyticsOutcome outcome = analytics.LogEvent("login", {{"success", true}});
    EXPECT_FALSE(outcome.recorded);
    EXPECT_EQ(outcome.error, "Default app is not initialized");
    EXPECT_TRUE(recorder.events().empty());

    recorder.SetFailure("");
    EXPECT_TRUE(analytics.LogEvent("login").recorded);
    // Just the event after the failure is kept; the refused one was not stored for later.
    EXPECT_EQ(recorder.events().size(), 1u);

    // Replaces the client that recorder refers to, so recorder must not be used below.
    analytics.SetClient(std::make_unique<ThrowingClient>());
    outcome = analytics.LogEvent("login");
    EXPECT_FALSE(outcome.recorded);
    EXPECT_EQ(outcome.error, "unknown failure");
}

TEST(Analytics, WithoutACurrentLayerTheDesktopLayerLogs) {
    Analytics layer;
    Analytics::SetCurrent(&layer);
    EXPECT_EQ(&Analytics::Current(), &layer);
    // The layer is a local, so the current pointer is taken back before it goes; Current then
    // returns a layer that logs.
    Analytics::SetCurrent(nullptr);
    engine::LogCapture log;
    Analytics::Current().LogEvent("login", {{"success", true}});
    EXPECT_TRUE(log.Has(LogLevel::Info, "Analytics event login (success: True)"));
}

}  // namespace
