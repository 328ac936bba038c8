// The daily bonus records as the backend's replies build them.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engagement/dailybonus/DailyBonusData.h"
#include "engine/log/Log.h"

namespace {

using nlohmann::json;
using skyvane::DailyBonusClaimedSever;
using skyvane::DailyBonusData;
using skyvane::DailyBonusServer;
using skyvane::DailyBonusWages;

// One row of the table below. bonusName is nullopt both when the reply gives no bonus at all and
// when the bonus has no readable name, and a cash of 0 is shared in the same way, so the row
// cannot tell these cases apart.
struct BonusCase {
    const char* name;
    const char* reply;
    bool available;
    std::optional<std::string> bonusName;
    int cash;
    double timestamp;
};

// The rows show that fields fail one at a time. A name of 3 leaves the name empty while the cash
// of 1 beside it is still read, and a malformed bonus leaves the timestamp of 5 in place. Only a
// text name, even an empty one, together with a timestamp makes the bonus available.
TEST(DailyBonusRecords, IsBonusAvailableNeedsABonusWithANameAndItsTimestamp) {
    const BonusCase cases[] = {
        {"a full reply",
         R"({"bonus":{"name":"Day 3","cash":300,"coins":2},"availableTimestamp":1700000000.5})",
         true, "Day 3", 300, 1700000000.5},
        {"an empty name still counts",
         R"({"bonus":{"name":"","cash":1,"coins":1},"availableTimestamp":1})", true, "", 1, 1},
        {"a bonus without a timestamp is not read",
         R"({"bonus":{"name":"Day 1","cash":100,"coins":0}})", false, std::nullopt, 0, 0},
        {"a timestamp without a bonus is not read", R"({"availableTimestamp":1700000000})", false,
         std::nullopt, 0, 0},
        {"a bonus without coins has no name and no cash",
         R"({"bonus":{"name":"Day 1","cash":100},"availableTimestamp":5})", false, std::nullopt, 0,
         5},
        {"a bonus that is no object", R"({"bonus":7,"availableTimestamp":5})", false, std::nullopt,
         0, 5},
        {"a name that is no text",
         R"({"bonus":{"name":3,"cash":1,"coins":1},"availableTimestamp":5})", false, std::nullopt,
         1, 5},
    };
    // Opened before the first parse so that a line logged by any row reaches the check after the
    // loop.
    engine::LogCapture log;
    for (const BonusCase& c : cases) {
        DailyBonusServer reply(json::parse(c.reply));
        EXPECT_EQ(reply.IsBonusAvailable(), c.available) << c.name;
        // Folds a missing bonus and a missing name into one nullopt, which also keeps the row
        // check from dereferencing an absent bonus.
        std::optional<std::string> name = reply.bonus ? reply.bonus->name : std::nullopt;
        EXPECT_EQ(name, c.bonusName) << c.name;
        EXPECT_EQ(reply.bonus ? reply.bonus->cash : 0, c.cash) << c.name;
        EXPECT_EQ(reply.availableTimestamp, c.timestamp) << c.name;
    }
    // Missing keys are not worth a log line.
    EXPECT_TRUE(log.Lines().empty());
}

// Zero is how a left-out multiplier reads, so code that pays out has to test for it before
// multiplying: 200 cash times 0 would pay nothing.
TEST(DailyBonusRecords, MultipliersThatAreLeftOutAreZeroNotOne) {
    DailyBonusData plain(json::parse(R"({"name":"Day 2","cash":200,"coins":1})"));
    EXPECT_EQ(plain.cashMultiplier, 0.0f);
    EXPECT_EQ(plain.coinsMultiplier, 0.0f);
    DailyBonusData multiplied(json::parse(
        R"({"name":"Day 7","cash":700,"coins":5,"cashMultiplier":1.5,"coinsMultiplier":2})"));
    // Exact comparison holds here because 1.5 and 2 have exact binary float values.
    EXPECT_EQ(multiplied.cashMultiplier, 1.5f);
    EXPECT_EQ(multiplied.coinsMultiplier, 2.0f);
    // Whole-number fields take only numbers written without a decimal point.
    DailyBonusData decimals(json::parse(R"({"name":"Day 1","cash":150.0,"coins":1})"));
    EXPECT_EQ(decimals.cash, 0);
}

// Three replies, three states: a filled table, a table present but empty, and no table with an
// error text. Test the optional itself before asking for its size.
TEST(DailyBonusRecords, TheTableKeepsItsOrderAndAnEmptyArrayIsNoAbsentOne) {
    DailyBonusWages table(json::parse(
        R"({"dailyBonus":[{"name":"Day 1","cash":100,"coins":0},{"name":"Day 2","cash":200,"coins":1}]})"));
    // Both checks abort the test on failure, since the next lines dereference the table and index
    // its second entry.
    ASSERT_TRUE(table.bonus);
    ASSERT_EQ(table.bonus->size(), 2u);
    EXPECT_EQ((*table.bonus)[1].name, "Day 2");
    EXPECT_FALSE(table.error);

    DailyBonusWages empty(json::parse(R"({"dailyBonus":[]})"));
    ASSERT_TRUE(empty.bonus);
    EXPECT_TRUE(empty.bonus->empty());

    DailyBonusWages missing(json::parse(R"({"error":"NotFound"})"));
    EXPECT_FALSE(missing.bonus);
    EXPECT_EQ(missing.error, "NotFound");
}

// The paid bonus and the next one are separate optionals of the same reply, and a refusal leaves
// the paid one unset while the error names the reason.
TEST(DailyBonusRecords, TheClaimReplyCarriesThePaidBonusAndItsError) {
    DailyBonusClaimedSever claim(json::parse(
        R"({"claimed":{"name":"Day 4","cash":800,"coins":4},"nextBonus":{"name":"Day 5","cash":500,"coins":3}})"));
    ASSERT_TRUE(claim.claimed);
    EXPECT_EQ(claim.claimed->cash, 800);
    ASSERT_TRUE(claim.nextBonus);
    EXPECT_EQ(claim.nextBonus->name, "Day 5");

    DailyBonusClaimedSever refused(json::parse(R"({"error":"AlreadyClaimed"})"));
    EXPECT_FALSE(refused.claimed);
    EXPECT_EQ(refused.error, "AlreadyClaimed");
}

}  // namespace
