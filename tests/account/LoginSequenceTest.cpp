// The login of the profile manager on the manual clock: the wake-up with a stored token, the
// waits for the station and the location check, the Fibonacci pauses between six attempts, the
// update popup, the success on a later attempt, the give-ups and what each leaves stored.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ProfileManagerFixture.h"
#include "core/popup/PopupManager.h"
#include "core/popup/PopupScreen.h"
#include "core/settings/SettingsManager.h"
#include "engine/log/Log.h"
#include "scenes/PopupTemplate.h"

namespace {

using account_testing::kLogin;
using account_testing::kProfileConn;
using account_testing::ProfileJson;
using account_testing::ProfileManagerTest;
using engine::FakeAnswer;
using engine::LogLevel;
using skyvane::TokenStore;
using ErrorCode = skyvane::LoginServerResponse::ErrorCode;

// The refusal comes with status 200 and sits in the body alone, so the request layer sees a good
// answer and the manager has to read the error itself.
const FakeAnswer kRefused = FakeAnswer::Text(200, R"({"error":"UNKNOWNERROR"})");
const FakeAnswer kPlayer = FakeAnswer::Text(200, R"({"playerId":"p-1"})");

class LoginSequenceTest : public ProfileManagerTest {
protected:
    // The manual-clock times at which the login requests were sent, one for each request, from
    // which a test can work out the pauses.
    std::vector<double> LoginTimes() const {
        std::vector<double> times;
        for (const engine::RecordedRequest& request : SentTo(kLogin)) {
            times.push_back(request.sentAt);
        }
        return times;
    }
};

TEST_F(LoginSequenceTest, WithoutAStoredTokenNoLoginStarts) {
    // An empty token counts as none. It is stored before Profiles() makes the manager, because the
    // token is looked for at wake-up.
    TokenStore::SetToken("");
    engine::LogCapture log;
    Profiles();
    PassLocationCheck();
    engine.StepSeconds(3, 0.125);
    EXPECT_TRUE(SentTo(kLogin).empty());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "no saved credentials found"));
    EXPECT_EQ(Profiles().AuthToken(), std::nullopt);
    // The providers are asked for at wake-up all the same.
    ASSERT_NE(Profiles().AvailableProviders(), nullptr);
    EXPECT_EQ(Profiles().AvailableProviders()->providers.size(), 1u);
}

// The login has two things to wait for, the location check and the station. Here the check
// finishes early and the station alone holds the login back.
TEST_F(LoginSequenceTest, TheLoginWaitsForTheStation) {
    TokenStore::SetToken("tok");
    AnswerLogin({kPlayer});
    AnswerProfile("p-1", ProfileJson());
    // Takes the place of the fixture's immediate answer; the last argument delays this one by 4
    // seconds.
    transport.On(engine::HttpMethod::Get,
                 account_testing::kBackend + "/skyvane/location/closest-location*",
                 FakeAnswer::Text(200,
                                  R"({"location":{"id":3,"name":"Warsaw","country":"pl",)"
                                  R"("coord":{"lat":52.2297,"lon":21.0122}}})",
                                  4.0));
    Location();
    Profiles();
    engine.StepSeconds(3, 0.125);
    // These two lines prove the situation the test is about. Without them, a missing login could
    // just as well be due to an unfinished check.
    ASSERT_TRUE(Location().LocationServiceCheckDone());
    ASSERT_FALSE(Location().WeatherStationLocation());
    EXPECT_TRUE(SentTo(kLogin).empty());
    EXPECT_FALSE(Profiles().IsLoggingIn);

    // That makes 5 seconds in all, past the 4 of the delayed answer.
    engine.StepSeconds(2, 0.125);
    ASSERT_EQ(SentTo(kLogin).size(), 1u);
    EXPECT_EQ(SentTo(kLogin)[0].Header("Authentication"), "Bearer tok");
    ASSERT_NE(Profiles().CurrentUserProfile(), nullptr);
}

TEST_F(LoginSequenceTest, TheLoginWaitsForTheLocationCheck) {
    TokenStore::SetToken("tok");
    AnswerLogin({kPlayer});
    AnswerProfile("p-1", ProfileJson());
    engine::LocationInfo warsaw;
    warsaw.latitude = 52.2297f;
    warsaw.longitude = 21.0122f;
    // The fixture has left the service running. It is put back to stopped, and the script lets it
    // run only 4 seconds in: after 3 seconds the check is still open, after 6 it is done.
    device.SetStatus(engine::LocationServiceStatus::Stopped);
    device.SetScript({{0.0, engine::LocationServiceStatus::Initializing, warsaw},
                      {4.0, engine::LocationServiceStatus::Running, warsaw}});
    Location();
    Profiles();
    engine.StepSeconds(3, 0.125);
    ASSERT_FALSE(Location().LocationServiceCheckDone());
    EXPECT_TRUE(SentTo(kLogin).empty());

    engine.StepSeconds(3, 0.125);
    ASSERT_TRUE(Location().LocationServiceCheckDone());
    EXPECT_EQ(SentTo(kLogin).size(), 1u);
}

TEST_F(LoginSequenceTest, SixRefusedAttemptsPauseByFibonacciThenGiveUpAndForgetTheToken) {
    TokenStore::SetToken("tok");
    // One answer serves all six attempts, since the last answer of a route is repeated.
    AnswerLogin({kRefused});
    engine::LogCapture log;
    Profiles();
    PassLocationCheck();
    // The pauses add up to 1 + 1 + 2 + 3 + 5 = 12 seconds. With up to 0.75 more for each the last
    // attempt comes before 15.75, so 20 seconds would also show a seventh.
    engine.StepSeconds(20, 0.125);

    std::vector<double> times = LoginTimes();
    ASSERT_EQ(times.size(), 6u);
    // Each attempt waits its pause after the one before answered; the waits add a few frames.
    const double pauses[] = {1, 1, 2, 3, 5};
    // Six attempts have five gaps between them. The lower bound proves the pause, the upper one
    // that nothing else delays the attempt.
    for (int i = 0; i < 5; ++i) {
        EXPECT_GE(times[i + 1] - times[i], pauses[i]) << i;
        EXPECT_LE(times[i + 1] - times[i], pauses[i] + 0.75) << i;
    }
    // LoggingIn is raised for each attempt, LoginFailed once, after the last.
    EXPECT_EQ(events, (std::vector<std::string>{"LoggingIn", "LoggingIn", "LoggingIn", "LoggingIn",
                                                "LoggingIn", "LoggingIn", "LoginFailed"}));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Tried login times: 5, did not succeded!"));
    // Exactly one warning is expected besides the one about the forgotten token, which is taken
    // out of the count if it is there.
    EXPECT_EQ(log.Count(LogLevel::Warning) - (log.Has(LogLevel::Warning,
                                                      "The stored session token was refused and is "
                                                      "forgotten")
                                                  ? 1
                                                  : 0),
              1);
    EXPECT_EQ(Profiles().LoginErrorCode, ErrorCode::UnknownError);
    EXPECT_FALSE(Profiles().IsLoggingIn);
    // Refused every time: the next start goes to the login screen instead.
    EXPECT_FALSE(TokenStore::HasToken());
    // The token is gone from the manager as well as from the store, so no later request can be
    // sent with it.
    EXPECT_EQ(Profiles().AuthToken(), std::nullopt);
}

TEST_F(LoginSequenceTest, AttemptsLostOnTheWayKeepTheToken) {
    TokenStore::SetToken("tok");
    // A 404 without a body says nothing about the token, unlike the refusal in the test above, so
    // giving up must not cost the player the stored login.
    AnswerLogin({FakeAnswer::Text(404, "")});
    engine::Log::SetEnabled(false);
    Profiles();
    PassLocationCheck();
    engine.StepSeconds(20, 0.125);
    engine::Log::SetEnabled(true);
    // Six requests for six attempts: a 404 is not repeated within an attempt.
    EXPECT_EQ(SentTo(kLogin).size(), 6u);
    EXPECT_EQ(events.back(), "LoginFailed");
    EXPECT_EQ(TokenStore::GetToken(), "tok");
}

// One way for the login to fail without the stored token being dropped. The name becomes part of
// the test's name, so it may hold only letters, digits and underscores and must be unique.
struct KeptTokenCase {
    const char* name;
    FakeAnswer answer;
    // The account the token belongs to, as the login screen and the last login left it.
    const char* loginProvider;
    int isGuestAccount;
    // GoogleTest finds this by argument-dependent look-up and prints the name instead of the bytes
    // of the struct.
    friend void PrintTo(const KeptTokenCase& c, std::ostream* os) { *os << c.name; }
};

class LoginKeepsTheTokenTest : public LoginSequenceTest,
                               public ::testing::WithParamInterface<KeptTokenCase> {};

TEST_P(LoginKeepsTheTokenTest, ASequenceThatGivesUpKeepsTheStoredToken) {
    const KeptTokenCase& c = GetParam();
    TokenStore::SetToken("tok");
    // The account keys are written before the manager is made, as they would be found at a real
    // start.
    store.SetString("loginProvider", c.loginProvider);
    store.SetInt("isGuestAccount", c.isGuestAccount);
    AnswerLogin({c.answer});
    engine::Log::SetEnabled(false);
    Profiles();
    PassLocationCheck();
    // Six attempts, each with the request layer's own retries of a 5xx.
    engine.StepSeconds(120, 0.125);
    engine::Log::SetEnabled(true);
    ASSERT_EQ(events.back(), "LoginFailed");
    EXPECT_EQ(TokenStore::GetToken(), "tok");
    EXPECT_EQ(Profiles().AuthToken(), "tok");
}

// The last case carries the error text that costs the token in the test with six refusals, but
// with status 401 and for a guest account, and the token must survive it. The others are failures
// that do not judge the token, for an account with a provider.
INSTANTIATE_TEST_SUITE_P(
    Failures, LoginKeepsTheTokenTest,
    ::testing::Values(
        KeptTokenCase{"maintenance", FakeAnswer::Text(503, R"({"error":"maintenance"})"), "google",
                      0},
        KeptTokenCase{"rateLimited", FakeAnswer::Text(429, R"({"error":"TooManyRequests"})"),
                      "google", 0},
        KeptTokenCase{"unauthorized", FakeAnswer::Text(401, R"({"error":"Unauthorized"})"),
                      "google", 0},
        KeptTokenCase{"missingRoute", FakeAnswer::Text(404, R"({"error":"NotFound"})"), "google",
                      0},
        KeptTokenCase{"guestRefused", FakeAnswer::Text(401, R"({"error":"UNKNOWNERROR"})"), "guest",
                      1}),
    [](const ::testing::TestParamInfo<KeptTokenCase>& info) { return info.param.name; });

TEST_F(LoginSequenceTest, ALaterAttemptThatSucceedsAdoptsTheProfile) {
    TokenStore::SetToken("tok");
    // The lost answer is repeated by the request layer within the second attempt.
    AnswerLogin({kRefused, FakeAnswer::Failure(engine::NetworkError::CannotConnect), kPlayer});
    // Each argument differs from its default and shows up below: the provider as the guest flag,
    // 250 as the cash and 2 as the level in the wager-limit address.
    AnswerProfile("p-1", ProfileJson("guest", 250, 2));
    engine::Log::SetEnabled(false);
    Profiles();
    PassLocationCheck();
    engine.StepSeconds(40, 0.125);
    engine::Log::SetEnabled(true);

    skyvane::UserProfileManager& profiles = Profiles();
    ASSERT_NE(profiles.CurrentUserProfile(), nullptr);
    EXPECT_EQ(profiles.CurrentUserProfile()->UserID, "p-1");
    EXPECT_EQ(profiles.CurrentUserProfile()->Cash, 250);
    ASSERT_NE(profiles.CurrentUserInventory(), nullptr);
    EXPECT_EQ(profiles.CurrentUserInventory()->GetItemCountWithId("watch"), 2);
    EXPECT_TRUE(profiles.IsLoginComplete());
    EXPECT_FALSE(profiles.IsLoggingIn);
    EXPECT_EQ(profiles.LoginErrorCode, ErrorCode::None);
    EXPECT_EQ(store.GetInt("hasLoggedInBefore", 0), 1);
    EXPECT_EQ(store.GetInt("isGuestAccount", 0), 1);
    // Three answers were used but only two attempts announced, because the repeated request
    // belongs to the second one. No LoginFailed appears between them.
    EXPECT_EQ(events,
              (std::vector<std::string>{"LoggingIn", "LoggingIn", "UserProfileChange p-1"}));
    // The profile's wager-limit details were asked for its own level.
    EXPECT_EQ(SentTo(account_testing::kWagerConn + "/upgrade-level/2").size(), 1u);
    // The refused attempt is not reported to analytics; the successful login is, once.
    ASSERT_EQ(Recorder().events().size(), 1u);
    EXPECT_EQ(engine::AnalyticsEventText(Recorder().events()[0]),
              "Analytics event login (success: True)");
    EXPECT_EQ(TokenStore::GetToken(), "tok");
}

TEST_F(LoginSequenceTest, AnAnswerWithoutUsableProfileEndsWithUnknownError) {
    TokenStore::SetToken("tok");
    AnswerLogin({kPlayer});
    // An answer without properties builds a profile without a user id, which the manager does not
    // adopt.
    AnswerProfile("p-1", "{}");
    engine::Log::SetEnabled(false);
    Profiles();
    PassLocationCheck();
    engine.StepSeconds(20, 0.125);
    engine::Log::SetEnabled(true);
    // The login itself succeeds each time, yet an attempt counts as failed when its profile is
    // unusable, so all six are spent.
    EXPECT_EQ(SentTo(kLogin).size(), 6u);
    EXPECT_EQ(Profiles().CurrentUserProfile(), nullptr);
    // Not None: the front scene waits for a profile or a code other than None.
    EXPECT_EQ(Profiles().LoginErrorCode, ErrorCode::UnknownError);
    EXPECT_EQ(events.back(), "LoginFailed");
    // The backend knew the token: it is kept.
    EXPECT_EQ(TokenStore::GetToken(), "tok");
}

TEST_F(LoginSequenceTest, AnOutdatedAppStopsAtOnceWithTheUpdatePopup) {
    // The popup manager has to be there with its template before the login reaches the third
    // answer, which asks for the popup.
    auto& popups = engine::GameObject::Create("PopupManager").AddComponent<skyvane::PopupManager>();
    popups.popupTemplate = scenes::PopupTemplate();
    TokenStore::SetToken("tok");
    // The error is in lower case, and the code is found all the same. The two refusals before it
    // show that the stop also works in the middle of a sequence.
    AnswerLogin({kRefused, kRefused, FakeAnswer::Text(200, R"({"error":"appversiontoolow"})")});
    engine::LogCapture log;
    Profiles();
    PassLocationCheck();
    engine.StepSeconds(20, 0.125);

    // 20 seconds would be enough for all six attempts, so three requests mean that the sequence
    // was ended.
    EXPECT_EQ(SentTo(kLogin).size(), 3u);
    // This end raises no LoginFailed, and the error code below stays None: a listener that waits
    // for either will not hear of it.
    EXPECT_EQ(events, (std::vector<std::string>{"LoggingIn", "LoggingIn", "LoggingIn"}));
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Show popou app version!"));
    EXPECT_EQ(Profiles().LoginErrorCode, ErrorCode::None);
    EXPECT_EQ(TokenStore::GetToken(), "tok");
    ASSERT_TRUE(popups.IsPopupActive());
    popups.popupScreen->Btn_Ok_OnClick();
    // The click takes effect in the following frames. The link is only recorded, as the account
    // fixture has set.
    engine.StepFrames(2, 0.125);
    EXPECT_EQ(engine::Application::OpenedLinks(),
              std::vector<std::string>{skyvane::SettingsManager::svUnknownPlatformURL});
}

TEST_F(LoginSequenceTest, AnAnalyticsClientThatFailsDoesNotStopTheLogin) {
    // The failure is set before the manager is made, so the client is already failing when the
    // login reports its event.
    Recorder().SetFailure("not initialised");
    TokenStore::SetToken("tok");
    AnswerLogin({kPlayer});
    AnswerProfile("p-1", ProfileJson());
    engine::LogCapture log;
    Profiles();
    PassLocationCheck();
    engine.StepSeconds(2, 0.125);
    EXPECT_TRUE(log.HasContaining(LogLevel::Warning, "Analytics client is not initialized: "));
    ASSERT_NE(Profiles().CurrentUserProfile(), nullptr);
}

}  // namespace
