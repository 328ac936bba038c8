#pragma once
// The celebrity routes under "/skyvane": the celebrity of each demo station, each celebrity's
// bets (one that has ended and one running, renewed as the clock moves on), the stake
// multipliers, and the votes of the players of the account area: a vote pays its stake in cash
// and its multiplier's price in gems, and goes into the bet's pot.
//
// The celebrities are fixed demo data, shared read-only: the asset host serves each one's three
// pictures under "/skyvane/celebrity/" by the names of CelebrityPictureNames, except for the
// celebrity without pictures, whose players see the game's default pictures.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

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
    std::int32_t timeslotHours = 3;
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
};

// The state of the area: the bets of each celebrity that has been asked for, oldest first.
struct CelebrityState {
    std::map<std::string, std::vector<CelebrityBet>> bets;
    std::int64_t nextBetNumber = 1;
};

}  // namespace standin
