// The stand-in's celebrity routes, read back by the game's own celebrity manager and records.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bets/BetsFixture.h"
#include "core/requests/TokenStore.h"
#include "engine/core/GameObject.h"
#include "engine/storage/CredentialStore.h"
#include "location/LocationManager.h"
#include "modes/celebrity/CelebrityManager.h"
#include "standin/AccountArea.h"
#include "standin/CelebrityArea.h"
#include "standin/StandinFixture.h"

namespace {

using skyvane::CelebrityBetObject;
using skyvane::CelebrityManager;
using standin_testing::StandinTest;

class StandinCelebrityTest : public StandinTest {
protected:
    StandinCelebrityTest() : StandinTest(standin_testing::AlignedWithTheManualClock()) {
        engine::CredentialStore::SetCurrent(&credentials);
    }
    // This body runs before the members are destroyed, so the global pointer is cleared while the
    // credentials still exist.
    ~StandinCelebrityTest() override { engine::CredentialStore::SetCurrent(nullptr); }

    // A player of the stand-in, logged in on the game's side with its token.
    standin::Player LogIn() {
        // The copy is a snapshot: later payments do not show in it, which lets a test compare it
        // with PlayerNamed to see what was spent.
        standin::Player copy = NewPlayer("guest", "tok-1");
        skyvane::TokenStore::SetToken(copy.token);
        profile.profile = skyvane::Neighbours::Profile{copy.id, ""};
        return copy;
    }

    // A player near Warsaw, logged in, with the managers of both areas.
    CelebrityManager& ManagerNearWarsaw() {
        // A profile set by LogIn is kept. Overwriting it would part the game's player from the one
        // whose token is sent.
        if (!profile.profile) {
            profile.profile = skyvane::Neighbours::Profile{"player-1", ""};
        }
        // The order follows the data: the position leads to the station, and the station leads to
        // the celebrity and the bet.
        DeviceAt(52.2297f, 21.0122f);
        engine::GameObject::Create("LocationManager").AddComponent<skyvane::LocationManager>();
        auto& manager =
            engine::GameObject::Create("CelebrityManager").AddComponent<CelebrityManager>();
        // ASSERT cannot be used in a function that returns a value, so a timeout is only recorded
        // as a failure here. RunUntil gives up after 2000 frames of 0.05 s, which is 100 s on the
        // game's clock.
        EXPECT_TRUE(RunUntil([&] { return manager.CelebrityBet.has_value(); }));
        return manager;
    }

    engine::MemoryCredentialStore credentials;
    // Besides answering with the profile it counts the reads, which the vote test checks.
    test::FakeProfileAccess profile;
};

TEST_F(StandinCelebrityTest, EachStationHasItsCelebrityAndOneStationHasNone) {
    struct Case {
        float lat;
        float lon;
        // Empty for a station without a celebrity.
        std::optional<std::string> celebrity;
    };
    const Case cases[] = {
        {52.2297f, 21.0122f, "aurora-lind"}, {41.89f, 12.49f, "bruno-falk"},
        {51.5f, -0.12f, "clara-moss"},       {40.7f, -74.0f, "dario-vento"},
        {-33.8f, 151.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.celebrity.value_or("none"));
        DeviceAt(c.lat, c.lon);
        auto& location =
            engine::GameObject::Create("LocationManager").AddComponent<skyvane::LocationManager>();
        auto& manager =
            engine::GameObject::Create("CelebrityManager").AddComponent<CelebrityManager>();
        // Waits for the initialization state and not for a celebrity, because in the Sydney case
        // no celebrity ever arrives and the wait would time out.
        ASSERT_TRUE(RunUntil([&] {
            return manager.celebrityInitializationState ==
                   CelebrityManager::CelebrityInitializationState::Initialized;
        }));
        // Comparing presence first guards the dereferences below.
        ASSERT_EQ(manager.CurrentCelebrity().has_value(), c.celebrity.has_value());
        if (c.celebrity) {
            EXPECT_EQ(manager.CurrentCelebrity()->celebrityID, *c.celebrity);
            // The nearest station has to be the first one in the celebrity's own list, so each
            // position in the table must lie near that first station.
            EXPECT_EQ(manager.CurrentCelebrity()->locationID,
                      standin::FindCelebrity(*c.celebrity)->stations.front());
        }
        // The next position gets a new pair of managers, so no case can pass on the celebrity left
        // over from the one before.
        engine::Destroy(manager.gameObject());
        engine::Destroy(location.gameObject());
        engine.Step();
    }
}

TEST_F(StandinCelebrityTest, TheCelebrityHasOneEndedAndOneRunningBetAndTheRunningOneIsKept) {
    CelebrityManager& manager = ManagerNearWarsaw();
    bool called = false;
    // The bet is already there from ManagerNearWarsaw. This asks again by location, and the
    // callback only marks the answer because the result is read from the manager.
    manager.GetActiveCelebrityBetsByLocation(
        [&](const std::optional<skyvane::CelebrityBetsServer>&) { called = true; });
    ASSERT_TRUE(RunUntil([&] { return called; }));
    // A reference is enough here, as no further frame is stepped that could replace the bet.
    const CelebrityBetObject& bet = *manager.CelebrityBet;
    EXPECT_EQ(bet.celebrityID, "aurora-lind");
    EXPECT_EQ(bet.locationID, 3);
    EXPECT_EQ(bet.cityName, "Warsaw");
    EXPECT_EQ(bet.celebrityOvercast.size(), 2u);
    EXPECT_LT(bet.celebrityTemperatureCelsiusMin, bet.celebrityTemperatureCelsiusMax);
    EXPECT_LT(bet.betFreeze, bet.timeEnds);
    EXPECT_TRUE(bet.participants.empty()) << "the player has not joined";
    // Stops the test before the two sums are indexed if there are not exactly two.
    ASSERT_EQ(bet.jackpot.voteSum.size(), 2u);
    EXPECT_EQ(bet.jackpot.total, bet.jackpot.voteSum[0] + bet.jackpot.voteSum[1]);

    // The stand-in's own list holds the ended bet before the running one.
    std::vector<double> ends;
    server.context().Locked([&] {
        for (const standin::CelebrityBet& held :
             server.context().State<standin::CelebrityState>().bets["aurora-lind"]) {
            ends.push_back(held.timeEnds);
        }
    });
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_LT(ends[0], server.context().clock.Now());
    EXPECT_EQ(ends[1], bet.timeEnds);
}

TEST_F(StandinCelebrityTest, AVoteIsPaidGoesIntoThePotOnceAndASecondVoteIsRefused) {
    const standin::Player player = LogIn();
    CelebrityManager& manager = ManagerNearWarsaw();
    bool read = false;
    manager.GetCelebrityMultipliers([&](const auto&) { read = true; });
    ASSERT_TRUE(RunUntil([&] { return read; }));
    ASSERT_TRUE(manager.CurrentCelebrityMultipliers);
    EXPECT_EQ(manager.CurrentCelebrityMultipliers->values, (std::vector<std::int32_t>{2, 4, 6}));
    EXPECT_EQ(manager.CurrentCelebrityMultipliers->hardCurrencyCosts,
              (std::vector<std::int32_t>{5, 12, 20}));

    // A copy, because the manager's bet may change with the votes and the sums from before are
    // needed afterwards.
    const CelebrityBetObject before = *manager.CelebrityBet;
    std::vector<std::optional<CelebrityBetObject>> answers;
    auto vote = [&](const std::string& userID) {
        std::size_t count = answers.size();
        manager.SendVoteRequestToServer(skyvane::VoteDataObject(userID, 50, 4, 1), *before.betID,
                                        [&](const auto& bet) { answers.push_back(bet); });
        return RunUntil([&] { return answers.size() == count + 1; });
    };
    ASSERT_TRUE(vote(player.id));
    ASSERT_TRUE(vote(player.id));
    ASSERT_TRUE(vote("someone-else"));
    ASSERT_TRUE(answers[0] && answers[0]->betID);
    // The pot grows by stake times multiplier, 50 * 4 = 200, and only on the option voted for.
    EXPECT_EQ(answers[0]->jackpot.voteSum[1], before.jackpot.voteSum[1] + 200);
    EXPECT_EQ(answers[0]->jackpot.voteSum[0], before.jackpot.voteSum[0]);
    EXPECT_EQ(answers[0]->jackpot.total, before.jackpot.total + 200);
    ASSERT_EQ(answers[0]->participants.size(), 1u);
    EXPECT_EQ(answers[0]->participants[0].voted, 1);
    EXPECT_EQ(answers[0]->participants[0].userID, player.id);
    for (std::size_t i : {1u, 2u}) {
        ASSERT_TRUE(answers[i]);
        // A refusal still arrives as a bet object, but one without an id, so callers must check
        // betID and not just whether an answer came.
        EXPECT_FALSE(answers[i]->betID) << "vote " << i << " is refused";
    }
    // The count equals the number of votes sent, the refused ones included.
    EXPECT_EQ(profile.profileReads, 3);
    const standin::Player after = PlayerNamed(player.id);
    // The account pays the bare 50 although the pot gained 200, and it pays once although the same
    // player voted twice.
    EXPECT_EQ(after.cash, player.cash - 50) << "the stake before the multiplier";
    // Multiplier 4 is the second entry of {2, 4, 6}, and the second entry of {5, 12, 20} is its
    // price of 12.
    EXPECT_EQ(after.coins, player.coins - 12) << "the price of x4";

    // The next read of the bets shows the player's participation.
    bool called = false;
    manager.GetActiveCelebrityBetsByCelebrityId("aurora-lind", [&](const auto&) { called = true; });
    ASSERT_TRUE(RunUntil([&] { return called; }));
    ASSERT_EQ(manager.CelebrityBet->participants.size(), 1u);
    EXPECT_EQ(manager.CelebrityBet->participants[0].voted, 1);
}

TEST_F(StandinCelebrityTest, TheRunningBetIsRenewedOnceItHasEnded) {
    CelebrityManager& manager = ManagerNearWarsaw();
    const std::string first = *manager.CelebrityBet->betID;
    server.context().Locked([&] { server.context().clock.Advance(7 * 3600.0); });
    bool called = false;
    manager.GetActiveCelebrityBetsByCelebrityId("aurora-lind", [&](const auto&) { called = true; });
    ASSERT_TRUE(RunUntil([&] { return called; }));
    // The game's clock has not moved: it still counts the old running bet as active.
    std::vector<std::string> ids;
    server.context().Locked([&] {
        for (const standin::CelebrityBet& held :
             server.context().State<standin::CelebrityState>().bets["aurora-lind"]) {
            ids.push_back(held.betID);
        }
    });
    ASSERT_EQ(ids.size(), 2u);
    // The list keeps its length of two: the bet that was running moves to the front as the ended
    // one, a new bet follows it, and the older ended bet is gone.
    EXPECT_EQ(ids[0], first);
    EXPECT_NE(ids[1], first);
}

TEST_F(StandinCelebrityTest, EveryCelebrityButOneHasItsThreePictures) {
    int withPictures = 0;
    for (const standin::Celebrity& celebrity : standin::Celebrities()) {
        std::vector<std::string> names = standin::CelebrityPictureNames(celebrity);
        // The names come from the id alone, as in aurora-lind, aurora-lind_mini and
        // aurora-lind_splash, and are built even for the celebrity that has no pictures.
        EXPECT_EQ(names, (std::vector<std::string>{celebrity.id, celebrity.id + "_mini",
                                                   celebrity.id + "_splash"}));
        withPictures += celebrity.hasPictures ? 1 : 0;
    }
    EXPECT_EQ(withPictures, static_cast<int>(standin::Celebrities().size()) - 1);
}

}  // namespace
