// Push registration on the scripted transport and the desktop push client: the set-up with and
// without a repair, the topic, the token's registration once a player is logged in, its body,
// the logged outcomes, and never the token in the log.
#include <gtest/gtest.h>

#include <string>

#include "account/AccountTestFixture.h"
#include "account/UserProfileManager.h"
#include "core/push/FirebasHandling.h"
#include "engine/device/PushClient.h"
#include "engine/log/Log.h"

namespace {

using account_testing::AccountTest;
using account_testing::kBackend;
using engine::FakeAnswer;
using engine::LogLevel;
using engine::PushDependencyStatus;
using skyvane::FirebasHandling;
using skyvane::UserProfileManager;

// One provider, enough for the account fixture's provider list to parse; no test in this suite
// looks at it.
const std::string kProviders = R"([{"name":"guest","displayMethod":"none","redirect":""}])";
const std::string kRegister = kBackend + "/skyvane/push/registerToken";

// Puts a scripted push client in place of the current one and lets the engine's frames drive it. A
// test logs a player in through LogIn, creates the component through StartPush and then reads the
// outcome from the recorded requests and the captured log.
class FirebasHandlingTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        engine::PushClient::SetCurrent(&push);
        // The client moves on only when ticked, so each frame's Network phase does it. The hook
        // captures this and has to be removed before the fixture dies.
        m_hook = engine.AddFrameHook(engine::FramePhase::Network, [this] { push.Tick(); });
        transport.On(engine::HttpMethod::Get, kBackend + "/authentication/providers*",
                     FakeAnswer::Text(200, kProviders));
        transport.On(engine::HttpMethod::Get, kBackend + "/skyvane/wager-limit/*",
                     FakeAnswer::Text(200, "{}"));
    }
    void TearDown() override {
        // The hook goes first, so that no frame run by the base class's tear-down ticks a client
        // that is no longer current.
        engine.RemoveFrameHook(m_hook);
        engine::PushClient::SetCurrent(nullptr);
        AccountTest::TearDown();
    }

    void StartPush() {
        engine::GameObject::Create("FirebasHandling").AddComponent<FirebasHandling>();
        engine.StepFrames(5, 0.125);
    }
    // Created on first use and then reused, so two logins in one test change the same manager.
    UserProfileManager& Profiles() {
        if (!m_profiles) {
            m_profiles = &engine::GameObject::Create("UserProfileManager")
                              .AddComponent<UserProfileManager>();
        }
        return *m_profiles;
    }
    // Passing nullopt gives a profile that exists but has no UserID, which is a different state
    // from no profile at all.
    void LogIn(std::optional<std::string> userId) {
        auto profile = std::make_shared<skyvane::UserProfileDataObject>();
        profile->UserID = std::move(userId);
        Profiles().SetCurrentUserProfile(profile);
    }

    engine::PushClient push;

private:
    int m_hook = 0;
    engine::Ref<UserProfileManager> m_profiles;
};

TEST_F(FirebasHandlingTest, TheSetUpSubscribesToTheTopicAll) {
    engine::LogCapture log;
    StartPush();
    EXPECT_EQ(push.subscribedTopics(), std::vector<std::string>{"all"});
    EXPECT_TRUE(log.Has(LogLevel::Info, "Push messaging initialized"));
}

TEST_F(FirebasHandlingTest, UnavailableDependenciesAreRepairedFirst) {
    push.SetDependencyStatus(PushDependencyStatus::UnavailableMissing);
    push.SetRepairResult(PushDependencyStatus::Available);
    StartPush();
    EXPECT_EQ(push.subscribedTopics(), std::vector<std::string>{"all"});

    // A second client in the same test: its repair ends in yet another unavailable status, so the
    // set-up must stop with an error and subscribe to nothing.
    engine::PushClient other;
    engine::PushClient::SetCurrent(&other);
    other.SetDependencyStatus(PushDependencyStatus::UnavailableDisabled);
    other.SetRepairResult(PushDependencyStatus::UnavailableUpdateRequired);
    engine::LogCapture log;
    engine::GameObject::Create("FirebasHandling").AddComponent<FirebasHandling>();
    engine.StepFrames(3, 0.125);
    // The frame hook ticks only the fixture's push member, so this client has to be advanced by
    // hand.
    other.Tick();
    EXPECT_TRUE(other.subscribedTopics().empty());
    EXPECT_TRUE(
        log.HasContaining(LogLevel::Error, "Could not resolve all push messaging dependencies: "));
    // The local client dies with this scope, so the current pointer must leave it before then.
    engine::PushClient::SetCurrent(&push);
}

TEST_F(FirebasHandlingTest, ATokenBeforeLoginIsRegisteredOnceAProfileArrivesAndNeverLogged) {
    transport.On(engine::HttpMethod::Post, kRegister, FakeAnswer::Text(200, R"({"success":true})"));
    engine::LogCapture log;
    StartPush();
    // An empty token would spoil the checks below: find("") returns 0 on any line, and the
    // expected body would hold no real token.
    ASSERT_FALSE(push.token().empty());
    // Sixteen frames without a profile: the registration has to wait rather than post without a
    // user.
    engine.StepSeconds(2, 0.125);
    EXPECT_TRUE(SentTo(kRegister).empty());

    LogIn("u-1");
    engine.StepSeconds(1, 0.125);
    std::vector<engine::RecordedRequest> sent = SentTo(kRegister);
    ASSERT_EQ(sent.size(), 1u);
    // Compared as text, so the order of the two keys and the lack of spaces count too.
    EXPECT_EQ(sent[0].text(), R"({"userid":"u-1","token":")" + push.token() + R"("})");
    EXPECT_TRUE(log.Has(LogLevel::Info, "Registering device token for PUSH"));
    EXPECT_TRUE(log.Has(LogLevel::Info, "Push token registered: True"));
    for (const engine::LogLine& line : log.Lines()) {
        EXPECT_EQ(line.text.find(push.token()), std::string::npos) << line.text;
    }
}

// Starts DelayedTokenRegister directly with a made-up token, once per scripted answer. A 200 whose
// success is false is still an ordinary outcome and logs at Info; an error text or an unreadable
// body gives a warning.
TEST_F(FirebasHandlingTest, EachOutcomeOfARegistrationIsLogged) {
    struct Case {
        FakeAnswer answer;
        LogLevel level;
        std::string line;
    };
    const Case cases[] = {
        {FakeAnswer::Text(200, R"({"success":false})"), LogLevel::Info,
         "Push token registered: False"},
        {FakeAnswer::Text(400, R"({"success":false,"error":"Bad token"})"), LogLevel::Warning,
         "Erorr while registering push token: Bad token"},
        {FakeAnswer::Text(200, "nope"), LogLevel::Warning,
         "Unknown error while registering push token"},
    };
    // The profile is there before the routine starts, so each case needs only one second.
    LogIn("u-1");
    auto& handling = engine::GameObject::Create("FirebasHandling").AddComponent<FirebasHandling>();
    for (const Case& c : cases) {
        transport.On(engine::HttpMethod::Post, kRegister, c.answer);
        engine::LogCapture log;
        handling.StartRoutine(handling.DelayedTokenRegister("tok"));
        engine.StepSeconds(1, 0.125);
        EXPECT_TRUE(log.Has(c.level, c.line)) << c.line;
        // Exactly one warning or none, so a case can't pass by logging a second, unexpected one.
        EXPECT_EQ(log.Count(LogLevel::Warning), c.level == LogLevel::Warning ? 1 : 0) << c.line;
    }
}

// The profile arrives, so the wait ends, but without a UserID no body is posted; the warning is
// the same one an unreadable answer gives.
TEST_F(FirebasHandlingTest, AProfileWithoutUserIdSendsNothing) {
    LogIn(std::nullopt);
    engine::LogCapture log;
    StartPush();
    engine.StepSeconds(1, 0.125);
    EXPECT_TRUE(SentTo(kRegister).empty());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Unknown error while registering push token"));
}

TEST_F(FirebasHandlingTest, AMessageIsOnlyLogged) {
    StartPush();
    // Captured from here on, after the set-up has logged its own lines, because the comparison
    // below is with the whole list.
    engine::LogCapture log;
    push.InjectMessage({engine::PushNotification{"Hi", "Rain at six"}, "sender", {{"k", "v"}}});
    engine.StepFrames(2, 0.125);
    std::vector<std::string> lines;
    for (const engine::LogLine& line : log.Lines()) {
        lines.push_back(line.text);
    }
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Received a new message", "title: Hi", "body: Rain at six",
                                        "from: sender", "data:", " k: v"}));
}

}  // namespace
