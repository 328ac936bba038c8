// Every record builder of the side modes against every file of the public JSON parsing suite:
// as a whole reply and as the value under each key a builder reads, none may crash or trip
// the sanitizers.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "engagement/announcements/AnnouncementServer.h"
#include "engagement/dailybonus/DailyBonusData.h"
#include "engagement/leaderboard/LeaderboardRecords.h"
#include "engagement/quiz/QuizRecords.h"
#include "engine/log/Log.h"
#include "modes/quick/QuickModeRecords.h"
#include "support/Corpus.h"

namespace {

using nlohmann::json;

// Running the constructors is the whole check, so the results are not looked at. A new record type
// is covered only once it is added here.
void BuildEveryRecord(const json& j) {
    skyvane::DailyBonusData bonus(j);
    skyvane::DailyBonusServer available(j);
    skyvane::DailyBonusWages wages(j);
    skyvane::DailyBonusClaimedSever claim(j);
    skyvane::QuizzData quiz(j);
    skyvane::NextQuizResponse next(j);
    skyvane::QuizzServer quizReply(j);
    skyvane::CompleteQuizzResponse answer(j);
    // Built with the flag both ways, so both settings meet the same input.
    skyvane::LeaderboardsPlayerData entry(j, false);
    skyvane::LeaderboardsPlayerData percent(j, true);
    skyvane::LeaderboardsServer boards(j);
    skyvane::LeaderboardsCurrentPlayerServer own(j);
    skyvane::QuickModeBetServerObject bet(j);
    skyvane::QuickModeRoundServerObject round(j);
    skyvane::QuickModeRefillServerObject refill(j);
    std::vector<skyvane::Announcement> announcements =
        skyvane::AnnouncementServer::ReadAnnouncements(j);
}

// The file's value as the whole reply, and under every key that some builder reads.
void BuildWithValue(const json& value) {
    // Here the builders may meet something that is no object at all, such as an array, a number or
    // a value that failed to parse.
    BuildEveryRecord(value);
    // Kept by hand: a key that a builder starts to read must be added, or the corpus values will
    // not reach it.
    const char* keys[] = {"name",
                          "cash",
                          "coins",
                          "cashMultiplier",
                          "bonus",
                          "availableTimestamp",
                          "dailyBonus",
                          "claimed",
                          "error",
                          "quizz_id",
                          "question",
                          "answers",
                          "correctAnswerIndex",
                          "nextQuizz",
                          "quizz",
                          "response",
                          "place",
                          "points",
                          "user_id",
                          "players",
                          "topPlayers",
                          "player",
                          "playerAccuracy",
                          "locationID",
                          "overcast",
                          "notificationID",
                          "hasPlayerAgreed",
                          "round",
                          "refill",
                          "refillUpgrade"};
    for (const char* key : keys) {
        // One key at a time, for example {"cash": value}, so the builders also meet objects that
        // lack their other keys.
        BuildEveryRecord(json{{key, value}});
    }
    // The single keys above place the value directly under "players" or "nextQuizz"; these two
    // lines take it one level deeper.
    BuildEveryRecord(json{{"players", {{"topPlayers", value}}}});
    BuildEveryRecord(json{{"nextQuizz", {{"nextQuizzAvailableTimestamp", 1}, {"quizz", value}}}});
    // Announcements come as a list, so the value fills all four fields of one object inside an
    // array. json::array keeps the outer braces from being read as anything but a list.
    BuildEveryRecord(
        json::array({{{"id", value}, {"title", value}, {"content", value}, {"published", value}}}));
}

TEST(SideModeRecordsCorpus, NoFileOfTheParsingCorpusBreaksARecord) {
    // The switch is global to the process, so it is turned on again after the run for the sake of
    // later tests.
    engine::Log::SetEnabled(false);
    int files = test::ForEachCorpusText([](const std::string& name, const std::string& body) {
        // With exceptions turned off, a malformed file gives a discarded value instead of
        // throwing, and the builders are run on that too.
        json parsed = json::parse(body, nullptr, false);
        EXPECT_NO_THROW(BuildWithValue(parsed)) << name;
        // The text itself as an announcement body and title.
        EXPECT_NO_THROW(skyvane::Announcement("id", body, body, 0)) << name;
    });
    engine::Log::SetEnabled(true);
    // Without a lower bound the test would pass on a missing or empty corpus, having checked
    // nothing.
    EXPECT_GT(files, 300);
}

}  // namespace
