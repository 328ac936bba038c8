// The scene and screen trace of a new player's walk, scripted against the stand-in, from the
// first launch to the home screen and through every navbar screen: the whole trace, in order, so
// that a change of how the game is put together that changes where a player goes shows here.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "standin/Standin.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"

namespace {

std::vector<std::string> SceneAndScreenTrace(const std::string& output) {
    std::vector<std::string> lines;
    std::istringstream stream(output);
    for (std::string line; std::getline(stream, line);) {
        if (line.starts_with("trace: scene ") || line.starts_with("trace: screen ")) {
            lines.push_back(line.substr(std::string("trace: ").size()));
        }
    }
    return lines;
}

TEST(ProgramTrace, ANewPlayersWalkThroughEveryNavbarScreenKeepsItsSceneAndScreenTrace) {
    standin::Standin server;
    ASSERT_TRUE(server.Start());
    testing_support::ScratchFolder scratch;
    // Each step waits for the screen or scene it leads to, and a moment more for the screen's
    // own entrance; the last tap has two seconds to show that it leads nowhere new.
    std::ofstream(scratch / "walk.script")
        << "until scene loaded InitialSettings 30\nwait 1.5\ntap Btn_SetLanguage english\n"
           "wait 1\ntap Toggle_TemperatureCelsius\nwait 1.5\ntap Toggle_WindspeedKPH\n"
           "until scene loaded WeatherApp 30\nwait 1\ntap Btn_Play_Load_Game_OnClick\n"
           "until screen entered LoginScreen 30\nwait 0.5\ntap Btn_LoginGuest\n"
           "until screen entered DailyLoginBonusScreen 30\nwait 4\ntap Btn_Exit\n"
           "until screen entered HomeScreen 10\nwait 1.5\n"
           "tap Btn_ShowSkipConfirmation\nwait 0.5\ntap Btn_SkipWholeTutorial\nwait 1\n"
           "tap Nav_Leaderboards\nuntil screen entered LeaderboardScreen 10\nwait 0.5\n"
           "tap Nav_QuickMode\nuntil screen entered QuickModeScreen 10\nwait 0.5\n"
           "tap Nav_Celebrity\nuntil screen entered CelebrityScreen 10\nwait 0.5\n"
           "tap Nav_Announcements\nuntil screen entered AnnouncementsScreen 10\nwait 0.5\n"
           "back\nuntil screen entered HomeScreen 10\nwait 0.5\ntap Nav_Home\nwait 2\nquit\n";
    const std::string url = server.Url();
    testing_support::ProgramRun run = testing_support::RunProgram(
        "--headless --seconds 150 --trace --position 52.2297,21.0122 --backend " + url +
        " --announcements " + url + " --assets " + url + " --data-dir '" + scratch.path().string() +
        "' --script '" + (scratch / "walk.script").string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;

    EXPECT_EQ(SceneAndScreenTrace(run.output), (std::vector<std::string>{
                                                   "scene unloaded Untitled",
                                                   "scene loaded Managers (single)",
                                                   "scene unloaded Managers",
                                                   "scene loaded InitialSettings (single)",
                                                   "scene unloaded InitialSettings",
                                                   "scene loaded Managers (single)",
                                                   "scene loaded AskPermissionsScene (additive)",
                                                   "scene unloaded AskPermissionsScene",
                                                   "scene loaded LocationServiceScene (additive)",
                                                   "scene unloaded LocationServiceScene",
                                                   "scene loaded WeatherApp (additive)",
                                                   "scene unloaded WeatherApp",
                                                   "scene loaded Main (additive)",
                                                   "screen entered HomeScreen",
                                                   "screen entered LoginScreen",
                                                   "screen entered HomeScreen",
                                                   "screen entered DailyLoginBonusScreen",
                                                   "screen entered HomeScreen",
                                                   "screen entered LeaderboardScreen",
                                                   "screen entered QuickModeScreen",
                                                   "screen entered CelebrityScreen",
                                                   "screen entered AnnouncementsScreen",
                                                   // The back key on a navbar screen goes home.
                                                   "screen entered HomeScreen",
                                               }))
        << run.output;
}

}  // namespace
