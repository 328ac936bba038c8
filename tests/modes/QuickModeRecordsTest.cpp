// The quick mode's records: the bet with its required keys, the answer override and the sky
// clamp, the round, and the refill with its upgrade offer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "modes/quick/QuickModeRecords.h"

namespace {

using engine::LogLevel;
using nlohmann::json;
using skyvane::QuickModeBetServerObject;
using skyvane::QuickModeRefillServerObject;
using skyvane::QuickModeRoundServerObject;

// The logged text says ClickerBetObject although the type is QuickModeBetServerObject. The tests
// look for the message as it is logged, so renaming it in one place breaks them.
constexpr const char* kBetWarning = "Not all required fields in ClickerBetObject are provided!";

// A bet is read if it has locationID, timeends, betType and rewardCash, or if it has a
// notificationID, which makes those four optional. Anything else logs one warning and leaves the
// fields at their defaults.
TEST(QuickModeRecords, ABetNeedsItsFourTemplateKeysOrANotificationId) {
    struct Case {
        const char* name;
        const char* bet;
        bool read;
    };
    const Case cases[] = {
        {"a template",
         R"({"locationID":7,"timeends":1700000000,"betType":"wind","rewardCash":250,"templateID":"t1","windSpeedMin":10,"windSpeedMax":20})",
         true},
        {"a resolved bet with only its notification id",
         R"({"notificationID":"n1","locationID":7,"hasPlayerWon":true,"rewardCash":250})", true},
        {"no reward and no notification id",
         R"({"locationID":7,"timeends":1700000000,"betType":"wind","templateID":"t1"})", false},
        {"no object at all", "null", false},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        QuickModeBetServerObject bet(json::parse(c.bet));
        // The warning has to appear exactly when the bet is refused, so a needless warning on a
        // good bet fails as well.
        EXPECT_EQ(log.Has(LogLevel::Warning, kBetWarning), !c.read) << c.name;
        // Reading is all or nothing: the bet without a reward does carry locationID 7, yet the
        // record keeps 0.
        EXPECT_EQ(bet.locationID, c.read ? 7 : 0) << c.name;
        EXPECT_EQ(bet.rewardCash, c.read ? 250 : 0) << c.name;
    }
    // This bet has neither timeends, betType nor rewardCash and is still read, because of its
    // notification id.
    QuickModeBetServerObject resolved(json::parse(
        R"({"notificationID":"n1","locationID":7,"hasPlayerWon":true,"actualWindSpeed":14,"timeCreated":1.5})"));
    EXPECT_EQ(resolved.notificationID, "n1");
    EXPECT_TRUE(resolved.hasPlayerWon);
    EXPECT_EQ(resolved.actualWindSpeed, 14);
    EXPECT_EQ(resolved.timeCreated, 1.5);
}

// When both keys are present, hasPlayerAgreed wins over playerAgreed, whichever way they differ.
// With one key present, that one counts.
TEST(QuickModeRecords, TheResolvedBetsAnswerKeyReplacesThePlayersAnswer) {
    // The notificationID is in each row only to get the bet past the check for required keys.
    const std::pair<const char*, bool> cases[] = {
        {R"({"notificationID":"n","playerAgreed":true,"hasPlayerAgreed":false})", false},
        {R"({"notificationID":"n","playerAgreed":true})", true},
        {R"({"notificationID":"n","playerAgreed":false,"hasPlayerAgreed":true})", true},
        {R"({"notificationID":"n","hasPlayerAgreed":true})", true},
    };
    for (const auto& [bet, agreed] : cases) {
        EXPECT_EQ(QuickModeBetServerObject(json::parse(bet)).playerAgreed, agreed) << bet;
    }
}

// Codes 0 to 6 are kept. Others become 0 instead of the nearest bound, so 7 reads as 0 and not as
// 6, and a missing key gives 0 too.
TEST(QuickModeRecords, SkyCodesOutsideClearToFogReadAsClear) {
    const std::pair<const char*, int> cases[] = {{"-1", 0}, {"0", 0}, {"3", 3},  {"6", 6},
                                                 {"7", 0},  {"9", 0}, {"2.0", 0}};
    for (const auto& [code, expected] : cases) {
        // The code is pasted into the JSON text unquoted, so "2.0" arrives as a floating-point
        // number. It reads as 0 although its value lies within the range, because only integers
        // are accepted.
        json bet = json::parse(std::string(R"({"notificationID":"n","overcast":)") + code + "}");
        EXPECT_EQ(QuickModeBetServerObject(bet).overcast, expected) << code;
    }
    EXPECT_EQ(QuickModeBetServerObject(json::parse(R"({"notificationID":"n"})")).overcast, 0);
}

TEST(QuickModeRecords, ARoundIsReadOnlyWithAllThreeKeys) {
    engine::LogCapture log;
    QuickModeRoundServerObject full(
        json::parse(R"({"round":{"roundNumber":12,"timeStart":100.5,"timeEnds":400}})"));
    EXPECT_EQ(full.roundNumber, 12);
    EXPECT_EQ(full.timeStart, 100.5);
    EXPECT_EQ(full.timeEnds, 400);
    // A complete round must log nothing at all, not merely lack the warning about missing fields.
    EXPECT_TRUE(log.Lines().empty());

    // Only timeStart is missing, but the round number 12 and the end 400 are dropped with it, so a
    // caller never sees a half-filled round.
    QuickModeRoundServerObject partial(
        json::parse(R"({"round":{"roundNumber":12,"timeEnds":400}})"));
    EXPECT_EQ(partial.roundNumber, 0);
    EXPECT_EQ(partial.timeEnds, 0);
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "Not all required fields in QuickModeRoundServerObject are provided!"));
}

// The refill and refillUpgrade parts are checked separately, each with its own warning, so one can
// be read while the other is missing. An upgrade counts as offered only if both its cap and its
// price are above zero.
TEST(QuickModeRecords, TheCapAndTheUpgradeAreReadApartAndTheOfferNeedsBoth) {
    const char* kRefillWarning =
        "Not all required fields are present in refill of QuickModeRefillServerObject";
    const char* kUpgradeWarning =
        "Not all required fields are present in refillUpgrade of QuickModeRefillServerObject";
    struct Case {
        const char* reply;
        int limit;
        int after;
        double price;
        bool offered;
        bool refillWarning;
        bool upgradeWarning;
    };
    // A zero in the upgrade is a valid value that withdraws the offer without a warning. A missing
    // key is different: with only the price given, that 20 is dropped to 0 too and the warning
    // appears. The error reply has neither part and so logs both warnings.
    const Case cases[] = {
        {R"({"refill":{"activeBetsLimit":5},"refillUpgrade":{"activeBetsLimitAfterUpgrade":8,"price":20}})",
         5, 8, 20, true, false, false},
        {R"({"refill":{"activeBetsLimit":5},"refillUpgrade":{"activeBetsLimitAfterUpgrade":8,"price":0}})",
         5, 8, 0, false, false, false},
        {R"({"refill":{"activeBetsLimit":5},"refillUpgrade":{"activeBetsLimitAfterUpgrade":0,"price":20}})",
         5, 0, 20, false, false, false},
        {R"({"refill":{"activeBetsLimit":5},"refillUpgrade":{"price":20}})", 5, 0, 0, false, false,
         true},
        {R"({"refillUpgrade":{"activeBetsLimitAfterUpgrade":8,"price":20}})", 0, 8, 20, true, true,
         false},
        {R"({"error":"NOTENOUGHCOINS"})", 0, 0, 0, false, true, true},
    };
    for (const Case& c : cases) {
        // Each row gets its own capture, so a warning from one reply is not counted for the next.
        engine::LogCapture log;
        QuickModeRefillServerObject refill(json::parse(c.reply));
        EXPECT_EQ(refill.activeBetsLimit, c.limit) << c.reply;
        EXPECT_EQ(refill.activeBetsLimitAfterUpgrade, c.after) << c.reply;
        EXPECT_EQ(refill.price, c.price) << c.reply;
        EXPECT_EQ(refill.IsUpgradeOffered(), c.offered) << c.reply;
        EXPECT_EQ(log.Has(LogLevel::Warning, kRefillWarning), c.refillWarning) << c.reply;
        EXPECT_EQ(log.Has(LogLevel::Warning, kUpgradeWarning), c.upgradeWarning) << c.reply;
    }
}

}  // namespace
