// The program against the stand-in: the celebrity of the player's station brings its three
// pictures into the data folder on the first run, and a later run reads them from there.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/storage/SqliteKeyValueStore.h"
#include "standin/Standin.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"

namespace {

using testing_support::ProgramRun;

class ProgramCelebrityPicturesTest : public ::testing::Test {
protected:
    ProgramCelebrityPicturesTest() {
        EXPECT_TRUE(server.Start());
        // Units are chosen, so the run goes past the first-run settings.
        auto store = engine::SqliteKeyValueStore::Open(data / "prefs.sqlite");
        store->SetInt("settings_temperature_units", 1);
        store->SetInt("settings_windspeed_units", 1);
        EXPECT_TRUE(store->Save());
    }

    // A run in Warsaw, whose celebrity is aurora-lind, that ends a moment after the trace
    // event (or after 20 seconds).
    ProgramRun RunInWarsawUntil(const std::string& event, double moment) {
        std::ofstream(script.path() / "run.script")
            << "until " << event << " 20\nwait " << moment << "\nquit\n";
        return testing_support::RunProgram(
            "--headless --seconds 20 --trace --position 52.2297,21.0122 --backend " + server.Url() +
            " --assets " + server.Url() + " --data-dir '" + data.path().string() + "' --script '" +
            (script.path() / "run.script").string() + "'");
    }

    standin::Standin server;
    testing_support::ScratchFolder data;
    testing_support::ScratchFolder script;
};

TEST_F(ProgramCelebrityPicturesTest,
       TheStationsCelebrityPicturesAreStoredOnceAndThenReadFromTheDataFolder) {
    const std::string pictures = server.Url("/skyvane/celebrity/aurora-lind");
    ProgramRun first = RunInWarsawUntil("request answered GET " + pictures + "_splash.png", 0.5);
    ASSERT_EQ(first.status, 0) << first.output;
    for (const char* name : {"aurora-lind", "aurora-lind_mini", "aurora-lind_splash"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(data / "Download" / "Celebrity" /
                                                     (std::string(name) + ".png")))
            << name << "\n"
            << first.output;
    }
    EXPECT_NE(first.output.find("request sent GET " + pictures + "_splash.png"), std::string::npos)
        << first.output;

    // Long enough after the look-up for the pictures to be asked for, were they asked for.
    ProgramRun second = RunInWarsawUntil(
        "request answered GET " + server.Url("/skyvane/celebrities/celebrity/closest-to/3"), 1.5);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("/skyvane/celebrities/celebrity/closest-to/3"), std::string::npos)
        << "the celebrity is looked up again\n"
        << second.output;
    EXPECT_EQ(second.output.find("request sent GET " + pictures), std::string::npos)
        << second.output;
}

}  // namespace
