// The program keeps the player's settings in prefs.sqlite of its data folder: these tests run
// the real program briefly and look at the folder it leaves behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "support/ProgramRun.h"
#include "support/ScratchFolder.h"
#include "support/SqliteTestDatabase.h"

namespace {

using engine::Files;
using engine::LogCapture;
using engine::LogLevel;
using engine::SqliteKeyValueStore;
using testing_support::ScratchFolder;
using testing_support::SqliteTestDatabase;

using testing_support::ProgramRun;

// Runs the program headless for a fifth of a second with the data folder given.
ProgramRun RunBriefly(const std::filesystem::path& dataDir, const std::string& flags = "") {
    // The folder goes in single quotes so that a path with spaces stays one argument. The flags
    // are appended as they come, so a caller passing a path in them quotes it itself.
    return testing_support::RunProgram("--headless --seconds 0.2 --data-dir '" + dataDir.string() +
                                       "' " + flags);
}

class ProgramDataTest : public ::testing::Test {
protected:
    // Must stay declared before the two paths below: members are initialized in declaration order,
    // and both paths are built from it.
    ScratchFolder m_scratch;
    std::filesystem::path m_dataDir = m_scratch / "nested" / "data";
    std::filesystem::path m_prefs = m_dataDir / "prefs.sqlite";
};

TEST_F(ProgramDataTest, ARunCreatesTheDataFolderOwnerOnlyWithAPrefsFileThatOpensAsAStore) {
    ProgramRun run = RunBriefly(m_dataDir);
    ASSERT_EQ(run.status, 0) << run.output;
    // A zero status is not enough here, because the program also ends with 0 after reporting a
    // prefs file it could not read. The output must therefore be free of both phrases.
    for (const char* trouble : {"key-value store", "data folder"}) {
        EXPECT_EQ(run.output.find(trouble), std::string::npos) << run.output;
    }

    struct stat folder {};
    ASSERT_EQ(::stat(m_dataDir.c_str(), &folder), 0);
    // The mask keeps the nine permission bits and drops the file type that st_mode also carries;
    // 0700 leaves group and others nothing.
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    ASSERT_TRUE(Files::Exists(m_prefs));
    {
        // The inner scope ends this connection before the store opens the same file.
        SqliteTestDatabase db(m_prefs);
        EXPECT_EQ(db.Rows("SELECT name FROM sqlite_master WHERE type = 'table'"),
                  std::vector<std::string>{"prefs"});
    }
    // Created ahead of Open, so that errors logged while the store opens are counted.
    LogCapture log;
    auto store = SqliteKeyValueStore::Open(m_prefs);
    EXPECT_TRUE(store->IsOpen());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(ProgramDataTest, AFirstRunStoresTheSettingsAsUnsetAndTheDevicesLanguage) {
    // Each pair is the language flag and the value expected in the store: english is stored as an
    // empty string, polish by its name.
    const std::pair<std::string, std::string> cases[] = {{"english", ""}, {"polish", "polish"}};
    for (const auto& [language, stored] : cases) {
        // Each language gets a folder of its own, so the second pass is a first run too.
        std::filesystem::path dataDir = m_scratch / language;
        ProgramRun run = RunBriefly(dataDir, "--language " + language);
        ASSERT_EQ(run.status, 0) << run.output;
        auto store = SqliteKeyValueStore::Open(dataDir / "prefs.sqlite");
        for (const char* key :
             {"settings_temperature_units", "settings_windspeed_units", "settings_sound_enabled"}) {
            // HasKey together with the default of -1 tells a stored 0 from a key that was never
            // written.
            EXPECT_TRUE(store->HasKey(key)) << key;
            EXPECT_EQ(store->GetInt(key, -1), 0) << key;
        }
        // An absent key would come back as "missing", which keeps it apart from the empty string
        // expected for english.
        EXPECT_EQ(store->GetString("game-language", "missing"), stored) << language;
    }
}

TEST_F(ProgramDataTest, ADataFolderWhosePathPassesThroughALinkKeepsItsSettings) {
    // A home folder moved to another disk and linked back in its old place.
    ASSERT_TRUE(Files::CreateFolders(m_scratch / "disk" / "home"));
    std::filesystem::create_symlink(m_scratch / "disk" / "home", m_scratch / "home");
    ProgramRun run = RunBriefly(m_scratch / "home" / "data", "--language polish");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.output.find("key-value store"), std::string::npos) << run.output;
    // Opened by the real path, not through the link, which proves that the settings landed on the
    // linked disk and that the link was not replaced by a new folder.
    auto store = SqliteKeyValueStore::Open(m_scratch / "disk" / "home" / "data" / "prefs.sqlite");
    EXPECT_EQ(store->GetString("game-language", "missing"), "polish");
}

TEST_F(ProgramDataTest, SettingsSavedBeforeARunAreStillThereAfterIt) {
    {
        auto store = SqliteKeyValueStore::Open(m_prefs);
        store->SetInt("settings_temperature_units", 2);
        // The capital P matters: a first run with polish stores the lowercase name, so a run that
        // rewrote the language would show up in the check below. The unit 2 likewise differs from
        // the 0 of a first run.
        store->SetString("game-language", "Polish");
        ASSERT_TRUE(store->Save());
    }
    ProgramRun run = RunBriefly(m_dataDir);
    ASSERT_EQ(run.status, 0) << run.output;
    auto store = SqliteKeyValueStore::Open(m_prefs);
    EXPECT_EQ(store->GetInt("settings_temperature_units"), 2);
    EXPECT_EQ(store->GetString("game-language"), "Polish");
}

TEST_F(ProgramDataTest, AnUnreadablePrefsFileIsMovedAsideWithAnErrorAndTheRunGoesOn) {
    ASSERT_TRUE(Files::CreateFolders(m_dataDir));
    ASSERT_TRUE(Files::WriteAllBytes(m_prefs, std::string_view("not a store at all")));
    ProgramRun run = RunBriefly(m_dataDir);
    ASSERT_EQ(run.status, 0) << run.output;
    // The check stops at ".corrupt-" because the rest of the name is not fixed here.
    EXPECT_NE(run.output.find("it was moved aside as " + m_prefs.string() + ".corrupt-"),
              std::string::npos)
        << run.output;

    // Exactly one file must have been moved, with its bytes unchanged. The folder is scanned
    // before the Open below, so what is counted is the program's work.
    int moved = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_dataDir)) {
        if (entry.path().filename().string().starts_with("prefs.sqlite.corrupt-")) {
            ++moved;
            auto bytes = Files::ReadAllBytes(entry.path());
            EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "not a store at all");
        }
    }
    EXPECT_EQ(moved, 1);
    EXPECT_TRUE(SqliteKeyValueStore::Open(m_prefs)->IsOpen());
}

TEST_F(ProgramDataTest, ANamedDataFolderThatCannotBeUsedIsABadArgument) {
    std::filesystem::create_directories(m_scratch / "read-only");
    ::chmod((m_scratch / "read-only").c_str(), 0500);
    ASSERT_TRUE(Files::WriteAllBytes(m_scratch / "a-file", std::string_view("x")));
    // One path is a plain file, the other lies below that file, where no folder can be made.
    std::vector<std::filesystem::path> unusable = {m_scratch / "a-file",
                                                   m_scratch / "a-file" / "below"};
    // Root may write anywhere, so the read-only folder counts only for other users.
    if (::geteuid() != 0) {
        unusable.push_back(m_scratch / "read-only");
    }
    // The checks in this loop are EXPECTs, which let the test go on to the chmod below it; an
    // ASSERT would return early and leave the folder read-only.
    for (const auto& folder : unusable) {
        ProgramRun run = RunBriefly(folder);
        EXPECT_EQ(run.status, 2) << folder << run.output;
        EXPECT_NE(run.output.find("skyvane: cannot use the data folder '" + folder.string() + "'"),
                  std::string::npos)
            << run.output;
    }
    ::chmod((m_scratch / "read-only").c_str(), 0700);
}

TEST_F(ProgramDataTest, TheConfigFilesResourcesFolderIsTheOneRead) {
    std::filesystem::create_directories(m_scratch / "empty-resources");
    std::filesystem::path config = m_scratch / "config.json";
    // The folder named in the config is empty, so a complaint about the language xml file shows
    // that the program looked there. The second run, without the config, is the control: it must
    // not complain.
    ASSERT_TRUE(Files::WriteAllBytes(
        config, "{\"resources\": \"" + (m_scratch / "empty-resources").string() + "\"}"));
    ProgramRun withConfig = RunBriefly(m_dataDir, "--config '" + config.string() + "'");
    EXPECT_EQ(withConfig.status, 0) << withConfig.output;
    EXPECT_NE(withConfig.output.find("language xml file"), std::string::npos) << withConfig.output;
    ProgramRun without = RunBriefly(m_dataDir);
    EXPECT_EQ(without.output.find("language xml file"), std::string::npos) << without.output;
}

}  // namespace
