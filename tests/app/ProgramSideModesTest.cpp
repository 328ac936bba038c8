// The celebrity and quick modes played to a claimed result in the running program, scripted
// against the stand-in: the player agrees with the celebrity for a stake, doubles it on the
// carousel and votes; plays two quick bets, buys the refill and plays on. Then the stand-in's
// clock jumps past the celebrity bet's end and the quick round's, and the player, back in the
// game, claims the celebrity result and the quick results. The run writes a picture of every
// screen on the way into the build folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "standin/CelebrityArea.h"
#include "standin/Standin.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"
#include "support/TestOutput.h"

namespace {

using testing_support::LinesStartingWith;
using testing_support::RunProgram;
using testing_support::ScratchFolder;
using testing_support::TestOutputPath;

std::string Shot(const std::string& name) {
    return "screenshot " + TestOutputPath("modes-" + name + ".png").string() + "\n";
}

// Waits until the celebrity screen has been entered and has its bets, then as long as the move
// there and the popup's fading take.
std::string CelebrityScreenRefreshed(const std::string& url, double settle) {
    return "until screen entered CelebrityScreen 15\nuntil request answered GET " + url +
           "/skyvane/celebrity-bets/bet/celebrity/ 15\nwait " + std::to_string(settle) + "\n";
}

// Six times real time, from a minute after the start of an hour: the celebrity bet that the
// player joins takes votes for ten minutes, and the player's quick bets all fall in one round.
standin::Options FastClock() {
    standin::Options options;
    options.minutesPerHour = 10.0;
    const double now =
        std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
    options.startTime = std::floor(now / 3600.0) * 3600.0 + 60.0;
    return options;
}

TEST(ProgramSideModes, ACelebrityVoteAndQuickBetsArePlayedToClaimedResults) {
    standin::Standin server(FastClock());
    ASSERT_TRUE(server.Start());
    ScratchFolder scratch;
    const std::string url = server.Url();
    const auto run = [&](const std::string& script, int seconds) {
        std::ofstream(scratch / "modes.script") << script;
        return RunProgram("--headless --seconds " + std::to_string(seconds) +
                          " --trace --position 52.2297,21.0122 --backend " + url +
                          " --announcements " + url + " --assets " + url + " --data-dir '" +
                          scratch.path().string() + "' --script '" +
                          (scratch / "modes.script").string() + "'");
    };

    const testing_support::ProgramRun play =
        run("until scene loaded InitialSettings 30\nwait 1.5\ntap Btn_SetLanguage english\nwait 1\n"
            "tap Toggle_TemperatureCelsius\nwait 1.5\ntap Toggle_WindspeedKPH\n"
            "until scene loaded WeatherApp 30\nwait 1\ntap Btn_Play_Load_Game_OnClick\n"
            "until screen entered LoginScreen 30\nwait 0.5\n"
            "tap Btn_LoginGuest\nuntil screen entered DailyLoginBonusScreen 30\nwait 3.5\n"
            "tap Btn_Exit\nuntil screen entered HomeScreen 10\nwait 1.5\n"
            "tap Btn_ShowSkipConfirmation\nwait 0.5\ntap Btn_SkipWholeTutorial\nwait 1\n"
            // The celebrity's bet: its cards, a vote with the celebrity, a stake, x2 and the vote.
            "tap Nav_Celebrity\n" +
                CelebrityScreenRefreshed(url, 0.7) + Shot("celebrity") +
                "tap Btn_Play_Click\nwait 3\n" + Shot("celebrity-bet") +
                "drag Cards 40 -400 0.5\nwait 1.5\n" + Shot("celebrity-bet-when") +
                "drag Cards 40 -400 0.5\nwait 1.5\n" + Shot("celebrity-bet-pot") +
                "tap Btn_Vote_Click true\nwait 1\n"
                "drag Slider_SetSliderValueRoundedDownToStepMultiplied 150 0 0.5\nwait 1\n" +
                Shot("celebrity-stake") +
                "tap Btn_Challenge_Click\nwait 1\n"
                "drag Multipliers -330 0 0.4\nwait 1.5\n" +
                Shot("celebrity-multiplier") + "tap Btn_Ok_Click\n" +
                CelebrityScreenRefreshed(url, 0.7) + Shot("celebrity-joined") +
                // Two quick bets, the refill and a third bet in the round.
                "tap Nav_QuickMode\nwait 2\n" + Shot("quick") + "tap Btn_PlaceBet true\nwait 2\n" +
                "tap Btn_PlaceBet false\nwait 2\n" + Shot("quick-two-bets") +
                "tap Btn_UpgradeRefill\nwait 3.5\n" + Shot("quick-refilled") +
                "tap Btn_PlaceBet true\nwait 2\nquit\n",
            120);
    ASSERT_EQ(play.status, 0) << play.output;

    // Three hours on, the celebrity's bet and the quick round have ended; the returning player
    // finds both results.
    server.context().Locked([&] { server.context().clock.Advance(3 * 3600.0); });
    const testing_support::ProgramRun claim =
        run("until scene loaded WeatherApp 30\nuntil request answered GET " + url +
                "/skyvane/user-profile/profile/ 30\nuntil request answered GET " + url +
                "/skyvane/notifications/user-claimable-notifications/ 30\n"
                "wait 1\ntap Btn_Play_Load_Game_OnClick\n"
                // Home keeps its loading popup, which holds the navbar, until its data is in.
                "until screen entered HomeScreen 30\nwait 2\n"
                "tap Nav_Celebrity\nwait 3\n" +
                Shot("celebrity-results") + "tap Btn_Play_Click\nwait 2\n" +
                Shot("celebrity-claim") + "tap Btn_ShowResultsScreen\nwait 3\n" +
                Shot("celebrity-claim-results") + "drag ResultCards 40 -400 0.5\nwait 1.5\n" +
                Shot("celebrity-claim-decision") + "tap Btn_ShowWinLooseScreen\nwait 1\n" +
                Shot("celebrity-claim-reward") + "tap Btn_ClaimNotification\n" +
                CelebrityScreenRefreshed(url, 1.0) + Shot("celebrity-claimed") +
                // The quick bets' round has ended: their results wait on the results tab.
                "tap Nav_QuickMode\nwait 2\ntap Toggle_ShowNotifications\nwait 2\n" +
                Shot("quick-results") + "tap Btn_ClaimNotifications\nwait 3\n" +
                Shot("quick-claimed") + "quit\n",
            90);
    ASSERT_EQ(claim.status, 0) << claim.output;
    const std::string output = play.output + claim.output;

    const std::vector<std::string> requests = LinesStartingWith(output, "trace: request answered ");
    const auto answered = [&](const std::string& start) {
        return std::count_if(requests.begin(), requests.end(), [&](const std::string& line) {
            return line.starts_with(start) && line.ends_with(" 200");
        });
    };
    EXPECT_EQ(answered("POST " + url + "/skyvane/celebrity-bets/bet/aurora-lind-"), 1) << output;
    EXPECT_EQ(answered("GET " + url + "/skyvane/notifications/claim-celebrity-notification/"), 1)
        << output;
    EXPECT_EQ(answered("POST " + url + "/skyvane/quick-bets/bets/place-template/"), 3) << output;
    EXPECT_GE(answered("GET " + url + "/skyvane/quick-bets/notifications/"), 1) << output;

    // The stand-in saw the vote, paid the celebrity result and settled the quick bets.
    server.context().Locked([&] {
        const auto& results = server.context().State<standin::CelebrityState>().results;
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(results[0].claimed);
        EXPECT_EQ(results[0].vote.vote, 0);
        EXPECT_EQ(results[0].vote.multiplier, 2);
    });
    const std::vector<std::string> sent = LinesStartingWith(output, "trace: request sent ");
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [&](const std::string& line) {
        return line.starts_with("GET " + url + "/skyvane/quick-bets/refill/") &&
               line.ends_with("/upgrade");
    })) << output;
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [&](const std::string& line) {
        return line.starts_with("GET " + url + "/skyvane/quick-bets/notifications/") &&
               line.ends_with("/claim");
    })) << output;
}

}  // namespace
