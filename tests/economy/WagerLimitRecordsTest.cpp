// The wager-limit records built from the backend's trees: required keys, absent levels, whole
// numbers only, and no crash on any file of the parsing corpus.
#include <gtest/gtest.h>

#include <string>

#include "economy/WagerLimitDetails.h"
#include "economy/WagerUpgrades.h"
#include "engine/log/Log.h"
#include "support/Corpus.h"

namespace {

using engine::LogLevel;
using nlohmann::json;
using skyvane::WagerLimitCurrentLevel;
using skyvane::WagerLimitDetails;
using skyvane::WagerLimitNextLevel;
using skyvane::WagerLimitUpgradeTransactionResponse;
using skyvane::WagerUpgrade;
using skyvane::WagerUpgrades;

// Holds just the four keys a current level requires, each with a different number, so that a value
// read into the wrong field is noticed.
const json kCurrent =
    json::parse(R"({"level": 3, "maxWager": 500, "tier": 1, "maxWagerCelebrity": 250})");
// All of these keys are required except upgradeCostPremium. The tests copy this tree and change
// the copy.
const json kNext = json::parse(
    R"({"level": 4, "maxWager": 800, "upgradeCost": 1200, "upgradeCostPremium": 15,
        "playerLevelRequired": 2, "tier": 1})");

TEST(WagerLimitRecords, DetailsWithBothLevelsReadEveryNumber) {
    json tree = {{"wagerUpgrade", {{"current", kCurrent}, {"next", kNext}}}};
    WagerLimitDetails details(&tree);
    ASSERT_TRUE(details.CurrentLevel);
    EXPECT_EQ(details.CurrentLevel->Level, 3);
    EXPECT_EQ(details.CurrentLevel->MaxWager, 500);
    EXPECT_EQ(details.CurrentLevel->Tier, 1);
    EXPECT_EQ(details.CurrentLevel->MaxWagerCelebrity, 250);
    ASSERT_TRUE(details.NextLevel);
    EXPECT_FALSE(details.NextLevel->IsMaxLevel);
    EXPECT_EQ(details.NextLevel->Level, 4);
    EXPECT_EQ(details.NextLevel->MaxWager, 800);
    EXPECT_EQ(details.NextLevel->UpgradeCost, 1200);
    EXPECT_EQ(details.NextLevel->UpgradeCostPremium, 15);
    EXPECT_EQ(details.NextLevel->PlayerLevelRequired, 2);
    EXPECT_EQ(details.NextLevel->Tier, 1);
}

TEST(WagerLimitRecords, DetailsKeepAbsentLevelsAbsent) {
    // nextIsMax is looked at only when a next level is expected.
    struct Case {
        const char* name;
        json tree;
        bool current;
        bool next;
        bool nextIsMax;
    };
    // What decides is whether wagerUpgrade is an object. If it is, a missing next becomes a record
    // marked as max level, while a missing current stays absent. If it is null or not there,
    // neither level is built.
    const Case cases[] = {
        {"a player at the top level has a current level and a max next level",
         {{"wagerUpgrade", {{"current", kCurrent}}}},
         true,
         true,
         true},
        {"an empty wager upgrade has no current level and a max next level",
         {{"wagerUpgrade", json::object()}},
         false,
         true,
         true},
        {"a null wager upgrade has neither level",
         {{"wagerUpgrade", nullptr}},
         false,
         false,
         false},
        {"an answer without a wager upgrade has neither level", json::object(), false, false,
         false},
        {"a top-level array has neither level", json::array({1, 2}), false, false, false},
    };
    for (const Case& c : cases) {
        WagerLimitDetails details(&c.tree);
        EXPECT_EQ(details.CurrentLevel.has_value(), c.current) << c.name;
        EXPECT_EQ(details.NextLevel.has_value(), c.next) << c.name;
        if (details.NextLevel) {
            EXPECT_EQ(details.NextLevel->IsMaxLevel, c.nextIsMax) << c.name;
        }
    }
    // A null pointer is accepted and gives the same as an answer without an upgrade.
    WagerLimitDetails none(nullptr);
    EXPECT_FALSE(none.CurrentLevel);
    EXPECT_FALSE(none.NextLevel);
}

TEST(WagerLimitRecords, AMissingRequiredKeyLeavesZerosSilently) {
    engine::LogCapture log;
    // Each round drops one key from a fresh copy. The record is all or nothing: without tier, for
    // example, the level stays 0 although 3 was sent.
    for (const char* key : {"level", "maxWager", "tier", "maxWagerCelebrity"}) {
        json tree = kCurrent;
        tree.erase(key);
        WagerLimitCurrentLevel level(&tree);
        EXPECT_EQ(level.Level, 0) << key;
        EXPECT_EQ(level.MaxWager, 0) << key;
    }
    // For the next level a missing key also sets IsMaxLevel, so an incomplete record looks the
    // same as having reached the top.
    for (const char* key : {"maxWager", "level", "upgradeCost", "playerLevelRequired", "tier"}) {
        json tree = kNext;
        tree.erase(key);
        WagerLimitNextLevel level(&tree);
        EXPECT_TRUE(level.IsMaxLevel) << key;
        EXPECT_EQ(level.MaxWager, 0) << key;
        EXPECT_EQ(level.UpgradeCost, 0) << key;
    }
    // The gem price is read but not required.
    json withoutPremium = kNext;
    withoutPremium.erase("upgradeCostPremium");
    WagerLimitNextLevel level(&withoutPremium);
    EXPECT_FALSE(level.IsMaxLevel);
    EXPECT_EQ(level.UpgradeCostPremium, 0);
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST(WagerLimitRecords, ANumberWrittenWithADecimalPointReadsAsZero) {
    // The keys are all present, so the record is filled, and only the numbers with a decimal point
    // turn to 0, even 500.0, which has no fraction. The last number is 2^53 + 1, which a double
    // cannot hold, so reading it back exactly shows that it never passes through one.
    json tree = json::parse(R"({"level": 3, "maxWager": 500.0, "tier": 1.5,
                                "maxWagerCelebrity": 9007199254740993})");
    WagerLimitCurrentLevel level(&tree);
    EXPECT_EQ(level.Level, 3);
    EXPECT_EQ(level.MaxWager, 0);
    EXPECT_EQ(level.Tier, 0);
    EXPECT_EQ(level.MaxWagerCelebrity, 9007199254740993);
}

TEST(WagerLimitRecords, ABuyAnswerAlwaysBuildsBothLevelsWhenItHasTheResponse) {
    json full = {{"upgradeResponse", {{"current", kCurrent}, {"next", kNext}}}};
    WagerLimitUpgradeTransactionResponse bought(&full);
    ASSERT_TRUE(bought.Current && bought.Next);
    EXPECT_EQ(bought.Current->MaxWager, 500);
    EXPECT_EQ(bought.Next->Level, 4);

    // An empty response still gives both records, zeros for the current level and a max next
    // level. The details above differ: there an empty object leaves the current level absent.
    json empty = {{"upgradeResponse", json::object()}};
    WagerLimitUpgradeTransactionResponse zeros(&empty);
    ASSERT_TRUE(zeros.Current && zeros.Next);
    EXPECT_EQ(zeros.Current->Level, 0);
    EXPECT_TRUE(zeros.Next->IsMaxLevel);

    json none = {{"upgradeResponse", nullptr}};
    WagerLimitUpgradeTransactionResponse absent(&none);
    EXPECT_FALSE(absent.Current);
    EXPECT_FALSE(absent.Next);
}

TEST(WagerLimitRecords, ATierListKeepsItsOrderAndItsIncompleteLevels) {
    // The second entry lacks most keys and the third belongs to a lower tier, so neither dropping
    // nor sorting entries would go unnoticed.
    json tree = json::parse(R"({"wagerUpgrades": [
        {"tier": 2, "level": 5, "limit": 900, "celebrityBetLimit": 400, "cost": 100,
         "costPremium": 3, "playerLevelRequired": 4},
        {"tier": 2, "level": 6},
        {"tier": 1, "level": 1, "limit": 100, "celebrityBetLimit": 50, "cost": 10,
         "costPremium": 1, "playerLevelRequired": 1}]})");
    engine::LogCapture log;
    WagerUpgrades upgrades(&tree);
    ASSERT_TRUE(upgrades.wagerUpgrades);
    ASSERT_EQ(upgrades.wagerUpgrades->size(), 3u);
    const WagerUpgrade& first = (*upgrades.wagerUpgrades)[0];
    EXPECT_EQ(first.level, 5);
    EXPECT_EQ(first.limit, 900);
    EXPECT_EQ(first.cost, 100);
    EXPECT_EQ(first.costPremium, 3);
    // The level sent was 6, but an incomplete entry keeps none of its numbers. It still holds its
    // place in the list, so a reader must expect a level of 0.
    EXPECT_EQ((*upgrades.wagerUpgrades)[1].level, 0);
    EXPECT_EQ((*upgrades.wagerUpgrades)[2].tier, 1);
    // One warning for the one incomplete entry. The current and next level records say nothing in
    // the same situation.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Not all reuqired fields present in WagerUpgrade!"));
}

TEST(WagerLimitRecords, ATierAnswerWithoutItsListWarnsAndHasNone) {
    engine::LogCapture log;
    // A missing list leaves the optional empty and warns, while an empty list below is present
    // with no entries, so callers can tell the two apart.
    json empty = json::object();
    WagerUpgrades missing(&empty);
    EXPECT_FALSE(missing.wagerUpgrades);
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Not all reuqired fields present in WagerUpgrades!"));

    json none = {{"wagerUpgrades", json::array()}};
    WagerUpgrades emptyList(&none);
    ASSERT_TRUE(emptyList.wagerUpgrades);
    EXPECT_TRUE(emptyList.wagerUpgrades->empty());
}

TEST(WagerLimitRecords, NoFileOfTheParsingCorpusBreaksTheBuilders) {
    // The corpus holds many trees without the required keys, and the warnings would flood the log.
    // The switch is shared by the whole program, so it has to be turned on again below for the
    // tests that capture log lines.
    engine::Log::SetEnabled(false);
    int files = test::ForEachCorpusTree([](const std::string&, const json& tree) {
        // The tree is tried bare and under each key the builders look into, so that odd values
        // also reach the inner records and not just the outermost check.
        for (const json& wrapped :
             {tree, json{{"wagerUpgrade", tree}}, json{{"wagerUpgrade", {{"current", tree}}}},
              json{{"wagerUpgrade", {{"next", tree}}}}, json{{"upgradeResponse", tree}},
              json{{"wagerUpgrades", tree}}}) {
            // No result is compared: the test holds when the constructors return without a crash
            // or an exception.
            WagerLimitDetails details(&wrapped);
            WagerLimitUpgradeTransactionResponse bought(&wrapped);
            WagerUpgrades upgrades(&wrapped);
            WagerLimitCurrentLevel current(&wrapped);
            WagerLimitNextLevel next(&wrapped);
            (void)details;
        }
    });
    engine::Log::SetEnabled(true);
    // Guards against a corpus that is not found or nearly empty, with which the loop would pass
    // without testing anything.
    EXPECT_GT(files, 300);
}

}  // namespace
