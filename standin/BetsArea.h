#pragma once
// The bets, odds and notifications routes: bookable slots an hour apart ahead of now, the
// weather choices of a slot from the stand-in's forecast, odds that grow as the ranges narrow,
// placing a bet (the stake and any items leave the player's account; five bets are free at a
// time, a sixth costs gems or cash), adding an item, the active bets, one bet and its current
// forecast. A bet resolves a few minutes after its slot against the stand-in's weather into a
// notification with the mistakes per parameter, a leaderboard score and a reward, which can be
// previewed with fixes, fixed for gems, and claimed into the player's cash.
//
// Times run on the stand-in's clock, so --minutes-per-hour brings resolutions sooner; they go out
// as the game's clock will read them, and the moments the game sends back are read the same way,
// so that its countdowns and its scheduled fetches keep to the stand-in's clock. Repeats of
// a place, add-item, fix or claim request (one idempotency key) get the first answer again.
//
// Items: the pocket watch halves the time to resolution, the lucky star multiplies the odds by
// 1.5, the lifebelt forgives one mistake, the thermometer widens the temperature range by a
// degree on each side, the windmill the wind range by 3 km/h, and the umbrella forgives a wrong
// sky.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "standin/StandinCore.h"

namespace standin {

struct StandinBet {
    std::string id;
    std::string userId;
    std::int32_t locationID = 0;
    std::int32_t overcast = 0;
    // In the bet's temperature unit.
    std::int32_t tempmin = 0;
    std::int32_t tempmax = 0;
    // In km/h.
    std::int32_t windMinKph = 0;
    std::int32_t windMaxKph = 0;
    std::int64_t cashonbet = 0;
    std::int64_t cashonwin = 0;
    std::int64_t timeslotHours = 0;
    double timecreated = 0;
    double timeends = 0;
    double odds = 0;
    double temperatureOddsModifier = 0;
    double overcastOddsModifier = 0;
    double windSpeedOddsModifier = 0;
    bool fahrenheit = false;
    std::vector<std::string> items;
    bool resolved = false;
};

// One resolved bet waiting to be claimed.
struct StandinResult {
    std::string id;
    std::string betId;
    // The observed weather, in the bet's temperature unit and in km/h.
    std::int32_t actualTemp = 0;
    std::int32_t actualWindKph = 0;
    std::int32_t actualOvercast = 0;
    std::int32_t mistakesTemperature = 0;
    std::int32_t mistakesOvercast = 0;
    std::int32_t mistakesWindspeed = 0;
    double created = 0;
    bool claimed = false;
    // The mistakes before the first fix was bought, when one was.
    std::optional<std::int32_t> mistakesBefore[3];
};

struct BetsState {
    std::vector<StandinBet> bets;
    std::vector<StandinResult> results;
    // The wind unit each player last listed bets or results in, by player id; the replies that
    // name no unit (a claim, a fix, an added item) write theirs in it.
    std::map<std::string, std::string> windUnits;
    std::int64_t nextNumber = 1;
    Replies replies;
};

}  // namespace standin
