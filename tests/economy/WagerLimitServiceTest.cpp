// The wager-limit service on the scripted transport: its paths and buy queries, and what the
// caller hears after a failure or an unreadable body.
#include <gtest/gtest.h>

#include "account/AccountTestFixture.h"
#include "economy/WagerLimitService.h"
#include "engine/log/Log.h"

namespace {

using account_testing::AccountTest;
using account_testing::kWagerConn;
using engine::FakeAnswer;
using engine::LogLevel;
using skyvane::WagerLimitService;

// Adds only Run to the account fixture. The scripted transport, the engine clock and Host() come
// from AccountTest, and WagerLimitService is called through its static functions, so no service
// object has to be built.
class WagerLimitServiceTest : public AccountTest {
protected:
    // Starts the routine on the host and then moves the clock on, so that a callback has had its
    // chance to run when Run returns. Callers may therefore capture locals by reference and check
    // them on the next line.
    void Run(engine::Routine routine, double seconds = 1.0) {
        Host().StartRoutine(std::move(routine));
        engine.StepSeconds(seconds, 0.125);
    }
};

TEST_F(WagerLimitServiceTest, TheBuyQueryNamesThePaymentAndTheCount) {
    struct Case {
        bool isPremium;
        int levels;
        std::string url;
    };
    // The slash in the player id "u/x" has to arrive as %2F, or it would split the path into one
    // more segment. The premium part appears only for a premium buy, and the count only when it is
    // above zero: 3 gives buyMultiple=3, while 0 and -2 both leave it out. With both present,
    // premium comes first.
    const Case cases[] = {
        {true, 3, kWagerConn + "/buy-wager-upgrade/u%2Fx?premium=true&buyMultiple=3"},
        {true, 0, kWagerConn + "/buy-wager-upgrade/u%2Fx?premium=true"},
        {false, 1, kWagerConn + "/buy-wager-upgrade/u%2Fx?buyMultiple=1"},
        {false, 0, kWagerConn + "/buy-wager-upgrade/u%2Fx"},
        {false, -2, kWagerConn + "/buy-wager-upgrade/u%2Fx"},
    };
    for (const Case& c : cases) {
        // Forgets the request of the case before. Without this the second case would find two
        // requests, and requests()[0] would still be the first one.
        transport.ClearRequests();
        transport.Enqueue(FakeAnswer::Text(200, "{}"));
        // The empty braces pass no callback, so the buy must also work when nobody listens for the
        // result.
        Run(WagerLimitService::RequestWagerLimitUpgrade("u/x", kWagerConn, c.isPremium, c.levels,
                                                        {}));
        // An ASSERT, because the next two lines index the first request.
        ASSERT_EQ(transport.requests().size(), 1u);
        EXPECT_EQ(transport.requests()[0].url, c.url);
        EXPECT_EQ(transport.requests()[0].method, engine::HttpMethod::Get);
    }
}

TEST_F(WagerLimitServiceTest, TheLevelAndTierRequestsNameTheirNumbers) {
    // Both RequestWagerLimitDetails(7) and RequestWagerLimitUpgradeDetails(7) are answered from
    // this one address, so the body serves two readers: the current level with its maxWager of
    // 900, and the next level 8, given both nested and at the top.
    transport.On(engine::HttpMethod::Get, kWagerConn + "/upgrade-level/7",
                 FakeAnswer::Text(200, R"({"wagerUpgrade":{"current":{"level":7,"maxWager":900,
                     "tier":2,"maxWagerCelebrity":1},"next":{"level":8,"maxWager":1000,
                     "upgradeCost":50,"playerLevelRequired":1,"tier":2}},
                     "level":8,"maxWager":1000,"upgradeCost":50,"playerLevelRequired":1,"tier":2})"));
    transport.On(engine::HttpMethod::Get, kWagerConn + "/upgrades-in-tier/2",
                 FakeAnswer::Text(200, R"({"wagerUpgrades":[]})"));
    // All three start as null, so the asserts below also prove that each callback ran.
    skyvane::WagerLimitDetailsPtr details;
    skyvane::WagerUpgradesPtr tier;
    skyvane::WagerLimitNextLevelPtr next;
    Run(WagerLimitService::RequestWagerLimitDetails(7, kWagerConn, [&](auto d) { details = d; }));
    Run(WagerLimitService::RequestUpgradesInTierDetails(2, kWagerConn, [&](auto t) { tier = t; }));
    Run(WagerLimitService::RequestWagerLimitUpgradeDetails(7, kWagerConn,
                                                           [&](auto n) { next = n; }));
    ASSERT_TRUE(details && details->CurrentLevel);
    EXPECT_EQ(details->CurrentLevel->MaxWager, 900);
    ASSERT_TRUE(tier && tier->wagerUpgrades);
    // An empty array gives a list that is present but empty. A body without the field leaves the
    // list absent, as the error status test further down shows.
    EXPECT_TRUE(tier->wagerUpgrades->empty());
    ASSERT_TRUE(next);
    // The body names a next level, 8, so the player at level 7 is not at the top.
    EXPECT_FALSE(next->IsMaxLevel);
    EXPECT_EQ(next->Level, 8);
}

TEST_F(WagerLimitServiceTest, ALostBuyCallsNothingBackAndARefusedOrUnreadableOneCallsBackNull) {
    struct Case {
        FakeAnswer answer;
        int calls;
        std::string errorLine;
    };
    // A lost connection never reaches the callback, so a caller must not wait for one to end its
    // own busy state. A refused or unreadable answer calls back once with null. The log line
    // differs between a failed request and a body that does not parse.
    const Case cases[] = {
        {FakeAnswer::Failure(engine::NetworkError::CannotConnect), 0,
         "Error while buying wager limit level upgrade: Cannot connect to destination host"},
        // An error status bought nothing, even with the levels of a success in its body.
        {FakeAnswer::Text(404, "no"), 1,
         "Error while buying wager limit level upgrade: HTTP 404 Not Found"},
        {FakeAnswer::Text(500, R"({"upgradeResponse":{"current":{},"next":{}}})"), 1,
         "Error while buying wager limit level upgrade: HTTP 500 Internal Server Error"},
        {FakeAnswer::Text(200, "<html>"), 1,
         "Exception while trying to deserialize response: the body is not valid JSON"},
    };
    for (const Case& c : cases) {
        // Drops the previous route for the same pattern, so that the answer comes from this case
        // alone.
        transport.ClearScript();
        transport.On(engine::HttpMethod::Get, kWagerConn + "/buy-wager-upgrade/*", c.answer);
        // Made anew for each case, so that a line logged in one cannot satisfy the check of the
        // next.
        engine::LogCapture log;
        int calls = 0;
        Run(WagerLimitService::RequestWagerLimitUpgrade("u", kWagerConn, false, 1,
                                                        [&](auto r) {
                                                            // Counting, and not just setting a flag, also
                                                            // catches a callback that runs twice for one buy.
                                                            ++calls;
                                                            EXPECT_EQ(r, nullptr);
                                                        }),
            10.0);
        EXPECT_EQ(calls, c.calls) << c.errorLine;
        EXPECT_TRUE(log.Has(LogLevel::Error, c.errorLine)) << c.errorLine;
    }
}

// Unlike the buy, these three requests still read the body under a 404 or a 400. The caller gets
// an object with its parts absent, never null, and so has to check the parts and not only the
// pointer.
TEST_F(WagerLimitServiceTest, ADetailsOrTierAnswerWithAnErrorStatusIsReadAndCalledBack) {
    transport.On(engine::HttpMethod::Get, kWagerConn + "/upgrade-level/3",
                 FakeAnswer::Text(404, R"({"message":"no such level"})"));
    transport.On(engine::HttpMethod::Get, kWagerConn + "/upgrades-in-tier/2",
                 FakeAnswer::Text(400, "{}"));
    // The switch is static and would carry over into later tests, so it is turned on again after
    // the last request. A failed ASSERT inside a lambda leaves only that lambda, so the line that
    // restores it still runs.
    engine::Log::SetEnabled(false);
    std::vector<std::string> heard;
    Run(WagerLimitService::RequestWagerLimitDetails(3, kWagerConn, [&](auto details) {
        ASSERT_NE(details, nullptr);
        EXPECT_FALSE(details->CurrentLevel);
        // Reached only if the pointer check above held. A null answer would therefore also show up
        // as a missing name in the final comparison.
        heard.push_back("details");
    }));
    Run(WagerLimitService::RequestUpgradesInTierDetails(2, kWagerConn, [&](auto tier) {
        ASSERT_NE(tier, nullptr);
        EXPECT_FALSE(tier->wagerUpgrades);
        heard.push_back("tier");
    }));
    Run(WagerLimitService::RequestWagerLimitUpgradeDetails(3, kWagerConn, [&](auto next) {
        ASSERT_NE(next, nullptr);
        // A body that names no next level reads as the highest level.
        EXPECT_TRUE(next->IsMaxLevel);
        heard.push_back("next level");
    }));
    engine::Log::SetEnabled(true);
    // Compares names and order, so a callback that is missing, repeated or late fails here.
    EXPECT_EQ(heard, (std::vector<std::string>{"details", "tier", "next level"}));
}

}  // namespace
