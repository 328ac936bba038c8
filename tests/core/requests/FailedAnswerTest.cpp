/*
 * Checks skyvane::IsFailedAnswer by running scripted answers through a real engine::WebRequest.
 * Each row of the table is queued on the fake transport, sent, polled to its end and then judged.
 * The rows show that an error status still counts as readable when its body is a JSON object with
 * a non-empty "error" string, while a 200 passes whatever its body holds.
 */
#include "core/requests/FailedAnswer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/http/FakeTransport.h"
#include "engine/time/Clock.h"

namespace {

using engine::FakeAnswer;

TEST(FailedAnswer, AnErrorStatusIsReadableOnlyWithAnErrorText) {
    struct Case {
        const char* name;
        FakeAnswer answer;
        // Only the redirect row passes 0, which makes the request end on the 302 instead of
        // following it.
        int redirectLimit;
        bool failed;
    };
    const std::vector<Case> cases = {
        {"a 200", FakeAnswer::Text(200, "{\"id\":1}"), -1, false},
        {"a 200 that is no JSON is for the service to report", FakeAnswer::Text(200, "<html>"), -1,
         false},
        {"a 404 with an error text", FakeAnswer::Text(404, "{\"error\":\"NotFound\"}"), -1, false},
        {"a 400 with an error text among other fields",
         FakeAnswer::Text(400, "{\"code\":7,\"error\":\"NotEnoughCash\"}"), -1, false},
        {"a 404 with an empty error text", FakeAnswer::Text(404, "{\"error\":\"\"}"), -1, true},
        {"a 400 whose error is no text", FakeAnswer::Text(400, "{\"error\":5}"), -1, true},
        {"a 409 with a JSON array", FakeAnswer::Text(409, "[\"error\"]"), -1, true},
        {"a 500 with a page", FakeAnswer::Text(500, "<html>oops</html>"), -1, true},
        {"a 502 without a body", FakeAnswer::Text(502, ""), -1, true},
        {"a broken connection", FakeAnswer::Failure(engine::NetworkError::ReceiveFailure), -1,
         true},
        {"a refused redirect", FakeAnswer::Redirect(302, "http://elsewhere.test/"), 0, true},
    };
    engine::Clock clock{std::make_unique<engine::ManualClockSource>()};
    engine::Clock::SetCurrent(&clock);
    engine::FakeTransport transport;
    for (const Case& c : cases) {
        // Each case starts from an empty script, so no earlier answer can reach its request.
        transport.ClearScript();
        transport.Enqueue(c.answer);
        engine::WebRequest request("http://api.test/skyvane/bets");
        request.SetRedirectLimit(c.redirectLimit);
        request.Send(transport);
        transport.Poll();
        ASSERT_TRUE(request.isDone()) << c.name;
        EXPECT_EQ(skyvane::IsFailedAnswer(&request), c.failed) << c.name;
    }
    // The clock is a local of this test, so the global pointer must be cleared before it goes out
    // of scope.
    engine::Clock::SetCurrent(nullptr);
    EXPECT_TRUE(skyvane::IsFailedAnswer(nullptr)) << "no request at all";
}

}  // namespace
