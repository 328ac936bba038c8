// The headers of CustomRequest as they arrive at a server: the real transport against an
// in-process server on 127.0.0.1, so that what is checked is what goes over the wire.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "core/requests/CustomRequest.h"
#include "core/requests/RequestFixtures.h"
#include "core/requests/TokenStore.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "engine/device/Application.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/http/CurlTransport.h"
#include "engine/log/Log.h"
#include "engine/storage/CredentialStore.h"
#include "support/TestHttpServer.h"

namespace {

using engine::GeoPosition;
using engine::HttpHeader;
using skyvane::CustomRequest;
using skyvane::RequestBody;
using skyvane::RequestHeaders;
using test::ServerAnswer;
using test::ServerRequest;
using ERRORCODE = CustomRequest::ERRORCODE;
using METHOD = CustomRequest::REQUEST_METHOD;

// Stands in for the random key, so that whole header lists can be compared with fixed ones.
constexpr const char* kAnyKey = "<key>";
// Used with regex_match, which must cover the whole value: 31 digits, 33 digits or an upper-case
// letter don't match.
const std::regex kKeyPattern("[0-9a-f]{32}");

RequestBody Body(std::string_view text) {
    return {text.begin(), text.end()};
}

// The headers a request carries for HTTP itself, whoever sends it.
bool IsWireHeader(const HttpHeader& header) {
    // A header missing from this list counts as ours, so if the transport began to add another one
    // itself, the exact comparisons would fail here first.
    return engine::SameHeaderName(header.name, "Host") ||
           engine::SameHeaderName(header.name, "Content-Length") ||
           engine::SameHeaderName(header.name, "Accept-Encoding");
}

// The headers of ours that a request carried, in wire order, with a well-formed idempotency
// key written as kAnyKey.
std::vector<HttpHeader> OurHeaders(const ServerRequest& request) {
    std::vector<HttpHeader> ours;
    for (const HttpHeader& header : request.headers) {
        if (IsWireHeader(header)) {
            continue;
        }
        // A key of the wrong form is kept as it came, so the comparison with kAnyKey fails and
        // prints the real value.
        if (header.name == "Idempotency-Key" && std::regex_match(header.value, kKeyPattern)) {
            ours.push_back({header.name, kAnyKey});
        } else {
            ours.push_back(header);
        }
    }
    return ours;
}

// The headers every request of the game carries after the token and the position, then the
// caller's new ones and the key.
std::vector<HttpHeader> Ours(std::vector<HttpHeader> first, std::vector<HttpHeader> extras = {}) {
    // The order of these calls is the order expected on the wire. For example, Ours({kJson},
    // {{"X-Request-Source", "home"}}) gives six headers: the content type, the mocked flag, the
    // platform, the version, the source and the key.
    first.push_back({"x-coordinates-mocked", "false"});
    // The fixture configures the platform as "Android"; the header is expected in lower case.
    first.push_back({"x-app-platform", "android"});
    first.push_back({"x-app-version", "2.7.1"});
    first.insert(first.end(), extras.begin(), extras.end());
    first.push_back({"Idempotency-Key", kAnyKey});
    return first;
}

const HttpHeader kJson = {"Content-Type", "application/json"};

// One request with the state around it and the headers it should produce. Designated initializers
// must follow the order of declaration, so a new field with a default can go anywhere, but moving
// a field breaks the cases that name it out of order.
struct HeaderCase {
    const char* name;
    std::vector<HttpHeader> expected;
    METHOD method = METHOD::GET;
    std::optional<RequestBody> body = std::nullopt;
    // A header mapped to nullopt is not sent: for Content-Type this also removes the JSON default,
    // and for a new name such as X-Skipped it adds nothing.
    std::optional<RequestHeaders> headers = std::nullopt;
    // Absent and empty differ here: nullopt leaves the store without a token, so the profile's one
    // is used, while "" is a stored token and wins over the profile's.
    std::optional<std::string> storedToken = std::nullopt;
    std::optional<std::string> profileToken = std::nullopt;
    std::optional<GeoPosition> location = std::nullopt;
    // Takes the place of the location when that is exactly (0, 0); with a real location it is
    // ignored, as the case with the 32-bit float shows.
    std::optional<GeoPosition> station = std::nullopt;
    // To a host other than the configured backend.
    bool otherHost = false;
};

std::vector<HeaderCase> Cases() {
    // The case with an override spells out its whole list because Ours fixes the platform at
    // "android". There the caller's Authentication keeps the second place although it is given
    // after x-app-platform, and a new header lands before the key. A caller's own Idempotency-Key,
    // "mine", is dropped in favour of the generated one.
    return {
        {.name = "a request to the backend carries every standard header in order",
         .expected = Ours(
             {kJson, {"Authentication", "Bearer tok-1"}, {"x-coordinates", "52.2297,21.0122"}}),
         .storedToken = "tok-1",
         .location = GeoPosition{52.2297f, 21.0122f}},
        {.name = "a caller's content type replaces the JSON one",
         .expected = Ours({{"Content-Type", "text/plain"}}),
         .method = METHOD::POST,
         .body = Body("plain words"),
         .headers = RequestHeaders{{"Content-Type", "text/plain"}}},
        {.name = "a caller's content type without a value sends none at all",
         .expected = Ours({}),
         .method = METHOD::PATCH,
         .body = Body("{\"a\":1}"),
         .headers = RequestHeaders{{"Content-Type", std::nullopt}}},
        {.name = "a stored empty token still sends Bearer and nothing after it",
         .expected = Ours({kJson, {"Authentication", "Bearer "}}),
         .storedToken = "",
         .profileToken = "profile-token"},
        {.name = "without a stored token the profile's token is sent",
         .expected = Ours({kJson, {"Authentication", "Bearer profile-token"}}),
         .profileToken = "profile-token"},
        {.name = "an empty profile token sends no Authentication",
         .expected = Ours({kJson}),
         .profileToken = ""},
        {.name = "position (0, 0) with a known station sends the station's coordinates",
         .expected = Ours({kJson, {"x-coordinates", "45.4642,9.19"}}),
         .location = GeoPosition{0.0f, 0.0f},
         .station = GeoPosition{45.4642f, 9.19f}},
        {.name = "position (0, 0) without a station sends 0,0",
         .expected = Ours({kJson, {"x-coordinates", "0,0"}}),
         .location = GeoPosition{0.0f, 0.0f}},
        {.name = "coordinates are the short text of a 32-bit float",
         .expected = Ours({kJson, {"x-coordinates", "52.22968,-0.1277583"}}),
         .location = GeoPosition{52.2296756f, -0.1277583f},
         .station = GeoPosition{45.4642f, 9.19f}},
        {.name = "an extra header replaces a standard one in its place and new ones follow",
         .expected = {kJson,
                      {"Authentication", "Bearer override"},
                      {"x-coordinates-mocked", "false"},
                      {"x-app-platform", "tester"},
                      {"x-app-version", "2.7.1"},
                      {"X-Request-Source", "home"},
                      {"Idempotency-Key", kAnyKey}},
         .headers = RequestHeaders{{"x-app-platform", "tester"},
                                   {"Authentication", "Bearer override"},
                                   {"X-Skipped", std::nullopt},
                                   {"X-Request-Source", "home"}},
         .storedToken = "tok-1"},
        {.name = "the chain's idempotency key goes last even when a caller names one",
         .expected = Ours({kJson}, {{"X-Request-Source", "home"}}),
         .headers = RequestHeaders{{"Idempotency-Key", "mine"}, {"X-Request-Source", "home"}}},
        {.name = "another host gets neither the token nor the position",
         .expected = Ours({kJson}),
         .storedToken = "tok-1",
         .profileToken = "profile-token",
         .location = GeoPosition{52.2297f, 21.0122f},
         .otherHost = true},
    };
}

// Sends through the real curl transport to a server inside the test process and inspects what that
// server received. Transport, credential store, configuration and device settings are
// process-wide, so the constructor installs them and the destructor puts them back for the next
// test.
class CustomRequestHeaderTest : public ::testing::Test {
protected:
    CustomRequestHeaderTest() {
        engine::HttpTransport::SetCurrent(&transport);
        engine::CredentialStore::SetCurrent(&credentials);
        // The server's port is known only at run time, so the backend address is taken from it.
        // Requests to this address count as the game's own and may carry the token and the
        // position.
        engine::AppConfig::Current().backendUrl = server.Url("");
        engine::DeviceSettings settings;
        settings.platform = "Android";
        settings.appVersion = "2.7.1";
        engine::Application::Configure(settings);
    }
    ~CustomRequestHeaderTest() override {
        // The destructor's body runs before the members are destroyed, so the global pointers are
        // cleared while transport and credentials still exist.
        engine::HttpTransport::SetCurrent(nullptr);
        engine::CredentialStore::SetCurrent(nullptr);
        engine::AppConfig::Current() = savedConfig;
        engine::Application::Configure(engine::DeviceSettings{});
    }

    // The server's URL under the host name the backend is not configured with.
    std::string OtherHostUrl(std::string_view path) const {
        // Same server and port under another name: the request still arrives where its headers can
        // be read, yet its host differs from the configured one.
        return "http://localhost:" + std::to_string(server.port()) + std::string(path);
    }

    // Runs frames until the condition holds, waiting for loopback traffic between them; at
    // most 2000 frames.
    bool RunUntil(const std::function<bool()>& done) {
        // Engine time and real time are separate here. Each turn waits briefly for the sockets and
        // then moves the engine 0.05 s, so 2000 turns cover 100 engine seconds and a back-off
        // pause costs little real time.
        for (int i = 0; i < 2000 && !done(); ++i) {
            transport.WaitForActivity(0.005);
            engine.Step(0.05);
        }
        // Asked once more, so a condition met by the very last frame still counts.
        return done();
    }

    // Sends the request with linear retries and runs until its callback; the status of the
    // request it handed over, or nothing.
    std::optional<long> SendAndWait(const CustomRequest& request) {
        // Kept apart from the status, because a callback without a request also leaves the status
        // empty.
        bool called = false;
        std::optional<long> status;
        owner.StartRoutine(request.SendLinearBackoff(
            [&](ERRORCODE, const engine::WebRequest* web) {
                called = true;
                if (web != nullptr) {
                    status = web->responseCode();
                }
            },
            CustomRequest::maxLinearBackoffRequestRepeats, 0));
        // A non-fatal check, since GoogleTest's ASSERT macros need a function that returns void.
        EXPECT_TRUE(RunUntil([&] { return called; }));
        return status;
    }

    // Copied by the member's initializer, which runs before the constructor's body changes the
    // backend address.
    engine::AppConfig savedConfig = engine::AppConfig::Current();
    // Members are built in this order, so the engine exists before the owner's game object is
    // created in it.
    engine::Engine engine;
    test::TestHttpServer server;
    engine::CurlTransport transport;
    engine::MemoryCredentialStore credentials;
    test::FakeRequestContext context;
    test::RequestOwner& owner =
        engine::GameObject::Create("Service").AddComponent<test::RequestOwner>();
};

// Runs each entry of Cases() as one request with SendAndWait and compares the full header list, so
// a missing, extra or misplaced header fails alike.
TEST_F(CustomRequestHeaderTest, EachHeaderRuleShowsOnTheWire) {
    for (const char* method : {"GET", "POST", "PATCH"}) {
        server.On(method, "/skyvane/bets", ServerAnswer::Text(200, "{}", "application/json"));
    }
    for (const HeaderCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        server.ClearRequests();
        // The cases share one store, so a token left by the previous case would otherwise reach
        // this one.
        credentials.Delete(skyvane::TokenStore::kTokenName);
        // Asks whether a token is given, not whether it has text, so the case with "" does store
        // an empty token.
        if (c.storedToken) {
            ASSERT_TRUE(skyvane::TokenStore::SetToken(*c.storedToken));
        }
        context.authToken = c.profileToken;
        context.location = c.location;
        context.station = c.station;
        std::string url = c.otherHost ? OtherHostUrl("/skyvane/bets") : server.Url("/skyvane/bets");

        CustomRequest request(url, c.method, c.body, c.headers);
        EXPECT_EQ(SendAndWait(request), 200);

        // The server answers 200 at once, so a second request would mean a needless retry.
        ASSERT_EQ(server.RequestCount(), 1u);
        ServerRequest received = server.requests().front();
        EXPECT_EQ(received.method, RequestMethodName(c.method));
        // Vectors compare element by element, so the order of the headers is checked as well as
        // their values.
        EXPECT_EQ(OurHeaders(received), c.expected);
        std::string body = c.body ? std::string(c.body->begin(), c.body->end()) : "";
        EXPECT_EQ(received.body, body);
    }
}

// Runs two chains on one CustomRequest object, first linear, then Fibonacci. The key has to belong
// to the call: equal within a chain, different between the chains although the object is the same.
TEST_F(CustomRequestHeaderTest, TheIdempotencyKeyIsLastAndTheSameOnEveryRetryOfOneCall) {
    // Every other request fails, so each chain needs two attempts.
    auto served = std::make_shared<std::atomic<int>>(0);
    // The count is raised before the test, so requests 1 and 3 get a 500 and requests 2 and 4 a
    // 200. The handler holds the counter through a shared pointer captured by value, so its copies
    // count together.
    server.On("POST", "/skyvane/bets/place", [served](const ServerRequest&) {
        return ++*served % 2 == 1 ? ServerAnswer::Text(500, "try again")
                                  : ServerAnswer::Text(200, "{}");
    });
    CustomRequest request(server.Url("/skyvane/bets/place"), METHOD::POST, Body("{\"stake\":5}"));
    EXPECT_EQ(SendAndWait(request), 200);
    bool called = false;
    owner.StartRoutine(
        request.SendExponentialBackoff([&](ERRORCODE, const engine::WebRequest*) { called = true; },
                                       CustomRequest::maxExponentialBackoffRequestRepeats, 0));
    ASSERT_TRUE(RunUntil([&] { return called; }));

    std::vector<ServerRequest> received = server.requests();
    // Two chains of two attempts each; the indexes into keys below depend on it.
    ASSERT_EQ(received.size(), 4u);
    std::vector<std::string> keys;
    for (const ServerRequest& attempt : received) {
        // HTTP's own headers may follow; of ours the key is the last.
        std::vector<HttpHeader> ours;
        // Filtered by hand rather than with OurHeaders, which would replace the keys that are
        // compared here.
        std::ranges::copy_if(attempt.headers, std::back_inserter(ours),
                             [](const HttpHeader& header) { return !IsWireHeader(header); });
        ASSERT_FALSE(ours.empty());
        EXPECT_EQ(ours.back().name, "Idempotency-Key");
        EXPECT_TRUE(std::regex_match(ours.back().value, kKeyPattern)) << ours.back().value;
        keys.push_back(ours.back().value);
    }
    EXPECT_EQ(keys[0], keys[1]) << "the linear retry repeats its call's key";
    EXPECT_EQ(keys[2], keys[3]) << "the Fibonacci retry repeats its call's key";
    EXPECT_NE(keys[0], keys[2]) << "a new call has a key of its own";
}

TEST_F(CustomRequestHeaderTest, APictureDownloadCarriesNoneOfOurHeaders) {
    // Three by two, so that the width checked at the end shows that the served bytes were really
    // decoded.
    engine::Texture texture(3, 2);
    std::vector<std::uint8_t> png = engine::ImageCodec::EncodePng(texture);
    server.On("GET", "/skyvane/celebrity/7_main.png",
              ServerAnswer::Text(200, std::string(png.begin(), png.end()), "image/png"));
    // A token and a position are both available, so their absence from the request is a result and
    // not a lack of data.
    ASSERT_TRUE(skyvane::TokenStore::SetToken("tok-1"));
    context.location = GeoPosition{52.2297f, 21.0122f};

    // Empty until the callback comes, which lets the wait below tell "not yet called" from "called
    // without an error".
    std::optional<bool> isAnyError;
    engine::TexturePtr picture;
    // The address is given without an extension; the image type adds the ".png" under which the
    // server has the picture.
    CustomRequest request(server.Url("/skyvane/celebrity/7_main"), CustomRequest::IMAGE_TYPE::png);
    owner.StartRoutine(request.SendImageDownloadRequest(
        [&](bool error, engine::TexturePtr downloaded) {
            isAnyError = error;
            picture = downloaded;
        },
        CustomRequest::maxExponentialBackoffRequestRepeats, 0));
    ASSERT_TRUE(RunUntil([&] { return isAnyError.has_value(); }));

    EXPECT_FALSE(*isAnyError);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 3);
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(OurHeaders(server.requests().front()), std::vector<HttpHeader>{});
}

// Requests to the announcements address are logged in three numbered lines, one to the bets
// address in none. The test sends both kinds and compares the whole list of Info lines.
TEST_F(CustomRequestHeaderTest, AWatchedAnnounceRequestLogsItsTrafficWithTheBodyInBase64) {
    const std::string answer = "{\"announcements\":[]}";
    server.On("POST", "/skyvane/announcements", ServerAnswer::Text(200, answer));
    server.On("GET", "/skyvane/announcements", ServerAnswer::Text(200, answer));
    server.On("POST", "/skyvane/bets", ServerAnswer::Text(200, "{}"));
    ASSERT_TRUE(skyvane::TokenStore::SetToken("secret-token-123"));
    const std::string url = server.Url("/skyvane/announcements");

    engine::LogCapture log;
    EXPECT_EQ(SendAndWait(CustomRequest(url, METHOD::POST, Body("{\"page\":1}"))), 200);
    EXPECT_EQ(SendAndWait(CustomRequest(url, METHOD::GET, std::nullopt)), 200);
    EXPECT_EQ(SendAndWait(CustomRequest(server.Url("/skyvane/bets"), METHOD::POST, Body("{}"))),
              200);

    std::vector<std::string> info;
    for (const engine::LogLine& line : log.Lines()) {
        if (line.level == engine::LogLevel::Info) {
            info.push_back(line.text);
        }
        // Checked before any filtering by level matters: a warning or an error that held the token
        // would fail too.
        EXPECT_EQ(line.text.find("secret-token-123"), std::string::npos) << "the token is a secret";
    }
    // The ten bytes of {"page":1} become the sixteen characters eyJwYWdlIjoxfQ==. The GET has no
    // body, so its first line ends after the address, without "With data:".
    EXPECT_EQ(info, (std::vector<std::string>{
                        "[1]  Sending request POST " + url + "\nWith data:\neyJwYWdlIjoxfQ==",
                        "[2]   Response code: 200",
                        "[3]  Response for " + url + "\n" + answer,
                        "[1]  Sending request GET " + url,
                        "[2]   Response code: 200",
                        "[3]  Response for " + url + "\n" + answer,
                    }))
        << "three lines per watched attempt, none for the bets request";
    ASSERT_EQ(server.RequestCount(), 3u);
    // Shows that the token did go out, so its absence from the log is not just because no token
    // was in use.
    EXPECT_EQ(server.requests()[0].Header("Authentication"), "Bearer secret-token-123");
}

}  // namespace

namespace {

// Two servers run at once: the backend answers with a 302 that points to the second one, and the
// request must end there as a network error while the second server sees nothing.
TEST_F(CustomRequestHeaderTest, ABackendRedirectToAnotherHostIsNotFollowed) {
    // It listens on a port of its own, which is enough to make its address another origin.
    test::TestHttpServer elsewhere;
    elsewhere.On("GET", "/landing", ServerAnswer::Text(200, "{}"));
    server.On("GET", "/skyvane/user-profile",
              ServerAnswer::Text(302, "").WithHeader("Location", elsewhere.Url("/landing")));
    ASSERT_TRUE(skyvane::TokenStore::SetToken("tok-1"));
    context.location = GeoPosition{52.2297f, 21.0122f};

    CustomRequest request(server.Url("/skyvane/user-profile"), METHOD::GET, std::nullopt);
    std::optional<engine::NetworkError> failure;
    owner.StartRoutine(request.Send([&](ERRORCODE, const engine::WebRequest* web) {
        // A callback without a request becomes Unknown, so the wait still ends and the comparison
        // below fails instead of the loop running to its limit.
        failure = web != nullptr ? web->networkError() : engine::NetworkError::Unknown;
    }));
    ASSERT_TRUE(RunUntil([&] { return failure.has_value(); }));
    EXPECT_EQ(failure, engine::NetworkError::RedirectToOtherOrigin);
    // The single request is the one answered by the redirect; it rightly carried the token, being
    // addressed to the backend.
    ASSERT_EQ(server.RequestCount(), 1u);
    EXPECT_EQ(server.requests().front().Header("Authentication"), "Bearer tok-1");
    // Neither the token nor the position, nor the call itself, went to the other host.
    EXPECT_EQ(elsewhere.RequestCount(), 0u);
}

}  // namespace
