// The bet under construction: its wind units, its win at the float boundary, the element and the
// place-bet body written from it, the odds body, and its log text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bets/BetDataObject.h"
#include "bets/BetService.h"
#include "bets/OddsService.h"
#include "bets/ServiceReply.h"
#include "core/requests/JsonBody.h"
#include "engine/core/Engine.h"

namespace {

using namespace skyvane;
using Units = BetDataObject::BetTemperatureUnits;

// Every bet here shares these fixed values, so the literal bodies and log text below depend on
// them; the resolution moment is 2026-01-01 14:00:00 UTC plus 0.75 s, a fraction that shows which
// conversions keep it.
BetDataObject Bet(float odds, std::int64_t wager, std::string_view wind = "mps",
                  Units units = Units::Celsius) {
    return BetDataObject("u1", 3191281, 1767276000.75, 3, odds, wager, WeatherOvercast::Rain, -3, 4,
                         5, 15, units, wind);
}

std::string Text(const RequestBody& body) {
    return std::string(body.begin(), body.end());
}

TEST(BetDataObject, TheWindUnitIsKeptOnlyWhenItIsExactlyMpsMphOrBft) {
    struct Case {
        const char* given;
        const char* kept;
    };
    // Matching is case-sensitive, so "MPS" falls back to "kph" just as the empty text does. A
    // given "kph" ends up the same as the fallback.
    for (const Case& c : std::vector<Case>{{"mps", "mps"},
                                           {"mph", "mph"},
                                           {"bft", "bft"},
                                           {"kph", "kph"},
                                           {"unset", "kph"},
                                           {"MPS", "kph"},
                                           {"", "kph"}}) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(Bet(1.5f, 100, c.given).WindSpeedUnits, c.kept);
    }
}

TEST(BetDataObject, TheWinWidensTheFloatOddsBeforeTheProductAndTruncates) {
    struct Case {
        float odds;
        std::int64_t wager;
        std::int64_t win;
    };
    // 2.3f widens to about 2.29999995, so 100 times it is 229.999995 and truncates to 229; a
    // product in single precision would round to 230. 1.75 * 3 = 5.25 gives 5, and 3.4e41 is
    // beyond 64 bits, so the win stops at INT64_MAX.
    for (const Case& c : std::vector<Case>{{1.5f, 100, 150},
                                           {2.3f, 100, 229},
                                           {0.0f, 100, 0},
                                           {1.75f, 3, 5},
                                           {3.4e38f, 1000, INT64_MAX}}) {
        SCOPED_TRACE(c.odds);
        BetDataObject bet = Bet(c.odds, c.wager);
        EXPECT_EQ(bet.Win(), c.win);
        EXPECT_EQ(bet.ToBetServerElement().cashonwin, c.win);
    }
}

TEST(BetDataObject, ThePlaceBetBodyHasItsFourteenKeysInTheBackendOrder) {
    BetDataObject bet = Bet(2.3f, 100);
    // Comparing the whole text pins key order and number format too. The odds are written as 2.3
    // while the win is still 229, and a bet without items writes an empty array rather than
    // leaving the key out.
    EXPECT_EQ(Text(JsonRequestBody(BetService::PlaceBetBody(bet.ToBetServerElement()))),
              R"({"cashonbet":100,"cashonwin":229,"locationID":3191281,"odds":2.3,"overcast":3,)"
              R"("tempmax":4,"tempmin":-3,"tempunits":"celsius","timeslotHours":3,)"
              R"("user_id":"u1","windspdmax":15,"windspdmin":5,"windSpeedUnits":"mps",)"
              R"("items":[]})");

    bet.ItemsList = std::vector<std::string>{"item_lucky_star"};
    bet.betTemperatureUnits = Units::Fahrenheit;
    BetServerElement element = bet.ToBetServerElement();
    EXPECT_EQ(element.tempunits, "fahrenheit");
    // The resolution moment travels in timecreated with its fraction, and timeends stays 0.
    // Neither key is part of the place-bet body, nor is bet_id.
    EXPECT_EQ(element.timecreated, 1767276000.75);
    EXPECT_EQ(element.timeends, 0.0);
    EXPECT_FALSE(element.bet_id);
    EXPECT_EQ(Text(JsonRequestBody(BetService::PlaceBetBody(element))),
              R"({"cashonbet":100,"cashonwin":229,"locationID":3191281,"odds":2.3,"overcast":3,)"
              R"("tempmax":4,"tempmin":-3,"tempunits":"fahrenheit","timeslotHours":3,)"
              R"("user_id":"u1","windspdmax":15,"windspdmin":5,"windSpeedUnits":"mps",)"
              R"("items":["item_lucky_star"]})");
}

TEST(BetDataObject, ABetWithoutItemsConvertsToAnElementWithoutThem) {
    // Absent here means no list at all, unlike a default-built BetServerElement, which holds an
    // empty one.
    EXPECT_FALSE(Bet(1.5f, 100).ToBetServerElement().items);
}

TEST(BetDataObject, TheOddsBodyDropsTheFractionOfTheResolutionAndLowerCasesTheUnit) {
    // The unknown wind unit was already replaced by "kph" when the bet was built, so the odds
    // request carries the fallback too.
    EXPECT_EQ(Text(JsonRequestBody(OddsService::OddsBody(
                  OddsService::BodyFor(Bet(1.5f, 100, "unset", Units::Fahrenheit))))),
              R"({"overcast":3,"tempmin":-3,"tempmax":4,"windspdmin":5,"windspdmax":15,)"
              R"("timeends":1767276000,"timeslotHours":3,"locationID":3191281,)"
              R"("temperatureUnits":"fahrenheit","windSpeedUnits":"kph"})");
    // BodyFor still holds the capitalised name; the lower case appears only once OddsBody has
    // written it.
    EXPECT_EQ(OddsService::BodyFor(Bet(1.5f, 100)).betTemperatureUnits, "Celsius");
}

TEST(BetDataObject, TheLogTextHasFifteenLinesWithItemsAndFourteenWithout) {
    engine::Engine engine;  // the manual clock's zone is UTC
    BetDataObject bet = Bet(2.3f, 100);
    // A bet without an id keeps its line, with nothing after the colon, so the count of fourteen
    // does not depend on the id.
    const std::string lines =
        "Bet:\n"
        "Bet ID: \n"
        "UserID : u1\n"
        "Location : 3191281\n"
        "Date of resolution : 01/01/2026 14:00:00\n"
        "Time slot (duration) hours: 3\n"
        "Odds : 2.3\n"
        "Wager : 100\n"
        "Win : 229\n"
        "Weather : Rain\n"
        "Temperature : -3 to 4\n"
        "Wind : 5 to 15\n"
        "Type: ResolvedBet\n"
        "WindSpeedUnits: mps\n";
    EXPECT_EQ(bet.ToString(), lines);
    bet.ItemsList = std::vector<std::string>{"item_lucky_star", "item_lifebelt"};
    EXPECT_EQ(bet.ToString(), lines + "Items: [item_lucky_star, item_lifebelt]\n");
}

TEST(BetDataObject, ItAnswersTheNotificationInterfaceThroughItsResolutionMoment) {
    engine::Engine engine;
    BetDataObject bet = Bet(1.5f, 100);
    // Reading through the base reference checks the overrides that a holder of an INotification
    // would reach.
    const INotification& notification = bet;
    EXPECT_EQ(notification.Type(), NotificationType::ResolvedBet);
    EXPECT_EQ(notification.UserID(), "u1");
    EXPECT_FALSE(notification.NotificationID());
    EXPECT_FALSE(bet.WasBetResolved);
    // 20 h 30 min 15 s after 1767276000 is 73815 s more, hence 1767349815; the earlier 0.75 is
    // replaced, not carried over.
    bet.SetDateTime(engine::DateTime(2026, 1, 2, 10, 30, 15, engine::DateTimeKind::Utc));
    EXPECT_EQ(bet.TimestampOfResolution, 1767349815.0);
}

}  // namespace
