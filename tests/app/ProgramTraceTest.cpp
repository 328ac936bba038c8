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
    std::ofstream(scratch / "walk.script")
        << "wait 3\ntap Btn_SetLanguage english\nwait 2\ntap Toggle_TemperatureCelsius\n"
           "wait 3\ntap Toggle_WindspeedKPH\nwait 10\ntap Btn_Play_Load_Game_OnClick\nwait 9\n"
           "tap Btn_LoginGuest\nwait 8\ntap Btn_Exit\nwait 3\n"
           "tap Btn_ShowSkipConfirmation\nwait 1\ntap Btn_SkipWholeTutorial\nwait 2\n"
           "tap Nav_Leaderboards\nwait 2\ntap Nav_QuickMode\nwait 2\ntap Nav_Celebrity\n"
           "wait 2\ntap Nav_Announcements\nwait 2\nback\nwait 2\ntap Nav_Home\nwait 2\n"
           "quit\n";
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
