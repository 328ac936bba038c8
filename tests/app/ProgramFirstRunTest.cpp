// A new player's whole road, scripted against the stand-in: the first-run settings, the
// permission and location scenes and the front scene, into the game scene. The run writes a
// picture of each scene into the build folder for a look.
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

using testing_support::RunProgram;
using testing_support::SceneTrace;
using testing_support::ScratchFolder;
using testing_support::SqliteTestDatabase;
using testing_support::TestOutputPath;

TEST(ProgramFirstRun, ANewPlayerChoosesLanguageAndUnitsAndWalksIntoTheGame) {
    standin::Standin server;
    ASSERT_TRUE(server.Start());
    ScratchFolder scratch;
    // Returns a whole script line with its line break, so pictures can be slotted between the
    // other steps by plain concatenation.
    const auto shot = [](const char* name) {
        return "screenshot " + TestOutputPath(std::string("first-run-") + name + ".png").string() +
               "\n";
    };
    const std::string url = server.Url();
    // The order follows the scenes: language, temperature, wind speed, then the front scene. Its
    // picture is taken a second after the forecast request is answered, not merely after the scene
    // has loaded.
    const std::string script =
        "until scene loaded InitialSettings 30\nwait 1.5\n" + shot("language") +
        "tap Btn_SetLanguage italian\nwait 1\n" + shot("temperature") +
        "tap Toggle_TemperatureFahrenheit\nwait 1.5\n" + shot("windspeed") +
        "tap Toggle_WindspeedMPH\nuntil scene loaded WeatherApp 30\nuntil request answered GET " +
        url + "/skyvane/weather-data/cached/forecast/ 30\nwait 1\n" + shot("weather-app") +
        "tap Btn_Play_Load_Game_OnClick\nwait 0.5\n" + shot("loading") +
        "until scene loaded Main 30\nwait 0.5\nquit\n";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before the program reads it.
    std::ofstream(scratch / "road.script") << script;

    testing_support::ProgramRun run = RunProgram(
        "--headless --seconds 40 --trace --position 52.2297,21.0122 --backend " + url +
        " --announcements " + url + " --assets " + url + " --data-dir '" + scratch.path().string() +
        "' --script '" + (scratch / "road.script").string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    // The whole list is compared, so an extra, repeated or reordered scene fails the test.
    // Managers is loaded twice, first on the way to InitialSettings and again once the choices are
    // made. The second time it is not unloaded: the later scenes are added beside it, each
    // unloaded before the next one loads.
    EXPECT_EQ(SceneTrace(run.output), (std::vector<std::string>{
                                          "trace: scene loaded Managers (single)",
                                          "trace: scene unloaded Managers",
                                          "trace: scene loaded InitialSettings (single)",
                                          "trace: scene unloaded InitialSettings",
                                          "trace: scene loaded Managers (single)",
                                          "trace: scene loaded AskPermissionsScene (additive)",
                                          "trace: scene unloaded AskPermissionsScene",
                                          "trace: scene loaded LocationServiceScene (additive)",
                                          "trace: scene unloaded LocationServiceScene",
                                          "trace: scene loaded WeatherApp (additive)",
                                          "trace: scene unloaded WeatherApp",
                                          "trace: scene loaded Main (additive)",
                                      }))
        << run.output;
    EXPECT_NE(run.output.find("info: Temp fahrenheit is: True"), std::string::npos);

    SqliteTestDatabase db(scratch / "prefs.sqlite");
    // Rows come back as "key|value". SQLite compares text by bytes by default, so the capital M of
    // MainSceneLoads sorts before the lowercase keys. Fahrenheit and MPH are both stored as 2; the
    // sound setting, which the script never touches, stays 0.
    EXPECT_EQ(db.Rows("SELECT key, value FROM prefs WHERE key LIKE 'settings_%' OR key IN "
                      "('game-language', 'MainSceneLoads') ORDER BY key"),
              (std::vector<std::string>{"MainSceneLoads|1", "game-language|italian",
                                        "settings_sound_enabled|0", "settings_temperature_units|2",
                                        "settings_windspeed_units|2"}));
}

TEST(ProgramFirstRun, WithoutAPositionTheLocationSceneShowsItsErrorWithARetry) {
    standin::Standin server;
    ASSERT_TRUE(server.Start());
    ScratchFolder scratch;
    {
        SqliteTestDatabase db(scratch / "prefs.sqlite");
        // The value column has no declared type, so SQLite keeps the integers and the text below
        // as they are inserted.
        db.Execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
        // With both units already non-zero, the run goes past the first-run settings and on to the
        // location scene. The scope closes the database before the program opens it.
        db.Execute(
            "INSERT INTO prefs VALUES ('settings_temperature_units', 1), "
            "('settings_windspeed_units', 1), ('game-language', 'polish')");
    }
    // The script goes by fixed pauses: the error is pictured after four seconds, and the waiting
    // state half a second after the retry is tapped. The pictures are for a look and are not
    // compared.
    std::ofstream(scratch / "error.script")
        << "wait 4\nscreenshot " << TestOutputPath("first-run-location-error.png").string()
        << "\ntap Btn_RestartClick\nwait 0.5\nscreenshot "
        << TestOutputPath("first-run-location-waiting.png").string() << "\nquit\n";
    const std::string url = server.Url();
    // Unlike the test above, no --position is passed, which is what leaves the program without a
    // position.
    testing_support::ProgramRun run =
        RunProgram("--headless --seconds 20 --trace --backend " + url + " --announcements " + url +
                   " --assets " + url + " --data-dir '" + scratch.path().string() + "' --script '" +
                   (scratch / "error.script").string() + "'");
    ASSERT_EQ(run.status, 0) << run.output;
    std::vector<std::string> trace = SceneTrace(run.output);
    // The location scene has to be reached first; otherwise a run that stopped earlier would also
    // pass the check below.
    EXPECT_NE(std::find(trace.begin(), trace.end(),
                        "trace: scene loaded LocationServiceScene (additive)"),
              trace.end())
        << run.output;
    // WeatherApp is the scene that follows once a position is known, so its absence shows that the
    // run stayed at the location scene, even after the retry.
    EXPECT_EQ(std::find(trace.begin(), trace.end(), "trace: scene loaded WeatherApp (additive)"),
              trace.end())
        << run.output;
}

}  // namespace
