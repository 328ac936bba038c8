// The quick-bets service's reply handling: data and error side by side, missing arrays and
// numbers, and records built with defaults.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/localization/LocalizationManager.h"
#include "core/requests/RequestFixtures.h"
#include "engagement/SideModeFixture.h"
#include "engine/log/Log.h"
#include "modes/quick/QuickModeServer.h"

namespace {

using engine::HttpMethod;
using engine::LogLevel;
using skyvane::QuickModeServer;
using Error = QuickModeServer::Error;

// The tests script a reply for an endpoint under this address, start the matching request as a
// routine on a helper component and step the engine's clock until the callback has run. The
// callback stores what it hears in locals, and the checks read those locals, the captured log and
// the requests that were sent. The reply has to be scripted, and the log capture made, before the
// routine starts.
const std::string kQuick = std::string(side_mode_testing::kBackend) + "/skyvane/quick-bets";

class QuickModeServerTest : public side_mode_testing::SideModeTest {
protected:
    // Made on first use and kept, so all the cases of a loop run their routines on the same
    // component.
    test::RequestOwner& Owner() {
        if (!m_owner) {
            m_owner = &engine::GameObject::Create("Owner").AddComponent<test::RequestOwner>();
        }
        return *m_owner;
    }
    // Looked up when called, so the checks follow the localized text and not a copy of it.
    static std::string Retry() {
        return skyvane::LocalizationManager::GetLocalizedValue("info.something.wrong.try.again");
    }

private:
    // Not deleted here: the component belongs to the game object created in Owner().
    test::RequestOwner* m_owner = nullptr;
};

TEST_F(QuickModeServerTest, AvailableBetsComeWithTheRepliesErrorOrAsAFailure) {
    struct Case {
        const char* reply;
        // nullopt means the callback gets no list at all, 0 that it gets an empty one.
        std::optional<std::size_t> bets;
        // "retry" is a marker for the localized text of Retry(); other texts are compared as they
        // stand.
        Error error;
        const char* logged;
    };
    // A null array counts as empty, and a bet with missing fields stays in the list with a
    // warning. Without the array the reply's own "NotFound" is dropped for the retry text.
    const Case cases[] = {
        {R"({"availableBets":[]})", 0, std::nullopt, nullptr},
        {R"({"availableBets":null})", 0, std::nullopt, nullptr},
        {R"({"availableBets":[{"locationID":1,"timeends":2,"betType":"wind","rewardCash":5}],"error":"RoundEnding"})",
         1, "RoundEnding", nullptr},
        {R"({"availableBets":[{"betType":"wind"}]})", 1, std::nullopt,
         "Not all required fields in ClickerBetObject are provided!"},
        {R"({"error":"NotFound"})", std::nullopt, "retry",
         "Error while parsing availableBets from jsonObject "},
    };
    for (const Case& c : cases) {
        Answer(HttpMethod::Get, "/skyvane/quick-bets/bets/u1/available", c.reply);
        // Made anew in each turn, so a message from one case cannot satisfy the next.
        engine::LogCapture log;
        bool called = false;
        std::optional<QuickModeServer::BetList> bets;
        Error error;
        Owner().StartRoutine(QuickModeServer::RequestGetBetsAvailable(
            kQuick, "u1", "celsius", "kph",
            [&](std::optional<QuickModeServer::BetList> b, Error e) {
                called = true;
                bets = std::move(b);
                error = std::move(e);
            }));
        engine.StepSeconds(0.5);
        // A callback that never ran would otherwise look like a reply without a list.
        ASSERT_TRUE(called) << c.reply;
        EXPECT_EQ(bets ? std::optional<std::size_t>(bets->size()) : std::nullopt, c.bets)
            << c.reply;
        EXPECT_EQ(error, c.error && *c.error == "retry" ? Error(Retry()) : c.error) << c.reply;
        if (c.logged != nullptr) {
            // The level follows from the case: a warning when a list was still delivered, an error
            // when it was not.
            EXPECT_TRUE(log.HasContaining(c.bets ? LogLevel::Warning : LogLevel::Error, c.logged))
                << c.reply;
        }
    }
}

TEST_F(QuickModeServerTest, ActiveBetsWithoutTheirArrayKeepTheLimitThatWasRead) {
    // The first reply has a limit and no array, so 4 survives. The second has an array and no
    // limit, and then the list is lost too and the limit heard is 0.
    const std::pair<const char*, int> cases[] = {{R"({"activeBetsLimit":4})", 4},
                                                 {R"({"activeBets":[]})", 0}};
    for (const auto& [reply, limit] : cases) {
        Answer(HttpMethod::Get, "/skyvane/quick-bets/bets/u1/active", reply);
        // Optional, so that a callback that never ran differs from a limit of 0.
        std::optional<int> heardLimit;
        bool noBets = false;
        Error error;
        Owner().StartRoutine(QuickModeServer::RequestGetBetsActive(
            "u1", kQuick, [&](std::optional<QuickModeServer::BetList> b, std::int32_t l, Error e) {
                noBets = !b;
                heardLimit = l;
                error = std::move(e);
            }));
        engine.StepSeconds(0.5);
        EXPECT_EQ(heardLimit, limit) << reply;
        EXPECT_TRUE(noBets) << reply;
        EXPECT_EQ(error, Retry()) << reply;
    }
}

TEST_F(QuickModeServerTest, APlaceReplyWithoutABetGivesADefaultBetBesideItsError) {
    // The status is 400, yet the error text in the body reaches the caller unchanged.
    Answer(HttpMethod::Post, "/skyvane/quick-bets/bets/place-template/t1",
           R"({"error":"ActiveBetsLimitReached"})", 400);
    engine::LogCapture log;
    std::optional<skyvane::QuickModeBetServerObject> bet;
    Error error;
    Owner().StartRoutine(QuickModeServer::RequestPlaceBet(
        "u1", "t1", false, kQuick,
        [&](std::optional<skyvane::QuickModeBetServerObject> b, Error e) {
            bet = std::move(b);
            error = std::move(e);
        }));
    engine.StepSeconds(0.5);
    ASSERT_TRUE(bet);
    EXPECT_FALSE(bet->betID);
    EXPECT_EQ(error, "ActiveBetsLimitReached");
    EXPECT_TRUE(
        log.Has(LogLevel::Warning, "Not all required fields in ClickerBetObject are provided!"));
    EXPECT_EQ(Sent(kQuick + "/bets/place-template/t1")[0].text(),
              R"({"playerID":"u1","playerAgreed":false})");
}

TEST_F(QuickModeServerTest, AnErrorStatusWithoutAnErrorTextIsAFailureNotASuccess) {
    Answer(HttpMethod::Get, "/skyvane/quick-bets/notifications/u1/claim", "", 500);
    engine::LogCapture log;
    // The outer optional tells whether the callback ran, the inner one whether it brought an
    // error.
    std::optional<Error> claim;
    Owner().StartRoutine(QuickModeServer::RequestClaimNotifications(
        "u1", kQuick, [&](Error e) { claim = std::move(e); }));
    // Longer than the half second of the other tests, because the repeated requests have to fit
    // in.
    engine.StepSeconds(5);
    ASSERT_TRUE(claim);
    EXPECT_TRUE(claim->has_value());
    // One first try and six repeats.
    EXPECT_EQ(Sent(kQuick + "/notifications/u1/claim").size(), 7u);
    EXPECT_TRUE(log.HasContaining(LogLevel::Warning, "Error while RequestClaimNotifications:\n"));
}

}  // namespace
