// The retry engine of CustomRequest on the scripted transport and the manual clock: how many
// attempts each mode makes, when each goes out, what it logs and what the one callback gets.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/requests/CustomRequest.h"
#include "core/requests/RequestFixtures.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "engine/graphics/ImageCodec.h"
#include "engine/http/FakeTransport.h"
#include "engine/log/Log.h"
#include "engine/storage/CredentialStore.h"

namespace {

using engine::FakeAnswer;
using engine::LogLevel;
using engine::NetworkError;
using skyvane::CustomRequest;
using ERRORCODE = CustomRequest::ERRORCODE;
using METHOD = CustomRequest::REQUEST_METHOD;

// Frames of an eighth of a second add up exactly, so the expected times are exact.
constexpr double kFrame = 0.125;
// Longer than the slowest case, whose callback comes at 21.25 s, so a late second callback or an
// extra attempt would still be seen.
constexpr double kRunFor = 30.0;
const std::string kUrl = "http://127.0.0.1:8080/skyvane/bets/active";
// Without an extension: the image type adds ".png", and the test does the same to the address it
// expects.
const std::string kPictureUrl = "http://127.0.0.1:8080/skyvane/celebrity/42_main";

// Chooses the method under test: SendLinearBackoff, SendExponentialBackoff or
// SendImageDownloadRequest.
enum class Mode { Linear, Fibonacci, Picture };

std::vector<std::uint8_t> PngBytes() {
    engine::Texture texture(2, 2);
    return engine::ImageCodec::EncodePng(texture);
}

// Spaced(0.125, 0.625, 7) gives 0.125, 0.75, 1.375 and so on up to 3.875. All of these are
// multiples of an eighth and exact in binary, so the test may compare them with ==.
std::vector<double> Spaced(double first, double step, int count) {
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        times.push_back(first + step * i);
    }
    return times;
}

// The linear mode puts the address on its own line and adds the reason; the Fibonacci mode writes
// a single line without one. The tests compare the texts exactly, so the two helpers can't be
// merged.
std::string LinearRepeat(int timesLeft, const std::string& url, const std::string& reason) {
    return "Repeating request, times left: " + std::to_string(timesLeft) + ",\nurl " + url +
           "\nREASON: " + reason;
}

std::string FibonacciRepeat(int timesLeft, const std::string& url) {
    return "Repeating request, times left: " + std::to_string(timesLeft) + ", url " + url;
}

// The warnings of `attempts` attempts that each log `perAttempt` first and then, but for the
// last, a repeat warning.
std::vector<std::string> RepeatedWarnings(int attempts, const std::vector<std::string>& perAttempt,
                                          const std::function<std::string(int)>& repeat) {
    std::vector<std::string> lines;
    for (int i = 0; i < attempts; ++i) {
        lines.insert(lines.end(), perAttempt.begin(), perAttempt.end());
        if (i + 1 < attempts) {
            // Seven attempts count down from 6 to 1, and the seventh adds no line because nothing
            // follows it. With one line per attempt that makes 7 + 6 = 13 warnings.
            lines.push_back(repeat(attempts - 1 - i));
        }
    }
    return lines;
}

// One chain: what the server answers, and all that can be seen of it from outside. Fields left at
// their defaults are checked too, so a case that names no warnings demands that none is logged.
struct RetryCase {
    const char* name;
    Mode mode;
    // Used up in order, with the last one repeating: a single 500 serves all seven attempts, while
    // two silences and a 200 fail twice and then succeed.
    std::vector<FakeAnswer> answers;
    // Engine seconds at which each attempt went on the wire.
    std::vector<double> sentAt;
    // When the one callback came; nothing when none may come.
    std::optional<double> calledBackAt;
    // Requests: the code and the handed request's status (nothing: no request handed over).
    ERRORCODE code = ERRORCODE::NOERROR;
    // For cases that hand over no request this has to be set to nullopt, since the default expects
    // a 200.
    std::optional<long> status = 200;
    bool networkError = false;
    // Pictures: the error flag and whether a picture came.
    bool isAnyError = false;
    bool picture = false;
    // The full list in order, not a selection; errors are compared in the same way in a list of
    // their own.
    std::vector<std::string> warnings = {};
    std::vector<std::string> errors = {};
    // Says whether a session handler is registered. It changes the outcome of a 403: with one the
    // code is ERRFORBIDDEN, without one the response is handed over with NOERROR and a second
    // warning.
    bool forbiddenHandlers = false;
    int forbiddenRaises = 0;
    // Handed to SetRedirectLimit as it is. The cases with 0 expect a warning for each attempt that
    // sets the limit; those with -1 expect none.
    int redirectLimit = -1;
    std::string url = kUrl;
    METHOD method = METHOD::GET;
    std::optional<skyvane::RequestBody> body = std::nullopt;
};

// Times count from the start of the routine. An attempt goes out on the first frame, at 0.125, and
// its answer is handled one frame later, at 0.25. A linear pause of 0.5 s then puts the next
// attempt at 0.75, so attempts are 0.625 s apart and the seventh, sent at 3.875, calls back at
// 4.0. A silent server costs 10 s instead of one frame: sent at 0.125, given up at 10.125, sent
// again at 10.625.
std::vector<RetryCase> Cases() {
    const FakeAnswer ok = FakeAnswer::Text(200, "{}");
    const FakeAnswer serverError = FakeAnswer::Text(500, "oops");
    const FakeAnswer forbidden = FakeAnswer::Text(403, "{\"error\":\"Forbidden\"}");
    // Each flag in the text is the result of one check. An unknown method turns the first to
    // False, an empty address the second and third.
    const std::string invalidMethod =
        "Not all required data is provided in request! False, True, True, True";
    const std::string missingUrl =
        "Not all required data is provided in request! True, False, False, True";
    // The returned lambda keeps its own copy of the reason, because the parameter is gone by the
    // time RepeatedWarnings calls it.
    auto linear = [](std::string reason) {
        return [reason](int left) { return LinearRepeat(left, kUrl, reason); };
    };
    // A request refused for its missing address never reached the transport, so both the address
    // and the reason in its repeat lines are empty.
    auto linearNoUrl = [](int left) { return LinearRepeat(left, "", ""); };
    auto fibonacci = [](int left) { return FibonacciRepeat(left, kUrl); };
    auto fibonacciNoUrl = [](int left) { return FibonacciRepeat(left, ""); };

    // In the Fibonacci cases the waits start when an answer is handled: 0.25 + 1 = 1.25, 1.375 + 1
    // = 2.375, 2.5 + 2 = 4.5, 4.625 + 3 = 7.625 and 7.75 + 5 = 12.75. A refused request has no
    // transfer frame, so only the pauses add up: 0.125 + 6 × 0.5 = 3.125 in the linear mode and
    // 0.125 + 12 = 12.125 under Fibonacci. The modes also differ on purpose-built answers: a
    // handled 403 and a refused redirect each get opposite treatment in the two.
    return {
        // Linear mode with the callers' 6 and 0: the first attempt on the next frame, then a
        // pause of 0.5 s after each failed one.
        {.name = "a 200 is handed over at once",
         .mode = Mode::Linear,
         .answers = {ok},
         .sentAt = {0.125},
         .calledBackAt = 0.25},
        {.name = "a 404 is not retried",
         .mode = Mode::Linear,
         .answers = {FakeAnswer::Text(404, "{\"error\":\"NotFound\"}")},
         .sentAt = {0.125},
         .calledBackAt = 0.25,
         .status = 404},
        {.name = "a 500 is tried seven times and the last one handed over",
         .mode = Mode::Linear,
         .answers = {serverError},
         .sentAt = Spaced(0.125, 0.625, 7),
         .calledBackAt = 4.0,
         .status = 500,
         .warnings = RepeatedWarnings(7, {}, linear("HTTP 500 Internal Server Error"))},
        {.name = "two time-outs and then a 200 call back after 20 s and two pauses",
         .mode = Mode::Linear,
         .answers = {FakeAnswer::Silence(), FakeAnswer::Silence(), ok},
         .sentAt = {0.125, 10.625, 21.125},
         .calledBackAt = 21.25,
         .warnings = {LinearRepeat(6, kUrl, "Request timeout"),
                      LinearRepeat(5, kUrl, "Request timeout")}},
        {.name = "a refused connection is retried after the pause",
         .mode = Mode::Linear,
         .answers = {FakeAnswer::Failure(NetworkError::CannotConnect),
                     FakeAnswer::Text(200, "{}", 2.0)},
         .sentAt = {0.125, 0.75},
         .calledBackAt = 2.75,
         .warnings = {LinearRepeat(6, kUrl, "Cannot connect to destination host")}},
        {.name = "a 403 with a session handler is repeated and raised on every attempt",
         .mode = Mode::Linear,
         .answers = {forbidden},
         .sentAt = Spaced(0.125, 0.625, 7),
         .calledBackAt = 4.0,
         .code = ERRORCODE::ERRFORBIDDEN,
         .status = 403,
         .warnings = RepeatedWarnings(7, {"responseCode 403"}, linear("HTTP 403 Forbidden")),
         .forbiddenHandlers = true,
         .forbiddenRaises = 7},
        {.name = "a 403 without a session handler is handed over once",
         .mode = Mode::Linear,
         .answers = {forbidden},
         .sentAt = {0.125},
         .calledBackAt = 0.25,
         .status = 403,
         .warnings = {"responseCode 403", "OnRequestForbidden is null"}},
        {.name = "a refused redirect is handed over for its Location",
         .mode = Mode::Linear,
         .answers = {FakeAnswer::Redirect(302, "http://127.0.0.1:8080/skyvane/elsewhere")},
         .sentAt = {0.125},
         .calledBackAt = 0.25,
         .status = 302,
         .networkError = true,
         .warnings = {"Setting redirectLimit of request to 0"},
         .redirectLimit = 0},
        {.name = "a method outside the three is refused seven times without going out",
         .mode = Mode::Linear,
         .answers = {ok},
         .sentAt = {},
         .calledBackAt = 3.125,
         .code = ERRORCODE::ERRUNKNOWN,
         .status = std::nullopt,
         .warnings = RepeatedWarnings(7, {}, linear("")),
         .errors = std::vector<std::string>(7, invalidMethod),
         .method = static_cast<METHOD>(7)},
        {.name = "a request without an address is refused seven times",
         .mode = Mode::Linear,
         .answers = {ok},
         .sentAt = {},
         .calledBackAt = 3.125,
         .code = ERRORCODE::ERRUNKNOWN,
         .status = std::nullopt,
         .warnings = RepeatedWarnings(7, {}, linearNoUrl),
         .errors = std::vector<std::string>(7, missingUrl),
         .url = "",
         .method = METHOD::POST,
         .body = skyvane::RequestBody{'{', '}'}},

        // Fibonacci mode with the login's 5 and 0: waits of 0, 1, 1, 2, 3 and 5 s.
        {.name = "a 503 under Fibonacci waits 0 1 1 2 3 5 s before six attempts",
         .mode = Mode::Fibonacci,
         .answers = {FakeAnswer::Text(503, "busy")},
         .sentAt = {0.125, 1.25, 2.375, 4.5, 7.625, 12.75},
         .calledBackAt = 12.875,
         .status = 503,
         .warnings = RepeatedWarnings(6, {}, fibonacci)},
        {.name = "a 403 under Fibonacci raises the session handler once and is not repeated",
         .mode = Mode::Fibonacci,
         .answers = {forbidden},
         .sentAt = {0.125},
         .calledBackAt = 0.25,
         .code = ERRORCODE::ERRFORBIDDEN,
         .status = 403,
         .warnings = {"responseCode 403"},
         .forbiddenHandlers = true,
         .forbiddenRaises = 1},
        {.name = "a time-out under Fibonacci is retried after 1 s",
         .mode = Mode::Fibonacci,
         .answers = {FakeAnswer::Silence(), ok},
         .sentAt = {0.125, 11.125},
         .calledBackAt = 11.25,
         .warnings = {FibonacciRepeat(5, kUrl)}},
        {.name = "a refused redirect under Fibonacci is a network failure and retried",
         .mode = Mode::Fibonacci,
         .answers = {FakeAnswer::Redirect(302, "http://127.0.0.1:8080/skyvane/elsewhere"), ok},
         .sentAt = {0.125, 1.25},
         .calledBackAt = 1.375,
         .warnings = {"Setting redirectLimit of request to 0", FibonacciRepeat(5, kUrl),
                      "Setting redirectLimit of request to 0"},
         .redirectLimit = 0},
        {.name = "a request without an address under Fibonacci is refused six times",
         .mode = Mode::Fibonacci,
         .answers = {ok},
         .sentAt = {},
         .calledBackAt = 12.125,
         .code = ERRORCODE::ERRUNKNOWN,
         .status = std::nullopt,
         .warnings = RepeatedWarnings(6, {}, fibonacciNoUrl),
         .errors = std::vector<std::string>(6, missingUrl),
         .url = "",
         .method = METHOD::POST,
         .body = skyvane::RequestBody{'{', '}'}},

        // Picture downloads with the cache's 5 and 0: silent repeats.
        {.name = "a picture that answers 404 is tried once and gives an error",
         .mode = Mode::Picture,
         .answers = {FakeAnswer::Text(404, "missing")},
         .sentAt = {0.125},
         .calledBackAt = 0.25,
         .isAnyError = true,
         .url = kPictureUrl},
        {.name = "a picture that answers 503 is tried six times without a warning",
         .mode = Mode::Picture,
         .answers = {FakeAnswer::Text(503, "busy")},
         .sentAt = {0.125, 1.25, 2.375, 4.5, 7.625, 12.75},
         .calledBackAt = 12.875,
         .isAnyError = true,
         .url = kPictureUrl},
        {.name = "a picture after a refused connection arrives on the second attempt",
         .mode = Mode::Picture,
         .answers = {FakeAnswer::Failure(NetworkError::CannotConnect),
                     FakeAnswer::Bytes(200, PngBytes())},
         .sentAt = {0.125, 1.25},
         .calledBackAt = 1.375,
         .picture = true,
         .url = kPictureUrl},
        {.name = "data that is no picture gives an error at once",
         .mode = Mode::Picture,
         .answers = {FakeAnswer::Text(200, "<html>")},
         .sentAt = {0.125},
         .calledBackAt = 0.25,
         .isAnyError = true,
         .url = kPictureUrl},
        {.name = "a picture without an address logs an error and never calls back",
         .mode = Mode::Picture,
         .answers = {FakeAnswer::Bytes(200, PngBytes())},
         .sentAt = {},
         .calledBackAt = std::nullopt,
         .errors = {"URL not provided!"},
         .url = ""},
    };
}

// Runs the request chains without sockets or real waiting: the fake transport gives scripted
// answers and records each request with its time, and the engine's clock moves only when a test
// steps it.
class CustomRequestRetryTest : public ::testing::Test {
protected:
    CustomRequestRetryTest() {
        engine::HttpTransport::SetCurrent(&transport);
        engine::CredentialStore::SetCurrent(&credentials);
    }
    ~CustomRequestRetryTest() override {
        // Cleared in the destructor's body, while the members that the global pointers refer to
        // are still alive.
        engine::HttpTransport::SetCurrent(nullptr);
        engine::CredentialStore::SetCurrent(nullptr);
    }

    double Now() { return engine.clock().realtimeSinceStartup(); }

    // Keeps the order within one level. How lines of different levels mix is therefore not checked
    // by the comparisons that use it.
    std::vector<std::string> Lines(LogLevel level) const {
        std::vector<std::string> lines;
        for (const engine::LogLine& line : log.Lines()) {
            if (line.level == level) {
                lines.push_back(line.text);
            }
        }
        return lines;
    }

    // Declared first, because the owner's initializer below creates a game object in it.
    engine::Engine engine;
    engine::FakeTransport transport;
    engine::MemoryCredentialStore credentials;
    test::FakeRequestContext context;
    // Captures for the whole life of the fixture, so a test that loops over cases has to clear it
    // between them.
    engine::LogCapture log;
    test::RequestOwner& owner =
        engine::GameObject::Create("Service").AddComponent<test::RequestOwner>();
};

// Plays each case for the same 30 s on one shared engine and then compares attempts, callbacks,
// log lines and raises of the session handler with the table.
TEST_F(CustomRequestRetryTest, EachModeMakesItsAttemptsAtItsTimesAndCallsBackOnce) {
    for (const RetryCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // Script, records, log and counters are all shared by the cases; anything left over would
        // be counted against the next one.
        transport.ClearScript();
        transport.ClearRequests();
        log.Clear();
        context.forbiddenHandlers = c.forbiddenHandlers;
        context.forbiddenRaises = 0;
        std::string expectedUrl = c.url;
        if (c.mode == Mode::Picture) {
            expectedUrl += ".png";
        }
        // The invalid method falls under Post here, which has no effect on its case because the
        // request is refused before it reaches the transport.
        transport.On(c.method == METHOD::GET ? engine::HttpMethod::Get : engine::HttpMethod::Post,
                     expectedUrl, c.answers);

        // One shape for both kinds of callback. Each fills in neutral values for the fields it
        // doesn't have, and the checks below read only those of its own mode.
        struct Callback {
            double at;
            ERRORCODE code;
            std::optional<long> status;
            bool networkError;
            bool isAnyError;
            bool picture;
        };
        // A list rather than a single value, so that a second callback is noticed instead of
        // overwriting the first.
        std::vector<Callback> callbacks;
        // The clock runs on from case to case, so times are taken relative to this point. The
        // second case, for example, starts 30 s later than the first.
        double start = Now();
        if (c.mode == Mode::Picture) {
            CustomRequest request(c.url, CustomRequest::IMAGE_TYPE::png);
            owner.StartRoutine(request.SendImageDownloadRequest(
                [&](bool isAnyError, engine::TexturePtr picture) {
                    callbacks.push_back(
                        {Now() - start, {}, {}, false, isAnyError, picture != nullptr});
                },
                CustomRequest::maxExponentialBackoffRequestRepeats, 0));
        } else {
            CustomRequest request(c.url, c.method, c.body);
            request.SetRedirectLimit(c.redirectLimit);
            auto callback = [&](ERRORCODE code, const engine::WebRequest* web) {
                std::optional<long> status;
                // No request is handed over when none went out, as with a missing address; the
                // status then stays empty, which is what those cases expect.
                if (web != nullptr) {
                    status = web->responseCode();
                }
                callbacks.push_back({Now() - start, code, status,
                                     web != nullptr && web->isNetworkError(), false, false});
            };
            // The request goes out of scope at once: the routine keeps its own copy.
            owner.StartRoutine(
                c.mode == Mode::Linear
                    ? request.SendLinearBackoff(callback,
                                                CustomRequest::maxLinearBackoffRequestRepeats, 0)
                    : request.SendExponentialBackoff(
                          callback, CustomRequest::maxExponentialBackoffRequestRepeats, 0));
        }
        // Runs the full time even after the callback has come, which is what proves that nothing
        // more follows.
        engine.StepSeconds(kRunFor, kFrame);

        std::vector<double> sentAt;
        for (const engine::RecordedRequest& sent : transport.requests()) {
            sentAt.push_back(sent.sentAt - start);
            EXPECT_EQ(sent.url, expectedUrl);
        }
        // An exact comparison of doubles: it holds because all times are multiples of the frame
        // length.
        EXPECT_EQ(sentAt, c.sentAt);
        if (!c.calledBackAt) {
            EXPECT_TRUE(callbacks.empty());
        } else {
            // Fatal, because the next line reads the first element.
            ASSERT_EQ(callbacks.size(), 1u);
            const Callback& got = callbacks.front();
            EXPECT_DOUBLE_EQ(got.at, *c.calledBackAt);
            if (c.mode == Mode::Picture) {
                EXPECT_EQ(got.isAnyError, c.isAnyError);
                EXPECT_EQ(got.picture, c.picture);
            } else {
                EXPECT_EQ(got.code, c.code);
                EXPECT_EQ(got.status, c.status);
                EXPECT_EQ(got.networkError, c.networkError);
            }
        }
        EXPECT_EQ(Lines(LogLevel::Warning), c.warnings);
        EXPECT_EQ(Lines(LogLevel::Error), c.errors);
        EXPECT_EQ(Lines(LogLevel::Info), std::vector<std::string>{}) << "the URL is not watched";
        EXPECT_EQ(context.forbiddenRaises, c.forbiddenRaises);

        // One key for the whole chain; none on pictures.
        const auto& sent = transport.requests();
        // Each attempt is compared with the first one, so a chain that made a new key for a repeat
        // would fail at its second attempt.
        for (const engine::RecordedRequest& attempt : sent) {
            if (c.mode == Mode::Picture) {
                EXPECT_TRUE(attempt.headers.empty()) << "pictures carry no headers of ours";
            } else {
                EXPECT_EQ(attempt.Header("Idempotency-Key"),
                          sent.front().Header("Idempotency-Key"));
                EXPECT_EQ(attempt.timeout, CustomRequest::kTimeoutSeconds);
            }
        }
        // Also protects the next case: a routine or transfer still running would put its attempts
        // and log lines into that case's records.
        EXPECT_EQ(engine.Routines().Count(), 0u) << "the chain has ended";
        EXPECT_EQ(transport.ActiveCount(), 0);
    }
}

// Counts the copies of a callback alive, to show that a stopped chain frees its state.
struct Counted {
    // Declared inline so that the static member can be defined inside the class.
    static inline int live = 0;
    Counted() { ++live; }
    // Declaring the copy constructor keeps the compiler from adding a move constructor, so moves
    // come through here as well and the count stays equal to the number of living objects.
    Counted(const Counted&) { ++live; }
    ~Counted() { --live; }
};

TEST_F(CustomRequestRetryTest, NoCallbackComesAfterItsOwnerWasDestroyedOrDeactivated) {
    struct Case {
        const char* name;
        FakeAnswer answer;
        // When the owner goes, and whether it is destroyed or only deactivated.
        double goneAt;
        bool destroy;
        size_t expectedAttempts;
    };
    // The times are chosen from the linear schedule. With a 500 handled at 0.25 and the next
    // attempt due at 0.75, leaving at 0.5 falls in the pause. With an answer that takes 2 s after
    // a start at 0.125, leaving at 1.0 falls in the transfer. One attempt has gone out in each
    // case.
    const std::vector<Case> cases = {
        {"destroyed in the pause between attempts", FakeAnswer::Text(500, "oops"), 0.5, true, 1},
        {"destroyed while an attempt is under way", FakeAnswer::Text(200, "{}", 2.0), 1.0, true, 1},
        {"deactivated while an attempt is under way", FakeAnswer::Text(200, "{}", 2.0), 1.0, false,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transport.ClearScript();
        transport.ClearRequests();
        transport.On(engine::HttpMethod::Get, kUrl, c.answer);
        // Each case gets an owner of its own, since the case destroys or deactivates it.
        test::RequestOwner& service =
            engine::GameObject::Create("Screen").AddComponent<test::RequestOwner>();
        int calls = 0;
        {
            // The block ends the life of this object, of the request and of the temporary
            // callback, so the one copy counted after it is the one inside the running routine.
            Counted counted;
            CustomRequest request(kUrl, METHOD::GET, std::nullopt);
            service.StartRoutine(request.SendLinearBackoff(
                [&calls, counted](ERRORCODE, const engine::WebRequest*) { ++calls; },
                CustomRequest::maxLinearBackoffRequestRepeats, 0));
        }
        EXPECT_EQ(Counted::live, 1) << "the running chain holds the callback";
        engine.StepSeconds(c.goneAt, kFrame);
        if (c.destroy) {
            engine::Destroy(service.gameObject());
        } else {
            service.gameObject().SetActive(false);
        }
        // A linear chain that fails all the way ends after 4 s, so 10 s would show any attempt or
        // callback that still came.
        engine.StepSeconds(10.0, kFrame);

        EXPECT_EQ(calls, 0);
        EXPECT_EQ(transport.requests().size(), c.expectedAttempts);
        EXPECT_EQ(transport.ActiveCount(), 0) << "the unfinished transfer was aborted";
        EXPECT_EQ(Counted::live, 0) << "the stopped chain freed its callback";
    }
}

// Changes the stored token and the position between two attempts of one chain and expects the
// second attempt to carry both, which fails if the headers are built once for the whole chain.
TEST_F(CustomRequestRetryTest, EachAttemptReadsTheTokenAndThePositionAfresh) {
    transport.On(
        engine::HttpMethod::Get, kUrl,
        std::vector<FakeAnswer>{FakeAnswer::Text(500, "oops"), FakeAnswer::Text(200, "{}")});
    CustomRequest request(kUrl, METHOD::GET, std::nullopt);
    // The callback may be null; the chain still runs and retries.
    owner.StartRoutine(
        request.SendLinearBackoff(nullptr, CustomRequest::maxLinearBackoffRequestRepeats, 0));
    // Two frames: the attempt goes out at 0.125, its 500 is handled at 0.25, and the pause lasts
    // until 0.75. The next attempt can't have been sent yet.
    engine.StepSeconds(0.25, kFrame);
    ASSERT_EQ(transport.requests().size(), 1u);

    // The login stores its token and the first fix arrives during the pause.
    ASSERT_TRUE(credentials.Set("jwt", "fresh-token"));
    context.location = engine::GeoPosition{48.8566f, 2.3522f};
    // Reaches 1.25, well past the second attempt at 0.75.
    engine.StepSeconds(1.0, kFrame);

    ASSERT_EQ(transport.requests().size(), 2u);
    const engine::RecordedRequest& first = transport.requests()[0];
    const engine::RecordedRequest& second = transport.requests()[1];
    // An absent header, not an empty one: without a token or a position neither name is sent.
    EXPECT_EQ(first.Header("Authentication"), std::nullopt);
    EXPECT_EQ(first.Header("x-coordinates"), std::nullopt);
    EXPECT_EQ(second.Header("Authentication"), "Bearer fresh-token");
    EXPECT_EQ(second.Header("x-coordinates"), "48.8566,2.3522");
}

// Addresses whose path has a segment that is empty, "." or ".." are refused before the transport
// sees them. Such a segment would make the address name another resource: ".." after "profile/"
// leads back to "user-profile/".
TEST_F(CustomRequestRetryTest, AnIdThatWouldChangeThePathIsNeverSent) {
    const std::string base = "http://127.0.0.1:8080/skyvane/user-profile/profile/";
    struct Case {
        std::string url;
        // The address as the log should show it, which is without the query: "?x=1" and
        // "?temperatureUnits=C" are cut off.
        std::string logged;
    };
    const Case cases[] = {
        {base + "..", base + ".."},
        {base + ".", base + "."},
        {base + "../../bets/active?x=1", base + "../../bets/active"},
        {base + "./public", base + "./public"},
        {base, base},
        {"http://127.0.0.1:8080/skyvane/quick/bets//available?temperatureUnits=C",
         "http://127.0.0.1:8080/skyvane/quick/bets//available"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        transport.ClearRequests();
        log.Clear();
        int calls = 0;
        // This and the flag below start with the opposite of what is expected, so the checks pass
        // only if the callback has set them.
        ERRORCODE code = ERRORCODE::NOERROR;
        bool handedRequest = true;
        CustomRequest request(c.url, METHOD::GET, std::nullopt);
        owner.StartRoutine(request.SendLinearBackoff(
            [&](ERRORCODE got, const engine::WebRequest* finished) {
                ++calls;
                code = got;
                handedRequest = finished != nullptr;
            },
            CustomRequest::maxLinearBackoffRequestRepeats, 0));
        // Seven refused attempts with their pauses would take 3.125 s, so a chain that went on
        // repeating would show within these 5 s.
        engine.StepSeconds(5.0, kFrame);
        EXPECT_TRUE(transport.requests().empty());
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(code, ERRORCODE::ERRUNKNOWN);
        EXPECT_FALSE(handedRequest);
        // One clear line, and no repeats of what no repeat could mend.
        EXPECT_EQ(Lines(LogLevel::Error),
                  std::vector<std::string>{"Not sending GET " + c.logged +
                                           ": an id in its path is empty, \".\" or \"..\""});
        EXPECT_TRUE(Lines(LogLevel::Warning).empty());
    }
}

// The counterpart of the test above: addresses that look similar but must go out unchanged. The
// double slash comes from the configured base address, "a.b" and "..." are ordinary names, the
// empty item in "a,,b" is in the query, and the closing slash in the last address belongs to
// another host.
TEST_F(CustomRequestRetryTest, DotsAndEmptySegmentsThatNameNoIdStillGoOut) {
    // The configuration is process-wide, so it is copied here and put back at the end.
    engine::AppConfig saved = engine::AppConfig::Current();
    // A base address given with a closing '/' and ids with dots inside them.
    engine::AppConfig::Current().backendUrl = "http://127.0.0.1:8080/";
    const std::string urls[] = {
        "http://127.0.0.1:8080//skyvane/user-profile/profile/a.b",
        "http://127.0.0.1:8080//skyvane/user-profile/profile/...",
        "http://127.0.0.1:8080//skyvane/user-profile/profile/public?users=a,,b",
        "https://accounts.example/auth/google/",
    };
    for (const std::string& url : urls) {
        transport.ClearRequests();
        CustomRequest request(url, METHOD::GET, std::nullopt);
        owner.StartRoutine(request.Send(nullptr));
        // The first frame already sends the request; no answer is scripted because only the
        // outgoing address matters.
        engine.StepFrames(2, kFrame);
        ASSERT_EQ(transport.requests().size(), 1u) << url;
        EXPECT_EQ(transport.requests()[0].url, url);
    }
    engine::AppConfig::Current() = saved;
}

// Picture downloads apply the same check on ids, and here the callback does come, with the error
// flag set, whereas a picture without any address never calls back.
TEST_F(CustomRequestRetryTest, APictureWhoseIdWouldChangeThePathIsNeverFetched) {
    std::optional<bool> failed;
    // UNDEFINED adds no extension, so the last segment stays exactly "..". With png it would
    // become "...png", which is an ordinary name.
    CustomRequest request("http://127.0.0.1:8080/skyvane/celebrity/..",
                          CustomRequest::IMAGE_TYPE::UNDEFINED);
    owner.StartRoutine(request.SendImageDownloadRequest(
        [&](bool isAnyError, engine::TexturePtr) { failed = isAnyError; }, 5, 0));
    engine.StepSeconds(1.0, kFrame);
    EXPECT_TRUE(transport.requests().empty());
    EXPECT_EQ(failed, true);
    EXPECT_EQ(
        Lines(LogLevel::Error),
        std::vector<std::string>{"Not sending GET http://127.0.0.1:8080/skyvane/celebrity/..: "
                                 "an id in its path is empty, \".\" or \"..\""});
}

}  // namespace
