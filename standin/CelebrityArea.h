#pragma once
// The celebrity routes under "/skyvane": the celebrity of each demo station, each celebrity's
// bets (one that has ended and one running, renewed as the clock moves on: an hour to join,
// then an hour of forecast), the stake multipliers, and the votes of the players of the account
// area: a vote pays its stake in cash and its multiplier's price in gems, and goes into the
// bet's pot. Once a bet has ended it is resolved against the stand-in's weather: the celebrity
// was right when the temperature fell in the forecast range and the sky was one of the two
// forecast; the side that was right shares the whole pot by its stakes. Each player who joined
// then finds a celebrity notification in the notifications list, which
// "/skyvane/notifications/claim-celebrity-notification/{id}" claims into the player's cash.
//
// The celebrities are fixed demo data, shared read-only: the asset host serves each one's three
// pictures under "/skyvane/celebrity/" by the names of CelebrityPictureNames, except for the
// celebrity without pictures, whose players see the game's default pictures.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace standin {

struct Celebrity {
    std::string id;
    std::string name;
    // The stations whose celebrity this is; the first is its home, which its bets name.
    std::vector<std::int32_t> stations;
    // Whether the asset host has its pictures.
    bool hasPictures;
};

const std::vector<Celebrity>& Celebrities();
// The celebrity of a station; null for a station without one.
const Celebrity* CelebrityOfStation(std::int64_t stationId);
const Celebrity* FindCelebrity(const std::string& id);
// The names of its main, small and splash pictures, without the ".png" the files carry.
std::vector<std::string> CelebrityPictureNames(const Celebrity& celebrity);

// One player's vote on a bet.
struct CelebrityVote {
    std::string userID;
    std::int64_t cashIn = 0;
    std::int32_t multiplier = 1;
    // 0 agreed, 1 disagreed.
    std::int32_t vote = 0;
    double timestamp = 0;
};

struct CelebrityBet {
    std::string betID;
    std::string celebrityID;
    std::int32_t locationID = 0;
    std::string cityName;
    std::int32_t timeslotHours = 1;
    std::int32_t temperatureMinC = 0;
    std::int32_t temperatureMaxC = 0;
    std::vector<std::int32_t> overcast;
    double timeCreated = 0;
    double betFreeze = 0;
    double timeEnds = 0;
    // The pot per side (0 agreed, 1 disagreed) and the number of votes per side; the demo
    // players' stakes are in it from the start.
    std::int64_t voteSum[2] = {0, 0};
    std::int32_t votes[2] = {0, 0};
    std::vector<CelebrityVote> participants;
    bool resolved = false;
};

// The result of a resolved bet for one player who joined it, until it is claimed.
struct CelebrityResult {
    std::string notificationID;
    std::string userID;
    // The bet as it was when it ended.
    CelebrityBet bet;
    CelebrityVote vote;
    // The observed weather at the bet's end.
    std::int32_t tempC = 0;
    std::int32_t overcast = 0;
    std::int32_t windKph = 0;
    bool celebrityWasCorrect = false;
    std::int64_t rewardCash = 0;
    std::int64_t rewardPoints = 0;
    double resolvedAt = 0;
    bool claimed = false;
};

// The state of the area: the bets of each celebrity that has been asked for, oldest first.
struct CelebrityState {
    std::map<std::string, std::vector<CelebrityBet>> bets;
    std::vector<CelebrityResult> results;
    std::int64_t nextBetNumber = 1;
};

class Context;

// The player's unclaimed celebrity results as the notifications list writes them, resolving the
// bets that have ended first.
nlohmann::json CelebrityNotificationsOf(Context& context, const std::string& playerID);

}  // namespace standin
