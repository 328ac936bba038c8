// The real program, run headless with tracing: which scenes its start-up loads, and what it
// leaves in the data folder's store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/storage/SqliteKeyValueStore.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"
#include "support/SqliteTestDatabase.h"

namespace {

using testing_support::ProgramRun;
using testing_support::RunProgram;
using testing_support::SceneTrace;
using testing_support::ScratchFolder;
using testing_support::SqliteTestDatabase;

// A player who has chosen the units: the start goes on past the first-run settings.
bool StoreUnits(const std::filesystem::path& dataDir) {
    // The program keeps its settings in this same prefs.sqlite, so writing it before a run sets
    // where that run starts. A fresh start leaves both keys at 0; the non-zero values stand for
    // units already chosen.
    auto store = engine::SqliteKeyValueStore::Open(dataDir / "prefs.sqlite");
    store->SetInt("settings_temperature_units", 1);
    store->SetInt("settings_windspeed_units", 3);
    // The callers assert this result: had the write failed, the program would start as if new and
    // the trace would differ for the wrong reason.
    return store->Save();
}

// The seconds are text because they are pasted into the command line, where "2.5" works as well as
// "2". The single quotes keep a folder with spaces in its path one argument.
ProgramRun RunTraced(const std::filesystem::path& dataDir, const char* seconds) {
    return RunProgram(std::string("--headless --seconds ") + seconds + " --trace --data-dir '" +
                      dataDir.string() + "'");
}

TEST(ProgramStart, AFreshDataFolderShowsTheFirstRunSettingsAloneAndStoresTheThreeSettingsAsZero) {
    ScratchFolder scratch;
    ProgramRun run = RunTraced(scratch.path(), "2");
    ASSERT_EQ(run.status, 0) << run.output;
    // The whole trace is compared, so any further scene loaded within the two seconds fails the
    // test.
    EXPECT_EQ(SceneTrace(run.output), (std::vector<std::string>{
                                          "trace: scene loaded Managers (single)",
                                          "trace: scene unloaded Managers",
                                          "trace: scene loaded InitialSettings (single)",
                                      }))
        << run.output;

    // Read only after the run has ended. Each row comes back as "key|value", and ORDER BY makes
    // the comparison independent of the order in which the keys were stored.
    SqliteTestDatabase db(scratch / "prefs.sqlite");
    EXPECT_EQ(db.Rows("SELECT key, value FROM prefs WHERE key LIKE 'settings_%' ORDER BY key"),
              (std::vector<std::string>{"settings_sound_enabled|0", "settings_temperature_units|0",
                                        "settings_windspeed_units|0"}));
}

TEST(ProgramStart, StoredUnitsGoOnToThePermissionSceneBesideTheManagers) {
    ScratchFolder scratch;
    ASSERT_TRUE(StoreUnits(scratch.path()));
    ProgramRun run = RunTraced(scratch.path(), "2.5");
    ASSERT_EQ(run.status, 0) << run.output;
    // The desktop grants the location at once, so the permission scene makes way for the
    // location scene.
    std::vector<std::string> trace = SceneTrace(run.output);
    // This guards begin() + 4 below. Only the first four entries are compared, since how far the
    // start gets after them depends on the time.
    ASSERT_GE(trace.size(), 4u) << run.output;
    EXPECT_EQ(std::vector<std::string>(trace.begin(), trace.begin() + 4),
              (std::vector<std::string>{
                  "trace: scene loaded Managers (single)",
                  "trace: scene loaded AskPermissionsScene (additive)",
                  "trace: scene unloaded AskPermissionsScene",
                  "trace: scene loaded LocationServiceScene (additive)",
              }))
        << run.output;
}

TEST(ProgramStart, ABackendThatCannotBeReachedEndsTheGameOnThePlayersOkWithStatusFour) {
    ScratchFolder scratch;
    ASSERT_TRUE(StoreUnits(scratch.path()));
    // Nothing listens on port 1: the provider list fails at once, seven times, 0.5 s apart.
    std::ofstream(scratch / "ok.script") << "wait 6\ntap ButtonOk\nwait 2\n";
    const std::string common = "--headless --seconds 12 --backend http://127.0.0.1:1 --data-dir '" +
                               scratch.path().string() + "'";
    // Nobody taps OK here, so the error alone leaves the status at 0. Six gaps of 0.5 s between
    // seven tries take about 3 s.
    ProgramRun waiting = RunProgram(common + " --seconds 6");
    EXPECT_EQ(waiting.status, 0) << waiting.output;
    EXPECT_NE(waiting.output.find("Error while getting data from server: "), std::string::npos)
        << waiting.output;

    // The same start with the tap ends with 4, so the status comes from the player's OK.
    ProgramRun run = RunProgram(common + " --script '" + (scratch / "ok.script").string() + "'");
    EXPECT_EQ(run.status, 4) << run.output;
}

}  // namespace
