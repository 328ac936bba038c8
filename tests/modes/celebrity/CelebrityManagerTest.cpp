// The celebrity manager: its lookups, the active bet it keeps, the vote and the moment at which
// the celebrity results are fetched.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "modes/celebrity/CelebrityManager.h"

namespace {

using skyvane::CelebrityBetObject;
using skyvane::CelebrityBetsServer;
using skyvane::CelebrityManager;

CelebrityBetObject BetEnding(double timeEnds) {
    CelebrityBetObject bet;
    bet.timeEnds = timeEnds;
    return bet;
}

TEST(CelebrityManagerSchedule, TheResultsAreFetchedTenSecondsAfterTheEarliestEndInLocalTime) {
    engine::Engine engine;
    engine.clock().Manual()->SetUtcOffsetSeconds(3600);
    CelebrityBetsServer bets;
    bets.bets = {BetEnding(2000), std::nullopt, BetEnding(1500), BetEnding(1500.5)};
    std::optional<engine::DateTime> moment = CelebrityManager::NotificationFetchMoment(bets);
    ASSERT_TRUE(moment);
    EXPECT_EQ(moment->ToString("yyyy-MM-dd HH:mm:ss"), "1970-01-01 01:25:10");

    bets.bets->clear();
    EXPECT_FALSE(CelebrityManager::NotificationFetchMoment(bets)) << "no bets, nothing due";
    bets.bets.reset();
    EXPECT_FALSE(CelebrityManager::NotificationFetchMoment(bets));
}

}  // namespace
