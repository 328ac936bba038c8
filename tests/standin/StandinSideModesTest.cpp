// The stand-in's side modes (daily bonus, quick bets, announcements, quizzes, leaderboards),
// spoken to by the game's own managers over the real transport after a login.
#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "account/UserProfileManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/requests/TokenStore.h"
#include "engagement/announcements/AnnouncementManager.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "engagement/leaderboard/LeaderboardManager.h"
#include "engagement/quiz/QuizManager.h"
#include "engine/core/GameObject.h"
#include "engine/storage/CredentialStore.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "location/LocationManager.h"
#include "modes/quick/QuickModeManager.h"
#include "standin/AccountArea.h"
#include "standin/StandinFixture.h"

namespace {

using skyvane::AnnouncementManager;
using skyvane::DailyBonusManager;
using skyvane::LeaderboardManager;
using skyvane::QuickModeManager;
using skyvane::QuizManager;
using standin::Player;

class StandinSideModesTest : public standin_testing::StandinTest {
protected:
    StandinSideModesTest() : StandinTest(standin_testing::AlignedWithTheManualClock()) {
        engine::CredentialStore::SetCurrent(&credentials);
        engine::PlayerPrefs::SetStore(&store);
        // The base class has already set the backend's address, and its destructor restores the
        // whole configuration, this change included.
        engine::AppConfig::Current().announcementsUrl = server.Url();
        DeviceAt(52.2297f, 21.0122f);
        player = NewPlayer("google", "tok-side");
        skyvane::TokenStore::SetToken(player.token);
        // These come before the side modes, whose data draws on them: the welcome text names the
        // station and the player, and the leaderboard shows the profile's name.
        engine::GameObject::Create("LocalizationManager")
            .AddComponent<skyvane::LocalizationManager>();
        engine::GameObject::Create("LocationManager").AddComponent<skyvane::LocationManager>();
        profiles = &engine::GameObject::Create("UserProfileManager")
                        .AddComponent<skyvane::UserProfileManager>();
        bonus = &Make<DailyBonusManager>("DailyBonusManager");
        quick = &Make<QuickModeManager>("QuickModeManager");
        news = &Make<AnnouncementManager>("AnnouncementManager");
        quiz = &Make<QuizManager>("QuizManager");
        boards = &Make<LeaderboardManager>("LeaderboardManager");
    }
    // The stores are members of this class and go away before the base class is torn down, so the
    // global pointers are cleared first.
    ~StandinSideModesTest() override {
        engine::CredentialStore::SetCurrent(nullptr);
        engine::PlayerPrefs::SetStore(nullptr);
    }

    // The manager's type must be named, as nothing in the arguments gives it. The game object owns
    // the result.
    template <typename Manager>
    Manager& Make(const char* name) {
        return engine::GameObject::Create(name).AddComponent<Manager>();
    }
    // Reads the account anew on each call, under the server's lock. The player field would keep
    // showing the cash from the start.
    std::int64_t Cash() { return PlayerNamed(player.id).cash; }

    engine::MemoryCredentialStore credentials;
    engine::MemoryKeyValueStore store;
    Player player;
    skyvane::UserProfileManager* profiles = nullptr;
    DailyBonusManager* bonus = nullptr;
    QuickModeManager* quick = nullptr;
    AnnouncementManager* news = nullptr;
    QuizManager* quiz = nullptr;
    LeaderboardManager* boards = nullptr;
};

TEST_F(StandinSideModesTest, TheAnnouncementsAnswerTheQueryAsTheGameWritesIt) {
    httplib::Client client("127.0.0.1", server.port());
    // Sends the query as it is written, with bare commas, colons and equals signs, instead of
    // letting the client escape it.
    client.set_url_encode(false);
    auto ids = [&](const std::string& tags) {
        auto answer = client.Get(
            "/announcements?after=2025-12-01T12:00:00"
            "&before=2026-01-01T12:00:00&tags=" +
            tags);
        std::vector<std::string> found;
        // A lambda that returns a value cannot use ASSERT, so a failed request is recorded here
        // and the check below keeps the missing answer from being read.
        EXPECT_TRUE(answer && answer->status == 200);
        if (answer) {
            for (const nlohmann::json& item : nlohmann::json::parse(answer->body)) {
                found.push_back(item["id"].get<std::string>());
            }
        }
        return found;
    };
    // A query with tags returns only the announcements aimed at them, and an empty one only those
    // aimed at nobody. The country matches in capitals and in small letters alike.
    EXPECT_EQ(ids("countryCode=PL,platform=android"), std::vector<std::string>{"pl-android"});
    EXPECT_EQ(ids("countryCode=pl,platform=ios"), std::vector<std::string>{"pl-ios"});
    EXPECT_EQ(ids(""), (std::vector<std::string>{"welcome", "update"}));
}

TEST_F(StandinSideModesTest, EveryManagerFillsItsDataAfterTheLogin) {
    // The managers fill in independently, so one wait covers them all. The order of the conditions
    // matters: the pointers are checked before anything is read through them. The last two hold
    // out until the first name on the board contains a space.
    ASSERT_TRUE(RunUntil([&] {
        return bonus->DailyBonus() && bonus->DailyBonusWages() && quick->BetsAvailable &&
               quick->BetsActive && quick->Refill && quick->Notifications && quick->RoundDetails &&
               news->CurrentAnnouncements() && quiz->NextQuiz() &&
               boards->CurrentPlayerLeaderboardsData() && boards->GlobalLeaderboardsAccuracy() &&
               boards->GlobalLeaderboardsPlayerData()->front().displayName != std::nullopt &&
               boards->GlobalLeaderboardsPlayerData()->front().displayName->find(' ') !=
                   std::string::npos;
    }));

    EXPECT_TRUE(bonus->DailyBonus()->IsBonusAvailable());
    EXPECT_EQ(bonus->DailyBonus()->bonus->name, "Day 1");
    EXPECT_EQ(bonus->DailyBonusWages()->bonus->size(), 7u);

    EXPECT_EQ(quick->BetsAvailable->size(), 6u);
    // The first bet offered belongs to the station nearest to the device.
    EXPECT_EQ(quick->BetsAvailable->front().locationID, 3);  // Warsaw
    EXPECT_TRUE(quick->BetsActive->empty());
    EXPECT_EQ(quick->ActiveBetsLimit, 3);
    EXPECT_TRUE(quick->Refill->IsUpgradeOffered());
    EXPECT_TRUE(quick->Notifications->empty());
    // The round must end after the moment at which both clocks started.
    EXPECT_GT(quick->RoundDetails->timeEnds, 1767268800.0);

    std::vector<std::string> ids;
    for (const skyvane::Announcement& a : *news->CurrentAnnouncements()) {
        ids.push_back(*a.AnnouncementID());
    }
    // The manager's list holds the general announcements and the one for this country and platform
    // together, though a single query returns only one kind.
    EXPECT_EQ(ids, (std::vector<std::string>{"welcome", "pl-android", "update"}));
    const skyvane::Announcement& welcome = news->CurrentAnnouncements()->front();
    // The placeholders in the text have been filled in with the station's number, its country and
    // the player's id.
    EXPECT_NE(welcome.PassedBody().find("Your station: 3 (pl)"), std::string::npos);
    EXPECT_NE(welcome.PassedBody().find("Good luck, " + player.id + "!"), std::string::npos);
    ASSERT_EQ(welcome.SpriteURLList()->size(), 1u);
    EXPECT_EQ(welcome.SpriteURLList()->front().SRC(), server.Url("/skyvane/announcement/welcome"));
    EXPECT_TRUE(news->IsNewAnnouncementAvailable());

    ASSERT_TRUE(quiz->NextQuiz()->quizz);
    EXPECT_EQ(quiz->NextQuiz()->quizz->quizz_id, "weather.clouds");
    // The stand-in's quizzes are the ones the game's string tables know.
    EXPECT_EQ(quiz->NextQuiz()->quizz->answers,
              (std::vector<std::string>{"Cirrus", "Cumulonimbus", "Stratus"}));

    EXPECT_EQ(boards->GlobalLeaderboardsPlayerData()->size(), 36u);
    EXPECT_EQ(boards->GlobalLeaderboardsPlayerData()->front().place, 1);
    // The board lists 36 players, and this player comes right after them, so the own entry is not
    // part of the list.
    EXPECT_EQ(boards->CurrentPlayerLeaderboardsData()->place, 37);
    EXPECT_EQ(boards->CurrentPlayerLeaderboardsData()->displayName,
              profiles->CurrentUserProfile()->DisplayName);
}

TEST_F(StandinSideModesTest, SomeLeaderboardNamesCarryMarkupCharacters) {
    // Returns the names sorted, so the check does not depend on their places on the board. Before
    // the board has arrived the pointer is null and the result is empty, which the wait relies on.
    const auto markupNames = [&] {
        std::vector<std::string> names;
        if (const skyvane::LeaderboardList* board = boards->GlobalLeaderboardsPlayerData()) {
            for (const skyvane::LeaderboardsPlayerData& entry : *board) {
                if (entry.displayName && entry.displayName->find('<') != std::string::npos) {
                    names.push_back(*entry.displayName);
                }
            }
        }
        std::sort(names.begin(), names.end());
        return names;
    };
    ASSERT_TRUE(RunUntil([&] { return !markupNames().empty(); }));
    // Sorting goes by character code: the names that start with a bracket come first, ordered by
    // their second character, then T and Z.
    EXPECT_EQ(markupNames(),
              (std::vector<std::string>{"</noparse><size=90>Big</size> Ida", "<b>Bold</b> Bruno",
                                        "<color=red>Red</color> Gale", "Tom & <Jerry> Frost",
                                        "Zoe <3 Rain"}));
}

TEST_F(StandinSideModesTest, ClaimsAndRightAnswersArePaidOnce) {
    ASSERT_TRUE(RunUntil([&] {
        return bonus->DailyBonus() && quiz->NextQuiz() && quick->BetsAvailable &&
               !quick->BetsAvailable->empty();
    }));
    // Taken before the first claim. Each later check counts from here: 100 after the bonus and 250
    // after the quiz.
    const std::int64_t start = Cash();

    bool claimed = false;
    bonus->ClaimDailyBonus("Day 1", [&](const skyvane::DailyBonusClaimedSever* claim) {
        // ASSERT leaves only this lambda. The flag then stays false and the wait below fails the
        // test.
        ASSERT_NE(claim, nullptr);
        EXPECT_EQ(claim->claimed->cash, 100);
        claimed = true;
    });
    ASSERT_TRUE(RunUntil([&] { return claimed; }));
    // The callback may come before the manager's own bonus data is up to date, so that is waited
    // for separately.
    ASSERT_TRUE(RunUntil([&] { return !bonus->DailyBonus()->IsBonusAvailable(); }));
    EXPECT_EQ(Cash(), start + 100);

    // Empty means no callback yet, while a missing reply counts as a wrong answer.
    std::optional<bool> right;
    quiz->AnswerQuiz("weather.clouds", 1, [&](const skyvane::CompleteQuizzResponse* answer) {
        right = answer && answer->answeredRight;
    });
    ASSERT_TRUE(RunUntil([&] { return right.has_value(); }));
    EXPECT_TRUE(*right);
    // The right answer adds 150 to the 100 of the bonus.
    EXPECT_EQ(Cash(), start + 250);

    // The next quiz may be answered only from its moment on.
    std::optional<std::optional<std::string>> early;
    quiz->AnswerQuiz("weather.beaufort", 0, [&](const skyvane::CompleteQuizzResponse* answer) {
        early = answer ? answer->error : std::optional<std::string>("no reply");
    });
    ASSERT_TRUE(RunUntil([&] { return early.has_value(); }));
    EXPECT_EQ(*early, "QuizNotAvailable");
    EXPECT_EQ(Cash(), start + 250);

    // A quick bet resolves after its round and is paid when won.
    std::optional<std::string> placed;
    quick->PlaceBet(*quick->BetsAvailable->front().templateID, true,
                    [&](const skyvane::QuickModeBetServerObject* bet, auto) {
                        // A refused bet or one without an id becomes "none", so the wait ends in
                        // that case too and the check after it reports the failure.
                        placed = bet && bet->betID ? *bet->betID : "none";
                    });
    ASSERT_TRUE(RunUntil([&] { return placed.has_value(); }));
    ASSERT_NE(*placed, "none");
    server.context().Locked([&] { server.context().clock.Advance(3600); });
    bool read = false;
    quick->GetNotifications([&](QuickModeManager::BetList*, auto) { read = true; });
    ASSERT_TRUE(RunUntil([&] { return read; }));
    ASSERT_EQ(quick->Notifications->size(), 1u);
    // The bet may be won or lost, so the result is kept for the payment check below.
    const bool won = quick->Notifications->front().hasPlayerWon;
    std::optional<QuickModeManager::Error> claimError;
    quick->ClaimNotifications([&](QuickModeManager::Error error) { claimError = error; });
    ASSERT_TRUE(RunUntil([&] { return claimError.has_value(); }));
    // The callback always sets the outer optional. An empty error inside it means the claim
    // succeeded.
    EXPECT_FALSE(*claimError);
    // A won bet adds its reward to the 250 from before, and a lost one adds nothing.
    EXPECT_EQ(Cash(), start + 250 + (won ? quick->Notifications->front().rewardCash : 0));
}

}  // namespace
