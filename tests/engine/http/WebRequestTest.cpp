/*
 * Checks what WebRequest does itself: keeping its header list, refusing malformed headers, wording
 * errors, ignoring a second send, and tracing. The header tests never send anything and read the
 * request directly. The others send through a fake transport with queued answers and poll it where
 * an outcome is needed, while a log capture collects warnings and trace lines.
 */
#include "engine/http/WebRequest.h"

#include <gtest/gtest.h>

#include "engine/http/FakeTransport.h"
#include "engine/log/Log.h"

namespace {

using engine::HttpHeader;
using engine::WebRequest;

TEST(WebRequest, ASetHeaderKeepsItsPlaceAndARemovedOneIsNotSent) {
    WebRequest request("https://api.test/x");
    request.SetRequestHeader("Content-Type", "application/json");
    request.SetRequestHeader("Authentication", "Bearer a");
    request.SetRequestHeader("x-app-platform", "linux");
    // Names match without regard to case, so this replaces "Bearer a" in place: the header keeps
    // its position and its first spelling, "Authentication". The removal below matches in the same
    // way.
    request.SetRequestHeader("authentication", "Bearer b");
    request.RemoveRequestHeader("CONTENT-TYPE");
    EXPECT_EQ(request.requestHeaders(), (std::vector<HttpHeader>{{"Authentication", "Bearer b"},
                                                                 {"x-app-platform", "linux"}}));
    EXPECT_EQ(request.GetRequestHeader("X-App-Platform"), "linux");
    EXPECT_EQ(request.GetRequestHeader("Content-Type"), std::nullopt);
}

// A line break inside a header would end it early and let the remainder pass as a further header,
// so the whole header is dropped, not just the part after the break.
TEST(WebRequest, AHeaderHoldingALineBreakIsRefused) {
    engine::LogCapture log;
    WebRequest request("https://api.test/x");
    request.SetRequestHeader("Authentication", "Bearer x\r\nX-Admin: 1");
    request.SetRequestHeader("X-Bad\nName", "v");
    EXPECT_TRUE(request.requestHeaders().empty());
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    // The warning names the header, so a token file ending in a line break shows its cause,
    // and never repeats the value, which may be a credential.
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Warning, "'Authentication'"));
    // The line break in the name is shown as "?", so the warning itself stays on one line.
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Warning, "'X-Bad?Name'"));
    EXPECT_FALSE(log.HasContaining(engine::LogLevel::Warning, "Bearer"));
}

TEST(WebRequest, ErrorTextsFollowTheOutcome) {
    engine::FakeTransport transport;
    transport.Enqueue(engine::FakeAnswer::Text(500, "boom"));
    transport.Enqueue(engine::FakeAnswer::Text(418, ""));
    transport.Enqueue(engine::FakeAnswer::Text(499, ""));
    transport.Enqueue(engine::FakeAnswer::Text(302, ""));
    std::vector<std::string> errors;
    // Each round uses up one queued answer, so the errors come out in the order of the queue: 500,
    // 418, 499, 302.
    for (int i = 0; i < 4; ++i) {
        WebRequest request("https://api.test/x");
        request.Send(transport);
        transport.Poll();
        errors.push_back(request.error());
    }
    // A 302 without a "Location" is an ordinary answer.
    EXPECT_EQ(errors,
              (std::vector<std::string>{"HTTP 500 Internal Server Error", "HTTP 418 I'm a teapot",
                                        "HTTP 499 Unknown HTTP Error", ""}));
}

TEST(WebRequest, SendingTwiceSendsOnce) {
    engine::LogCapture log;
    engine::FakeTransport transport;
    transport.Enqueue(engine::FakeAnswer::Text(200, ""));
    WebRequest request("https://api.test/x");
    engine::WebRequestOperation& first = request.Send(transport);
    engine::WebRequestOperation& second = request.Send(transport);
    // The second call hands back the operation already running, so a caller waiting on either one
    // sees the same outcome. One recorded request and a warning show that nothing went out again.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(transport.requests().size(), 1u);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Web request sent twice: https://api.test/x"));
}

}  // namespace

namespace {

TEST(WebRequest, TracingShowsEachRequestSentAndAnswered) {
    engine::LogCapture log;
    // Tracing is a process-wide switch; it is turned off again below so that later tests do not
    // inherit it.
    engine::Log::SetTraceEnabled(true);
    engine::FakeTransport transport;
    transport.Enqueue(engine::FakeAnswer::Text(404, ""));
    transport.Enqueue(engine::FakeAnswer::Failure(engine::NetworkError::Timeout));
    WebRequest missing("https://api.test/a");
    WebRequest late("https://api.test/b", engine::HttpMethod::Post);
    missing.Send(transport);
    late.Send(transport);
    // One poll finishes both requests. The answered line ends with the status code, followed by
    // the error text for a network failure, whose code is 0.
    transport.Poll();
    engine::Log::SetTraceEnabled(false);
    EXPECT_TRUE(log.Has(engine::LogLevel::Trace, "request sent GET https://api.test/a"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Trace, "request answered GET https://api.test/a 404"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Trace,
                        "request answered POST https://api.test/b 0 Request timeout"));
}

}  // namespace
