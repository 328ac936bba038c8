// The leaderboard manager on the manual clock and the scripted transport: its fetches, the
// filtering and order of the top lists, the name look-ups and the player's own entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engagement/SideModeFixture.h"
#include "engagement/leaderboard/LeaderboardManager.h"
#include "engine/log/Log.h"

namespace {

using engine::HttpMethod;
using skyvane::LeaderboardList;
using skyvane::LeaderboardManager;
using skyvane::Neighbours;

// Answers are scripted by path alone, but SentUrls returns whole URLs, so the expected lists are
// built from this base.
const std::string kBoards = std::string(side_mode_testing::kBackend) + "/skyvane/leaderboard";

// The rows are chosen for their defects: the main list is out of order, has a place of -1 and one
// entry without a name, the celebrity entry has no id, and the stars list is left out.
const char* kTop = R"({"players":{
    "topPlayers":[{"place":2,"points":50,"user_id":"b","displayName":"B0"},
                  {"place":1,"points":90,"user_id":"a","displayName":"A0"},
                  {"place":-1,"points":10,"user_id":"x"},
                  {"place":3,"points":20,"user_id":"c"}],
    "topPlayersCelebrityMode":[{"place":1,"points":5}],
    "topPlayersStandardAccuracy":[{"place":1,"points":0.8765,"user_id":"a"}]}})";

// Writes each entry as id@place, with "-" for an absent id, so one comparison covers filtering and
// order. The list is dereferenced unchecked, so a test asserts that it is not null first.
std::vector<std::string> Ids(const LeaderboardList* list) {
    std::vector<std::string> ids;
    for (const auto& entry : *list) {
        ids.push_back(entry.user_id.value_or("-") + "@" + std::to_string(entry.place));
    }
    return ids;
}

class LeaderboardManagerTest : public side_mode_testing::SideModeTest {
protected:
    void SetUp() override {
        SideModeTest::SetUp();
        Answer(HttpMethod::Get, "/skyvane/leaderboard/top-players", kTop);
        // The reply carries a name that differs from the signed-in one and has no stars entry. The
        // tests below rely on both.
        Answer(HttpMethod::Get, "/skyvane/leaderboard/v2/player/u1",
               R"({"player":{"place":7,"points":70,"displayName":"Server name"},
                   "playerCelebrityMode":{"place":8,"points":80},
                   "playerWonBetsCount":{"place":9,"points":90},
                   "playerAccuracy":{"place":10,"points":0.5}})");
    }
};

// Sorting gives a@1, b@2, c@3, and x is dropped for its place of -1. The name look-ups are
// answered by hand, which lets the test see the lists before and after the names arrive.
TEST_F(LeaderboardManagerTest, TheTopListsAreFilteredSortedAndNamedListByList) {
    neighbours.SignIn("u1", "Me");
    engine::LogCapture log;
    LeaderboardManager& manager = Make<LeaderboardManager>("LeaderboardManager");
    engine.StepSeconds(1);
    EXPECT_EQ(SentUrls(),
              (std::vector<std::string>{kBoards + "/top-players", kBoards + "/v2/player/u1"}));
    ASSERT_NE(manager.GlobalLeaderboardsPlayerData(), nullptr);
    EXPECT_EQ(Ids(manager.GlobalLeaderboardsPlayerData()),
              (std::vector<std::string>{"a@1", "b@2", "c@3"}));
    // A missing list logs its key and is stored empty.
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                        "LeaderboardsServer response not contains topPlayersStarsCount field!"));
    ASSERT_NE(manager.GlobalLeaderboardsStarsCount(), nullptr);
    EXPECT_TRUE(manager.GlobalLeaderboardsStarsCount()->empty());
    // Accuracy arrives as a fraction and is kept as ten-thousandths: 0.8765 becomes 8765.
    EXPECT_EQ(manager.GlobalLeaderboardsAccuracy()->front().points, 8765);

    // One names request per list with ids: main, then accuracy (the celebrity entry has none).
    EXPECT_EQ(neighbours.namesRequests, (std::vector<std::string>{"a,b,c", "a"}));
    ASSERT_EQ(neighbours.pendingNames.size(), 2u);
    // The reply is out of order, names a twice and leaves b out. Names are matched by id, the
    // first of the duplicates wins, and b keeps the name from the server's list.
    neighbours.pendingNames[0](
        std::vector<Neighbours::PublicName>{{"c", "Cleo"}, {"a", "Ada"}, {"a", "Second Ada"}});
    const LeaderboardList& main = *manager.GlobalLeaderboardsPlayerData();
    EXPECT_EQ(main[0].displayName, "Ada");
    EXPECT_EQ(main[1].displayName, "B0");
    EXPECT_EQ(main[2].displayName, "Cleo");
    // The same player a now has a name in the main list, yet this entry stays nameless until its
    // own look-up answers.
    EXPECT_FALSE(manager.GlobalLeaderboardsAccuracy()->front().displayName);

    // An empty optional stands for a look-up that failed. It is logged with the name of the list
    // concerned.
    neighbours.pendingNames[1](std::nullopt);
    EXPECT_TRUE(
        log.Has(engine::LogLevel::Warning, "Error when getting user accuracy leaderboard data!"));
}

// The signed-in name replaces "Server name" on the main entry and fills the celebrity entry, which
// came without one.
TEST_F(LeaderboardManagerTest, TheOwnEntriesCarryTheSignedInPlayersName) {
    neighbours.SignIn("u1", "Me");
    LeaderboardManager& manager = Make<LeaderboardManager>("LeaderboardManager");
    engine.StepSeconds(1);
    ASSERT_NE(manager.CurrentPlayerLeaderboardsData(), nullptr);
    EXPECT_EQ(manager.CurrentPlayerLeaderboardsData()->place, 7);
    EXPECT_EQ(manager.CurrentPlayerLeaderboardsData()->displayName, "Me");
    EXPECT_EQ(manager.CurrentPlayerLeaderboardsDataCelebrityMode()->displayName, "Me");
    EXPECT_EQ(manager.CurrentPlayerLeaderboardAccuracy()->points, 5000);
    // The reply had no stars entry: it is stored absent.
    EXPECT_EQ(manager.CurrentPlayerLeaderboardStarsCount(), nullptr);
}

// Without a player id the manager sends nothing on its own. Gaining focus then fetches the top
// lists, and the player's entries are left out because there is no id to ask for.
TEST_F(LeaderboardManagerTest, BeforeAnyProfileAFocusChangeFetchesOnlyTheTopLists) {
    Make<LeaderboardManager>("LeaderboardManager");
    engine.StepSeconds(1);
    EXPECT_TRUE(transport.requests().empty());
    engine.SendApplicationFocus(true);
    engine.StepSeconds(1);
    EXPECT_EQ(SentUrls(), std::vector<std::string>{kBoards + "/top-players"});
}

// Two kinds of trouble leave different results. After a failed request there is an empty list and
// an entry with place 0; after a reply that is not JSON the pointers are null. Code that reads
// these results has to cope with both.
TEST_F(LeaderboardManagerTest, FailuresStoreEmptyResultsAndUnreadableOnesAbsentResults) {
    Fail(HttpMethod::Get, "/skyvane/leaderboard/top-players");
    Fail(HttpMethod::Get, "/skyvane/leaderboard/v2/player/u1");
    neighbours.SignIn("u1");
    LeaderboardManager& manager = Make<LeaderboardManager>("LeaderboardManager");
    engine.StepSeconds(5);
    ASSERT_NE(manager.GlobalLeaderboardsPlayerData(), nullptr);
    EXPECT_TRUE(manager.GlobalLeaderboardsPlayerData()->empty());
    ASSERT_NE(manager.CurrentPlayerLeaderboardsData(), nullptr);
    EXPECT_EQ(manager.CurrentPlayerLeaderboardsData()->place, 0);
    // Empty lists hold no ids, so no look-up is started.
    EXPECT_TRUE(neighbours.namesRequests.empty());

    Answer(HttpMethod::Get, "/skyvane/leaderboard/top-players", "not json");
    Answer(HttpMethod::Get, "/skyvane/leaderboard/v2/player/u1", "not json");
    // Losing focus fetches again, just as gaining it does. The new replies must also replace the
    // empty results stored before, not leave them standing.
    engine.SendApplicationFocus(false);
    engine.StepSeconds(1);
    EXPECT_EQ(manager.GlobalLeaderboardsPlayerData(), nullptr);
    EXPECT_EQ(manager.GlobalLeaderboardsAccuracy(), nullptr);
    EXPECT_EQ(manager.CurrentPlayerLeaderboardsData(), nullptr);
}

// Without "player" the whole reply counts as empty, so the celebrity entry loses its place 8 and
// reads 0. The stars entry is then present but empty, whereas a reply that has its main entry
// leaves a missing stars entry null.
TEST_F(LeaderboardManagerTest, APlayerReplyWithoutItsMainEntryGivesFourEmptyEntries) {
    Answer(HttpMethod::Get, "/skyvane/leaderboard/v2/player/u1",
           R"({"playerCelebrityMode":{"place":8,"points":80}})");
    neighbours.SignIn("u1");
    LeaderboardManager& manager = Make<LeaderboardManager>("LeaderboardManager");
    engine.StepSeconds(1);
    ASSERT_NE(manager.CurrentPlayerLeaderboardsDataCelebrityMode(), nullptr);
    EXPECT_EQ(manager.CurrentPlayerLeaderboardsDataCelebrityMode()->place, 0);
    EXPECT_NE(manager.CurrentPlayerLeaderboardStarsCount(), nullptr);
}

}  // namespace
