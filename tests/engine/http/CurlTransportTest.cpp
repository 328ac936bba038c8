/*
 * Sends real HTTP requests over loopback and checks what reaches the server and how answers and
 * failures come back. A test usually tells the server how to answer a path, builds a WebRequest,
 * sets its headers and limits, and calls Send(). That call only starts the transfer; Poll() moves
 * it on, which Finish() calls in a loop. Failures of the network are kept apart from error
 * statuses, which are ordinary answers with a body. The two timeout tests replace the engine's
 * current clock and must clear it again before they end.
 */
#include "engine/http/CurlTransport.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "engine/http/PictureRequest.h"
#include "engine/time/Clock.h"
#include "support/TestHttpServer.h"

namespace {

using engine::HttpHeader;
using engine::HttpMethod;
using engine::NetworkError;
using engine::WebRequest;
using test::ServerAnswer;

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// The headers a request carries without being asked: HTTP's own.
bool IsWireHeader(const HttpHeader& header) {
    return engine::SameHeaderName(header.name, "Host") ||
           engine::SameHeaderName(header.name, "Content-Length") ||
           engine::SameHeaderName(header.name, "Accept-Encoding");
}

// Gives each test its own server and transport, so request counts and open connections don't carry
// over. Members are destroyed in reverse order, so the transport goes before the server. Requests
// are locals of the test body and end before both.
class CurlTransportTest : public ::testing::Test {
protected:
    // Polls until the request is done: real I/O on loopback, in short waits, at most 10 s.
    bool Finish(const WebRequest& request) {
        for (int i = 0; i < 1000 && !request.isDone(); ++i) {
            transport.Poll();
            // Checked again so that a request finished by this very Poll() doesn't cost another
            // wait.
            if (!request.isDone()) {
                transport.WaitForActivity(0.01);
            }
        }
        return request.isDone();
    }

    // Polls until the server has seen the given number of requests, at most 10 s.
    void WaitForServer(size_t count) {
        // The transport is polled here too, since nothing else would move the request out to the
        // server. The loop gives up silently, so the checks after a call have to notice a request
        // that never arrived.
        for (int i = 0; i < 1000 && server.RequestCount() < count; ++i) {
            transport.Poll();
            transport.WaitForActivity(0.01);
        }
    }

    test::TestHttpServer server;
    engine::CurlTransport transport;
};

TEST_F(CurlTransportTest, HeadersArriveInOrderAndExactlyAsGiven) {
    server.On("POST", "/bets", ServerAnswer::Text(200, "ok"));
    WebRequest request(server.Url("/bets"), HttpMethod::Post, Bytes("{\"stake\":5}"));
    // The names are unsorted and mixed in case, one value ends in a space and one is empty, so
    // sorting, changing case, trimming or dropping a header would each break the comparison.
    const std::vector<HttpHeader> given = {{"Zulu", "last letter"},
                                           {"Authentication", "Bearer "},
                                           {"x-coordinates", "52.1,21.05"},
                                           {"X-Empty", ""},
                                           {"alpha", "a"}};
    for (const HttpHeader& header : given) {
        request.SetRequestHeader(header.name, header.value);
    }
    request.Send(transport);
    ASSERT_TRUE(Finish(request));
    ASSERT_FALSE(request.isNetworkError()) << request.error();

    ASSERT_EQ(server.RequestCount(), 1u);
    test::ServerRequest received = server.requests()[0];
    std::vector<HttpHeader> callers;
    std::vector<HttpHeader> wire;
    // Sets aside the headers HTTP needs and keeps the rest in the order of arrival, so that they
    // can be compared with the given list as a whole.
    for (const HttpHeader& header : received.headers) {
        (IsWireHeader(header) ? wire : callers).push_back(header);
    }
    EXPECT_EQ(callers, given);
    // Just the three wire headers may be added. Another one that nobody asked for would have
    // landed among the callers' headers and failed the check above.
    ASSERT_EQ(wire.size(), 3u);
    // The body {"stake":5} is 11 bytes long.
    EXPECT_EQ(received.Header("Content-Length"), "11");
    EXPECT_EQ(received.Header("Host"), "127.0.0.1:" + std::to_string(server.port()));
    // No form content type for the body, no "Expect", no "Accept".
    EXPECT_EQ(received.Header("Content-Type"), std::nullopt);
    EXPECT_EQ(received.body, "{\"stake\":5}");
}

TEST_F(CurlTransportTest, AGivenContentTypeOrAcceptIsSentOnceAsGiven) {
    server.On("GET", "/user", ServerAnswer{});
    server.On("PATCH", "/user", ServerAnswer{});
    WebRequest get(server.Url("/user?id=3"));
    get.SetRequestHeader("Accept", "image/png");
    WebRequest patch(server.Url("/user"), HttpMethod::Patch, Bytes("{}"));
    patch.SetRequestHeader("Content-Type", "application/json");
    get.Send(transport);
    ASSERT_TRUE(Finish(get));
    // Sent only once the first request is done, which fixes the order: index 0 below is the GET
    // and index 1 the PATCH.
    patch.Send(transport);
    ASSERT_TRUE(Finish(patch));

    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    // The path registered above has no query, yet it matches; the server hands the query over
    // separately, without the question mark.
    EXPECT_EQ(requests[0].query, "id=3");
    auto names = requests[0].HeaderNames();
    // Sorted because this test is about which names are sent, not about their order.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Accept", "Accept-Encoding", "Host"}));
    EXPECT_EQ(requests[0].Header("Accept"), "image/png");
    EXPECT_EQ(requests[1].method, "PATCH");
    EXPECT_EQ(requests[1].body, "{}");
    names = requests[1].HeaderNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Content-Type"), 1);
    EXPECT_EQ(requests[1].Header("Content-Type"), "application/json");
}

TEST_F(CurlTransportTest, BodiesTravelBothWaysByteForByte) {
    // The length is given because the text would otherwise end at its zero byte. The six bytes are
    // a, zero, b, 0xff, carriage return and line feed.
    std::string binary("a\0b\xff\r\n", 6);
    server.On("POST", "/echo", [](const test::ServerRequest& received) {
        return ServerAnswer::Text(201, received.body + "!", "application/octet-stream")
            .WithHeader("X-Answer", "42");
    });
    WebRequest request(server.Url("/echo"), HttpMethod::Post,
                       std::vector<std::uint8_t>(binary.begin(), binary.end()));
    request.Send(transport);
    // Send() doesn't wait for the answer, so before the first Poll() the request can't be done.
    EXPECT_FALSE(request.isDone());
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.responseCode(), 201);
    EXPECT_EQ(request.text(), binary + "!");
    // Six bytes sent plus the "!" added by the server.
    EXPECT_EQ(request.data().size(), 7u);
    // Header names are looked up without regard to case, here and in the next check.
    EXPECT_EQ(request.GetResponseHeader("x-answer"), "42");
    EXPECT_EQ(request.GetResponseHeader("CONTENT-TYPE"), "application/octet-stream");
    EXPECT_EQ(request.error(), "");
}

TEST_F(CurlTransportTest, ACompressedAnswerIsUnpacked) {
    std::string text;
    // 2000 times 7 characters make 14,000 bytes of pure repetition, which shrink a lot when
    // packed.
    for (int i = 0; i < 2000; ++i) {
        text += "sunny, ";
    }
    server.On("GET", "/forecast", ServerAnswer::Text(200, text));
    WebRequest request(server.Url("/forecast"));
    request.Send(transport);
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.text(), text);
    // The server packs only what the client said it accepts.
    std::optional<std::string> encoding = request.GetResponseHeader("Content-Encoding");
    ASSERT_TRUE(encoding.has_value());
    EXPECT_TRUE(*encoding == "gzip" || *encoding == "br") << *encoding;
    // Content-Length counts the bytes that travelled, so it stays below the 14,000 of the unpacked
    // text.
    EXPECT_LT(std::stoul(request.GetResponseHeader("Content-Length").value_or("0")), text.size());
}

TEST_F(CurlTransportTest, AnAnswerLargerThanTheLimitOnceUnpackedIsANetworkFailure) {
    // Eight megabytes of one repeated text travel packed in a few kilobytes.
    std::string huge(8 * 1024 * 1024, 'x');
    server.On("GET", "/huge", ServerAnswer::Text(200, huge));
    server.On("GET", "/small", ServerAnswer::Text(200, std::string(1000, 'y')));
    struct Case {
        const char* path;
        std::size_t limit;
        NetworkError expected;
    };
    // The limit applies to unpacked bytes and is inclusive: 1000 bytes pass at 1000 and fail at
    // 999. The 8 MB answer fails at the default and at 1 MB, although its packed form is far
    // smaller than either, and passes at 16 MB.
    for (const Case& c : {Case{"/huge", WebRequest::kDefaultBodyLimit, NetworkError::BodyTooLarge},
                          Case{"/huge", 1024 * 1024, NetworkError::BodyTooLarge},
                          Case{"/huge", 16 * 1024 * 1024, NetworkError::None},
                          Case{"/small", 1000, NetworkError::None},
                          Case{"/small", 999, NetworkError::BodyTooLarge}}) {
        WebRequest request(server.Url(c.path));
        request.SetBodyLimit(c.limit);
        request.Send(transport);
        ASSERT_TRUE(Finish(request)) << c.path << " " << c.limit;
        EXPECT_EQ(request.networkError(), c.expected) << c.path << " " << c.limit;
        if (c.expected == NetworkError::BodyTooLarge) {
            // What had arrived before the limit was crossed is dropped, so a caller never gets
            // part of a body.
            EXPECT_TRUE(request.data().empty());
            EXPECT_EQ(request.error(), "Response body exceeds the size limit");
        }
    }
}

// Needs no server, since the limits are set when the requests are built and nothing is sent.
TEST(PictureRequestLimitTest, PicturesMayBeLargerThanJsonAnswers) {
    engine::PictureRequest picture("http://127.0.0.1/picture.png");
    EXPECT_EQ(picture.webRequest().bodyLimit(), WebRequest::kPictureBodyLimit);
    EXPECT_GT(WebRequest::kPictureBodyLimit, WebRequest::kDefaultBodyLimit);
    EXPECT_EQ(WebRequest("http://127.0.0.1/").bodyLimit(), WebRequest::kDefaultBodyLimit);
}

TEST_F(CurlTransportTest, ErrorStatusesArriveAsAnswersWithTheirBodies) {
    const std::vector<std::pair<int, std::string>> cases = {
        {403, "HTTP 403 Forbidden"},
        {404, "HTTP 404 Not Found"},
        {500, "HTTP 500 Internal Server Error"}};
    for (const auto& [status, error] : cases) {
        std::string path = "/status" + std::to_string(status);
        server.On("GET", path, ServerAnswer::Text(status, "{\"error\":\"no\"}"));
        WebRequest request(server.Url(path));
        request.Send(transport);
        ASSERT_TRUE(Finish(request));
        // An error status still fills error(), so a text there doesn't mean that the network
        // failed. Callers have to ask isNetworkError() or isHttpError() to tell the two apart.
        EXPECT_FALSE(request.isNetworkError()) << status;
        EXPECT_TRUE(request.isHttpError()) << status;
        EXPECT_EQ(request.responseCode(), status);
        EXPECT_EQ(request.error(), error);
        EXPECT_EQ(request.text(), "{\"error\":\"no\"}");
    }
}

TEST_F(CurlTransportTest, ARedirectIsRefusedAtLimitZeroAndFollowedOtherwise) {
    server.On("GET", "/migrate",
              ServerAnswer::Text(302, "moved").WithHeader("Location", "/profile?id=9"));
    server.On("GET", "/profile", ServerAnswer::Text(200, "profile"));
    // This path leads back to itself, so nothing but the redirect limit ends the chain.
    server.On("GET", "/loop", ServerAnswer::Text(302, "").WithHeader("Location", "/loop"));

    WebRequest refused(server.Url("/migrate"));
    refused.SetRedirectLimit(0);
    refused.Send(transport);
    ASSERT_TRUE(Finish(refused));
    EXPECT_TRUE(refused.isNetworkError());
    EXPECT_EQ(refused.networkError(), NetworkError::RedirectLimitExceeded);
    EXPECT_EQ(refused.error(), "Redirect limit exceeded");
    // Although the request counts as failed, the status and headers of the refused redirect stay
    // readable, so a caller can look at the target itself.
    EXPECT_EQ(refused.responseCode(), 302);
    EXPECT_EQ(refused.GetResponseHeader("location"), "/profile?id=9");
    // A count of one shows that the target was never asked for.
    EXPECT_EQ(server.RequestCount(), 1u);

    WebRequest followed(server.Url("/migrate"));
    followed.Send(transport);
    ASSERT_TRUE(Finish(followed));
    EXPECT_FALSE(followed.isNetworkError());
    EXPECT_EQ(followed.responseCode(), 200);
    EXPECT_EQ(followed.text(), "profile");
    // The headers are those of the final answer alone; the Location of the 302 before it is gone.
    EXPECT_EQ(followed.GetResponseHeader("Location"), std::nullopt);

    // Forgets the three requests made so far, so that the count at the end covers the loop alone.
    server.ClearRequests();
    WebRequest looping(server.Url("/loop"));
    looping.SetRedirectLimit(2);
    looping.Send(transport);
    ASSERT_TRUE(Finish(looping));
    EXPECT_EQ(looping.error(), "Redirect limit exceeded");
    EXPECT_EQ(looping.responseCode(), 302);
    // A limit of 2 allows the first request and two followed redirects, three in all. The third
    // 302 would need another hop and ends the request.
    EXPECT_EQ(server.RequestCount(), 3u);
}

TEST_F(CurlTransportTest, CredentialsFollowARedirectOnlyWithinTheirOrigin) {
    // The second server listens on its own port, and a different port is enough to make it another
    // origin.
    test::TestHttpServer other;
    other.On("GET", "/elsewhere", ServerAnswer::Text(200, "other host"));
    // The chain runs from /bet to /bet/result on the same server and then to /elsewhere on the
    // other one, so one request crosses both kinds of redirect.
    server.On("POST", "/bet", ServerAnswer::Text(302, "").WithHeader("Location", "/bet/result"));
    server.On("GET", "/bet/result",
              ServerAnswer::Text(307, "").WithHeader("Location", other.Url("/elsewhere")));

    WebRequest request(server.Url("/bet"), HttpMethod::Post, Bytes("{}"));
    request.SetRequestHeader("Authentication", "Bearer secret");
    request.SetRequestHeader("x-coordinates", "52.2,21");
    request.SetRequestHeader("x-app-platform", "linux");
    // Headers are marked one by one. x-app-platform stays unmarked and so goes along to the other
    // origin too.
    request.KeepHeaderToOrigin("Authentication");
    request.KeepHeaderToOrigin("x-coordinates");
    request.Send(transport);
    ASSERT_TRUE(Finish(request));
    EXPECT_FALSE(request.isNetworkError()) << request.error();
    EXPECT_EQ(request.text(), "other host");

    std::vector<test::ServerRequest> seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    // Within the origin the credentials go along; the POST answered by a 302 becomes a GET.
    EXPECT_EQ(seen[1].method, "GET");
    EXPECT_EQ(seen[1].Header("Authentication"), "Bearer secret");
    EXPECT_EQ(seen[1].Header("x-coordinates"), "52.2,21");
    std::vector<test::ServerRequest> away = other.requests();
    ASSERT_EQ(away.size(), 1u);
    EXPECT_EQ(away[0].Header("Authentication"), std::nullopt);
    EXPECT_EQ(away[0].Header("x-coordinates"), std::nullopt);
    EXPECT_EQ(away[0].Header("x-app-platform"), "linux");
}

TEST_F(CurlTransportTest, ARequestKeptToItsOriginFollowsNoRedirectElsewhere) {
    test::TestHttpServer other;
    other.On("GET", "/elsewhere", ServerAnswer::Text(200, R"({"cash":1000000})"));
    server.On("GET", "/profile", ServerAnswer::Text(302, "moved").WithHeader("Location", "/moved"));
    server.On("GET", "/moved",
              ServerAnswer::Text(302, "away").WithHeader("Location", other.Url("/elsewhere")));

    WebRequest request(server.Url("/profile"));
    // Stricter than KeepHeaderToOrigin, which leaves out the marked headers and carries on: this
    // scope ends the request at the first redirect that leaves the origin.
    request.SetRedirectScope(engine::RedirectScope::SameOrigin);
    request.Send(transport);
    ASSERT_TRUE(Finish(request));
    EXPECT_TRUE(request.isNetworkError());
    EXPECT_EQ(request.networkError(), NetworkError::RedirectToOtherOrigin);
    EXPECT_EQ(request.error(), "Redirect to another origin refused");
    // Not even the "away" body of the refused redirect is handed over.
    EXPECT_EQ(request.text(), "");
    // The redirect within the origin was followed; the one away from it was not.
    EXPECT_EQ(server.RequestCount(), 2u);
    EXPECT_EQ(other.RequestCount(), 0u);
}

TEST_F(CurlTransportTest, ARequestWithCredentialsKeepsItsRedirectLimit) {
    server.On("GET", "/loop", ServerAnswer::Text(302, "").WithHeader("Location", "/loop"));
    WebRequest request(server.Url("/loop"));
    request.SetRequestHeader("Authentication", "Bearer secret");
    request.KeepHeaderToOrigin("Authentication");
    // Marking a header must not change how redirects are counted: a limit of 2 again gives three
    // requests, and a limit of 0 again stops at the first 302 with its Location readable.
    request.SetRedirectLimit(2);
    request.Send(transport);
    ASSERT_TRUE(Finish(request));
    EXPECT_EQ(request.networkError(), NetworkError::RedirectLimitExceeded);
    EXPECT_EQ(request.responseCode(), 302);
    EXPECT_EQ(server.RequestCount(), 3u);

    WebRequest refused(server.Url("/loop"));
    refused.SetRequestHeader("Authentication", "Bearer secret");
    refused.KeepHeaderToOrigin("Authentication");
    refused.SetRedirectLimit(0);
    refused.Send(transport);
    ASSERT_TRUE(Finish(refused));
    EXPECT_EQ(refused.networkError(), NetworkError::RedirectLimitExceeded);
    EXPECT_EQ(refused.GetResponseHeader("Location"), "/loop");
}

TEST_F(CurlTransportTest, ARefusedConnectionIsANetworkFailure) {
    // A socket bound but not listening holds a port that refuses connections.
    int sock = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // The address was zeroed, so the port is 0 and the system picks a free one. The getsockname
    // call below writes it back into the address for the URL.
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(sock, reinterpret_cast<sockaddr*>(&address), &length);

    WebRequest request("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x");
    request.Send(transport);
    // The result is kept, not asserted at once: the socket has to hold the port until the request
    // is done, and a failing assertion would return before the socket is closed.
    bool finished = Finish(request);
    ::close(sock);
    ASSERT_TRUE(finished);
    EXPECT_TRUE(request.isNetworkError());
    EXPECT_EQ(request.error(), "Cannot connect to destination host");
    // With no answer at all there is no status, which reads as 0.
    EXPECT_EQ(request.responseCode(), 0);
}

TEST_F(CurlTransportTest, SequentialRequestsReuseOneConnection) {
    server.On("GET", "/a", ServerAnswer{});
    for (int i = 0; i < 3; ++i) {
        // The request ends with each round, so an open connection can only be kept by the
        // transport. Waiting for the end each time matters too, since overlapping requests could
        // need several connections.
        WebRequest request(server.Url("/a"));
        request.Send(transport);
        ASSERT_TRUE(Finish(request));
    }
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1].connection, requests[0].connection);
    EXPECT_EQ(requests[2].connection, requests[0].connection);
}

TEST_F(CurlTransportTest, TheTimeoutRunsOnTheEngineClock) {
    // The manual clock stands still until it is advanced, so ten seconds of timeout take no real
    // waiting.
    engine::Clock clock(std::make_unique<engine::ManualClockSource>());
    engine::Clock::SetCurrent(&clock);
    server.On("GET", "/slow", ServerAnswer::Text(200, "late").After(5.0));
    WebRequest request(server.Url("/slow"));
    request.SetTimeout(10);
    request.Send(transport);
    // The request has to be under way before time jumps, so that the timeout meets a transfer
    // waiting for its answer.
    WaitForServer(1);
    // 9.9 s is just short of the timeout. The 0.1 s added below makes 10 s, and reaching the limit
    // is enough to end the request at the next Poll().
    clock.Manual()->Advance(9.9);
    transport.Poll();
    EXPECT_FALSE(request.isDone());
    clock.Manual()->Advance(0.1);
    transport.Poll();
    // The clock is a local of this test. It is taken away before an assertion can return early and
    // leave the engine with a pointer to a destroyed clock.
    engine::Clock::SetCurrent(nullptr);
    ASSERT_TRUE(request.isDone());
    EXPECT_EQ(request.error(), "Request timeout");
    // A request that timed out is also removed from the transport, not just marked as done.
    EXPECT_EQ(transport.ActiveCount(), 0);
}

TEST_F(CurlTransportTest, AServerAnsweringAfterTheTimeoutGivesATimeoutAfterAboutTheTimeout) {
    engine::Clock clock(std::make_unique<engine::SystemClockSource>());
    engine::Clock::SetCurrent(&clock);
    server.On("GET", "/slow", ServerAnswer::Text(200, "late").After(3.0));
    WebRequest request(server.Url("/slow"));
    request.SetTimeout(1);
    // Measured with the standard library's clock, so the engine's clock isn't checked against
    // itself.
    auto started = std::chrono::steady_clock::now();
    request.Send(transport);
    bool finished = Finish(request);
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Cleared before the assertions, for the same reason as in the test above.
    engine::Clock::SetCurrent(nullptr);
    ASSERT_TRUE(finished);
    EXPECT_TRUE(request.isNetworkError());
    EXPECT_EQ(request.networkError(), NetworkError::Timeout);
    EXPECT_EQ(request.error(), "Request timeout");
    EXPECT_EQ(request.responseCode(), 0);
    // The lower bound leaves a little slack below the 1 s timeout. The upper one lies well before
    // the 3 s answer, so the timeout must have ended the request.
    EXPECT_GE(seconds, 0.95);
    EXPECT_LT(seconds, 2.0);
}

TEST_F(CurlTransportTest, DestroyingAnUnfinishedRequestAbortsItsTransfer) {
    server.On("GET", "/slow", ServerAnswer::Text(200, "late").After(0.3));
    server.On("GET", "/fast", ServerAnswer::Text(200, "fast"));
    {
        // Held by a pointer inside a block, so that it is destroyed at the closing brace while the
        // server still owes its answer.
        auto request = std::make_unique<WebRequest>(server.Url("/slow"));
        request->Send(transport);
        WaitForServer(1);
        EXPECT_EQ(transport.ActiveCount(), 1);
    }
    EXPECT_EQ(transport.ActiveCount(), 0);
    // Up to 40 waits of 0.01 s make about 0.4 s, past the server's 0.3 s delay. A transfer still
    // alive would now write into the destroyed request.
    for (int i = 0; i < 40; ++i) {
        transport.Poll();
        transport.WaitForActivity(0.01);
    }
    // The same transport has to go on working after the abort, and this request must get its own
    // answer, not the late one.
    WebRequest next(server.Url("/fast"));
    next.Send(transport);
    ASSERT_TRUE(Finish(next));
    EXPECT_EQ(next.text(), "fast");
}

}  // namespace
