// The notification records: the twenty required keys, the optional ones, the kinds, the cash
// reads, the claim and list replies and their warnings, and the parsing corpus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bets/BetsFixture.h"
#include "core/AuxiliaryMethods.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "results/NotificationsServerResponse.h"
#include "support/Corpus.h"

namespace {

using engine::LogLevel;
using nlohmann::json;
using test::ResolvedJson;
using namespace skyvane;

// A record is read only when all of these are present. Keys such as "leaderboardScore", "items",
// "temperatureUnits" and the three separate mistake counts are left out because a record is valid
// without them.
const std::vector<std::string> kRequired = {"type",
                                            "user_id",
                                            "notification_id",
                                            "time_created",
                                            "user_temp_low",
                                            "user_temp_high",
                                            "user_windspd_high",
                                            "user_windspd_low",
                                            "user_overcast",
                                            "bet_resolution_time",
                                            "bet_locationID",
                                            "actual_overcast",
                                            "actual_temp_low",
                                            "actual_temp_high",
                                            "actual_windspd_high",
                                            "actual_windspd_low",
                                            "bet_cash_won",
                                            "bet_cash_spent",
                                            "claimed",
                                            "totalMistakes"};

TEST(NotificationRecords, AResolvedBetBecomesANotificationWithLocalTimes) {
    engine::Engine engine;
    // Set before the record is converted, since the conversion adds this offset. With one hour,
    // the 15:00 expected below stands for 14:00 UTC.
    engine.clock().Manual()->SetUtcOffsetSeconds(3600);
    json j = ResolvedJson();
    j["temperatureUnits"] = "celsius";
    j["leaderboardScore"] = 520;
    j["mistakesOvercast"] = 1;
    j["mistakesTemperature"] = 0;
    j["mistakesWindspeed"] = 1;
    j["items"] = json::array({"item_lifebelt", "item_umbrella"});
    ResolvedBetNotificationServer record(j);
    ResolvedBetNotification n = record.ToBetNotification();
    EXPECT_EQ(n.Type(), NotificationType::ResolvedBet);
    EXPECT_EQ(n.UserID(), "u1");
    EXPECT_EQ(n.NotificationID(), "n1");
    EXPECT_EQ(n.DateTime(), engine::DateTime(2026, 1, 1, 15, 0, 0));
    // The fraction of a second in the server's time has to survive the conversion, hence the 500
    // milliseconds.
    EXPECT_EQ(n.Bet_Time_Resolved, engine::DateTime(2026, 1, 1, 16, 0, 0).AddMilliseconds(500));
    EXPECT_EQ(n.User_Temperature_Low, 18);
    EXPECT_EQ(n.User_Temperature_High, 22);
    EXPECT_EQ(n.User_WindSpeed_Low, 5);
    EXPECT_EQ(n.User_WindSpeed_High, 15);
    EXPECT_EQ(n.User_Overcast, WeatherOvercast::FewClouds);
    EXPECT_EQ(n.Actual_Overcast, WeatherOvercast::Rain);
    EXPECT_EQ(n.Actual_WindSpeed_High, 18);
    EXPECT_EQ(n.Bet_LocationID, 3191281);
    EXPECT_EQ(n.Wager, 100);
    EXPECT_EQ(n.Win, 250);
    // 250 paid out against a stake of 100.
    EXPECT_TRUE(n.WasBetWon());
    EXPECT_EQ(n.LeaderboardScore, 520);
    EXPECT_EQ(n.MistakesOvercast, 1);
    EXPECT_EQ(n.MistakesTemperature, 0);
    EXPECT_EQ(n.MistakesWindSpeed, 1);
    EXPECT_EQ(n.TotalMistakes, 2);
    EXPECT_EQ(n.TemperatureUnits, "celsius");
    EXPECT_EQ(n.bet_id, "b1");
    EXPECT_EQ(n.ItemsList, (std::vector<std::string>{"item_lifebelt", "item_umbrella"}));
    EXPECT_FALSE(n.DataBeforeApplyingItem);
    // Checked on the server record, the form that is read straight from the json.
    EXPECT_EQ(record.bet_odds, 2.5);
}

TEST(NotificationRecords, EachMissingRequiredKeyLeavesTheDefaultsWithAWarning) {
    for (const std::string& key : kRequired) {
        SCOPED_TRACE(key);
        // A new capture for each key, so the comparison below proves exactly one warning per
        // broken record and not a sum over the loop.
        engine::LogCapture log;
        json j = ResolvedJson();
        // An optional value that is present must be dropped too. The record may then show neither
        // this 7 nor the -1 that a valid record without the key gets, but plain 0.
        j["leaderboardScore"] = 7;
        j.erase(key);
        ResolvedBetNotificationServer record(j);
        EXPECT_FALSE(record.notification_id);
        EXPECT_EQ(record.bet_cash_won, 0);
        EXPECT_EQ(record.leaderboard_score, 0) << "the failed test leaves 0, not -1";
        EXPECT_EQ(test::LinesOf(log, LogLevel::Warning),
                  std::vector<std::string>{"Could not create NotificationServer - invalid json!"});
    }
}

TEST(NotificationRecords, TheOptionalKeysFollowTheirOwnRules) {
    ResolvedBetNotificationServer plain(ResolvedJson());
    // -1 marks a valid record without a score, which keeps it apart from a real score of 0.
    EXPECT_EQ(plain.leaderboard_score, -1);
    EXPECT_FALSE(plain.temperatureUnits);
    EXPECT_TRUE(plain.itemsList.empty());

    // The sky's count is missing here, so the two counts that were sent are ignored as well.
    json two = ResolvedJson();
    two["mistakesTemperature"] = 2;
    two["mistakesWindspeed"] = 1;
    ResolvedBetNotificationServer partial(two);
    EXPECT_EQ(partial.mistakesTemperature, 0) << "all three, or none";
    EXPECT_EQ(partial.mistakesWindspeed, 0);

    engine::LogCapture log;
    json before = ResolvedJson();
    // The state before the items has its own set of keys, among them "bet_timeslotHours". Its cash
    // is floored like the main record's, so 12.9 is read as 12.
    before["dataBeforeApplyingItems"] =
        json{{"bet_locationID", 3191281},  {"bet_timeslotHours", 3}, {"mistakesOvercast", 1},
             {"mistakesTemperature", 2},   {"mistakesWindspeed", 0}, {"type", 1},
             {"user_temp_low", 10},        {"user_temp_high", 12},   {"user_windspd_low", 1},
             {"user_windspd_high", 3},     {"user_overcast", 4},     {"bet_odds", 1.25},
             {"bet_resolution_time", 5.5}, {"time_created", 4.5},    {"bet_cash_won", 12.9},
             {"bet_cash_spent", 100},      {"totalMistakes", 3}};
    ResolvedBetNotificationServer withBefore(before);
    ASSERT_TRUE(withBefore.dataBeforeApplyingItem);
    EXPECT_EQ(withBefore.dataBeforeApplyingItem->mistakesTemperature, 2);
    EXPECT_EQ(withBefore.dataBeforeApplyingItem->bet_cash_won, 12);
    EXPECT_EQ(withBefore.dataBeforeApplyingItem->bet_odds, 1.25);
    EXPECT_EQ(withBefore.ToBetNotification().DataBeforeApplyingItem->totalMistakes, 3);

    // One missing key is enough to reject the inner record. The object still exists but holds
    // defaults, so a null check does not tell a broken one from a good one: its total is 0 and not
    // 3.
    before["dataBeforeApplyingItems"].erase("bet_timeslotHours");
    ResolvedBetNotificationServer brokenBefore(before);
    ASSERT_TRUE(brokenBefore.dataBeforeApplyingItem);
    EXPECT_EQ(brokenBefore.dataBeforeApplyingItem->totalMistakes, 0);
    EXPECT_TRUE(
        log.Has(LogLevel::Warning, "Could not create DataBeforeApplyingItem - invalid json!"));
}

TEST(NotificationRecords, KindsThreeAndFourAreCelebrityBets) {
    // The values around 3 and 4, a negative one included, show that a kind the game does not know
    // falls back to the ordinary resolved bet.
    for (int type : {0, 1, 2, 3, 4, 5, -1}) {
        SCOPED_TRACE(type);
        json j = ResolvedJson();
        j["type"] = type;
        EXPECT_EQ(ResolvedBetNotificationServer(j).ToBetNotification().Type(),
                  type == 3 || type == 4 ? NotificationType::ResolvedCelebrityBet
                                         : NotificationType::ResolvedBet);
    }
}

TEST(NotificationRecords, CashIsFlooredIntoSixtyFourBitsWithoutLosingLargeAmounts) {
    struct Case {
        const char* text;
        std::int64_t value;
    };
    // Floor is not truncation, so -0.5 becomes -1. 16777217 is 2^24 + 1, the first whole number a
    // 32-bit float cannot hold, and 3000000000 is beyond a signed 32-bit integer. 1e300 stops at
    // the largest 64-bit value, and a number in quotes is a string and gives 0.
    for (const Case& c : std::vector<Case>{{"12.9", 12},
                                           {"-0.5", -1},
                                           {"250", 250},
                                           {"16777217", 16777217},
                                           {"3000000000", 3000000000},
                                           {"3000000000.75", 3000000000},
                                           {"1e300", INT64_MAX},
                                           {"\"250\"", 0}}) {
        SCOPED_TRACE(c.text);
        json j = ResolvedJson();
        // Parsing the text keeps the kind of number the server would send: 250 arrives as an
        // integer, 12.9 as a floating-point value.
        j["bet_cash_won"] = json::parse(c.text);
        j["bet_cash_spent"] = json::parse(c.text);
        ResolvedBetNotificationServer record(j);
        EXPECT_EQ(record.bet_cash_won, c.value);
        EXPECT_EQ(record.bet_cash_spent, c.value);
    }
}

TEST(NotificationRecords, ABetIsWonOnlyWhenThePayoutExceedsTheStake) {
    // A notification made without arguments is the sample, which reads the current time, so an
    // engine with its clock has to exist first.
    engine::Engine engine;
    ResolvedBetNotification n;
    n.Wager = 100;
    n.Win = 100;
    // Getting the stake back is not a win, so 100 for 100 is false and 101 is the first payout
    // that counts.
    EXPECT_FALSE(n.WasBetWon());
    n.Win = 101;
    EXPECT_TRUE(n.WasBetWon());
}

TEST(NotificationRecords, TheSampleNotificationIsTheCurrentPlayersFromADayAgo) {
    engine::Engine engine;
    test::FakeProfileAccess profile;
    // Must be in place before the sample is made, because its user id comes from the current
    // player.
    profile.profile = Neighbours::Profile{"u9", ""};
    ResolvedBetNotification sample;
    EXPECT_EQ(sample.UserID(), "u9");
    EXPECT_EQ(sample.NotificationID(), "asfdsa");
    // Exact equality works because the engine's manual clock does not move between the two
    // readings.
    EXPECT_EQ(sample.DateTime(), engine::DateTime::Now().AddDays(-1));
    EXPECT_EQ(sample.Bet_LocationID, 795157);
    EXPECT_EQ(sample.Wager, 1500);
    EXPECT_EQ(sample.Win, 2500);
    EXPECT_EQ(sample.LeaderboardScore, 520);
    EXPECT_EQ(sample.Actual_WindSpeed_Low, 8);
}

// Two cases to keep apart: a string that matches no known name becomes UnknownError, while a null,
// a number or a missing key means that no error was reported.
TEST(NotificationRecords, ClaimErrorNamesMapInAnyLetterCase) {
    using Code = ClaimNotificationServerResponse::ErrorCode;
    struct Case {
        const char* body;
        Code code;
    };
    for (const Case& c :
         std::vector<Case>{{R"({"error": "BankTransactionFailed"})", Code::BankTransactionFailed},
                           {R"({"error": "unknownerror"})", Code::UnknownError},
                           {R"({"error": "ALREADYCLAIMED"})", Code::UnknownError},
                           {R"({"error": null})", Code::None},
                           {R"({"error": 3})", Code::None},
                           {R"({})", Code::None}}) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(ClaimNotificationServerResponse(json::parse(c.body)).errorCode, c.code);
    }
    ClaimNotificationServerResponse claimed(json::parse(
        R"({"claimedNotification": {"leaderboardScore": 520, "bet_cash_won": 3000000000},
            "errorDescription": "fine"})"));
    EXPECT_EQ(claimed.leaderboardScore, 520);
    // Larger than a signed 32-bit integer can hold, so the claimed cash must stay 64 bits wide all
    // the way.
    EXPECT_EQ(claimed.cashWon, 3000000000);
    EXPECT_EQ(claimed.errorDescription, "fine");
    EXPECT_EQ(ClaimNotificationServerResponse(json()).errorCode, Code::None);
}

TEST(NotificationRecords, AListReplyNeedsBothListsAndKeepsRecordsThatFailTheirTest) {
    engine::LogCapture log;
    // With one of the two lists missing the whole reply is refused, so even the valid bet in the
    // other list is not taken.
    NotificationsServerResponse onlyBets(json{{"notifications", json::array({ResolvedJson()})}});
    EXPECT_TRUE(onlyBets.notifications.empty());
    EXPECT_TRUE(onlyBets.celebrityNotifications.empty());
    EXPECT_EQ(
        test::LinesOf(log, LogLevel::Warning),
        std::vector<std::string>{"Could not create NotificationServerResponse - invalid json!"});

    log.Clear();
    NotificationsServerResponse empty(
        json{{"notifications", json::array()}, {"celebrityNotifications", json::array()}});
    EXPECT_TRUE(empty.ToBetNotification().empty());
    EXPECT_EQ(log.Lines().size(), 0u);

    // A broken record does not shorten its list. It stays in place with its defaults, so whoever
    // walks the list has to expect entries without a notification id. The empty object in the
    // celebrity list is kept in the same way.
    json broken = ResolvedJson("n2");
    broken.erase("claimed");
    NotificationsServerResponse both(
        json{{"notifications", json::array({ResolvedJson(), broken})},
             {"celebrityNotifications", json::array({json::object()})}});
    ASSERT_EQ(both.notifications.size(), 2u);
    EXPECT_FALSE(both.notifications[1].notification_id);
    EXPECT_EQ(both.celebrityNotifications.size(), 1u);
    EXPECT_EQ(both.ToBetNotification()[0].NotificationID(), "n1");
}

TEST(NotificationRecords, ASimulatedFixNeedsItsNotificationAndLogsItsErrors) {
    engine::LogCapture log;
    // Without the notification nothing else is read either: the price stays 0 although 20 was
    // sent. The warning carries the whole reply, indented by four spaces.
    SimulatedBetNotification missing(json{{"costPremium", 20}});
    EXPECT_FALSE(missing.notificationServer);
    EXPECT_EQ(missing.costPremium, 0);
    ASSERT_EQ(test::LinesOf(log, LogLevel::Warning).size(), 1u);
    EXPECT_EQ(test::LinesOf(log, LogLevel::Warning)[0],
              "SimulatedBetNotification response not contains required fields!{\n"
              "    \"costPremium\": 20\n}");

    log.Clear();
    // An error does not stop the reading: notification and price are taken and the error is logged
    // as well. The description of 5 is not a string and is left unset.
    SimulatedBetNotification priced(json{{"notification", ResolvedJson()},
                                         {"costPremium", 20},
                                         {"error", "NOTENOUGHCOINS"},
                                         {"errorDescription", 5}});
    ASSERT_TRUE(priced.notificationServer);
    EXPECT_EQ(priced.notificationServer->notification_id, "n1");
    EXPECT_EQ(priced.costPremium, 20);
    EXPECT_EQ(priced.error, "NOTENOUGHCOINS");
    EXPECT_FALSE(priced.errorDescription);
    EXPECT_EQ(test::LinesOf(log, LogLevel::Error), std::vector<std::string>{"NOTENOUGHCOINS"});
}

// Feeds one json tree to the builders in three ways: as the whole reply, in place of single
// fields, and inside the wrappers. The results are thrown away, because the caller looks for
// exceptions and not for values.
void BuildEverything(const json& tree) {
    auto build = [](const json& j) {
        ResolvedBetNotificationServer record{j};
        record.ToBetNotification();
        record.ToString();
        DataBeforeApplyingItem{j};
        NotificationsServerResponse{j}.ToBetNotification();
        ClaimNotificationServerResponse{j};
        SimulatedBetNotification{j};
    };
    build(tree);
    // An arbitrary tree usually fails the test for required keys at once. Putting it into an
    // otherwise valid record gets past that test to the code that reads each value.
    json full = ResolvedJson();
    for (const char* key :
         {"bet_cash_won", "time_created", "items", "dataBeforeApplyingItems", "user_id", "type"}) {
        // A fresh copy for each key, so one field at a time is wrong and the others cannot hide
        // its effect.
        json j = full;
        j[key] = tree;
        build(j);
    }
    // The tree appears once as an element of a list and once in place of a list, which covers both
    // a bad record and a list of the wrong type.
    build(json{{"notifications", json::array({tree})}, {"celebrityNotifications", tree}});
    build(json{{"notification", tree}, {"claimedNotification", tree}});
}

TEST(NotificationRecords, NoFileOfTheParsingCorpusBreaksABuilder) {
    // Converting a record works out local times, so the engine has to exist before the first tree
    // is built.
    engine::Engine engine;
    engine::LogCapture quiet;
    // The file's name goes into the failure message, since one expectation covers the whole
    // corpus.
    int files = test::ForEachCorpusTree([](const std::string& name, const json& tree) {
        EXPECT_NO_THROW(BuildEverything(tree)) << name;
    });
    // Guards against passing without testing anything: if the corpus were not found, the loop
    // would run zero times and no expectation would fail.
    EXPECT_GT(files, 300);
    // Every file that does not parse gives this same value.
    EXPECT_NO_THROW(BuildEverything(json(json::value_t::discarded)));
}

}  // namespace
