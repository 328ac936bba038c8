// The leaderboard records: entries, the four top lists and the player's own entries.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engagement/leaderboard/LeaderboardRecords.h"
#include "engine/log/Log.h"

namespace {

using engine::LogLevel;
using nlohmann::json;
using skyvane::LeaderboardsCurrentPlayerServer;
using skyvane::LeaderboardsPlayerData;
using skyvane::LeaderboardsServer;

// The limits follow from single precision: 1e20 times 10000 still fits a float but not the
// integer, so it is held at INT64_MAX, while 1e300 is beyond any finite float and gives 0.
TEST(LeaderboardRecords, AccuracyPointsAreTheFractionTimesTenThousandInSinglePrecision) {
    const std::pair<const char*, std::int64_t> cases[] = {{"0.8765", 8765},    {"0.333333", 3333},
                                                          {"1", 10000},        {"0", 0},
                                                          {"1e20", INT64_MAX}, {"1e300", 0}};
    for (const auto& [points, expected] : cases) {
        json entry = json::parse(std::string(R"({"place":1,"points":)") + points + "}");
        EXPECT_EQ(LeaderboardsPlayerData(entry, true).points, expected) << points;
    }
    // With the flag off the points are taken as a whole number and not scaled, so the same
    // fraction gives 0 instead of 8765.
    EXPECT_EQ(LeaderboardsPlayerData(json::parse(R"({"place":1,"points":0.8765})"), false).points,
              0);
}

// Points are missing here, and the place, id and name that were given are discarded with them. The
// complete entry after it shows that the same fields are otherwise kept.
TEST(LeaderboardRecords, AnEntryWithoutPlaceOrPointsIsEmpty) {
    LeaderboardsPlayerData entry(json::parse(R"({"place":3,"user_id":"u1","displayName":"A"})"),
                                 false);
    EXPECT_EQ(entry.place, 0);
    EXPECT_FALSE(entry.user_id);
    EXPECT_FALSE(entry.displayName);
    LeaderboardsPlayerData full(
        json::parse(R"({"place":3,"points":120,"user_id":"u1","displayName":"A"})"), false);
    EXPECT_EQ(full.place, 3);
    EXPECT_EQ(full.points, 120);
    EXPECT_EQ(full.user_id, "u1");
    EXPECT_EQ(full.displayName, "A");
}

TEST(LeaderboardRecords, EachMissingTopListIsLoggedByItsKey) {
    engine::LogCapture log;
    LeaderboardsServer none(json::parse(R"({"error":"x"})"));
    EXPECT_TRUE(
        log.Has(LogLevel::Warning, "LeaderboardsServer response not contains players field!"));
    // Exactly one warning: without "players" the four lists are not reported one by one.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_FALSE(none.topPlayers);

    // Clearing resets the count, so the next check for one warning sees the second record alone.
    log.Clear();
    LeaderboardsServer partial(json::parse(
        R"({"players":{"topPlayers":[{"place":1,"points":5}],"topPlayersCelebrityMode":7,"topPlayersStandardAccuracy":[{"place":1,"points":0.5}]}})"));
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "LeaderboardsServer response not contains topPlayersStarsCount field!"));
    // The count also shows that the 7 given for the celebrity list passes without a warning. That
    // list is present and empty, while the missing stars list is absent.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    ASSERT_TRUE(partial.topPlayers);
    EXPECT_EQ(partial.topPlayers->size(), 1u);
    // A value that is no array counts as an empty one.
    ASSERT_TRUE(partial.topPlayersCelebrityMode);
    EXPECT_TRUE(partial.topPlayersCelebrityMode->empty());
    EXPECT_FALSE(partial.topPlayersStarsCount);
    EXPECT_EQ((*partial.topPlayersStandardAccuracy)[0].points, 5000);
}

TEST(LeaderboardRecords, ThePlayersEntriesKeepTheirOwnNamesApartFromTheKeys) {
    // Two fields are named differently from their keys: playerWonBetsCount fills
    // playerStandardWonBetsMode, and playerAccuracy fills playerStandardAccuracyMode. Each entry
    // has its own numbers, so a swapped pair would show.
    LeaderboardsCurrentPlayerServer own(json::parse(R"({
        "player":{"place":4,"points":40},
        "playerCelebrityMode":{"place":5,"points":50},
        "playerWonBetsCount":{"place":6,"points":60},
        "playerAccuracy":{"place":7,"points":0.25},
        "playerStarsCount":{"place":8,"points":80}})"));
    // Reading an empty optional through the arrow is undefined, so all five are checked before the
    // values are.
    ASSERT_TRUE(own.player && own.playerCelebrityMode && own.playerStandardWonBetsMode &&
                own.playerStandardAccuracyMode && own.playerStarsCount);
    EXPECT_EQ(own.player->place, 4);
    EXPECT_EQ(own.playerCelebrityMode->place, 5);
    EXPECT_EQ(own.playerStandardWonBetsMode->points, 60);
    EXPECT_EQ(own.playerStandardAccuracyMode->points, 2500);
    EXPECT_EQ(own.playerStarsCount->points, 80);

    // With the main entry present, an entry that is missing stays absent and is not filled with an
    // empty one.
    LeaderboardsCurrentPlayerServer partial(json::parse(R"({"player":{"place":1,"points":1}})"));
    EXPECT_TRUE(partial.player);
    EXPECT_FALSE(partial.playerCelebrityMode);
}

}  // namespace
