/*
 * Checks trace watchers, callbacks that hear trace events independently of the switch that sends
 * them to the log. A watcher is registered for an id, called during Log::Trace, and removed by
 * that id.
 */
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/http/FakeTransport.h"
#include "engine/http/WebRequest.h"

namespace {

using engine::Log;

TEST(LogTrace, AWatcherHearsTraceEventsWhileTracingIsOffAndNoSinkSeesThem) {
    Log::SetTraceEnabled(false);
    engine::LogCapture log;
    std::vector<std::string> heard;
    // Registering is enough to make IsTraceHeard true while tracing is off, which in turn makes
    // the web request below write its events.
    int watch = Log::WatchTrace([&](std::string_view event) { heard.emplace_back(event); });
    EXPECT_TRUE(Log::IsTraceHeard());
    Log::Trace("scene loaded Main (additive)");
    // A request's events are written only when someone hears them.
    engine::FakeTransport transport;
    transport.Enqueue(engine::FakeAnswer::Text(200, "{}"));
    engine::WebRequest request("https://api.test/profile");
    request.Send(transport);
    transport.Poll();
    Log::UnwatchTrace(watch);
    // Sent after the watcher is gone, so it must be missing from the list.
    Log::Trace("screen entered HomeScreen");
    EXPECT_FALSE(Log::IsTraceHeard());
    EXPECT_EQ(heard,
              (std::vector<std::string>{"scene loaded Main (additive)",
                                        "request sent GET https://api.test/profile",
                                        "request answered GET https://api.test/profile 200"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Trace), 0);
}

TEST(LogTrace, AWatcherThatStopsWatchingWhileCalledLeavesTheOthersCalled) {
    std::vector<int> calls;
    // Declared before the registration so that the callback can capture it by reference; by the
    // first Trace it holds the id.
    int first = 0;
    first = Log::WatchTrace([&](std::string_view) {
        calls.push_back(1);
        Log::UnwatchTrace(first);
    });
    int second = Log::WatchTrace([&](std::string_view) { calls.push_back(2); });
    Log::Trace("a");
    Log::Trace("b");
    Log::UnwatchTrace(second);
    // "a" reaches both watchers, 1 then 2, although the first removes itself during the call; "b"
    // reaches just the second.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

}  // namespace
