/*
 * Checks the lifetime of app::DataStores: while it exists, PlayerPrefs and CredentialStore work on
 * stores in the data folder, and its destruction saves the settings and takes those stores out of
 * use. The fixture points DataFolder at a scratch folder first, and the test then reads the files
 * directly.
 */
#include "app/DataStores.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"
#include "engine/storage/PlayerPrefs.h"
#include "support/ScratchFolder.h"
#include "support/SqliteTestDatabase.h"

namespace {

using engine::CredentialStore;
using engine::DataFolder;
using engine::PlayerPrefs;
using testing_support::ScratchFolder;
using testing_support::SqliteTestDatabase;

class DataStoresTest : public ::testing::Test {
protected:
    void SetUp() override { DataFolder::SetRoot(m_root); }
    void TearDown() override { DataFolder::ResetRoot(); }

    ScratchFolder m_scratch;
    // Must stay below m_scratch, since members are initialised in order of declaration.
    std::filesystem::path m_root = m_scratch / "data";
};

TEST_F(DataStoresTest, TheStoresOfTheDataFolderAreInstalledAndTheSettingsSavedAtTheEnd) {
    // Kept for comparing addresses after the stores are gone, not for dereferencing.
    const engine::KeyValueStore* installedPrefs = nullptr;
    const CredentialStore* installedCredentials = nullptr;
    {
        app::DataStores stores;
        installedPrefs = &PlayerPrefs::Store();
        installedCredentials = &CredentialStore::Current();
        PlayerPrefs::SetInt("settings_sound_enabled", 1);
        PlayerPrefs::SetString("game-language", "Italian");
        ASSERT_TRUE(CredentialStore::Current().Set("jwt", "token"));
        {
            SqliteTestDatabase db(m_root / "prefs.sqlite");
            // The table already exists but holds no rows: setting a value does not write it at
            // once.
            EXPECT_EQ(db.Rows("SELECT count(*) FROM prefs"), std::vector<std::string>{"0"});
        }
    }
    SqliteTestDatabase db(m_root / "prefs.sqlite");
    EXPECT_EQ(db.Rows("SELECT key, value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"game-language|Italian", "settings_sound_enabled|1"}));
    auto token = engine::Files::ReadAllBytes(m_root / "credentials" / "jwt");
    ASSERT_TRUE(token.has_value());
    EXPECT_EQ(std::string(token->begin(), token->end()), "token");

    // The globals must not be left pointing at destroyed stores.
    EXPECT_NE(&PlayerPrefs::Store(), installedPrefs);
    EXPECT_NE(&CredentialStore::Current(), installedCredentials);
}

}  // namespace
