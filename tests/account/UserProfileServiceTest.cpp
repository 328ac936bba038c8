// The account service on the scripted transport: what each request sends, how it retries, what
// its callback gets for each kind of answer, and what it logs.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AccountTestFixture.h"
#include "account/UserProfileService.h"
#include "core/popup/PopupManager.h"
#include "core/requests/TokenStore.h"
#include "core/startup/NetworkFailureQuit.h"
#include "engine/log/Log.h"
#include "screens/ScreenTestWorld.h"

namespace {

using account_testing::AccountTest;
using account_testing::kAuthConn;
using account_testing::kProfileConn;
using engine::FakeAnswer;
using engine::HttpMethod;
using engine::LogLevel;
using engine::NetworkError;
using skyvane::UserProfileService;

// The service's functions return routines that do nothing until they are started and stepped, so
// the tests pass them through Run and look at the transport and the callback's results afterwards.
class UserProfileServiceTest : public AccountTest {
protected:
    // Time is simulated, so 30 seconds cost 240 steps and no waiting. The length matters where a
    // request is repeated: the steps must cover all the pauses, or the callback has not come yet
    // when the checks run.
    void Run(engine::Routine routine, double seconds = 30.0) {
        Host().StartRoutine(std::move(routine));
        engine.StepSeconds(seconds, 0.125);
    }
};

// The odd IDs show the escaping. "u/1?x" becomes "u%2F1%3Fx", so it stays one path segment. In the
// list of users the commas separate names and stay, while "&" and "=" inside a name are escaped
// and cannot start another parameter.
TEST_F(UserProfileServiceTest, EachRequestGoesToItsPathWithItsMethodAndBody) {
    struct Case {
        const char* name;
        // Held as a function so that the routine is made inside the loop, after its answer has
        // been queued. The callbacks passed are empty, which the service has to accept.
        std::function<engine::Routine()> start;
        HttpMethod method;
        std::string url;
        std::string body;
    };
    const Case cases[] = {
        {"providers",
         [] { return UserProfileService::RequestGetAvailableProviders(kAuthConn, {}); },
         HttpMethod::Get, kAuthConn + "/providers?appId=com.skyvane.game", ""},
        {"guest registration",
         [] { return UserProfileService::RegisterGuest(kProfileConn, "", {}); }, HttpMethod::Post,
         kProfileConn + "/register-guest", ""},
        {"login", [] { return UserProfileService::RequestPostLoginUser(kProfileConn, {}); },
         HttpMethod::Post, kProfileConn + "/login", ""},
        {"profile",
         [] { return UserProfileService::RequestGetUserProfile("u/1?x", kProfileConn, {}); },
         HttpMethod::Get, kProfileConn + "/profile/u%2F1%3Fx", ""},
        {"public profiles",
         [] { return UserProfileService::RequestGetUsersBasicData("a,b&c=d,e", kProfileConn, {}); },
         HttpMethod::Get, kProfileConn + "/profile/public?users=a,b%26c%3Dd,e", ""},
        {"review rating",
         [] { return UserProfileService::RequestSetUserReviewRating(4, "u 1", kProfileConn, {}); },
         HttpMethod::Patch, kProfileConn + "/user-review-rating/u%201",
         R"({"userReviewRating":4})"},
    };
    for (const Case& c : cases) {
        transport.ClearRequests();
        transport.Enqueue(FakeAnswer::Text(200, "{}"));
        Run(c.start(), 1.0);
        // Exactly one request, since the checks below look at the first and would miss a second.
        ASSERT_EQ(transport.requests().size(), 1u) << c.name;
        const engine::RecordedRequest& sent = transport.requests()[0];
        EXPECT_EQ(sent.method, c.method) << c.name;
        EXPECT_EQ(sent.url, c.url) << c.name;
        EXPECT_EQ(sent.text(), c.body) << c.name;
    }
}

// Both addresses answer 500 without end, so the number of requests shows where each kind of
// request gives up: the login after five repeats, the profile after six.
TEST_F(UserProfileServiceTest, TheLoginRetriesAfterFibonacciPausesAndTheOthersLinearly) {
    transport.On(HttpMethod::Post, kProfileConn + "/login", FakeAnswer::Text(500, "oops"));
    transport.On(HttpMethod::Get, kProfileConn + "/profile/u", FakeAnswer::Text(500, "oops"));
    engine::Log::SetEnabled(false);
    Run(UserProfileService::RequestPostLoginUser(kProfileConn, {}));
    Run(UserProfileService::RequestGetUserProfile("u", kProfileConn, {}));
    engine::Log::SetEnabled(true);
    std::vector<engine::RecordedRequest> logins = SentTo(kProfileConn + "/login");
    ASSERT_EQ(logins.size(), 6u);
    const double pauses[] = {1, 1, 2, 3, 5};
    for (int i = 0; i < 5; ++i) {
        // The allowance of 0.2 covers one step of 0.125 by which a request may come late. The five
        // pauses take 12 of the 30 seconds run.
        EXPECT_NEAR(logins[i + 1].sentAt - logins[i].sentAt, pauses[i], 0.2) << i;
    }
    EXPECT_EQ(SentTo(kProfileConn + "/profile/u").size(), 7u);
    // Every attempt of one request is the same request to the backend.
    EXPECT_EQ(logins[0].Header("Idempotency-Key"), logins[5].Header("Idempotency-Key"));
}

// The record depends on whether the body can be read, not on the status: 401 and 503 with valid
// JSON give one, 200 with "not json" gives null. A caller therefore has to look inside the record
// to learn whether the login succeeded.
TEST_F(UserProfileServiceTest, ALoginAnswerBecomesTheRecordAndAFailureNothing) {
    struct Case {
        FakeAnswer answer;
        bool record;
        std::string errorLine;
    };
    const Case cases[] = {
        {FakeAnswer::Text(200, R"({"playerId":"p"})"), true, ""},
        {FakeAnswer::Text(401, R"({"error":"UNKNOWNERROR"})"), true, ""},
        {FakeAnswer::Text(200, "not json"), false,
         "error while parsing login server response: the body is not valid JSON"},
        // An error status is an answer like any other: its body is read.
        {FakeAnswer::Text(404, ""), false,
         "error while parsing login server response: the body is not valid JSON"},
        {FakeAnswer::Text(503, R"({"playerId":"p"})"), true, ""},
        {FakeAnswer::Failure(NetworkError::CannotConnect), false,
         "error received in post login request: Cannot connect to destination host"},
    };
    for (const Case& c : cases) {
        // The script is cleared first, so the answer of the case before cannot serve this one.
        transport.ClearScript();
        transport.On(HttpMethod::Post, kProfileConn + "/login", c.answer);
        engine::LogCapture log;
        int calls = 0;
        skyvane::LoginServerResponsePtr got;
        // Fifteen seconds are enough for the login's 12 seconds of pauses, which the 503 case
        // needs before its body is read.
        Run(UserProfileService::RequestPostLoginUser(kProfileConn,
                                                     [&](skyvane::LoginServerResponsePtr r) {
                                                         ++calls;
                                                         got = r;
                                                     }),
            15.0);
        // A failure calls back too, with null, and no case calls back twice in spite of the
        // repeats.
        EXPECT_EQ(calls, 1) << c.errorLine;
        EXPECT_EQ(got != nullptr, c.record) << c.errorLine;
        if (!c.errorLine.empty()) {
            EXPECT_TRUE(log.Has(LogLevel::Error, c.errorLine)) << c.errorLine;
        }
    }
}

// When no answer arrives at all, the callback is left uncalled and the game heads for its end:
// first an error line, then a popup, and after its button a quit with the status for network
// failure. Both requests take the same way out.
TEST_F(UserProfileServiceTest, AProviderListOrProfileThatNeverArrivesTellsThePlayerAndQuits) {
    screens_testing::AddScreenManagers();
    skyvane::PopupManager& popups = *skyvane::PopupManager::Instance();
    transport.On(HttpMethod::Get, kAuthConn + "/providers*",
                 FakeAnswer::Failure(NetworkError::CannotConnect));
    transport.On(HttpMethod::Get, kProfileConn + "/profile/u",
                 FakeAnswer::Failure(NetworkError::Timeout));
    const struct {
        const char* name;
        // The counter comes in by reference, so the callback inside the routine adds to the
        // variable of the current case, which lives until the routine has been run.
        std::function<engine::Routine(int&)> start;
    } cases[] = {
        {"providers",
         [](int& calls) {
             return UserProfileService::RequestGetAvailableProviders(
                 kAuthConn, [&calls](skyvane::ProvidersPtr) { ++calls; });
         }},
        {"profile",
         [](int& calls) {
             return UserProfileService::RequestGetUserProfile(
                 "u", kProfileConn,
                 [&calls](skyvane::UserProfilePtr, skyvane::UserInventoryPtr) { ++calls; });
         }},
    };
    for (const auto& c : cases) {
        // The first case ends with a quit requested. Configuring again lets the second start
        // without one, which its check before the button needs.
        engine::Application::Configure({});
        engine::LogCapture log;
        int calls = 0;
        // Two minutes leave time for the repeats to run out; before that there is no popup to look
        // at.
        Run(c.start(calls), 120.0);
        EXPECT_EQ(calls, 0) << c.name;
        EXPECT_TRUE(log.HasContaining(LogLevel::Error, "Error while getting data from server: "))
            << c.name;
        // The player reads why before the game closes, and the game waits for the OK.
        EXPECT_FALSE(engine::Application::isQuitRequested()) << c.name;
        ASSERT_TRUE(popups.IsPopupActive()) << c.name;
        EXPECT_EQ(popups.popupScreen->textTitle->text(), "Oops!") << c.name;
        EXPECT_EQ(popups.popupScreen->textMessage->text(),
                  "We could not log you in. Please restart the game.")
            << c.name;
        popups.popupScreen->Btn_Ok_OnClick();
        // The click does not quit by itself: the waiting routine notices it on a later frame,
        // hence the two steps.
        engine.StepFrames(2, 0.125);
        EXPECT_TRUE(engine::Application::isQuitRequested()) << c.name;
        EXPECT_EQ(engine::Application::exitStatus(), skyvane::kNetworkFailureExitStatus) << c.name;
    }
}

// The quit depends on the player having seen the message, so it waits through two obstacles: no
// popup manager yet, and another popup taking the message's place.
TEST_F(UserProfileServiceTest, AQuittingGameShowsItsPopupAgainWhenAnotherReplacesIt) {
    transport.On(HttpMethod::Get, kAuthConn + "/providers*",
                 FakeAnswer::Failure(NetworkError::CannotConnect));
    engine::Log::SetEnabled(false);
    // No screen managers exist at this point. The request fails for good within the ten seconds,
    // and the routine is left waiting with its message unshown.
    Run(UserProfileService::RequestGetAvailableProviders(kAuthConn, {}), 10.0);
    engine::Log::SetEnabled(true);
    // The first-run settings show without a popup manager: the game waits for one.
    EXPECT_FALSE(engine::Application::isQuitRequested());
    screens_testing::AddScreenManagers();
    skyvane::PopupManager& popups = *skyvane::PopupManager::Instance();
    engine.StepFrames(2, 0.125);
    ASSERT_TRUE(popups.IsPopupActive());
    // The loading popup replaces the message. Three frames later the message must be back, and
    // since its button was not pressed, the game is still running.
    popups.ShowPopupLoading(false);
    engine.StepFrames(3, 0.125);
    ASSERT_TRUE(popups.IsPopupActive());
    EXPECT_EQ(popups.popupScreen->textMessage->text(),
              "We could not log you in. Please restart the game.");
    EXPECT_FALSE(engine::Application::isQuitRequested());
}

// Four requests meet four error statuses. Three bodies are JSON and give records without content;
// the rating's is empty and gives null. All four callbacks are called once, and none of the
// statuses makes the game quit.
TEST_F(UserProfileServiceTest, AnErrorStatusIsReadAsABodyAndCalledBack) {
    // The records of an error page lack their keys: they come out empty, and the caller hears of
    // it, where a lost answer would quit the game or leave the caller waiting.
    transport.On(HttpMethod::Get, kAuthConn + "/providers*", FakeAnswer::Text(404, "{}"));
    transport.On(HttpMethod::Get, kProfileConn + "/profile/u",
                 FakeAnswer::Text(403, R"({"message":"Forbidden"})"));
    transport.On(HttpMethod::Get, kProfileConn + "/profile/public*",
                 FakeAnswer::Text(500, R"({"message":"down"})"));
    transport.On(HttpMethod::Patch, kProfileConn + "/user-review-rating/u",
                 FakeAnswer::Text(429, ""));
    engine::Log::SetEnabled(false);
    int providers = 0;
    Run(UserProfileService::RequestGetAvailableProviders(kAuthConn,
                                                         [&](skyvane::ProvidersPtr list) {
                                                             ++providers;
                                                             // Inside a callback this leaves the callback and not
                                                             // the test, so the counter is raised first and
                                                             // compared after the run.
                                                             ASSERT_TRUE(list);
                                                             EXPECT_TRUE(list->providers.empty());
                                                         }),
        10.0);
    int profiles = 0;
    Run(UserProfileService::RequestGetUserProfile("u", kProfileConn,
                                                  [&](skyvane::UserProfilePtr profile, auto) {
                                                      ++profiles;
                                                      ASSERT_TRUE(profile);
                                                      // The body holds just a message, so the profile has
                                                      // no ID even though "u" was asked for. This is how a
                                                      // caller can tell it from a real one.
                                                      EXPECT_FALSE(profile->HasUserID());
                                                  }),
        10.0);
    int users = 0;
    Run(UserProfileService::RequestGetUsersBasicData("a,b", kProfileConn,
                                                     [&](skyvane::UsersBasicDataPtr record) {
                                                         ++users;
                                                         ASSERT_TRUE(record);
                                                         EXPECT_FALSE(record->usersTable);
                                                     }),
        10.0);
    int ratings = 0;
    Run(UserProfileService::RequestSetUserReviewRating(4, "u", kProfileConn,
                                                       [&](skyvane::UserReviewResponsePtr record) {
                                                           ++ratings;
                                                           EXPECT_EQ(record, nullptr);
                                                       }),
        10.0);
    engine::Log::SetEnabled(true);
    EXPECT_EQ(providers, 1);
    EXPECT_EQ(profiles, 1);
    EXPECT_EQ(users, 1);
    EXPECT_EQ(ratings, 1);
    EXPECT_FALSE(engine::Application::isQuitRequested());
    // A 500 is still repeated by the request layer before it is read.
    EXPECT_EQ(SentTo(kProfileConn + "/profile/public").size(), 7u);
}

// The profile and the inventory are read from one body and arrive together: both are set or, when
// the body is not JSON, both are null.
TEST_F(UserProfileServiceTest, AProfileAnswerAlwaysGivesBothRecords) {
    transport.Enqueue(FakeAnswer::Text(200, R"({"properties":[{"name":"cash","value":5}],
        "inventory":{"items":[{"itemID":"watch","quantity":2}]}})"));
    skyvane::UserProfilePtr profile;
    skyvane::UserInventoryPtr inventory;
    Run(UserProfileService::RequestGetUserProfile("u", kProfileConn,
                                                  [&](auto p, auto i) {
                                                      profile = p;
                                                      inventory = i;
                                                  }),
        1.0);
    ASSERT_TRUE(profile && inventory);
    // The body names no player, so this ID is the one that was asked for.
    EXPECT_EQ(profile->UserID, "u");
    EXPECT_EQ(profile->Cash, 5);
    EXPECT_EQ(inventory->GetItemCountWithId("watch"), 2);

    transport.Enqueue(FakeAnswer::Text(200, "]"));
    engine::LogCapture log;
    int calls = 0;
    Run(UserProfileService::RequestGetUserProfile("u", kProfileConn,
                                                  [&](auto p, auto i) {
                                                      ++calls;
                                                      EXPECT_EQ(p, nullptr);
                                                      EXPECT_EQ(i, nullptr);
                                                  }),
        1.0);
    // An answer that cannot be read still calls back, where an answer that never arrives does not.
    // It is logged as a warning and starts no quit.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "Exception while trying to deserialize response: "
                        "the body is not valid JSON"));
}

// The token decides: without one the flag is set and both values are absent, whatever the cause. A
// missing "deviceID" beside a token is no error, so a caller must be ready for it. A timeout is
// reported here as well and not turned into a quit.
TEST_F(UserProfileServiceTest, AGuestRegistrationWithoutTokenIsAnError) {
    struct Case {
        FakeAnswer answer;
        bool isError;
        std::optional<std::string> jwt;
        std::optional<std::string> deviceID;
    };
    const Case cases[] = {
        {FakeAnswer::Text(200, R"({"jwt":"t","deviceID":"d"})"), false, "t", "d"},
        {FakeAnswer::Text(200, R"({"jwt":"t"})"), false, "t", std::nullopt},
        {FakeAnswer::Text(400, R"({"error":"Nope"})"), true, std::nullopt, std::nullopt},
        {FakeAnswer::Text(200, "{"), true, std::nullopt, std::nullopt},
        {FakeAnswer::Failure(NetworkError::Timeout), true, std::nullopt, std::nullopt},
    };
    engine::Log::SetEnabled(false);
    for (const Case& c : cases) {
        transport.ClearScript();
        transport.On(HttpMethod::Post, kProfileConn + "/register-guest", c.answer);
        int calls = 0;
        Run(UserProfileService::RegisterGuest(kProfileConn, "",
                                              [&](bool isError, auto jwt, auto device) {
                                                  ++calls;
                                                  EXPECT_EQ(isError, c.isError);
                                                  EXPECT_EQ(jwt, c.jwt);
                                                  EXPECT_EQ(device, c.deviceID);
                                              }),
            10.0);
        // One call per registration, also for the timeout, so a caller can end its waiting here.
        EXPECT_EQ(calls, 1);
    }
    engine::Log::SetEnabled(true);
}

// Empty strings in both fields still make a record, so null is kept for a body that could not be
// read. The log line is matched up to the opening brace, where the answer's own text begins.
TEST_F(UserProfileServiceTest, ARatingAnswerIsLoggedAndRead) {
    transport.Enqueue(FakeAnswer::Text(200, R"({"error":"","errorDescription":""})"));
    engine::LogCapture log;
    skyvane::UserReviewResponsePtr got;
    Run(UserProfileService::RequestSetUserReviewRating(
            5, "u", kProfileConn, [&](skyvane::UserReviewResponsePtr r) { got = r; }),
        1.0);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->error, "");
    EXPECT_TRUE(log.HasContaining(LogLevel::Warning, "Will response RequestGetUserReviewRating {"));
}

// The page answers with a redirect whose target is the result, so it is read and not followed.
// Three pages are asked: one at the backend, one elsewhere, and one that does not redirect.
TEST_F(UserProfileServiceTest, TheMigrationReadsTheRedirectAndKeepsTheTokenToTheBackend) {
    // The token is stored as well as passed in, so both ways by which it could reach a request's
    // headers are covered.
    skyvane::TokenStore::SetToken("secret-token");
    const std::string backendPage = kProfileConn + "/migrate/google?state=abc";
    const std::string foreignPage = "http://127.0.0.2:9000/migrate?state=abc";
    for (const std::string& page : {backendPage, foreignPage}) {
        transport.On(HttpMethod::Get, page,
                     FakeAnswer::Redirect(302, "https://accounts.example/auth?code=xyz"));
    }
    transport.On(HttpMethod::Get, kProfileConn + "/migrate/none", FakeAnswer::Text(200, "{}"));

    engine::LogCapture log;
    std::vector<std::pair<bool, std::optional<std::string>>> answers;
    auto record = [&](bool isError, std::optional<std::string> location) {
        answers.emplace_back(isError, location);
    };
    Run(UserProfileService::RequestGetUrlForGuestMigration(backendPage, "secret-token", record),
        1.0);
    Run(UserProfileService::RequestGetUrlForGuestMigration(foreignPage, "secret-token", record),
        1.0);
    Run(UserProfileService::RequestGetUrlForGuestMigration(kProfileConn + "/migrate/none",
                                                           "secret-token", record),
        1.0);
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(
        answers[0],
        std::pair(false, std::optional<std::string>("https://accounts.example/auth?code=xyz")));
    EXPECT_FALSE(answers[1].first);
    // A plain 200 has no address to give, so it is an error without a location although the
    // request itself succeeded.
    EXPECT_EQ(answers[2], std::pair(true, std::optional<std::string>()));

    ASSERT_EQ(transport.requests().size(), 3u);
    // A limit of zero keeps the transport from following the redirect; otherwise the address would
    // be lost and the provider's page fetched instead.
    EXPECT_EQ(transport.requests()[0].redirectLimit, 0);
    EXPECT_EQ(transport.requests()[0].Header("Authorization"), "Bearer secret-token");
    // The foreign page's redirect is still read, but its request carries neither header: not
    // "Authorization", set for the migration, nor "Authentication", used with the stored token. At
    // the backend's page the token goes out as usual.
    EXPECT_EQ(transport.requests()[1].Header("Authorization"), std::nullopt);
    EXPECT_EQ(transport.requests()[1].Header("Authentication"), std::nullopt);

    // Both logged addresses end before their "?", which drops "state=abc" from the page and
    // "code=xyz" from the target.
    EXPECT_TRUE(log.Has(LogLevel::Info,
                        "RequestGetUrlForGuestMigration: " + kProfileConn + "/migrate/google"));
    EXPECT_TRUE(
        log.Has(LogLevel::Warning, "Contains migration header! https://accounts.example/auth"));
    // All lines of the three runs are searched, so the token and both query values must be missing
    // from the request layer's lines too.
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("secret-token"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("code=xyz"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("state=abc"), std::string::npos) << line.text;
    }
}

}  // namespace
