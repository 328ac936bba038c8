// The bets and odds records read from the backend's JSON: required keys, the whole-number and
// text rules, the warnings, the order of the active bets, the error names, and that no file of
// the parsing corpus breaks a builder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bets/AdditionalBetSlotCost.h"
#include "bets/BetServer.h"
#include "bets/BetTimeSlots.h"
#include "bets/BetWeatherPrediction.h"
#include "bets/BetsFixture.h"
#include "bets/Items.h"
#include "bets/PlaceBetAdditionalData.h"
#include "bets/PlaceBetResponse.h"
#include "bets/UpdateItemObject.h"
#include "bets/WeatherParametersServer.h"
#include "core/AuxiliaryMethods.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "support/Corpus.h"

namespace {

using nlohmann::json;
using test::BetJson;
using namespace skyvane;

TEST(BetRecords, ABetReadsEveryFieldByItsRule) {
    // The argument of BetJson becomes timeends, which is also what the active bets are sorted by.
    // The three keys set next are optional, so a bet without them would still be read.
    json j = BetJson(1700010800);
    j["tempunits"] = "celsius";
    j["windSpeedUnits"] = "mps";
    // The number sits between two texts to show that reading goes on after it and that the list
    // closes up, leaving no blank entry.
    j["items"] = json::array({"item_lucky_star", 7, "item_lifebelt"});
    BetServerElement bet(j);
    EXPECT_EQ(bet.user_id, "u1");
    EXPECT_EQ(bet.bet_id, "b1");
    EXPECT_EQ(bet.tempunits, "celsius");
    EXPECT_EQ(bet.windSpeedUnits, "mps");
    EXPECT_EQ(bet.locationID, 3191281);
    EXPECT_EQ(bet.overcast, 2);
    EXPECT_EQ(bet.tempmin, -3);
    EXPECT_EQ(bet.tempmax, 4);
    EXPECT_EQ(bet.windspdmin, 5);
    EXPECT_EQ(bet.windspdmax, 15);
    EXPECT_EQ(bet.cashonbet, 150);
    EXPECT_EQ(bet.cashonwin, 345);
    EXPECT_EQ(bet.timeslotHours, 3);
    EXPECT_DOUBLE_EQ(bet.timecreated, 1700000000.5);
    EXPECT_DOUBLE_EQ(bet.timeends, 1700010800);
    // The odds keep double precision: had they passed through a single, they would be about
    // 2.29999995, far outside the few last-place units that EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(bet.odds, 2.3);
    // The modifiers pass through a single.
    EXPECT_EQ(bet.temperatureOddsModifier, static_cast<double>(1.1f));
    // 0.1f widened is about 0.100000001, so comparing with a plain 0.1 would fail. The 1.5 below
    // needs no cast because both precisions hold it exactly.
    EXPECT_EQ(bet.overcastOddsModifier, static_cast<double>(0.1f));
    EXPECT_EQ(bet.windSpeedOddsModifier, 1.5);
    EXPECT_FALSE(bet.resolved);
    // An element that is no text names no item.
    EXPECT_EQ(bet.items, (std::vector<std::string>{"item_lucky_star", "item_lifebelt"}));
}

TEST(BetRecords, WholeNumbersTakeOnlyNumbersWrittenWithoutAPoint) {
    struct Case {
        const char* text;
        std::int64_t cashonbet;
        std::int64_t timeslotHours;
    };
    // Each text is tried on a 64-bit field and on one narrowed to 32 bits. 4294967295 is 2^32 - 1,
    // all 32 low bits set, so it survives in cashonbet but reads as -1 in timeslotHours.
    for (const Case& c : std::vector<Case>{
             {"150", 150, 150},
             {"150.0", 0, 0},
             {"-7", -7, -7},
             // timeslotHours goes through 32 bits and keeps its sign.
             {"4294967295", 4294967295, -1},
             {"\"150\"", 0, 0},
         }) {
        SCOPED_TRACE(c.text);
        json j = BetJson(1);
        // Parsing the text, rather than assigning a C++ number, lets the JSON library choose the
        // kind: 150 becomes unsigned, -7 signed and 150.0 floating. The first two kinds must be
        // accepted and the last must give 0, even though its value is whole.
        j["cashonbet"] = json::parse(c.text);
        j["timeslotHours"] = json::parse(c.text);
        BetServerElement bet(j);
        EXPECT_EQ(bet.cashonbet, c.cashonbet);
        EXPECT_EQ(bet.timeslotHours, c.timeslotHours);
    }
}

TEST(BetRecords, ABetLackingARequiredKeyKeepsItsDefaultsAndStillSortsFirst) {
    // These eighteen keys are all or nothing: one missing key leaves the whole record at its
    // defaults. The keys tempunits, windSpeedUnits and items are not listed, since their absence
    // does not stop the read.
    const std::vector<std::string> required = {"user_id",
                                               "timeslotHours",
                                               "timecreated",
                                               "timeends",
                                               "locationID",
                                               "overcast",
                                               "tempmin",
                                               "tempmax",
                                               "windspdmin",
                                               "windspdmax",
                                               "cashonbet",
                                               "odds",
                                               "cashonwin",
                                               "bet_id",
                                               "resolved",
                                               "temperatureOddsModifier",
                                               "overcastOddsModifier",
                                               "windSpeedOddsModifier"};
    // One capture spans the whole loop, so the later count of zero covers every missing key at
    // once.
    engine::LogCapture log;
    for (const std::string& key : required) {
        SCOPED_TRACE(key);
        json j = BetJson(1700010800);
        j["tempunits"] = "celsius";
        j["items"] = json::array({"item_lifebelt"});
        // Only one key goes per round, from a fresh and otherwise complete bet, so a failure names
        // the key whose check is gone.
        j.erase(key);
        BetServerElement bet(j);
        EXPECT_FALSE(bet.bet_id);
        EXPECT_FALSE(bet.tempunits) << "not even the optional keys are read";
        EXPECT_EQ(bet.cashonbet, 0);
        EXPECT_EQ(bet.timeends, 0.0);
        EXPECT_FALSE(bet.resolved);
        // The default is a present but empty list. Finding "item_lifebelt" in it would mean items
        // had been read before the required keys were checked.
        ASSERT_TRUE(bet.items);
        EXPECT_TRUE(bet.items->empty());
    }
    EXPECT_EQ(log.Lines().size(), 0u) << "the check is silent";

    json lacking = BetJson(0);
    lacking.erase("odds");
    // The input order is 300, incomplete, 200. The incomplete bet is kept, with timeends at its
    // default of 0, so sorting by rising end time gives 0, 200, 300.
    BetServer server(
        json{{"bets", json::array({BetJson(300, "late"), lacking, BetJson(200, "early")})}});
    ASSERT_TRUE(server.bets);
    // The size is asserted before indexing, because going on after a wrong count would read past
    // the end of the vector.
    ASSERT_EQ(server.bets->size(), 3u);
    EXPECT_FALSE((*server.bets)[0].bet_id);
    EXPECT_EQ((*server.bets)[1].bet_id, "early");
    EXPECT_EQ((*server.bets)[2].bet_id, "late");
}

TEST(BetRecords, TheActiveBetsAreAbsentWithoutTheKeyAndEmptyForAnEmptyArray) {
    // An object without the key and a JSON null both leave the optional unset, so a caller can
    // tell "no bets were sent" from "there are no active bets".
    EXPECT_FALSE(BetServer(json::object()).bets);
    EXPECT_FALSE(BetServer(json()).bets);
    BetServer empty(json{{"bets", json::array()}});
    ASSERT_TRUE(empty.bets);
    EXPECT_TRUE(empty.bets->empty());
    EXPECT_FALSE(BetServer().bets);
    // A default-built element starts with a list, although a default-built BetServer starts
    // without one.
    EXPECT_TRUE(BetServerElement().items);
}

TEST(BetRecords, TimeSlotsKeepTheBackendOrderAndReadHoursOnlyWithATimestamp) {
    // The third slot is earlier than the first yet stays last, so unlike the active bets the slots
    // are not sorted. The second lacks its timestamp, and its 5 hours are dropped with it, but the
    // slot still takes its place in the list.
    BetTimeSlots slots(json::parse(R"({"slots": [
        {"timestamp": 1700010800, "timeslotHours": 3},
        {"timeslotHours": 5},
        {"timestamp": 1700000000.5, "timeslotHours": 9999999999}
    ]})"));
    ASSERT_TRUE(slots.slots);
    ASSERT_EQ(slots.slots->size(), 3u);
    EXPECT_EQ((*slots.slots)[0].timestamp, 1700010800);
    EXPECT_EQ((*slots.slots)[0].timeslotHours, 3);
    EXPECT_EQ((*slots.slots)[1].timestamp, 0);
    EXPECT_EQ((*slots.slots)[1].timeslotHours, 0);
    EXPECT_EQ((*slots.slots)[2].timestamp, 1700000000.5);
    // 9999999999 does not fit in 32 bits, so this also shows that a slot's hours are not narrowed
    // the way a bet's timeslotHours are.
    EXPECT_EQ((*slots.slots)[2].timeslotHours, 9999999999) << "a full 64-bit read";
    EXPECT_FALSE(BetTimeSlots(json::object()).slots);
}

TEST(BetRecords, AnExtraSlotCostNeedsItsGemPrice) {
    // additionalBetSlotCost is the key the rest hangs on: with it all four fields are read.
    AdditionalBetSlotCost cost(json::parse(
        R"({"additionalBetSlotCost": 20, "additionalBetSlotSoftCurrencyCost": 5000,
            "error": "NOFREEBETSLOTS", "errorDescription": "all taken"})"));
    EXPECT_EQ(cost.additionalBetSlotCost, 20);
    EXPECT_EQ(cost.additionalBetSlotSoftCurrencyCost, 5000);
    EXPECT_EQ(cost.error, "NOFREEBETSLOTS");
    EXPECT_EQ(cost.errorDescription, "all taken");

    // Without the gem price nothing is taken over, not even the error text, so an unset error here
    // does not prove that the reply had none.
    AdditionalBetSlotCost without(
        json::parse(R"({"additionalBetSlotSoftCurrencyCost": 5000, "error": "x"})"));
    EXPECT_EQ(without.additionalBetSlotCost, 0);
    EXPECT_EQ(without.additionalBetSlotSoftCurrencyCost, 0);
    EXPECT_FALSE(without.error);
}

TEST(BetRecords, APredictionReadsItsErrorsFirstAndWarnsWithoutAPrediction) {
    engine::LogCapture log;
    // The errors stand beside the prediction, not inside it, so they are read even though the
    // missing prediction then logs a warning.
    BetWeatherPrediction none(json::parse(R"({"error": "NOTFOUND", "errorDescription": "gone"})"));
    EXPECT_EQ(none.error, "NOTFOUND");
    EXPECT_EQ(none.errorDescription, "gone");
    // The log is checked before the next two records are built, so the single expected line can
    // come only from the first.
    EXPECT_EQ(test::LinesOf(log, engine::LogLevel::Warning),
              std::vector<std::string>{"BetWeatherPrediction not containing prediction!"});

    // All eight keys are present, which is enough for the read to go ahead; a value of the wrong
    // kind, such as the numeric locationID, then costs only its own field.
    BetWeatherPrediction full(json::parse(R"({"prediction": {
        "temperature": 21, "windspeed": 12, "overcast": 3, "timestamp": 1700010800,
        "temperatureUnits": "celsius", "windSpeedUnits": "kph", "betID": "b1",
        "locationID": 3191281}})"));
    EXPECT_EQ(full.temperature, 21);
    EXPECT_EQ(full.windspeed, 12);
    EXPECT_EQ(full.overcast, 3);
    EXPECT_EQ(full.timestamp, 1700010800);
    EXPECT_EQ(full.temperatureUnits, "celsius");
    EXPECT_EQ(full.windSpeedUnits, "kph");
    EXPECT_EQ(full.betID, "b1");
    EXPECT_FALSE(full.locationID) << "a number where a text belongs reads as absent";

    // Several keys are missing here, so even the temperature of 21 that was sent stays 0: the
    // prediction is read whole or not at all.
    BetWeatherPrediction partial(
        json::parse(R"({"prediction": {"temperature": 21, "overcast": 3, "betID": "b1"}})"));
    EXPECT_EQ(partial.temperature, 0);
    EXPECT_FALSE(partial.betID);
}

TEST(BetRecords, PlaceBetErrorNamesMapToTheirCodesInAnyLetterCase) {
    using Code = PlaceBetResponse::ErrorCode;
    struct Case {
        const char* body;
        Code code;
        bool isError;
    };
    // Any text counts as an error, including an empty or unlisted one, which becomes UnknownError.
    // A null, a number or a missing key is no text and leaves None with isError false.
    for (const Case& c : std::vector<Case>{
             {R"({"error": "UNKNOWNERROR"})", Code::UnknownError, true},
             {R"({"error": "invalidBetData"})", Code::InvalidBetData, true},
             {R"({"error": "NotEnoughCash"})", Code::NotEnoughCash, true},
             {R"({"error": "WAGERLIMITTOOLOW"})", Code::WagerLimitTooLow, true},
             {R"({"error": "maxactivebets"})", Code::MaxActiveBets, true},
             {R"({"error": "NOTENOUGHCOINS"})", Code::NotEnoughCoins, true},
             {R"({"error": "BankTransactionFailed"})", Code::BankTransactionFailed, true},
             {R"({"error": "NOFREEBETSLOTS"})", Code::NoFreeBetSlots, true},
             {R"({"error": "SOMETHINGNEW"})", Code::UnknownError, true},
             {R"({"error": ""})", Code::UnknownError, true},
             {R"({"error": null})", Code::None, false},
             {R"({"error": 5})", Code::None, false},
             {R"({"bet_id": "b1"})", Code::None, false},
         }) {
        SCOPED_TRACE(c.body);
        PlaceBetResponse response(json::parse(c.body));
        EXPECT_EQ(response.errorCode, c.code);
        EXPECT_EQ(response.isError, c.isError);
    }
    // The error text is kept exactly as sent, beside the code, so a name with no code of its own
    // can still be shown or logged.
    PlaceBetResponse described(json::parse(R"({"error": "x", "errorDescription": "why"})"));
    EXPECT_EQ(described.error, "x");
    EXPECT_EQ(described.errorDescription, "why");
    EXPECT_EQ(PlaceBetResponse(json()).errorCode, Code::None);
}

TEST(BetRecords, AnItemOfTheAddItemBodyNeedsBothKeys) {
    UpdateItemObject both(json::parse(R"({"itemID": "item_lifebelt", "quantity": 1})"));
    EXPECT_EQ(both.itemID, "item_lifebelt");
    EXPECT_EQ(both.quantity, 1);
    // The id alone is not kept, so a half-filled item cannot appear as a known id with quantity 0.
    UpdateItemObject one(json::parse(R"({"itemID": "item_lifebelt"})"));
    EXPECT_FALSE(one.itemID);
    EXPECT_EQ(one.quantity, 0);
}

TEST(BetRecords, TheSlotHandedToThePlaceBetScreenKeepsItsHoursUnlessShortened) {
    engine::Engine engine;
    double t = 1767276000.0;  // 2026-01-01T14:00:00Z
    // A third argument of 0 means the slot was not shortened, so newTimeslotHours takes the
    // original 5; with 3 it takes the 3.
    PlaceBetAdditionalData plain(t, 5, 0);
    EXPECT_EQ(plain.newTimeslotHours, 5);
    EXPECT_EQ(plain.timeslotHours, 5);
    EXPECT_EQ(plain.timestamp, t);
    // The expected time comes from the same conversion helper instead of a literal date, so the
    // check does not depend on the clock's zone.
    EXPECT_EQ(plain.betTime, AuxiliaryMethods::UnixTimeStampToLocalDateTime(t));
    EXPECT_EQ(PlaceBetAdditionalData(t, 5, 3).newTimeslotHours, 3);
}

TEST(BetRecords, TheSixItemIdsAreTheCatalogs) {
    // Comparing whole vectors pins the spelling, the order and the number of the ids together;
    // adding or moving one in ItemIds::All has to be matched here.
    EXPECT_EQ(
        std::vector<std::string_view>(ItemIds::All.begin(), ItemIds::All.end()),
        (std::vector<std::string_view>{"item_pocket_watch", "item_lucky_star", "item_lifebelt",
                                       "item_thermometer", "item_umbrella", "item_windmill"}));
}

TEST(BetRecords, WeatherParametersKeepAnAbsentEntryForATemperatureThatIsNoPair) {
    engine::LogCapture log;
    // Each list holds one entry that does not fit: a number among the overcast names, a lone
    // degree among the pairs and 10.5 among the whole winds.
    WeatherParametersServer parameters(json::parse(R"({"weatherParameters": {
        "forecast": {"temperature": 21, "windSpeed": 12, "overcast": 3},
        "overcast": ["clear", "rain", 4], "temperature": [[18, 22], [25]],
        "wind": [0, 10, 10.5, 20], "locationID": 3191281, "error": "PARTIAL"}})"));
    EXPECT_EQ(parameters.forecast.temperature, 21);
    EXPECT_EQ(parameters.forecast.windSpeed, 12);
    EXPECT_EQ(parameters.forecast.overcast, 3);
    // The misfit becomes an empty entry instead of being dropped, as it would be from a bet's
    // items, so the positions of the others do not shift.
    EXPECT_EQ(parameters.overcast,
              (std::vector<std::optional<std::string>>{"clear", "rain", std::nullopt}));
    ASSERT_EQ(parameters.temperature.size(), 2u);
    EXPECT_EQ(parameters.temperature[0], Temperature(18, 22));
    EXPECT_EQ(parameters.temperature[0]->tempmin, 18);
    EXPECT_FALSE(parameters.temperature[1]);
    // 10.5 is written with a point, so it reads as 0 in its place, by the same whole-number rule
    // as a bet's fields.
    EXPECT_EQ(parameters.wind, (std::vector<std::int32_t>{0, 10, 0, 20}));
    EXPECT_EQ(parameters.locationID, 3191281);
    EXPECT_EQ(parameters.error, "PARTIAL");
    // Only the incomplete pair warns; the wrong overcast entry and the fractional wind pass
    // silently.
    EXPECT_EQ(test::LinesOf(log, engine::LogLevel::Warning),
              std::vector<std::string>{"Temperature field not containing two degrees!"});
}

TEST(BetRecords, WeatherParametersWarnWhenTheirObjectOrAKeyOfItIsMissing) {
    engine::LogCapture log;
    // With no weatherParameters object the error is taken from the top level; in the next case it
    // is taken from inside that object.
    WeatherParametersServer top(json::parse(R"({"error": "NOSLOT"})"));
    EXPECT_EQ(top.error, "NOSLOT");
    // Only locationID is missing, so the wind values 1 and 2 are sent but not kept, while the
    // error is still read.
    json inner = json::parse(R"({"weatherParameters": {"forecast": {}, "overcast": [],
        "temperature": [], "wind": [1, 2], "error": "NOSTATION"}})");
    WeatherParametersServer partial(inner);
    EXPECT_TRUE(partial.wind.empty()) << "without locationID nothing is read";
    EXPECT_EQ(partial.error, "NOSTATION");
    // Both warnings are compared in the order in which the two records were built, so swapping
    // those lines would fail the test.
    EXPECT_EQ(test::LinesOf(log, engine::LogLevel::Warning),
              (std::vector<std::string>{
                  "WeatherParametersServer json not containing weatherParameters!",
                  "WeatherParametersServer json not containing one of required fields!"}));
    // windSpeed is missing, so the forecast also stays at its defaults. It is built after the
    // comparison, so nothing it might log counts there.
    WeatherParameterServerForecast twoOfThree(json::parse(R"({"temperature": 1, "overcast": 2})"));
    EXPECT_EQ(twoOfThree.temperature, 0);
}

// Each builder gets the tree itself, the tree under each of its keys and inside its arrays.
void BuildEverything(const json& tree) {
    auto build = [](const json& j) {
        // The objects are temporaries, as only the act of building them is under test. The braces
        // matter: with parentheses each statement would declare a variable named j instead of
        // building from it.
        BetServer{j};
        BetServerElement{j};
        BetTimeSlots{j};
        BetTimeSlotData{j};
        AdditionalBetSlotCost{j};
        BetWeatherPrediction{j};
        PlaceBetResponse{j};
        UpdateItemObject{j};
        WeatherParametersServer{j};
        WeatherParameterServerForecast{j};
    };
    build(tree);
    // These keys carry the tree past the outer lookup, once as the value itself and once as the
    // only element of an array, so code that walks a list meets it too.
    for (const char* key : {"bets", "slots", "prediction", "items", "error", "weatherParameters"}) {
        build(json{{key, tree}});
        build(json{{key, json::array({tree})}});
    }
    for (const char* key : {"forecast", "overcast", "temperature", "wind", "locationID"}) {
        // One missing key stops the read of the weather parameters, so each round starts from a
        // complete object and replaces a single key; otherwise the odd value would never reach the
        // code that reads it.
        json parameters = {{"forecast", json::object()},
                           {"overcast", json::array()},
                           {"temperature", json::array({json::array({1, 2})})},
                           {"wind", json::array()},
                           {"locationID", 1}};
        parameters[key] = tree;
        build(json{{"weatherParameters", parameters}});
        // The inner array of two has the shape of a temperature pair, so the tree is also tried as
        // each of the two degrees.
        parameters[key] = json::array({tree, json::array({tree, tree})});
        build(json{{"weatherParameters", parameters}});
    }
}

TEST(BetRecords, NoFileOfTheParsingCorpusBreaksABuilder) {
    // Holds the warnings that malformed trees cause; no check reads them.
    engine::LogCapture quiet;
    // A throw fails the test under the file's name and the walk goes on, so one run lists every
    // file that breaks a builder.
    int files = test::ForEachCorpusTree([](const std::string& name, const json& tree) {
        EXPECT_NO_THROW(BuildEverything(tree)) << name;
    });
    // Guards against an empty or unfound corpus, where the walk would check nothing and the test
    // would still pass.
    EXPECT_GT(files, 300);
    // Every file that does not parse gives this same value.
    EXPECT_NO_THROW(BuildEverything(json(json::value_t::discarded)));
}

}  // namespace
