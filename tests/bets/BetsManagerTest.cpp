// The bets and odds managers on the manual clock and the scripted transport: the active bets and
// the notification fetch they schedule, the place and add-item answers with their profile
// re-reads, the bet details, and the odds.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bets/BetsFixture.h"
#include "bets/BetsManager.h"
#include "bets/OddsManager.h"
#include "core/AuxiliaryMethods.h"
#include "modes/celebrity/CelebrityManager.h"
#include "results/NotificationsManager.h"

namespace {

using engine::FakeAnswer;
using engine::HttpMethod;
using nlohmann::json;
using test::BetJson;
using namespace skyvane;
using Code = PlaceBetResponse::ErrorCode;

// Spells out the fixture's kHost again: the fixture sets the backend address from kHost, so if the
// two differ, the scripted answers no longer match the requests sent.
const std::string kBets = "http://127.0.0.1:8080/skyvane/bets";
const std::string kActive = kBets + "/active-bets-by-user/u1";

// The end time carries half a second and the odds are a float on purpose. The request tests below
// show what is made of both: the odds request sends 1767286800 as timeends, and the win is cut to
// whole cash. Rain goes out as overcast 3.
BetDataObject Candidate() {
    return BetDataObject("u1", 3191281, 1767286800.5, 3, 2.3f, 100, WeatherOvercast::Rain, -3, 4, 5,
                         15, BetDataObject::BetTemperatureUnits::Celsius, "mps");
}

// Reads the list without checking it, so the caller must know that bets holds one. A bet without
// an id shows as "-" and still counts, which keeps positions and length comparable.
std::vector<std::string> Ids(const BetServer& bets) {
    std::vector<std::string> ids;
    for (const BetServerElement& bet : *bets.bets) {
        ids.push_back(bet.bet_id.value_or("-"));
    }
    return ids;
}

// The managers are made in the constructor body, after the base fixture has installed the
// transport, the credentials, the preferences and the host. They therefore find those in place
// from their first frame. No profile is set yet: a test that needs a user calls SignIn itself, and
// may first check what happens without one.
class BetsManagerTest : public test::BetsFixture {
protected:
    BetsManagerTest() {
        notifications = &engine::GameObject::Create("NotificationsManager")
                             .AddComponent<NotificationsManager>();
        bets = &engine::GameObject::Create("BetsManager").AddComponent<BetsManager>();
        odds = &engine::GameObject::Create("OddsManager").AddComponent<OddsManager>();
    }
    // Unix seconds of the engine's clock, which moves on only as a test runs frames. Two calls
    // with no Run between them agree, so an expected time can be worked out from the same value
    // that went into an answer.
    double Now() const {
        return AuxiliaryMethods::DateTimeToUnixTimestamp(engine::DateTime::Now());
    }

    NotificationsManager* notifications;
    BetsManager* bets;
    OddsManager* odds;
};

// Four bets come back, ending 7200 seconds ahead, 60 seconds ago, at the moment the test began and
// 600 seconds ahead. Only the first and the last may survive.
TEST_F(BetsManagerTest, AfterLoginTheActiveBetsAreReadOnceKeepingOnlyThoseStillAhead) {
    double now = Now();
    transport.On(
        HttpMethod::Get, kActive,
        FakeAnswer::Text(
            200, json{{"bets", json::array({BetJson(now + 7200, "later"), BetJson(now - 60, "past"),
                                            BetJson(now, "now"), BetJson(now + 600, "soon")})}}
                     .dump()));
    // Two seconds without a profile must neither read anything nor store a list. The answer is
    // already scripted, so a read sent too early would show up in CurrentBets.
    Run(2.0);
    EXPECT_FALSE(bets->CurrentBets());
    EXPECT_EQ(BetsManager::Instance(), bets);

    std::vector<std::string> updates;
    // Notes the size of each list announced, so one entry "2" below proves two things: the update
    // fires once, and it fires with the ended bets already removed.
    auto subscription = bets->OnCurrentBetsUpdate.Subscribe(
        [&](const BetServer& current) { updates.push_back(std::to_string(current.bets->size())); });
    SignIn();
    Run(1.0);
    // Comparing the whole list proves a single read over ten frames of being signed in. The
    // address was scripted without its query and still answers this request. The unit is "unset"
    // because this test stores no wind speed setting.
    EXPECT_EQ(SentUrls(kBets),
              std::vector<std::string>{kActive + "?convertWindSpeedToUnits=unset"});
    ASSERT_TRUE(bets->CurrentBets());
    // The answer listed "later" before "soon", so the manager also sorts the bets, soonest end
    // first.
    EXPECT_EQ(Ids(*bets->CurrentBets()), (std::vector<std::string>{"soon", "later"}))
        << "a bet ending at the current second is gone";
    EXPECT_EQ(updates, std::vector<std::string>{"2"});
    // The earliest bet still ahead sets the time: now + 600 + 10 = now + 610. Had the ended bet
    // counted, the fetch would have been due at now - 50, that is at once.
    EXPECT_EQ(notifications->NextNotificationFetch.NextFetchTime,
              AuxiliaryMethods::UnixTimeStampToLocalDateTime(now + 600).AddSeconds(10));
}

TEST_F(BetsManagerTest, TheResultsAreFetchedTenSecondsAfterTheEarliestBetEnds) {
    // Puts local time five hours behind UTC (18000 / 3600). The schedule is held in local time
    // while the bets end in Unix seconds, so a conversion missed on one side would move the fetch
    // by five hours and fail the checks below.
    engine.clock().Manual()->SetUtcOffsetSeconds(-18000);
    SignIn();
    double end = Now() + 60;
    transport.On(HttpMethod::Get, kActive,
                 FakeAnswer::Text(200, json{{"bets", json::array({BetJson(end, "b1")})}}.dump()));
    const std::string list =
        "http://127.0.0.1:8080/skyvane/notifications/user-claimable-notifications/u1";
    transport.On(HttpMethod::Get, list,
                 FakeAnswer::Text(200, R"({"notifications":[],"celebrityNotifications":[]})"));
    Run(1.0);
    // The first second served to read the bets and set the schedule. Its requests are dropped so
    // that what follows can only be the results fetch.
    transport.ClearRequests();
    // About one of the 70 seconds has passed, so this runs roughly 68.95 more and stops just short
    // of the due time. The 0.3 seconds afterwards carry the clock across it.
    Run(end + 10 - Now() - 0.05);
    EXPECT_TRUE(transport.requests().empty());
    Run(0.3);
    EXPECT_EQ(SentUrls(), std::vector<std::string>{list + "?convertWindSpeedToUnits=unset"});
}

// A failed read is not told apart from an empty one: both store a list that is present but has no
// entries, and both call back once with it. With no bet to go by, the time of the next
// notification fetch has to stay as it was.
TEST_F(BetsManagerTest, AnEmptyOrFailedReadStoresAnEmptyListAndKeepsTheEarlierSchedule) {
    struct Case {
        const char* name;
        FakeAnswer answer;
    };
    SignIn();
    for (const Case& c : std::vector<Case>{
             {"an empty list", FakeAnswer::Text(200, R"({"bets": []})")},
             {"no list", FakeAnswer::Text(200, R"({})")},
             {"a lost connection", FakeAnswer::Failure(engine::NetworkError::CannotConnect)},
             {"a 500 without an error text", FakeAnswer::Text(500, "oops")},
             {"a body that is no JSON", FakeAnswer::Text(200, "{\"bets\": [")},
         }) {
        SCOPED_TRACE(c.name);
        // Set anew in each round, an hour ahead, so that the ten seconds run below cannot make it
        // due and change it.
        engine::DateTime earlier = engine::DateTime::Now().AddHours(1);
        notifications->NextNotificationFetch.Set(earlier);
        transport.ClearScript();
        transport.On(HttpMethod::Get, kActive, c.answer);
        int calls = 0;
        bets->GetActiveBets([&](const std::optional<BetServer>& current) {
            ++calls;
            ASSERT_TRUE(current);
            ASSERT_TRUE(current->bets);
            EXPECT_TRUE(current->bets->empty());
        });
        // Ten seconds leave room for a failing request to be repeated before the callback comes.
        // The weather parameters test below counts seven sends in the same span.
        Run(10.0);
        EXPECT_EQ(calls, 1);
        ASSERT_TRUE(bets->CurrentBets()->bets);
        EXPECT_TRUE(bets->CurrentBets()->bets->empty());
        EXPECT_EQ(notifications->NextNotificationFetch.NextFetchTime, earlier);
    }
}

// The callbacks are checked before any frame runs: without a profile these methods answer within
// the call itself. A caller must be ready for its callback to run before the method returns. The
// second run afterwards shows that no request was merely put off.
TEST_F(BetsManagerTest, WithoutAProfileTheProfileBoundReadsCallBackWithNothingAndSendNothing) {
    std::vector<std::string> calls;
    bets->GetActiveBets([&](const auto& result) { calls.push_back(result ? "bets" : "none"); });
    bets->GetBetDetails("b1",
                        [&](const auto& result) { calls.push_back(result ? "bet" : "none"); });
    bets->GetAdditionalBetSlotCost(
        100, [&](const auto& result) { calls.push_back(result ? "cost" : "none"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"none", "none", "none"}));
    Run(1.0);
    EXPECT_TRUE(transport.requests().empty());
}

// The order matters to the caller: when the callback runs, the profile has already been asked for
// again, whether the bet was taken, refused or lost. Only a 400 that names its error gives a
// specific code; the other failures give UnknownError.
TEST_F(BetsManagerTest, EveryPlaceAnswerReReadsTheProfileBeforeCallingBack) {
    struct Case {
        const char* name;
        FakeAnswer answer;
        Code code;
        const char* log;
    };
    SignIn();
    Run(0.5);
    for (const Case& c : std::vector<Case>{
             {"an accepted bet", FakeAnswer::Text(200, R"({"bet_id": "b1"})"), Code::None, nullptr},
             {"a 400 naming the error", FakeAnswer::Text(400, R"({"error": "MAXACTIVEBETS"})"),
              Code::MaxActiveBets, "error received after placing the bet: MAXACTIVEBETS, "},
             {"a 500 without an error text", FakeAnswer::Text(500, "<html>"), Code::UnknownError,
              "Error while placing bet: HTTP 500 Internal Server Error"},
             {"a lost connection", FakeAnswer::Failure(engine::NetworkError::CannotConnect),
              Code::UnknownError, "Error while placing bet: Cannot connect to destination host"},
             {"a body that is no JSON", FakeAnswer::Text(200, "{"), Code::UnknownError,
              "error while parsing bet placing response:"},
         }) {
        SCOPED_TRACE(c.name);
        transport.ClearScript();
        transport.On(HttpMethod::Post, kBets + "/bet", c.answer);
        log.Clear();
        // The counter runs on through all rounds, so each round measures from its own start. The
        // callback notes the difference at the moment it is called, which is what proves the order
        // and not just the number of reads.
        int readsBefore = profile.profileReads;
        std::vector<std::string> seen;
        bets->PlaceBet(Candidate(), false, false, [&](Code code) {
            seen.push_back("reads " + std::to_string(profile.profileReads - readsBefore));
            EXPECT_EQ(code, c.code);
        });
        Run(10.0);
        EXPECT_EQ(seen, std::vector<std::string>{"reads 1"});
        // A null text means the round makes no demand on the log. For the others the level may be
        // Warning or Error, as only the wording is checked.
        if (c.log != nullptr) {
            EXPECT_TRUE(log.HasContaining(engine::LogLevel::Warning, c.log) ||
                        log.HasContaining(engine::LogLevel::Error, c.log));
        }
    }
}

// After a 500 or a lost connection the client cannot know whether the server took the bet, so it
// reads the list again to find out. An accepted bet and a named refusal are both clear answers and
// cause no read. Adding an item follows the same rule.
TEST_F(BetsManagerTest, APlaceOrAddItemOfUnknownOutcomeReadsTheActiveBetsAgain) {
    transport.On(HttpMethod::Get, kActive + "*", FakeAnswer::Text(200, R"({"bets":[]})"));
    SignIn();
    Run(0.5);
    struct Case {
        const char* name;
        FakeAnswer answer;
        std::size_t reads;
    };
    for (const Case& c : std::vector<Case>{
             {"an accepted bet", FakeAnswer::Text(200, R"({"bet_id": "b1"})"), 0},
             {"a refusal", FakeAnswer::Text(400, R"({"error": "NOTENOUGHCASH"})"), 0},
             {"a 500 without an error text", FakeAnswer::Text(500, "<html>"), 1},
             {"a lost connection", FakeAnswer::Failure(engine::NetworkError::CannotConnect), 1},
         }) {
        SCOPED_TRACE(c.name);
        // The script is not cleared between rounds, as that would also drop the active-bets answer
        // set before the loop. Each round relies on its new answer for the same address taking
        // over from the last.
        transport.On(HttpMethod::Post, kBets + "/bet", c.answer);
        transport.On(HttpMethod::Post, kBets + "/bet/b1/add-item", c.answer);
        for (int call = 0; call < 2; ++call) {
            // Drops the read made after signing in and those of the call before, so the count
            // below belongs to this call alone.
            transport.ClearRequests();
            if (call == 0) {
                bets->PlaceBet(Candidate(), false, false, nullptr);
            } else {
                bets->UpdateBet({UpdateItemObject("item_lifebelt", 1)}, "b1");
            }
            Run(10.0);
            EXPECT_EQ(Sent(kActive).size(), c.reads) << call;
        }
    }
}

TEST_F(BetsManagerTest, ThePlaceRequestSendsOneCurrencyFlagAndTheBetsBody) {
    SignIn();
    Run(0.5);
    transport.ClearRequests();
    transport.On(HttpMethod::Post, kBets + "/bet", FakeAnswer::Text(200, "{}"));
    // The second flag asks to exceed the slot limit and the first picks the currency for it: true,
    // true sends the hard currency flag, false, true the soft one, and false, false neither. The
    // two currency flags must never go out together.
    bets->PlaceBet(Candidate(), true, true, nullptr);
    bets->PlaceBet(Candidate(), false, true, nullptr);
    bets->PlaceBet(Candidate(), false, false, nullptr);
    Run(1.0);
    EXPECT_EQ(SentUrls(kBets + "/bet"),
              (std::vector<std::string>{
                  kBets + "/bet?convertToKPH=true&useHardCurrencyToExceedSlotLimit=true",
                  kBets + "/bet?convertToKPH=true&useSoftCurrencyToExceedSlotLimit=true",
                  kBets + "/bet?convertToKPH=true"}));
    // The text is compared as a whole, so key order and number format count too. The win is 229,
    // not 230: the float nearest to 2.3 lies slightly below it, so 100 times that value is about
    // 229.999995, and the fraction is dropped.
    EXPECT_EQ(Sent(kBets + "/bet")[0].text(),
              R"({"cashonbet":100,"cashonwin":229,"locationID":3191281,"odds":2.3,"overcast":3,)"
              R"("tempmax":4,"tempmin":-3,"tempunits":"celsius","timeslotHours":3,)"
              R"("user_id":"u1","windspdmax":15,"windspdmin":5,"windSpeedUnits":"mps",)"
              R"("items":[]})");
    // One key per call, kept over the call's own repeats.
    EXPECT_NE(Sent(kBets + "/bet")[0].Header("Idempotency-Key"),
              Sent(kBets + "/bet")[1].Header("Idempotency-Key"));
}

TEST_F(BetsManagerTest, AddingAnItemLogsTheAcceptedReplyAndReReadsTheProfile) {
    SignIn();
    Run(0.5);
    // The space in the bet's id must be encoded in the path, while the log line below shows the id
    // as it was given.
    const std::string url = kBets + "/bet/b%201/add-item";
    transport.On(HttpMethod::Post, url, FakeAnswer::Text(200, R"({"ok":true})"));
    bets->UpdateBet({UpdateItemObject("item_lifebelt", 1)}, "b 1");
    Run(1.0);
    EXPECT_EQ(profile.profileReads, 1);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Starting bet update b 1"));
    // The reply is laid out afresh with four spaces of indent before it is logged, so the one-line
    // answer appears here on three lines.
    EXPECT_TRUE(log.Has(engine::LogLevel::Info,
                        "Successfully placed bet, response:\n{\n    \"ok\": true\n}"));
    ASSERT_EQ(Sent(url).size(), 1u);
    EXPECT_EQ(Sent(url)[0].text(), R"({"items":[{"itemID":"item_lifebelt","quantity":1}]})");

    // An empty list still goes out, with an empty array, a frame later.
    transport.ClearRequests();
    bets->UpdateBet({}, "b 1");
    Run(0.2);
    ASSERT_EQ(Sent(url).size(), 1u);
    EXPECT_EQ(Sent(url)[0].text(), R"({"items":[]})");
}

// The failing read is asked for first but calls back last, as it is repeated before it gives up.
// Callers must not rely on callbacks coming in the order of their calls. The second bet ended at
// Unix second 5 and is still handed over: details are not filtered by end time as the active list
// is.
TEST_F(BetsManagerTest, BetDetailsCallBackExactlyOnceAlsoWhenTheReadFails) {
    SignIn();
    Run(0.5);
    transport.On(HttpMethod::Get, kBets + "/bet/b1",
                 FakeAnswer::Failure(engine::NetworkError::CannotConnect));
    transport.On(HttpMethod::Get, kBets + "/bet/b2",
                 FakeAnswer::Text(200, BetJson(5, "b2").dump()));
    std::vector<std::string> calls;
    bets->GetBetDetails("b1",
                        [&](const auto& bet) { calls.push_back(bet ? *bet->bet_id : "none"); });
    bets->GetBetDetails("b2",
                        [&](const auto& bet) { calls.push_back(bet ? *bet->bet_id : "none"); });
    Run(10.0);
    EXPECT_EQ(calls, (std::vector<std::string>{"b2", "none"}));
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "Error while getting bets data from server: Cannot connect to destination "
                        "host"));
}

TEST_F(BetsManagerTest, TheSlotCostAndPredictionNameTheirIdsAndUnitsEncoded) {
    // Each id holds a character that would change the address if sent bare: the slash would split
    // the path, and the question mark in "b?1" would start the query early.
    SignIn("u/1");
    engine::PlayerPrefs::SetInt("settings_windspeed_units", 2);
    engine::PlayerPrefs::SetInt("settings_temperature_units", 2);
    transport.On(HttpMethod::Get, kBets + "/additional-bet-slot-cost/u%2F1",
                 FakeAnswer::Text(200, R"({"additionalBetSlotCost": 20,
                                           "additionalBetSlotSoftCurrencyCost": 5000})"));
    std::optional<AdditionalBetSlotCost> cost;
    // The amount is written with seven significant digits, so 12345678 becomes 1.234568E+07. Its
    // plus sign goes out as %2B, since a bare plus in a query is commonly read as a space.
    bets->GetAdditionalBetSlotCost(12345678.0f, [&](const auto& result) { cost = result; });
    bets->GetWeatherPrediction("b?1", nullptr);
    bets->GetAvailableBetSlots(nullptr);
    Run(10.0);
    std::vector<std::string> sent = SentUrls();
    // Searched for rather than compared as a list, because the read of the active bets after
    // signing in is among the requests too and the order does not matter here.
    EXPECT_NE(std::find(sent.begin(), sent.end(),
                        kBets + "/additional-bet-slot-cost/u%2F1?betCashIn=1.234568E%2B07"),
              sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(),
                        kBets + "/bet/b%3F1/weather-prediction?convertWindSpeedToUnits=mph"
                                "&temperatureUnits=fahrenheit"),
              sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), kBets + "/bet-time-slots"), sent.end());
    ASSERT_TRUE(cost);
    EXPECT_EQ(cost->additionalBetSlotSoftCurrencyCost, 5000);
}

// No one is signed in: this request needs no profile. The wind unit comes from the stored setting,
// where 4 gives "bft", but the temperature unit is the one passed in.
TEST_F(BetsManagerTest, TheWeatherParametersAskForTheSlotInTheStoredUnits) {
    engine::PlayerPrefs::SetInt("settings_windspeed_units", 4);
    const std::string url = kBets + "/v2/weather-parameters";
    transport.On(HttpMethod::Post, url, FakeAnswer::Failure(engine::NetworkError::CannotConnect));
    int calls = 0;
    bets->GetWeatherParameters(3191281, 1767286800.9, "fahrenheit", [&](const auto& result) {
        ++calls;
        EXPECT_FALSE(result);
    });
    Run(10.0);
    EXPECT_EQ(calls, 1);
    // One send and six repeats within the ten seconds, yet the callback came once, with nothing.
    // In the body the time 1767286800.9 is cut to the second, not rounded up to 1767286801.
    ASSERT_EQ(Sent(url).size(), 7u);
    EXPECT_EQ(Sent(url)[0].url, url + "?windSpeedUnits=bft&temperatureUnits=fahrenheit");
    EXPECT_EQ(Sent(url)[0].text(), R"({"locationID":3191281,"resolutionTime":1767286800})");
    EXPECT_TRUE(log.Has(engine::LogLevel::Error,
                        "Error while getting weather parameters: Cannot connect to destination "
                        "host"));
}

TEST_F(BetsManagerTest, TheCelebrityManagersBetsScheduleTheCelebrityResults) {
    auto& celebrities =
        engine::GameObject::Create("CelebrityManager").AddComponent<CelebrityManager>();
    // The bet freezes 600 seconds before it ends. The fetch below is due at end + 10, so the end
    // sets it and the freeze time does not.
    double end = Now() + 3600;
    json bet = {{"celebrityID", "ramona"},
                {"locationID", 3191281},
                {"timeslotHours", 3},
                {"celebrityTemperatureCelsiusMin", 18},
                {"celebrityTemperatureCelsiusMax", 23},
                {"betID", "cb1"},
                {"resolved", false},
                {"timeCreated", Now()},
                {"timeEnds", end},
                {"betFreeze", end - 600},
                {"jackpot", {{"total", 0}, {"voteSum", json::array({0, 0})}}},
                {"votes", json::array({0, 0})},
                {"celebrityOvercast", json::array({1})}};
    celebrities.SetCurrentCelebrityBets(CelebrityBetsServer(json{{"bets", json::array({bet})}}));
    EXPECT_EQ(notifications->NextCelebrityNotificationFetch.NextFetchTime,
              AuxiliaryMethods::UnixTimeStampToLocalDateTime(end).AddSeconds(10));
    // The two schedules are separate: celebrity bets leave the player's own fetch time at the
    // value it started with.
    EXPECT_EQ(notifications->NextNotificationFetch.NextFetchTime, engine::DateTime::MinValue());
}

// The callback always gets a response, so a caller has to look inside it. An error in the answer
// wins over odds beside it, which come back as 0. A body that cannot be parsed gives odds 0 and no
// error text, so the error field alone does not show that a read failed.
TEST_F(BetsManagerTest, TheOddsComeBackAlwaysAndCarryOnlyTheErrorWhenThereIsOne) {
    struct Case {
        const char* name;
        FakeAnswer answer;
        float odds;
        std::optional<std::string> error;
    };
    const std::string url = "http://127.0.0.1:8080/skyvane/odds/odds";
    for (const Case& c : std::vector<Case>{
             {"odds", FakeAnswer::Text(200, R"({"odds": 2.3, "overcastOddsModifier": 0.5,
                  "temperatureOddsModifier": 1.25, "windSpeedOddsModifier": 0.75})"),
              2.3f, std::nullopt},
             {"an error beside odds", FakeAnswer::Text(200, R"({"error": "NOODDS", "odds": 2})"),
              0.0f, "NOODDS"},
             {"a lost connection", FakeAnswer::Failure(engine::NetworkError::CannotConnect), 0.0f,
              "Cannot connect to destination host"},
             {"a 500 without an error text", FakeAnswer::Text(500, "x"), 0.0f,
              "HTTP 500 Internal Server Error"},
             {"a body that is no JSON", FakeAnswer::Text(200, "[1,"), 0.0f, std::nullopt},
         }) {
        SCOPED_TRACE(c.name);
        transport.ClearScript();
        transport.On(HttpMethod::Post, url, c.answer);
        int calls = 0;
        // Passed by address, so it is declared to outlive the run below, during which the request
        // may still be repeated.
        BetDataObject bet = Candidate();
        odds->GetOddsForBet(&bet, [&](const std::optional<OddsServiceResponse>& response) {
            ++calls;
            ASSERT_TRUE(response);
            EXPECT_EQ(response->odds, c.odds);
            EXPECT_EQ(response->error, c.error);
            if (c.odds != 0.0f) {
                EXPECT_EQ(response->temperatureOddsModifier, 1.25f);
                EXPECT_EQ(response->windSpeedOddsModifier, 0.75f);
                EXPECT_EQ(response->overcastOddsModifier, 0.5f);
            }
        });
        Run(10.0);
        EXPECT_EQ(calls, 1);
    }
    // Requests were not cleared between rounds, so the first is that of the first round; every
    // round sent the same bet.
    EXPECT_EQ(Sent(url).front().text(),
              R"({"overcast":3,"tempmin":-3,"tempmax":4,"windspdmin":5,"windspdmax":15,)"
              R"("timeends":1767286800,"timeslotHours":3,"locationID":3191281,)"
              R"("temperatureUnits":"celsius","windSpeedUnits":"mps"})");

    transport.ClearRequests();
    bool none = false;
    // Without a bet the callback comes inside the call, before any frame, and nothing is sent.
    odds->GetOddsForBet(nullptr, [&](const auto& response) { none = !response; });
    EXPECT_TRUE(none);
    Run(1.0);
    EXPECT_TRUE(transport.requests().empty());
}

}  // namespace
