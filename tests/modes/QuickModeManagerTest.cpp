// The quick-mode manager on the manual clock and the scripted transport: its start-up fetches,
// the query units, and what each reply does to the caches and to the caller's callback.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "engagement/SideModeFixture.h"
#include "engine/log/Log.h"
#include "modes/quick/QuickModeManager.h"

namespace {

using engine::HttpMethod;
using skyvane::QuickModeManager;
using Error = QuickModeManager::Error;

// Sent, SentUrls and the recorded requests work with whole URLs, so expectations start from this
// prefix. AnswerQuick and Fail take the path without the backend instead.
const std::string kQuick = std::string(side_mode_testing::kBackend) + "/skyvane/quick-bets";

// The cap of 5 differs from the two bets listed, so a check can tell the size of the list from the
// limit that came with it.
const char* kTwoActive = R"({"activeBetsLimit":5,"activeBets":[
    {"locationID":1,"timeends":1767270000,"betType":"wind","rewardCash":100,"betID":"b1"},
    {"locationID":1,"timeends":1767270000,"betType":"overcast","rewardCash":200,"betID":"b2"}]})";

class QuickModeManagerTest : public side_mode_testing::SideModeTest {
protected:
    // Scripts the reply for one quick-bets path. The path is given without a query: a reply for
    // "/bets/u1/available" also answers the request that carries the units behind a question mark.
    // Scripting the same path again replaces the earlier reply, which several tests rely on to
    // change the backend midway.
    void AnswerQuick(HttpMethod method, const std::string& path, const std::string& body,
                     long status = 200) {
        Answer(method, "/skyvane/quick-bets" + path, body, status);
    }
};

// The round belongs to no player, so it can be read with nobody signed in. The other four reads
// carry the player's id in their path and have to wait for the sign-in.
TEST_F(QuickModeManagerTest, BeforeLoginOnlyTheRoundIsAskedFor) {
    AnswerQuick(HttpMethod::Get, "/round",
                R"({"round":{"roundNumber":3,"timeStart":1,"timeEnds":2}})");
    QuickModeManager& manager = Make<QuickModeManager>("QuickModeManager");
    // Two seconds pass without a sign-in to show that the player's reads are held back, not just
    // late.
    engine.StepSeconds(2);
    EXPECT_EQ(SentUrls(), std::vector<std::string>{kQuick + "/round"});
    ASSERT_TRUE(manager.RoundDetails);
    EXPECT_EQ(manager.RoundDetails->roundNumber, 3);

    neighbours.SignIn("u1");
    engine.Step();
    engine.Step();
    // SentUrls returns everything sent since the start, so this compares the order too, and a
    // second "/round" request would fail it. No unit was stored in this test, and both units go
    // out as "unset".
    EXPECT_EQ(SentUrls(),
              (std::vector<std::string>{
                  kQuick + "/round", kQuick + "/bets/u1/active",
                  kQuick + "/bets/u1/available?temperatureUnits=unset&windSpeedUnits=unset",
                  kQuick + "/refill/u1", kQuick + "/notifications/u1?claimed=false"}));
}

// The id "u 1/x" has a space and a slash. Encoded as "u%201%2Fx" it stays one path segment, while
// a bare slash would split it in two.
TEST_F(QuickModeManagerTest, TheAvailableBetsAskInTheStoredUnitsWithEncodedIds) {
    // The stored numbers map to words in the query: temperature 1 gives celsius and 2 fahrenheit,
    // wind speed 3 gives kph and 4 bft, as the two expected URLs show.
    store.SetInt("settings_temperature_units", 1);
    store.SetInt("settings_windspeed_units", 3);
    neighbours.SignIn("u 1/x");
    AnswerQuick(HttpMethod::Get, "/bets/u%201%2Fx/available", R"({"availableBets":[]})");
    QuickModeManager& manager = Make<QuickModeManager>("QuickModeManager");
    engine.StepSeconds(1);
    // The units are read when the request is made.
    store.SetInt("settings_temperature_units", 2);
    store.SetInt("settings_windspeed_units", 4);
    // The callback may be null, since the reply still goes into the manager's cache.
    manager.GetBetsAvailable(nullptr);
    engine.StepSeconds(1);
    // The URL is given without its query and still finds both requests: the start-up fetch first,
    // then the one asked for by hand.
    auto available = Sent(kQuick + "/bets/u%201%2Fx/available");
    ASSERT_EQ(available.size(), 2u);
    EXPECT_EQ(available[0].url,
              kQuick + "/bets/u%201%2Fx/available?temperatureUnits=celsius&windSpeedUnits=kph");
    EXPECT_EQ(available[1].url,
              kQuick + "/bets/u%201%2Fx/available?temperatureUnits=fahrenheit&windSpeedUnits=bft");
}

// A failed read treats its two cached values differently: BetsActive keeps the last good list,
// while ActiveBetsLimit drops to 0. The callback gets the same pair, together with the error.
TEST_F(QuickModeManagerTest, AFailedActiveReadKeepsTheBetsAndClearsTheCap) {
    AnswerQuick(HttpMethod::Get, "/bets/u1/active", kTwoActive);
    neighbours.SignIn("u1");
    QuickModeManager& manager = Make<QuickModeManager>("QuickModeManager");
    engine.StepSeconds(5);
    ASSERT_TRUE(manager.BetsActive);
    EXPECT_EQ(manager.BetsActive->size(), 2u);
    EXPECT_EQ(manager.ActiveBetsLimit, 5);

    std::vector<std::string> heard;
    // Each callback becomes one string of list size, limit and error, such as "2/5/none". A null
    // list is written as 99, so it cannot pass for an empty one.
    auto record = [&heard](QuickModeManager::BetList* bets, std::int32_t limit, Error error) {
        heard.push_back(std::to_string(bets ? bets->size() : 99) + "/" + std::to_string(limit) +
                        "/" + error.value_or("none"));
    };
    manager.GetBetsActive(record);
    engine.StepSeconds(1);
    Fail(HttpMethod::Get, "/skyvane/quick-bets/bets/u1/active");
    manager.GetBetsActive(record);
    engine.StepSeconds(5);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0], "2/5/none");
    // The wording of the error is not fixed here, so only the size and the limit are compared. The
    // next check then makes sure that some error was given, because a missing one would read
    // "none".
    EXPECT_EQ(heard[1].substr(0, 4), "2/0/");
    EXPECT_NE(heard[1], "2/0/none");
    EXPECT_EQ(manager.ActiveBetsLimit, 0);
    EXPECT_EQ(manager.BetsActive->size(), 2u);
}

// Without a script for the available bets the start-up read brings no list, so the first recorded
// call has nothing to hand on.
TEST_F(QuickModeManagerTest, AFailedAvailableReadWithNoListHeldCallsBackOnceWithNone) {
    neighbours.SignIn("u1");
    QuickModeManager& manager = Make<QuickModeManager>("QuickModeManager");
    engine.StepSeconds(5);
    std::vector<bool> withList;
    auto record = [&withList](QuickModeManager::BetList* bets, Error) {
        withList.push_back(bets != nullptr);
    };
    manager.GetBetsAvailable(record);
    engine.StepSeconds(5);
    // Comparing the whole vector also fixes the number of calls: a second callback for the same
    // request would give {false, false}.
    EXPECT_EQ(withList, std::vector<bool>{false});

    AnswerQuick(
        HttpMethod::Get, "/bets/u1/available",
        R"({"availableBets":[{"locationID":1,"timeends":2,"betType":"wind","rewardCash":5}]})");
    manager.GetBetsAvailable(record);
    engine.StepSeconds(1);
    Fail(HttpMethod::Get, "/skyvane/quick-bets/bets/u1/available");
    manager.GetBetsAvailable(record);
    engine.StepSeconds(5);
    // A failure after a good reply hands the held list on.
    EXPECT_EQ(withList, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(manager.BetsAvailable->size(), 1u);
}

// The manager takes over the refill in an upgrade reply only if its cap is higher than the one
// held. A refusal or an equal cap leaves the held refill in place, and the callback receives that
// held refill in either case.
TEST_F(QuickModeManagerTest, AnUpgradeReplacesTheRefillOnlyWhenItRaisesTheCap) {
    AnswerQuick(
        HttpMethod::Get, "/refill/u1",
        R"({"refill":{"activeBetsLimit":5},"refillUpgrade":{"activeBetsLimitAfterUpgrade":8,"price":20}})");
    neighbours.SignIn("u1");
    QuickModeManager& manager = Make<QuickModeManager>("QuickModeManager");
    engine.StepSeconds(5);
    ASSERT_TRUE(manager.Refill);
    EXPECT_EQ(manager.Refill->activeBetsLimit, 5);

    struct Case {
        const char* reply;
        int heldAfter;
        Error error;
    };
    // The cases run in order against one manager, so each starts from the cap the last one left: 5
    // stays 5 after the refusal, 5 stays 5 when the reply repeats it, and 8 replaces 5. Reordering
    // them changes what is expected.
    const Case cases[] = {
        {R"({"error":"NOTENOUGHCOINS"})", 5, "NOTENOUGHCOINS"},
        {R"({"refill":{"activeBetsLimit":5}})", 5, std::nullopt},
        {R"({"refill":{"activeBetsLimit":8},"refillUpgrade":{"activeBetsLimitAfterUpgrade":12,"price":40}})",
         8, std::nullopt},
    };
    for (const Case& c : cases) {
        AnswerQuick(HttpMethod::Get, "/refill/u1/upgrade", c.reply);
        // A fresh optional in each turn makes a missing callback visible as an empty value, and -1
        // marks a callback that came with a null refill.
        std::optional<int> heard;
        Error heardError;
        manager.UpgradePlayerRefill(
            [&](const skyvane::QuickModeRefillServerObject* refill, Error error) {
                heard = refill ? refill->activeBetsLimit : -1;
                heardError = std::move(error);
            });
        engine.StepSeconds(1);
        EXPECT_EQ(heard, c.heldAfter) << c.reply;
        EXPECT_EQ(heardError, c.error) << c.reply;
        EXPECT_EQ(manager.Refill->activeBetsLimit, c.heldAfter) << c.reply;
    }
}

// The template id goes into the path, encoded, so "t/1" is sent as "t%2F1". The player and the
// answer travel in the body.
TEST_F(QuickModeManagerTest, PlacingSendsThePlayerAndTheAnswerInOrder) {
    AnswerQuick(
        HttpMethod::Post, "/bets/place-template/t%2F1",
        R"({"bet":{"locationID":1,"timeends":2,"betType":"wind","rewardCash":5,"betID":"b9","playerAgreed":true}})");
    neighbours.SignIn("u1");
    QuickModeManager& manager = Make<QuickModeManager>("QuickModeManager");
    engine.StepSeconds(5);
    std::optional<std::string> placed;
    manager.PlaceBet("t/1", true, [&placed](const skyvane::QuickModeBetServerObject* bet, Error) {
        // The two fallback words tell a reply whose bet lacks an id from a callback without a bet.
        placed = bet ? bet->betID.value_or("no id") : "none";
    });
    engine.StepSeconds(1);
    auto sent = Sent(kQuick + "/bets/place-template/");
    ASSERT_EQ(sent.size(), 1u);
    // The body is compared as text, so the order of its two keys matters as well as their values.
    EXPECT_EQ(sent[0].text(), R"({"playerID":"u1","playerAgreed":true})");
    EXPECT_TRUE(sent[0].Header("Idempotency-Key"));
    EXPECT_EQ(placed, "b9");
}

// A successful claim does not touch the cached notifications. They change with the next read, so a
// caller that wants an up-to-date list has to call GetNotifications after claiming.
TEST_F(QuickModeManagerTest, AClaimLeavesTheNotificationsUntilTheNextRead) {
    AnswerQuick(
        HttpMethod::Get, "/notifications/u1",
        R"({"notifications":[{"notificationID":"n1","hasPlayerWon":true,"rewardCash":50}]})");
    // An empty object is enough for success: with no error key in the reply, the callback gets an
    // empty Error.
    AnswerQuick(HttpMethod::Get, "/notifications/u1/claim", "{}");
    neighbours.SignIn("u1");
    QuickModeManager& manager = Make<QuickModeManager>("QuickModeManager");
    engine.StepSeconds(5);
    ASSERT_TRUE(manager.Notifications);
    ASSERT_EQ(manager.Notifications->size(), 1u);

    std::vector<Error> claims;
    manager.ClaimNotifications([&claims](Error error) { claims.push_back(std::move(error)); });
    engine.StepSeconds(1);
    EXPECT_EQ(claims, std::vector<Error>{std::nullopt});
    EXPECT_EQ(manager.Notifications->size(), 1u);

    // The backend now reports nothing left to claim, but the cache follows only once the read
    // below has been answered.
    AnswerQuick(HttpMethod::Get, "/notifications/u1", R"({"notifications":[]})");
    manager.GetNotifications(nullptr);
    engine.StepSeconds(1);
    EXPECT_TRUE(manager.Notifications->empty());
}

// Two kinds of unusable reply end in the same message: text that is not JSON, and valid JSON that
// lacks a needed key.
TEST_F(QuickModeManagerTest, AnUnreadableReplyGivesTheRetryText) {
    AnswerQuick(HttpMethod::Get, "/notifications/u1", "<html>");
    // This reply parses, but it has no activeBetsLimit. That alone makes the active read report
    // the retry text, although the list itself is present.
    AnswerQuick(HttpMethod::Get, "/bets/u1/active", R"({"activeBets":[]})");
    neighbours.SignIn("u1");
    // The capture has to exist before the manager does, because the parse error it looks for is
    // logged by the start-up fetch.
    engine::LogCapture log;
    QuickModeManager& manager = Make<QuickModeManager>("QuickModeManager");
    engine.StepSeconds(5);
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Error,
                                  "Error while parsing RequestGetNotifications request "));
    // The optional stays empty after an unreadable first reply, so "never read" remains distinct
    // from a list read as empty.
    EXPECT_FALSE(manager.Notifications);
    std::vector<Error> errors;
    manager.GetNotifications(
        [&errors](QuickModeManager::BetList*, Error e) { errors.push_back(e); });
    manager.GetBetsActive(
        [&errors](QuickModeManager::BetList*, std::int32_t, Error e) { errors.push_back(e); });
    engine.StepSeconds(1);
    // The retry text of whichever string tables are loaded.
    const std::string retry =
        skyvane::LocalizationManager::GetLocalizedValue("info.something.wrong.try.again");
    EXPECT_EQ(errors, (std::vector<Error>{retry, retry}));
}

// Instance holds the live manager and goes back to null once that manager is destroyed, so callers
// cannot count on it between two scenes.
TEST_F(QuickModeManagerTest, TheInstanceFollowsTheManagerOfTheLoadedScene) {
    QuickModeManager& first = Make<QuickModeManager>("QuickModeManager");
    EXPECT_EQ(QuickModeManager::Instance(), &first);
    engine::Destroy(first.gameObject());
    // The destruction is only requested above. The frame stepped here lets it take effect before
    // Instance is checked.
    engine.Step();
    EXPECT_EQ(QuickModeManager::Instance(), nullptr);
    QuickModeManager& second = Make<QuickModeManager>("QuickModeManager");
    EXPECT_EQ(QuickModeManager::Instance(), &second);
}

}  // namespace
