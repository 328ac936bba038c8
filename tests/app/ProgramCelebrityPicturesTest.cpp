// The program against the stand-in: the celebrity of the player's station brings its three
// pictures into the data folder on the first run, and a later run reads them from there.
#include <gtest/gtest.h>

#include <filesystem>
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

    // A run in Warsaw, whose celebrity is aurora-lind.
    ProgramRun RunInWarsaw() {
        return testing_support::RunProgram(
            "--headless --seconds 5 --trace --position 52.2297,21.0122 --backend " + server.Url() +
            " --assets " + server.Url() + " --data-dir '" + data.path().string() + "'");
    }

    standin::Standin server;
    testing_support::ScratchFolder data;
};

TEST_F(ProgramCelebrityPicturesTest,
       TheStationsCelebrityPicturesAreStoredOnceAndThenReadFromTheDataFolder) {
    const std::string pictures = server.Url("/skyvane/celebrity/aurora-lind");
    ProgramRun first = RunInWarsaw();
    ASSERT_EQ(first.status, 0) << first.output;
    for (const char* name : {"aurora-lind", "aurora-lind_mini", "aurora-lind_splash"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(data / "Download" / "Celebrity" /
                                                     (std::string(name) + ".png")))
            << name << "\n"
            << first.output;
    }
    EXPECT_NE(first.output.find("request sent GET " + pictures + "_splash.png"), std::string::npos)
        << first.output;

    ProgramRun second = RunInWarsaw();
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("/skyvane/celebrities/celebrity/closest-to/3"), std::string::npos)
        << "the celebrity is looked up again\n"
        << second.output;
    EXPECT_EQ(second.output.find("request sent GET " + pictures), std::string::npos)
        << second.output;
}

}  // namespace
