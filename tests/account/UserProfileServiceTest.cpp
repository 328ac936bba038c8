// The account service on the scripted transport: what each request sends, how it retries, what
// its callback gets for each kind of answer, and what it logs.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "AccountTestFixture.h"
#include "account/UserProfileService.h"
#include "core/requests/TokenStore.h"
#include "engine/log/Log.h"

namespace {

using account_testing::AccountTest;
using account_testing::kAuthConn;
using account_testing::kProfileConn;
using engine::FakeAnswer;
using engine::HttpMethod;
using engine::LogLevel;
using engine::NetworkError;
using skyvane::UserProfileService;

class UserProfileServiceTest : public AccountTest {
protected:
    void Run(engine::Routine routine, double seconds = 30.0) {
        Host().StartRoutine(std::move(routine));
        engine.StepSeconds(seconds, 0.125);
    }
};

TEST_F(UserProfileServiceTest, EachRequestGoesToItsPathWithItsMethodAndBody) {
    struct Case {
        const char* name;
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
        ASSERT_EQ(transport.requests().size(), 1u) << c.name;
        const engine::RecordedRequest& sent = transport.requests()[0];
        EXPECT_EQ(sent.method, c.method) << c.name;
        EXPECT_EQ(sent.url, c.url) << c.name;
        EXPECT_EQ(sent.text(), c.body) << c.name;
    }
}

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
        EXPECT_NEAR(logins[i + 1].sentAt - logins[i].sentAt, pauses[i], 0.2) << i;
    }
    EXPECT_EQ(SentTo(kProfileConn + "/profile/u").size(), 7u);
    // Every attempt of one request is the same request to the backend.
    EXPECT_EQ(logins[0].Header("Idempotency-Key"), logins[5].Header("Idempotency-Key"));
}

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
        {FakeAnswer::Text(404, ""), false,
         "error received in post login request: HTTP 404 Not Found"},
    };
    for (const Case& c : cases) {
        transport.ClearScript();
        transport.Enqueue(c.answer);
        engine::LogCapture log;
        int calls = 0;
        skyvane::LoginServerResponsePtr got;
        Run(UserProfileService::RequestPostLoginUser(kProfileConn,
                                                     [&](skyvane::LoginServerResponsePtr r) {
                                                         ++calls;
                                                         got = r;
                                                     }),
            1.0);
        EXPECT_EQ(calls, 1) << c.errorLine;
        EXPECT_EQ(got != nullptr, c.record) << c.errorLine;
        if (!c.errorLine.empty()) {
            EXPECT_TRUE(log.Has(LogLevel::Error, c.errorLine)) << c.errorLine;
        }
    }
}

TEST_F(UserProfileServiceTest, AProviderListOrProfileThatNeverArrivesQuitsTheGame) {
    transport.On(HttpMethod::Get, kAuthConn + "/providers*",
                 FakeAnswer::Failure(NetworkError::CannotConnect));
    engine::LogCapture log;
    int calls = 0;
    Run(UserProfileService::RequestGetAvailableProviders(kAuthConn,
                                                         [&](skyvane::ProvidersPtr) { ++calls; }));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(engine::Application::isQuitRequested());
    EXPECT_TRUE(log.HasContaining(LogLevel::Error, "Error while getting data from server: "));

    engine::Application::Configure({});
    transport.On(HttpMethod::Get, kProfileConn + "/profile/u", FakeAnswer::Text(502, "<html>"));
    Run(UserProfileService::RequestGetUserProfile(
        "u", kProfileConn, [&](skyvane::UserProfilePtr, skyvane::UserInventoryPtr) { ++calls; }));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(engine::Application::isQuitRequested());
}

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
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "Exception while trying to deserialize response: "
                        "the body is not valid JSON"));
}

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
        EXPECT_EQ(calls, 1);
    }
    engine::Log::SetEnabled(true);
}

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

TEST_F(UserProfileServiceTest, TheMigrationReadsTheRedirectAndKeepsTheTokenToTheBackend) {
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
    EXPECT_EQ(answers[2], std::pair(true, std::optional<std::string>()));

    ASSERT_EQ(transport.requests().size(), 3u);
    EXPECT_EQ(transport.requests()[0].redirectLimit, 0);
    EXPECT_EQ(transport.requests()[0].Header("Authorization"), "Bearer secret-token");
    EXPECT_EQ(transport.requests()[1].Header("Authorization"), std::nullopt);
    EXPECT_EQ(transport.requests()[1].Header("Authentication"), std::nullopt);

    EXPECT_TRUE(log.Has(LogLevel::Info,
                        "RequestGetUrlForGuestMigration: " + kProfileConn + "/migrate/google"));
    EXPECT_TRUE(
        log.Has(LogLevel::Warning, "Contains migration header! https://accounts.example/auth"));
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find("secret-token"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("code=xyz"), std::string::npos) << line.text;
        EXPECT_EQ(line.text.find("state=abc"), std::string::npos) << line.text;
    }
}

}  // namespace
