// The celebrity and quick modes played to a claimed result in the running program, scripted
// against the stand-in on a clock sixty times as fast: the player agrees with the celebrity for a
// stake, doubles it on the carousel and votes; plays two quick bets, buys the refill and plays
// on; and once both have resolved claims the celebrity result and the quick results. The run
// writes a picture of every screen on the way into the build folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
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

standin::Options FastClock() {
    standin::Options options;
    options.minutesPerHour = 1.0;
    return options;
}

TEST(ProgramSideModes, ACelebrityVoteAndQuickBetsArePlayedToClaimedResults) {
    standin::Standin server(FastClock());
    ASSERT_TRUE(server.Start());
    ScratchFolder scratch;
    const std::string script =
        "wait 1.5\ntap Btn_SetLanguage english\nwait 1\ntap Toggle_TemperatureCelsius\n"
        "wait 1.5\ntap Toggle_WindspeedKPH\nwait 7\ntap Btn_Play_Load_Game_OnClick\nwait 6\n"
        "tap Btn_LoginGuest\nwait 5\ntap Btn_Exit\nwait 2\n"
        "tap Btn_ShowSkipConfirmation\nwait 0.5\ntap Btn_SkipWholeTutorial\nwait 1\n"
        // The celebrity's bet: its cards, a vote with the celebrity, a stake, x2 and the vote.
        "tap Nav_Celebrity\nwait 2\n" +
        Shot("celebrity") + "tap Btn_Play_Click\nwait 3\n" + Shot("celebrity-bet") +
        "drag Cards 40 -400 0.5\nwait 1.5\n" + Shot("celebrity-bet-when") +
        "drag Cards 40 -400 0.5\nwait 1.5\n" + Shot("celebrity-bet-pot") +
        "tap Btn_Vote_Click true\nwait 1\n"
        "drag Slider_SetSliderValueRoundedDownToStepMultiplied 150 0 0.5\nwait 1\n" +
        Shot("celebrity-stake") +
        "tap Btn_Challenge_Click\nwait 1\n"
        "drag Multipliers -330 0 0.4\nwait 1.5\n" +
        Shot("celebrity-multiplier") + "tap Btn_Ok_Click\nwait 3\n" + Shot("celebrity-joined") +
        // Two quick bets, the refill and a third bet in the round.
        "tap Nav_QuickMode\nwait 2\n" + Shot("quick") + "tap Btn_PlaceBet true\nwait 2\n" +
        "tap Btn_PlaceBet false\nwait 2\n" + Shot("quick-two-bets") +
        "tap Btn_UpgradeRefill\nwait 3.5\n" + Shot("quick-refilled") +
        "tap Btn_PlaceBet true\nwait 2\n"
        // The celebrity's bet ends two hours of the stand-in's clock after it began.
        "wait 95\ntap Nav_Celebrity\nwait 3\n" +
        Shot("celebrity-results") + "tap Btn_Play_Click\nwait 2\n" + Shot("celebrity-claim") +
        "tap Btn_ShowResultsScreen\nwait 3\n" + Shot("celebrity-claim-results") +
        "drag Cards 40 -400 0.5\nwait 1.5\n" + Shot("celebrity-claim-decision") +
        "tap Btn_ShowWinLooseScreen\nwait 1\n" + Shot("celebrity-claim-reward") +
        "tap Btn_ClaimNotification\nwait 4\n" + Shot("celebrity-claimed") +
        // The quick bets' round has long ended: their results wait on the results tab.
        "tap Nav_QuickMode\nwait 2\ntap Toggle_ShowNotifications\nwait 2\n" +
        Shot("quick-results") + "tap Btn_ClaimNotifications\nwait 3\n" + Shot("quick-claimed") +
        "quit\n";
    std::ofstream(scratch / "modes.script") << script;
    const std::string url = server.Url();
    testing_support::ProgramRun run = RunProgram(
        "--headless --seconds 240 --trace --position 52.2297,21.0122 --backend " + url +
        " --announcements " + url + " --assets " + url + " --data-dir '" + scratch.path().string() +
        "' --script '" + (scratch / "modes.script").string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;

    const std::vector<std::string> requests =
        LinesStartingWith(run.output, "trace: request answered ");
    const auto answered = [&](const std::string& start) {
        return std::count_if(requests.begin(), requests.end(), [&](const std::string& line) {
            return line.starts_with(start) && line.ends_with(" 200");
        });
    };
    EXPECT_EQ(answered("POST " + url + "/skyvane/celebrity-bets/bet/aurora-lind-"), 1)
        << run.output;
    EXPECT_EQ(answered("GET " + url + "/skyvane/notifications/claim-celebrity-notification/"), 1)
        << run.output;
    EXPECT_EQ(answered("POST " + url + "/skyvane/quick-bets/bets/place-template/"), 3)
        << run.output;
    EXPECT_GE(answered("GET " + url + "/skyvane/quick-bets/notifications/"), 1) << run.output;

    // The stand-in saw the vote, paid the celebrity result and settled the quick bets.
    server.context().Locked([&] {
        const auto& results = server.context().State<standin::CelebrityState>().results;
        ASSERT_EQ(results.size(), 1u);
        EXPECT_TRUE(results[0].claimed);
        EXPECT_EQ(results[0].vote.vote, 0);
        EXPECT_EQ(results[0].vote.multiplier, 2);
    });
    const std::vector<std::string> sent = LinesStartingWith(run.output, "trace: request sent ");
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [&](const std::string& line) {
        return line.starts_with("GET " + url + "/skyvane/quick-bets/refill/") &&
               line.ends_with("/upgrade");
    })) << run.output;
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [&](const std::string& line) {
        return line.starts_with("GET " + url + "/skyvane/quick-bets/notifications/") &&
               line.ends_with("/claim");
    })) << run.output;
}

}  // namespace
