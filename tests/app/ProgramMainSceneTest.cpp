// A new player's first walk through the game scene, scripted against the stand-in: the guest
// account on the login screen, the daily bonus, the balances on the home screen, the navbar's
// screens, the settings with their language list and about page, a unit change with its
// restart, and on a later load the rating screen. The runs write a picture of each screen into
// the build folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "standin/Standin.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"
#include "support/SqliteTestDatabase.h"
#include "support/TestOutput.h"

namespace {

using testing_support::InOrder;
using testing_support::LinesStartingWith;
using testing_support::RunProgram;
using testing_support::ScratchFolder;
using testing_support::SqliteTestDatabase;
using testing_support::TestOutputPath;

std::string Shot(const char* name) {
    return "screenshot " + TestOutputPath(std::string("walk-") + name + ".png").string() + "\n";
}

class ProgramMainScene : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(server.Start()); }

    enum class Player { New, Returning };
    // Play on the front scene a second after it is shown, when it has begun to load the game
    // scene, and once a returning player's profile is read.
    std::string FrontSceneThenPlay(Player player) const {
        std::string profile = player == Player::Returning
                                  ? "until request answered GET " + server.Url() +
                                        "/skyvane/user-profile/profile/ 30\n"
                                  : "";
        return "until scene loaded WeatherApp 30\n" + profile +
               "wait 1\ntap Btn_Play_Load_Game_OnClick\n";
    }

    testing_support::ProgramRun Run(const std::string& script, int seconds) {
        std::ofstream(scratch / "walk.script") << script;
        const std::string url = server.Url();
        return RunProgram("--headless --seconds " + std::to_string(seconds) +
                          " --trace --position 52.2297,21.0122 --backend " + url +
                          " --announcements " + url + " --assets " + url + " --data-dir '" +
                          scratch.path().string() + "' --script '" +
                          (scratch / "walk.script").string() + "'");
    }

    standin::Standin server;
    ScratchFolder scratch;
};

TEST_F(ProgramMainScene, ANewGuestWalksTheNavbarAndChangesTheTemperatureUnitWithARestart) {
    const std::string script =
        // The first-run choices and the front scene.
        "until scene loaded InitialSettings 30\nwait 1.5\ntap Btn_SetLanguage english\nwait 1\n"
        "tap Toggle_TemperatureCelsius\nwait 1.5\ntap Toggle_WindspeedKPH\n" +
        FrontSceneThenPlay(Player::New) + "until screen entered LoginScreen 30\nwait 0.5\n" +
        Shot("login") +
        // A guest; the new player's daily bonus is claimed on its screen.
        "tap Btn_LoginGuest\nuntil screen entered DailyLoginBonusScreen 30\nwait 4\n" +
        Shot("daily-bonus") + "tap Btn_Exit\nuntil screen entered HomeScreen 10\nwait 1.5\n" +
        // The first tutorial greets the player, who skips it.
        Shot("home-tutorial") +
        "tap Btn_ShowSkipConfirmation\nwait 0.5\ntap Btn_SkipWholeTutorial\nwait 1\n" +
        Shot("home") +
        // Along the navbar: left to the two screens there, right to the two beyond home.
        "drag HomeScreen 700 0 0.4\nuntil screen entered LeaderboardScreen 10\nwait 0.5\n"
        "drag LeaderboardScreen 700 0 0.4\nuntil screen entered QuickModeScreen 10\nwait 0.5\n" +
        Shot("quick-mode") +
        "tap Nav_Announcements\nuntil screen entered AnnouncementsScreen 10\nwait 0.5\n"
        "drag AnnouncementsScreen 700 0 0.4\nuntil screen entered CelebrityScreen 10\nwait 0.5\n"
        "tap Nav_Home\nuntil screen entered HomeScreen 10\nwait 1\n" +
        // Back home the celebrity's tutorial follows; then the settings, their language list and
        // the about page.
        Shot("home-celebrity-tutorial") +
        "tap Btn_ClaimAndActivateNextScreen\nwait 0.5\ntap Btn_OpenSettings\n"
        "until screen entered SettingsScreen 10\nwait 0.5\n" +
        Shot("settings") + "tap Btn_ShowHideLanguageChooser\nwait 0.5\n" + Shot("language") +
        "tap Btn_HideLanguageChooser\nwait 0.5\ntap Btn_About\n"
        "until screen entered AboutScreen 10\nwait 0.5\n" +
        Shot("about") +
        "back\nuntil screen entered SettingsScreen 10\n"
        // The unit change restarts the game from the front scene, and play leads home again.
        "tap Toggle_Fahrenheit\n" +
        FrontSceneThenPlay(Player::Returning) + "until screen entered HomeScreen 30\nwait 1\n" +
        Shot("home-fahrenheit") + "quit\n";

    testing_support::ProgramRun run = Run(script, 150);
    ASSERT_EQ(run.status, 0) << run.output;

    const std::vector<std::string> screens =
        LinesStartingWith(run.output, "trace: screen entered ");
    EXPECT_TRUE(InOrder(
        screens, {"LoginScreen", "HomeScreen", "DailyLoginBonusScreen", "HomeScreen",
                  "LeaderboardScreen", "QuickModeScreen", "AnnouncementsScreen", "CelebrityScreen",
                  "HomeScreen", "SettingsScreen", "AboutScreen", "SettingsScreen", "HomeScreen"}))
        << run.output;
    const std::vector<std::string> scenes = LinesStartingWith(run.output, "trace: scene loaded ");
    EXPECT_TRUE(InOrder(scenes, {"Main (additive)", "RestartScene (single)", "Managers (single)",
                                 "WeatherApp (additive)", "Main (additive)"}))
        << run.output;
    const std::vector<std::string> requests = LinesStartingWith(run.output, "trace: request sent ");
    const auto sent = [&requests](const std::string& start) {
        return std::any_of(requests.begin(), requests.end(),
                           [&start](const std::string& line) { return line.starts_with(start); });
    };
    EXPECT_TRUE(sent("POST " + server.Url() + "/skyvane/user-profile/register-guest"))
        << run.output;
    EXPECT_TRUE(sent("GET " + server.Url() + "/skyvane/daily-bonus/claim-bonus/")) << run.output;

    SqliteTestDatabase db(scratch / "prefs.sqlite");
    EXPECT_EQ(
        db.Rows("SELECT key, value FROM prefs WHERE key IN ('settings_temperature_units', "
                "'settings_windspeed_units', 'loginProvider', 'isGuestAccount') "
                "ORDER BY key"),
        (std::vector<std::string>{"isGuestAccount|1", "loginProvider|guest",
                                  "settings_temperature_units|2", "settings_windspeed_units|3"}));
}

TEST_F(ProgramMainScene, OnTheTwentySixthLoadOfTheGameSceneTheHomeScreenAsksForStars) {
    // A first run makes the guest; the second is the scene's 26th load.
    ASSERT_EQ(Run("until scene loaded InitialSettings 30\nwait 1.5\ntap Btn_SetLanguage english\n"
                  "wait 1\ntap Toggle_TemperatureCelsius\nwait 1.5\ntap Toggle_WindspeedKPH\n" +
                      FrontSceneThenPlay(Player::New) +
                      "until screen entered LoginScreen 30\nwait 0.5\ntap Btn_LoginGuest\n"
                      "until request answered POST " +
                      server.Url() + "/skyvane/user-profile/register-guest 30\nwait 1\nquit\n",
                  60)
                  .status,
              0);
    {
        SqliteTestDatabase db(scratch / "prefs.sqlite");
        db.Execute("INSERT OR REPLACE INTO prefs VALUES ('gameLoadedTimes', 25)");
    }
    testing_support::ProgramRun run = Run(
        FrontSceneThenPlay(Player::Returning) + "until screen entered RatingScreen 30\nwait 0.5\n" +
            Shot("rating") + "tap Btn_RateStars 3\nwait 0.5\ntap Btn_Rate\n" +
            "until request answered PATCH " + server.Url() +
            "/skyvane/user-profile/user-review-rating/ 10\nuntil screen entered HomeScreen 10\n"
            "wait 0.5\nquit\n",
        60);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::vector<std::string> screens =
        LinesStartingWith(run.output, "trace: screen entered ");
    EXPECT_TRUE(InOrder(screens, {"HomeScreen", "RatingScreen", "HomeScreen"})) << run.output;
    const std::vector<std::string> requests = LinesStartingWith(run.output, "trace: request sent ");
    EXPECT_TRUE(std::any_of(requests.begin(), requests.end(), [](const std::string& line) {
        return line.find("/skyvane/user-profile/user-review-rating/") != std::string::npos;
    })) << run.output;
    // Rating closes the screen, which starts the count toward the next prompt again and stops
    // the prompt for good.
    SqliteTestDatabase db(scratch / "prefs.sqlite");
    EXPECT_EQ(db.Rows("SELECT key, value FROM prefs WHERE key IN ('gameLoadedTimes', "
                      "'ratingQuestionAlreadyShown') ORDER BY key"),
              (std::vector<std::string>{"gameLoadedTimes|0", "ratingQuestionAlreadyShown|1"}));
}

}  // namespace
