// A new player meets the engagement features, scripted against the stand-in on a fast clock:
// the daily bonus claimed on its screen, a quiz cloud tapped and answered, an announcement and
// its link opened, and the four leaderboard tabs. The link opener is a stand-in that prints the
// link. The run writes a picture of each step into the build folder for a look.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "standin/Standin.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"
#include "support/TestOutput.h"

namespace {

using testing_support::InOrder;
using testing_support::LinesStartingWith;
using testing_support::RunProgram;
using testing_support::ScratchFolder;
using testing_support::TestOutputPath;

std::string Shot(const char* name) {
    return "screenshot " + TestOutputPath(std::string("engagement-") + name + ".png").string() +
           "\n";
}

standin::Options FastClock() {
    standin::Options options;
    // An hour of the stand-in passes in six seconds: its quizzes come every half second, and
    // the daily bonus is due at once.
    options.minutesPerHour = 0.1;
    return options;
}

class ProgramEngagement : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        // The system's link opener, as the game starts it: it prints the link it was given.
        const std::filesystem::path opener = scratch / "bin" / "xdg-open";
        std::filesystem::create_directories(opener.parent_path());
        std::ofstream(opener) << "#!/bin/sh\necho \"link opener: $1\"\n";
        ::chmod(opener.c_str(), 0755);
        m_path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
        ::setenv("PATH", ((scratch / "bin").string() + ":" + m_path).c_str(), 1);
    }
    void TearDown() override { ::setenv("PATH", m_path.c_str(), 1); }

    testing_support::ProgramRun Run(const std::string& script, int seconds) {
        std::ofstream(scratch / "walk.script") << script;
        const std::string url = server.Url();
        return RunProgram("--headless --seconds " + std::to_string(seconds) +
                          " --trace --position 52.2297,21.0122 --backend " + url +
                          " --announcements " + url + " --assets " + url + " --data-dir '" +
                          (scratch / "data").string() + "' --script '" +
                          (scratch / "walk.script").string() + "'");
    }

    standin::Standin server{FastClock()};
    ScratchFolder scratch;

private:
    std::string m_path;
};

TEST_F(ProgramEngagement, ANewPlayerClaimsTheBonusAnswersAQuizReadsTheNewsAndTheRankings) {
    const std::string picture = server.Url("/skyvane/announcement/welcome.png");
    const std::string script =
        "until scene loaded InitialSettings 30\nwait 1.5\ntap Btn_SetLanguage english\nwait 1\n"
        "tap Toggle_TemperatureCelsius\nwait 1.5\ntap Toggle_WindspeedKPH\n"
        "until scene loaded WeatherApp 30\nwait 1\ntap Btn_Play_Load_Game_OnClick\n"
        "until screen entered LoginScreen 30\nwait 0.5\n"
        // The new guest lands home with the first bonus due, and home sends them to claim it:
        // the rollers spin for two seconds, then the reward shows.
        "tap Btn_LoginGuest\nuntil screen entered DailyLoginBonusScreen 30\nwait 0.5\n" +
        Shot("bonus-spinning") + "wait 3\n" + Shot("bonus-revealed") +
        "tap Btn_Exit\nuntil screen entered HomeScreen 10\nwait 1.5\n"
        "tap Btn_ShowSkipConfirmation\nwait 0.5\n"
        "tap Btn_SkipWholeTutorial\nwait 1\n" +
        Shot("home-quiz-cloud") +
        // The quiz cloud over home opens the quiz; the answer gets its verdict.
        "tap Btn_CloudClick\nwait 1\n" + Shot("quiz-question") +
        "tap Btn_Answer_OnClick 2\nuntil request answered POST " + server.Url() +
        "/skyvane/quiz/complete-quizz 10\nwait 1\n" + Shot("quiz-verdict") +
        "tap Btn_Claim\nwait 1.5\n" + Shot("home-quiz-pause") +
        // The news, one opened with its picture and link.
        "tap Nav_Announcements\nuntil request answered GET " + picture + " 10\nwait 1\n" +
        Shot("news-list") + "tap Btn_ClickedThisAnnoucement\nwait 1.5\n" + Shot("news-detail") +
        "tap Btn_OpenURL\nwait 0.5\ntap Btn_HideAnnouncement\nwait 1\n"
        // The four rankings.
        "tap Nav_Leaderboards\nuntil screen entered LeaderboardScreen 10\nwait 2\n" +
        Shot("rankings-points") + "tap Btn_ShowTab 2\nwait 1.5\n" + Shot("rankings-celebrity") +
        "tap Btn_ShowTab 3\nwait 1.5\n" + Shot("rankings-accuracy") +
        "tap Btn_ShowTab 4\nwait 1.5\n" + Shot("rankings-stars") + "quit\n";

    testing_support::ProgramRun run = Run(script, 120);
    ASSERT_EQ(run.status, 0) << run.output;

    const std::vector<std::string> screens =
        LinesStartingWith(run.output, "trace: screen entered ");
    EXPECT_TRUE(InOrder(screens, {"LoginScreen", "HomeScreen", "DailyLoginBonusScreen",
                                  "HomeScreen", "AnnouncementsScreen", "LeaderboardScreen"}))
        << run.output;
    const std::vector<std::string> requests = LinesStartingWith(run.output, "trace: request sent ");
    for (const std::string& request :
         {"GET /skyvane/daily-bonus/claim-bonus/", "POST /skyvane/quiz/complete-quizz",
          "GET /announcements?after=", "GET /skyvane/announcement/welcome.png",
          "GET /skyvane/leaderboard/top-players", "GET /skyvane/leaderboard/v2/player/"}) {
        const std::size_t space = request.find(' ');
        EXPECT_TRUE(std::any_of(requests.begin(), requests.end(),
                                [&](const std::string& line) {
                                    return line.starts_with(request.substr(0, space + 1) +
                                                            server.Url(request.substr(space + 1)));
                                }))
            << request << "\n"
            << run.output;
    }
    EXPECT_EQ(LinesStartingWith(run.output, "link opener: "),
              std::vector<std::string>{"https://skyvane.example/welcome"})
        << run.output;
    // The quiz's answer and the bonus each re-read the profile afterwards.
    EXPECT_GE(std::count_if(requests.begin(), requests.end(),
                            [&](const std::string& line) {
                                return line.find("/skyvane/user-profile/profile/") !=
                                       std::string::npos;
                            }),
              2)
        << run.output;
}

}  // namespace
