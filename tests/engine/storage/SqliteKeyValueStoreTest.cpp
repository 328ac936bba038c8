/*
 * Checks what the SQLite store leaves on disk and how it treats files it cannot use. Most tests
 * change a store, call Save, close it by leaving a block, and then look at the file through a new
 * store or a raw SQLite connection, so that nothing is answered from memory. Unusable database
 * files are expected to be moved aside under a name with the UTC time, which is why those tests
 * pin the engine clock. Paths that cannot be opened or are not regular files stay where they are,
 * and the store then works in memory with failing saves.
 */
#include "engine/storage/SqliteKeyValueStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"
#include "support/ScratchFolder.h"
#include "support/SqliteTestDatabase.h"

namespace {

using engine::Files;
using engine::LogCapture;
using engine::LogLevel;
using engine::SqliteKeyValueStore;
using testing_support::ScratchFolder;
using testing_support::SqliteTestDatabase;

class SqliteKeyValueStoreTest : public ::testing::Test {
protected:
    // Each call gives an independent store on the same file, so a test can reopen the file or have
    // two stores on it at once.
    std::unique_ptr<SqliteKeyValueStore> Open() { return SqliteKeyValueStore::Open(m_file); }

    // Lists all names in the scratch folder, which lets a test notice leftover journals and moved
    // files as well as the store itself.
    std::vector<std::string> FolderEntries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_scratch.path())) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator gives no fixed order, so the names are sorted before they are
        // compared or indexed.
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchFolder m_scratch;
    // Built from m_scratch, so it has to stay declared after it.
    std::filesystem::path m_file = m_scratch / "prefs.sqlite";
};

TEST_F(SqliteKeyValueStoreTest, SavedValuesAreThereAfterReopening) {
    {
        auto store = Open();
        ASSERT_TRUE(store->IsOpen());
        store->SetInt("settings_windspeed_units", 3);
        store->SetFloat("volume", 0.7f);
        store->SetString("game-language", "Italian");
        ASSERT_TRUE(store->Save());
    }
    // The first store is gone by now, so these values can only come from the file.
    auto store = Open();
    EXPECT_EQ(store->GetInt("settings_windspeed_units"), 3);
    EXPECT_EQ(store->GetFloat("volume"), 0.7f);
    EXPECT_EQ(store->GetString("game-language"), "Italian");
}

TEST_F(SqliteKeyValueStoreTest, WritesThatWereNeverSavedAreNotInTheFile) {
    {
        auto store = Open();
        store->SetInt("saved", 1);
        ASSERT_TRUE(store->Save());
        store->SetInt("unsaved", 2);
        // Changes a key that is already in the file, so the test covers a lost update as well as a
        // lost insert. Destroying the store must not save either of them.
        store->SetInt("saved", 5);
    }
    auto store = Open();
    EXPECT_EQ(store->GetInt("saved"), 1);
    EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(SqliteKeyValueStoreTest, TheFileHoldsIntegersRealsAndTextsInThePrefsTable) {
    {
        auto store = Open();
        store->SetInt("settings_temperature_units", 2);
        store->SetFloat("volume", 0.5f);
        store->SetString("game-language", "Polish");
        ASSERT_TRUE(store->Save());
    }
    // A raw connection shows the storage class of each value, which the typed getters would hide.
    SqliteTestDatabase db(m_file);
    EXPECT_EQ(
        db.Rows("SELECT key, typeof(value), value FROM prefs ORDER BY key"),
        (std::vector<std::string>{"game-language|text|Polish",
                                  "settings_temperature_units|integer|2", "volume|real|0.5"}));
    // The store may add no table of its own beside prefs.
    EXPECT_EQ(db.Rows("SELECT type, name FROM sqlite_master WHERE type = 'table'"),
              std::vector<std::string>{"table|prefs"});
    // Write-ahead logging is recorded in the database file and would show up on this second
    // connection; "delete" means the file is not in that mode.
    EXPECT_EQ(db.Rows("PRAGMA journal_mode"), std::vector<std::string>{"delete"});
}

TEST_F(SqliteKeyValueStoreTest, DeletionsAndDeleteAllAreDurableAfterASave) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        ASSERT_TRUE(store->Save());
        // Deletes a row that an earlier save has already put in the file, so this save must issue
        // a real deletion and not just forget a pending write.
        store->DeleteKey("a");
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b"), 2);
        // The clearing and the write after it go out in one save. Rows b and c must vanish while d
        // survives, so the order of the two has to be kept.
        store->DeleteAll();
        store->SetInt("d", 4);
        ASSERT_TRUE(store->Save());
    }
    SqliteTestDatabase db(m_file);
    EXPECT_EQ(db.Rows("SELECT key, value FROM prefs"), std::vector<std::string>{"d|4"});
}

TEST_F(SqliteKeyValueStoreTest, AFileMadeByAnotherSqliteClientWithOnlyThePrefsTableIsAStore) {
    {
        SqliteTestDatabase db(m_file);
        // The value column has no declared type, so SQLite keeps each value in the storage class
        // it was inserted with: integer, real, text, null or blob.
        ASSERT_EQ(db.Execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                             "INSERT INTO prefs VALUES('settings_sound_enabled', 1);"
                             "INSERT INTO prefs VALUES('volume', 0.25);"
                             "INSERT INTO prefs VALUES('jwt-free text', 'hello');"
                             "INSERT INTO prefs VALUES('wide', 4294967301);"
                             "INSERT INTO prefs VALUES('nothing', NULL);"
                             "INSERT INTO prefs VALUES('bytes', x'0102');"),
                  SQLITE_OK);
    }
    {
        auto store = Open();
        ASSERT_TRUE(store->IsOpen());
        EXPECT_EQ(store->GetInt("settings_sound_enabled"), 1);
        EXPECT_EQ(store->GetFloat("volume"), 0.25f);
        EXPECT_EQ(store->GetString("jwt-free text"), "hello");
        // 2^32 + 5: an integer read keeps the low 32 bits.
        EXPECT_EQ(store->GetInt("wide"), 5);
        // Values of no type the game reads are there but give every default.
        EXPECT_TRUE(store->HasKey("nothing"));
        // A blob counts neither as an integer nor as a text, so both reads give the caller's
        // default.
        EXPECT_EQ(store->GetInt("bytes", -1), -1);
        EXPECT_EQ(store->GetString("bytes", "d"), "d");
        // Changes a single key, so the checks below can tell a save of changed keys from a rewrite
        // of all of them, which might turn the wide value into 5.
        store->SetInt("settings_sound_enabled", 0);
        ASSERT_TRUE(store->Save());
    }
    SqliteTestDatabase db(m_file);
    EXPECT_EQ(db.Rows("SELECT value FROM prefs WHERE key = 'settings_sound_enabled'"),
              std::vector<std::string>{"0"});
    // Untouched values are not rewritten.
    EXPECT_EQ(db.Rows("SELECT typeof(value), value FROM prefs WHERE key = 'wide'"),
              std::vector<std::string>{"integer|4294967301"});
    // Saving into a file made elsewhere adds no further table.
    EXPECT_EQ(db.Rows("SELECT count(*) FROM sqlite_master WHERE type = 'table'"),
              std::vector<std::string>{"1"});
}

// Without a unique key an insert never conflicts, so a store relying on INSERT OR REPLACE would
// leave both count|1 and count|2. The old row has to go by its key.
TEST_F(SqliteKeyValueStoreTest, AWriteReplacesTheRowAlsoInATableWithoutAUniqueKey) {
    {
        SqliteTestDatabase db(m_file);
        ASSERT_EQ(db.Execute("CREATE TABLE prefs(key, value);"
                             "INSERT INTO prefs VALUES('count', 1);"),
                  SQLITE_OK);
    }
    {
        auto store = Open();
        store->SetInt("count", 2);
        ASSERT_TRUE(store->Save());
    }
    SqliteTestDatabase db(m_file);
    EXPECT_EQ(db.Rows("SELECT key, value FROM prefs"), std::vector<std::string>{"count|2"});
}

// Writes and deletions of one key between two saves: the file ends as the last of them left
// the key in memory.
TEST_F(SqliteKeyValueStoreTest, TheLastChangeOfAKeyBeforeASaveIsTheOneInTheFile) {
    // Every case starts from a file holding k|1. Writing and deleting the new key n therefore ends
    // with k|1, while deleting everything and then writing n ends with n|3 alone.
    const struct {
        const char* what;
        std::function<void(SqliteKeyValueStore&)> change;
        // The whole table in key order after the second save, with columns joined by a bar; an
        // empty list means no rows.
        std::vector<std::string> rows;
    } cases[] = {
        {"deleted, then written",
         [](auto& s) {
             s.DeleteKey("k");
             s.SetInt("k", 2);
         },
         {"k|2"}},
        {"written, then deleted",
         [](auto& s) {
             s.SetInt("k", 2);
             s.DeleteKey("k");
         },
         {}},
        {"a new key written, then deleted",
         [](auto& s) {
             s.SetInt("n", 3);
             s.DeleteKey("n");
         },
         {"k|1"}},
        {"all deleted, then written",
         [](auto& s) {
             s.DeleteAll();
             s.SetInt("n", 3);
         },
         {"n|3"}},
        {"written, then all deleted",
         [](auto& s) {
             s.SetInt("n", 3);
             s.DeleteAll();
         },
         {}},
        {"written twice",
         [](auto& s) {
             s.SetInt("k", 2);
             s.SetString("k", "two");
         },
         {"k|two"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the file of the previous case, whose rows would otherwise leak into this one. In
        // the first round there is no file, which remove accepts.
        std::filesystem::remove(m_file);
        {
            auto store = Open();
            store->SetInt("k", 1);
            // Saves k first, so the changes of the case meet a row that is already on disk and not
            // only pending ones.
            ASSERT_TRUE(store->Save());
            c.change(*store);
            ASSERT_TRUE(store->Save());
            EXPECT_FALSE(store->HasUnsavedChanges());
        }
        SqliteTestDatabase db(m_file);
        EXPECT_EQ(db.Rows("SELECT key, value FROM prefs ORDER BY key"), c.rows);
    }
}

// The table refuses one value, so the save fails after it has already written and deleted
// other keys; being one transaction, it leaves the file exactly as the last save did.
TEST_F(SqliteKeyValueStoreTest, ASaveThatFailsPartWayLeavesNoneOfItsChangesInTheFile) {
    {
        SqliteTestDatabase db(m_file);
        ASSERT_EQ(db.Execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, value CHECK(value <> -1));"
                             "INSERT INTO prefs VALUES('kept', 1);"
                             "INSERT INTO prefs VALUES('gone', 2);"),
                  SQLITE_OK);
    }
    auto store = Open();
    // One deletion, one insert, one update and one refused value give the failing save each sort
    // of change to undo.
    store->DeleteKey("gone");
    store->SetInt("a-first", 10);
    store->SetInt("kept", 11);
    store->SetInt("z-refused", -1);
    LogCapture log;
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(log.HasContaining(LogLevel::Error, "Could not save the key-value store"));
    // A failed save keeps its changes pending, so a later save can try them again.
    EXPECT_TRUE(store->HasUnsavedChanges());
    {
        SqliteTestDatabase db(m_file);
        EXPECT_EQ(db.Rows("SELECT key, value FROM prefs ORDER BY key"),
                  (std::vector<std::string>{"gone|2", "kept|1"}));
    }
    // Corrects only the refused value. The other two writes and the deletion are not repeated, so
    // their presence in the file proves that the failed save had not dropped them.
    store->SetInt("z-refused", 12);
    ASSERT_TRUE(store->Save());
    SqliteTestDatabase db(m_file);
    EXPECT_EQ(db.Rows("SELECT key, value FROM prefs ORDER BY key"),
              (std::vector<std::string>{"a-first|10", "kept|11", "z-refused|12"}));
}

TEST_F(SqliteKeyValueStoreTest, KeysAndValuesWithQuotesAreStoredAsTheyAre) {
    // Pasted into SQL text, this key would close the string literal and start a second statement.
    // It has to travel as plain data and come back unchanged.
    const std::string key = "a'); DROP TABLE prefs; --";
    {
        auto store = Open();
        store->SetString(key, "it's \"quoted\"");
        ASSERT_TRUE(store->Save());
    }
    auto store = Open();
    EXPECT_EQ(store->GetString(key), "it's \"quoted\"");
}

TEST_F(SqliteKeyValueStoreTest, AnEmptyFileIsTakenAsANewStore) {
    // SQLite treats a file of zero bytes as an empty database, so it must not be taken for a
    // corrupt one.
    ASSERT_TRUE(Files::WriteAllBytes(m_file, std::string_view()));
    LogCapture log;
    auto store = Open();
    EXPECT_TRUE(store->IsOpen());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    store->SetInt("a", 1);
    EXPECT_TRUE(store->Save());
    // Nothing was moved aside, and no journal is left once the save is complete.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"prefs.sqlite"});
}

// Moving aside names the file after the wall clock of the engine.
class CorruptStoreTest : public SqliteKeyValueStoreTest {
protected:
    // Pins the time, so the tests can spell out the exact name a moved file gets.
    void SetUp() override {
        m_clock.Manual()->SetUtcNowUnixSeconds(1798252571.0);  // 2026-12-26T02:36:11Z
        engine::Clock::SetCurrent(&m_clock);
    }
    // Runs before the members are destroyed, so the engine never holds a pointer to a dead clock.
    void TearDown() override { engine::Clock::SetCurrent(nullptr); }

    // Gives a marker text when the file cannot be read, so a comparison fails with a readable
    // message instead of dereferencing an empty result, and an empty file stays distinct from a
    // missing one.
    std::string ReadText(const std::filesystem::path& path) {
        auto bytes = Files::ReadAllBytes(path);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<missing>");
    }

    // The manual source stands still unless it is set, so every move within a test sees the same
    // second.
    engine::Clock m_clock{std::make_unique<engine::ManualClockSource>()};
};

TEST_F(CorruptStoreTest, AFileOfGarbageIsMovedAsideLoggedAndAnEmptyStoreWorks) {
    const std::string garbage = "this is not a database, just some bytes \x01\x02\x03";
    ASSERT_TRUE(Files::WriteAllBytes(m_file, garbage));
    LogCapture log;
    auto store = Open();

    // The name is the file's own name, then ".corrupt-", then the pinned time in compact UTC form.
    const std::string aside = "prefs.sqlite.corrupt-20261226T023611Z";
    EXPECT_EQ(ReadText(m_scratch / aside), garbage);
    // Exactly one error is logged for the whole recovery, and it carries both the new path and
    // SQLite's reason.
    ASSERT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.HasContaining(LogLevel::Error, (m_scratch / aside).string()));
    EXPECT_TRUE(log.HasContaining(LogLevel::Error, "file is not a database"));

    ASSERT_TRUE(store->IsOpen());
    EXPECT_FALSE(store->HasKey("anything"));
    store->SetInt("settings_temperature_units", 1);
    ASSERT_TRUE(store->Save());
    // Opens a second store while the first is still open, so the value is read from the file and
    // not from the first store's memory.
    EXPECT_EQ(Open()->GetInt("settings_temperature_units"), 1);
}

TEST_F(CorruptStoreTest, TheMovedAsideNameMatchesTheUtcTimePattern) {
    // Undoes the pinned time of SetUp, so only the shape of the name can be checked and not its
    // digits.
    engine::Clock::SetCurrent(nullptr);
    ASSERT_TRUE(Files::WriteAllBytes(m_file, std::string_view("garbage garbage garbage")));
    auto store = Open();
    std::vector<std::string> names = FolderEntries();
    // Opening alone already creates the new file, which gives two entries without any save. The
    // plain name is a prefix of the other and so sorts first; the size check guards both index
    // uses.
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], "prefs.sqlite");
    EXPECT_TRUE(std::regex_match(names[1], std::regex(R"(prefs\.sqlite\.corrupt-\d{8}T\d{6}Z)")))
        << names[1];
}

TEST_F(CorruptStoreTest, ItsJournalGoesAlongSoThatItIsNotPlayedIntoTheNewStore) {
    ASSERT_TRUE(Files::WriteAllBytes(m_file, std::string_view("garbage garbage garbage")));
    // SQLite looks for a rollback journal under the database name plus "-journal", so one left
    // here would be matched with the fresh file of the same name.
    ASSERT_TRUE(
        Files::WriteAllBytes(m_scratch / "prefs.sqlite-journal", std::string_view("old journal")));
    auto store = Open();
    // The journal takes the new name of its database plus the same suffix, so the moved pair still
    // belongs together.
    EXPECT_EQ(ReadText(m_scratch / "prefs.sqlite.corrupt-20261226T023611Z-journal"), "old journal");
    EXPECT_FALSE(Files::Exists(m_scratch / "prefs.sqlite-journal"));
    EXPECT_TRUE(store->IsOpen());
}

TEST_F(CorruptStoreTest, ASecondBadFileInTheSameSecondDoesNotOverwriteTheFirst) {
    ASSERT_TRUE(Files::WriteAllBytes(m_file, std::string_view("first garbage file")));
    // The returned store is a temporary and closes at the end of the statement, before the file is
    // overwritten below.
    Open();
    ASSERT_TRUE(Files::WriteAllBytes(m_file, std::string_view("second garbage file")));
    Open();
    EXPECT_EQ(ReadText(m_scratch / "prefs.sqlite.corrupt-20261226T023611Z"), "first garbage file");
    // The clock has not moved, so both files ask for the same name; the second gets "-2" and the
    // first stays intact.
    EXPECT_EQ(ReadText(m_scratch / "prefs.sqlite.corrupt-20261226T023611Z-2"),
              "second garbage file");
}

TEST_F(CorruptStoreTest, ASqliteFileWithADamagedSchemaPageIsMovedAside) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        ASSERT_TRUE(store->Save());
    }
    auto bytes = Files::ReadAllBytes(m_file);
    // The damage below covers bytes 100 to 399, so the file has to be longer than that.
    ASSERT_TRUE(bytes && bytes->size() > 400);
    // The first 100 bytes are the SQLite file header and stay intact. The file still passes as a
    // database, and the damage is met only when the schema on the first page is read.
    std::fill(bytes->begin() + 100, bytes->begin() + 400, std::uint8_t{0xee});
    ASSERT_TRUE(Files::WriteAllBytes(m_file, *bytes));
    LogCapture log;
    auto store = Open();
    EXPECT_TRUE(log.HasContaining(LogLevel::Error, "prefs.sqlite.corrupt-20261226T023611Z"));
    // The moved file keeps the damaged bytes exactly, with no attempt at repair.
    EXPECT_EQ(Files::ReadAllBytes(m_scratch / "prefs.sqlite.corrupt-20261226T023611Z"), bytes);
    EXPECT_TRUE(store->IsOpen());
    EXPECT_FALSE(store->HasKey("a"));
}

// These files are sound databases but not stores. A view named prefs does not count as the table,
// and a table lacking either column is refused with its own reason.
TEST_F(CorruptStoreTest, ASqliteFileWithoutAUsablePrefsTableIsMovedAside) {
    const struct {
        const char* what;
        const char* sql;
        const char* reason;
    } cases[] = {
        {"other tables", "CREATE TABLE scores(name, points);", "it holds no prefs table"},
        {"prefs as a view", "CREATE VIEW prefs AS SELECT 1 AS key, 2 AS value;",
         "it holds no prefs table"},
        {"missing column", "CREATE TABLE prefs(key TEXT PRIMARY KEY, val);",
         "its prefs table has no key and value columns"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        {
            SqliteTestDatabase db(m_file);
            ASSERT_EQ(db.Execute(c.sql), SQLITE_OK);
        }
        LogCapture log;
        auto store = Open();
        EXPECT_TRUE(log.HasContaining(LogLevel::Error, c.reason));
        EXPECT_TRUE(store->IsOpen());
        // Closes the fresh store before its file is removed at the end of the round.
        store.reset();
        SqliteTestDatabase aside(m_scratch / "prefs.sqlite.corrupt-20261226T023611Z");
        EXPECT_EQ(aside.Rows("SELECT count(*) FROM sqlite_master").size(), 1u);
        // With the clock pinned, a leftover moved file would push the next case to a name ending
        // in "-2", and a leftover prefs.sqlite would already hold a prefs table when the next SQL
        // runs.
        std::filesystem::remove(m_scratch / "prefs.sqlite.corrupt-20261226T023611Z");
        std::filesystem::remove(m_file);
    }
}

TEST_F(SqliteKeyValueStoreTest, APathThatCannotBeOpenedIsLeftAloneAndSavesFail) {
    // Puts a folder where the file should be, which SQLite cannot open as a database.
    ASSERT_TRUE(Files::CreateFolders(m_file));
    LogCapture log;
    auto store = Open();
    EXPECT_FALSE(store->IsOpen());
    EXPECT_TRUE(log.HasContaining(LogLevel::Error, "settings are kept in memory only"));
    // Failing to open is not a sign of corruption, so the folder keeps its name and nothing
    // appears beside it.
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"prefs.sqlite"});
    store->SetInt("a", 1);
    EXPECT_EQ(store->GetInt("a"), 1);
    // Reads and writes go on in memory, but a save must report failure and leave the changes
    // marked as unsaved.
    EXPECT_FALSE(store->Save());
    EXPECT_TRUE(store->HasUnsavedChanges());
}

TEST_F(SqliteKeyValueStoreTest, ASaveBlockedByAnotherWriterFailsAndSucceedsLater) {
    auto store = Open();
    store->SetBusyTimeoutMilliseconds(0);  // gives up at once rather than after a few seconds
    store->SetInt("a", 1);
    {
        SqliteTestDatabase other(m_file);
        // BEGIN IMMEDIATE takes the write lock at once, without waiting for a first write, so the
        // save below finds the file locked.
        ASSERT_EQ(other.Execute("BEGIN IMMEDIATE"), SQLITE_OK);
        LogCapture log;
        EXPECT_FALSE(store->Save());
        EXPECT_TRUE(log.HasContaining(LogLevel::Error, "Could not save the key-value store"));
        EXPECT_TRUE(store->HasUnsavedChanges());
    }
    // The other connection went out of scope with its lock, and the pending change is saved
    // without being set again.
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(Open()->GetInt("a"), 1);
}

TEST_F(SqliteKeyValueStoreTest, TheStoreWaitsAFewSecondsForAnotherProcesssLock) {
    auto store = Open();
    ASSERT_TRUE(store->IsOpen());
    // Read straight after opening, so the constant must be in force without a call to the setter.
    EXPECT_EQ(store->busyTimeoutMilliseconds(), SqliteKeyValueStore::kBusyTimeoutMilliseconds);
    EXPECT_GE(SqliteKeyValueStore::kBusyTimeoutMilliseconds, 2000);
}

// A link is accepted in the folder part of the path, unlike a link in the place of the file
// itself, which the next test expects to be refused.
TEST_F(SqliteKeyValueStoreTest, AFolderReachedThroughALinkHoldsAStoreThatKeepsItsValues) {
    ASSERT_TRUE(Files::CreateFolders(m_scratch / "real"));
    std::filesystem::create_symlink(m_scratch / "real", m_scratch / "linked");
    {
        LogCapture log;
        auto store = SqliteKeyValueStore::Open(m_scratch / "linked" / "prefs.sqlite");
        EXPECT_TRUE(store->IsOpen());
        store->SetInt("a", 7);
        EXPECT_TRUE(store->Save());
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
    // Reading through both paths shows that there is one file, in the real folder, and that the
    // link was followed rather than replaced.
    EXPECT_EQ(SqliteKeyValueStore::Open(m_scratch / "real" / "prefs.sqlite")->GetInt("a"), 7);
    EXPECT_EQ(SqliteKeyValueStore::Open(m_scratch / "linked" / "prefs.sqlite")->GetInt("a"), 7);
}

TEST_F(SqliteKeyValueStoreTest, APipeOrALinkInTheStoresPlaceIsRefusedWithoutWaiting) {
    std::filesystem::path elsewhere = m_scratch / "elsewhere.sqlite";
    // Creates a real store for the link to point at, with no value under "a", so a write that came
    // through the link would be noticed.
    SqliteKeyValueStore::Open(elsewhere)->Save();
    std::filesystem::path link = m_scratch / "linked.sqlite";
    std::filesystem::create_symlink(elsewhere, link);
    std::filesystem::path pipe = m_scratch / "pipe.sqlite";
    // Opening a pipe can block until the other end is opened, so the store has to find out the
    // file type without getting stuck there.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const auto& path : {pipe, link}) {
        LogCapture log;
        auto store = SqliteKeyValueStore::Open(path);
        EXPECT_FALSE(store->IsOpen()) << path;
        EXPECT_TRUE(log.HasContaining(LogLevel::Error, "it is not a regular file")) << path;
        store->SetInt("a", 1);
        EXPECT_FALSE(store->Save());
    }
    // A refused path is left as it was; the link is neither moved aside nor replaced by a new
    // file.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    // The default 0 proves that the 1 set through the link never reached its target.
    EXPECT_EQ(SqliteKeyValueStore::Open(elsewhere)->GetInt("a"), 0);
}

}  // namespace
