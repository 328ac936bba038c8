/*
 * Exercises the scripted transport together with WebRequest, without a network. A test scripts
 * answers first, either as rules tied to a method and URL or as a queue, then sends requests, then
 * moves time and polls. Outcomes reach a request during a poll, so a check made between Send and
 * Poll still sees it unfinished. The fixture gives each of its tests a fresh transport and a
 * hand-driven clock, while the two tests at the end build their own transport in an inner scope to
 * control when it is destroyed.
 */
#include "engine/http/FakeTransport.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/http/CurlTransport.h"
#include "engine/time/Clock.h"

namespace {

using engine::FakeAnswer;
using engine::FakeTransport;
using engine::HttpHeader;
using engine::HttpMethod;
using engine::NetworkError;
using engine::WebRequest;

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Runs on a manual clock, so delays and timeouts of many seconds pass without real waiting.
class FakeTransportTest : public ::testing::Test {
protected:
    FakeTransportTest() { engine::Clock::SetCurrent(&clock); }
    // The current clock is a process-wide setting that points at a member of this fixture. It is
    // cleared while that member is still alive, so no later test finds a dangling clock.
    ~FakeTransportTest() override { engine::Clock::SetCurrent(nullptr); }

    // One frame of the given length: time moves, then the transport is polled.
    void Frame(double seconds) {
        // The order matters: the source advances, BeginFrame lets the clock take up the new time,
        // and the poll then judges delays and timeouts against it. Polling first would deliver
        // answers one frame late.
        clock.Manual()->Advance(seconds);
        clock.BeginFrame();
        transport.Poll();
    }

    // Declared before the transport, so it is destroyed after it.
    engine::Clock clock{std::make_unique<engine::ManualClockSource>()};
    FakeTransport transport;
};

TEST_F(FakeTransportTest, AnAnswerArrivesAfterItsDelayOnTheEngineClockAndNeverInsideSend) {
    // The rule's URL has no query, yet it answers the request for "?lat=1" below.
    transport.On(HttpMethod::Get, "https://api.test/station", FakeAnswer::Text(200, "{}", 2.0));
    WebRequest request("https://api.test/station?lat=1");
    engine::WebRequestOperation& operation = request.Send(transport);
    EXPECT_FALSE(operation.isDone());
    EXPECT_EQ(&operation.webRequest(), &request);

    // 1.9 s is short of the 2.0 s delay, so the request stays active; the next 0.1 s completes it.
    Frame(1.9);
    EXPECT_FALSE(request.isDone());
    EXPECT_EQ(transport.ActiveCount(), 1);
    Frame(0.1);
    ASSERT_TRUE(operation.isDone());
    EXPECT_FALSE(request.isNetworkError());
    EXPECT_EQ(request.responseCode(), 200);
    EXPECT_EQ(request.text(), "{}");
    EXPECT_EQ(request.error(), "");
    EXPECT_EQ(transport.ActiveCount(), 0);
}

TEST_F(FakeTransportTest, AnAnswerWithoutDelayArrivesAtTheNextPoll) {
    transport.Enqueue(FakeAnswer::Text(204, ""));
    WebRequest request("https://api.test/x");
    request.Send(transport);
    EXPECT_FALSE(request.isDone());
    // The clock has not moved since Send: a zero delay still needs a poll, but no time.
    transport.Poll();
    EXPECT_TRUE(request.isDone());
    EXPECT_EQ(request.responseCode(), 204);
}

TEST_F(FakeTransportTest, AnAnswerLaterThanTheTimeoutGivesATimeoutAtTheTimeout) {
    // The answer is due at 15 s and the timeout is 10 s, so the scripted 200 must leave no trace:
    // code 0 and empty data, just like the request that gets no answer.
    transport.On(HttpMethod::Post, "https://api.test/bet", FakeAnswer::Text(200, "late", 15.0));
    transport.On(HttpMethod::Get, "https://api.test/hang", FakeAnswer::Silence());
    WebRequest late("https://api.test/bet", HttpMethod::Post, Bytes("{}"));
    late.SetTimeout(10);
    WebRequest silent("https://api.test/hang");
    silent.SetTimeout(10);
    late.Send(transport);
    silent.Send(transport);

    // 99 frames of 0.1 s come to about 9.9 s, just under the timeout; the hundredth frame ends
    // both requests.
    for (int i = 0; i < 99; ++i) {
        Frame(0.1);
    }
    EXPECT_FALSE(late.isDone());
    EXPECT_FALSE(silent.isDone());
    Frame(0.1);
    for (WebRequest* request : {&late, &silent}) {
        ASSERT_TRUE(request->isDone());
        EXPECT_TRUE(request->isNetworkError());
        EXPECT_EQ(request->networkError(), NetworkError::Timeout);
        EXPECT_EQ(request->error(), "Request timeout");
        EXPECT_EQ(request->responseCode(), 0);
        EXPECT_TRUE(request->data().empty());
    }
}

TEST_F(FakeTransportTest, AnAnswerJustBeforeTheTimeoutStillArrives) {
    transport.Enqueue(FakeAnswer::Text(200, "in time", 9.5));
    WebRequest request("https://api.test/x");
    request.SetTimeout(10);
    request.Send(transport);
    // One long frame passes both the answer's time (9.5 s) and the timeout (10 s). The earlier of
    // the two decides, not the time at which the poll happens to run.
    Frame(20);
    ASSERT_TRUE(request.isDone());
    EXPECT_FALSE(request.isNetworkError());
    EXPECT_EQ(request.text(), "in time");
}

TEST_F(FakeTransportTest, ScriptedFailuresAndUnscriptedRequestsAreNetworkFailures) {
    transport.On(HttpMethod::Get, "https://nowhere.test/*",
                 FakeAnswer::Failure(NetworkError::CannotResolveHost, 0.5));
    WebRequest unresolved("https://nowhere.test/a/b");
    // No rule matches this URL and nothing is queued, so it fails as a refused connection at the
    // next poll instead of hanging.
    WebRequest unscripted("https://api.test/unknown");
    unresolved.Send(transport);
    unscripted.Send(transport);
    // Half of the scripted 0.5 s: the unscripted request has failed already, while the scripted
    // failure waits for its delay just as an answer would.
    Frame(0.25);
    EXPECT_FALSE(unresolved.isDone());
    ASSERT_TRUE(unscripted.isDone());
    EXPECT_EQ(unscripted.error(), "Cannot connect to destination host");
    Frame(0.25);
    ASSERT_TRUE(unresolved.isDone());
    EXPECT_TRUE(unresolved.isNetworkError());
    EXPECT_EQ(unresolved.error(), "Cannot resolve destination host");
    EXPECT_EQ(unresolved.responseCode(), 0);
}

TEST_F(FakeTransportTest, EveryRequestIsRecordedAsItWouldGoOut) {
    transport.Enqueue(FakeAnswer::Text(200, ""));
    transport.Enqueue(FakeAnswer::Text(200, ""));
    // Moves the clock off zero, so that the sentAt check below can tell a recorded time from a
    // default value.
    Frame(1.5);
    WebRequest post("https://api.test/bets", HttpMethod::Post, Bytes("{\"a\":1}"));
    post.SetRequestHeader("Content-Type", "application/json");
    post.SetRequestHeader("Authentication", "Bearer ");
    post.SetRequestHeader("x-app-version", "1.0");
    post.SetTimeout(10);
    post.SetRedirectLimit(0);
    WebRequest patch("https://api.test/user", HttpMethod::Patch, Bytes("name"));
    post.Send(transport);
    patch.Send(transport);

    // There has been no poll yet: requests are recorded when sent, in sending order, whether or
    // not they have been answered.
    const auto& requests = transport.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, HttpMethod::Post);
    EXPECT_EQ(requests[0].url, "https://api.test/bets");
    EXPECT_EQ(requests[0].headers, (std::vector<HttpHeader>{{"Content-Type", "application/json"},
                                                            {"Authentication", "Bearer "},
                                                            {"x-app-version", "1.0"}}));
    // Looked up in lower case although it was set as "Authentication": names compare without
    // regard to case, while the recorded list keeps the spelling that was set.
    EXPECT_EQ(requests[0].Header("authentication"), "Bearer ");
    EXPECT_EQ(requests[0].text(), "{\"a\":1}");
    EXPECT_EQ(requests[0].timeout, 10);
    EXPECT_EQ(requests[0].redirectLimit, 0);
    EXPECT_DOUBLE_EQ(requests[0].sentAt, 1.5);
    EXPECT_EQ(requests[1].method, HttpMethod::Patch);
    EXPECT_EQ(requests[1].text(), "name");
    EXPECT_TRUE(requests[1].headers.empty());
}

TEST_F(FakeTransportTest, RulesMatchMethodAndUrlAndTheNewestMatchingRuleAnswers) {
    transport.On(HttpMethod::Get, "https://api.test/user", FakeAnswer::Text(200, "old"));
    transport.On(HttpMethod::Get, "https://api.test/user", FakeAnswer::Text(200, "new"));
    transport.On(HttpMethod::Post, "https://api.test/user", FakeAnswer::Text(201, "posted"));
    transport.Enqueue(FakeAnswer::Text(200, "queued"));

    WebRequest withQuery("https://api.test/user?id=7");
    WebRequest post("https://api.test/user", HttpMethod::Post);
    // Shares the prefix "/user" with the rules but is a different path. A rule without "*" does
    // not match by prefix, so this request takes the queued answer.
    WebRequest longerPath("https://api.test/username");
    withQuery.Send(transport);
    post.Send(transport);
    longerPath.Send(transport);
    transport.Poll();
    // Both GET rules match here; the one added later wins, so a test can override an earlier rule.
    EXPECT_EQ(withQuery.text(), "new");
    EXPECT_EQ(post.text(), "posted");
    EXPECT_EQ(longerPath.text(), "queued");
}

TEST_F(FakeTransportTest, ARuleGivesItsAnswersInTurnAndThenRepeatsTheLast) {
    transport.On(HttpMethod::Get, "https://api.test/odds",
                 {FakeAnswer::Failure(NetworkError::Timeout), FakeAnswer::Text(500, "down"),
                  FakeAnswer::Text(200, "ok")});
    std::vector<std::string> seen;
    // Four requests against three scripted answers: the fourth gets "ok" again, because the last
    // answer stays in force.
    for (int i = 0; i < 4; ++i) {
        WebRequest request("https://api.test/odds");
        request.Send(transport);
        transport.Poll();
        seen.push_back(request.isNetworkError() ? request.error() : request.text());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Request timeout", "down", "ok", "ok"}));
}

TEST_F(FakeTransportTest, AnHttpErrorStatusIsAnAnswerWithAnErrorText) {
    transport.Enqueue(FakeAnswer::Text(404, "{\"error\":\"none\"}"));
    WebRequest request("https://api.test/missing");
    request.Send(transport);
    transport.Poll();
    EXPECT_FALSE(request.isNetworkError());
    // The two kinds of error are separate: a 404 is not a network error, and its body stays
    // readable.
    EXPECT_TRUE(request.isHttpError());
    EXPECT_EQ(request.responseCode(), 404);
    EXPECT_EQ(request.error(), "HTTP 404 Not Found");
    EXPECT_EQ(request.text(), "{\"error\":\"none\"}");
}

TEST_F(FakeTransportTest, ARedirectIsFollowedUnlessTheLimitIsZero) {
    transport.On(HttpMethod::Get, "https://api.test/old",
                 FakeAnswer::Redirect(302, "/new?x=1", 1.0).WithHeader("X-Why", "moved"));
    transport.On(HttpMethod::Get, "https://api.test/new", FakeAnswer::Text(200, "here", 1.0));

    WebRequest followed("https://api.test/old");
    WebRequest refused("https://api.test/old");
    refused.SetRedirectLimit(0);
    followed.Send(transport);
    refused.Send(transport);
    // Each hop has its own 1.0 s delay. After the first second the refused request is finished,
    // while the followed one has just been sent on and needs another second.
    Frame(1.0);
    EXPECT_FALSE(followed.isDone());
    ASSERT_TRUE(refused.isDone());
    EXPECT_TRUE(refused.isNetworkError());
    EXPECT_EQ(refused.error(), "Redirect limit exceeded");
    // A refused redirect counts as a network error, yet the status and headers of the 302 remain
    // available, unlike after a timeout.
    EXPECT_EQ(refused.responseCode(), 302);
    EXPECT_EQ(refused.GetResponseHeader("location"), "/new?x=1");
    EXPECT_EQ(refused.GetResponseHeader("X-WHY"), "moved");

    Frame(1.0);
    ASSERT_TRUE(followed.isDone());
    EXPECT_FALSE(followed.isNetworkError());
    EXPECT_EQ(followed.text(), "here");
    // Two original requests plus one followed hop, which is recorded as a request of its own at
    // index 2.
    ASSERT_EQ(transport.requests().size(), 3u);
    EXPECT_EQ(transport.requests()[2].url, "https://api.test/new?x=1");
}

TEST_F(FakeTransportTest, ARequestKeptToItsOriginFollowsNoRedirectElsewhere) {
    transport.On(HttpMethod::Get, "https://api.test/old", FakeAnswer::Redirect(302, "/new"));
    // Same scheme and host, but port 8443 instead of the https default 443, which makes it another
    // origin.
    transport.On(HttpMethod::Get, "https://api.test/new",
                 FakeAnswer::Redirect(302, "https://api.test:8443/away"));
    transport.On(HttpMethod::Get, "https://api.test:8443/away", FakeAnswer::Text(200, "away"));

    WebRequest request("https://api.test/old");
    request.SetRedirectScope(engine::RedirectScope::SameOrigin);
    request.Send(transport);
    // The answers have no delay, so a single frame carries the request through the allowed hop to
    // "/new" and on to the refused one.
    Frame(0.1);
    ASSERT_TRUE(request.isDone());
    EXPECT_EQ(request.networkError(), NetworkError::RedirectToOtherOrigin);
    EXPECT_EQ(request.text(), "");
    // The rule for "/away" would have answered, so a count of two shows that the refused hop was
    // not sent at all.
    ASSERT_EQ(transport.requests().size(), 2u);
    EXPECT_EQ(transport.requests()[1].url, "https://api.test/new");
}

TEST_F(FakeTransportTest, ADestroyedUnfinishedRequestIsDroppedByTheTransport) {
    transport.Enqueue(FakeAnswer::Text(200, "", 1.0));
    {
        WebRequest request("https://api.test/x");
        request.Send(transport);
        EXPECT_EQ(transport.ActiveCount(), 1);
    }
    EXPECT_EQ(transport.ActiveCount(), 0);
    // Goes past the 1.0 s at which the answer was due, when a transport still holding the
    // destroyed request would touch freed memory. The record of the request remains.
    Frame(2.0);
    EXPECT_EQ(transport.requests().size(), 1u);
}

TEST(FakeTransport, ARequestOutlivingItsTransportEndsAborted) {
    // Declared outside the inner scope so that it outlives the transport; the silent answer keeps
    // it unfinished until the transport is destroyed.
    WebRequest request("https://api.test/x");
    {
        FakeTransport transport;
        transport.Enqueue(FakeAnswer::Silence());
        request.Send(transport);
    }
    ASSERT_TRUE(request.isDone());
    EXPECT_EQ(request.error(), "Request aborted");
}

TEST(FakeTransport, RequestsSentWithoutATransportGoThroughTheCurrentOne) {
    WebRequest request("https://api.test/x");
    {
        FakeTransport transport;
        // There is no matching reset: destroying the transport at the end of the scope has to undo
        // this, which the last check confirms.
        engine::HttpTransport::SetCurrent(&transport);
        EXPECT_EQ(&engine::HttpTransport::Current(), &transport);
        transport.Enqueue(FakeAnswer::Text(200, "current"));
        request.Send();
        engine::HttpTransport::Current().Poll();
        EXPECT_EQ(request.text(), "current");
    }
    // A destroyed transport is no longer current: the default libcurl one is.
    EXPECT_NE(dynamic_cast<engine::CurlTransport*>(&engine::HttpTransport::Current()), nullptr);
}

}  // namespace
