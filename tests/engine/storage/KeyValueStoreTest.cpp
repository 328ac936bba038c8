/*
 * Runs one set of typed read and write checks against both the in-memory and the SQLite store,
 * then checks the static PlayerPrefs calls that forward to the installed store. SetUp opens a
 * fresh store for each parameterised test through the factory in its StoreKind. Write and
 * ExpectRead share the key "key" and the same sample values, so a change to one needs the same
 * change in the other. The PlayerPrefs tests share static state, so each sets the store it needs
 * first.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <ostream>
#include <string>

#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "support/ScratchFolder.h"

namespace {

using engine::KeyValueStore;
using engine::MemoryKeyValueStore;
using engine::PlayerPrefs;
using engine::SqliteKeyValueStore;
using testing_support::ScratchFolder;

// Both kinds of store must follow the same typed rules, so every test here runs on each.
struct StoreKind {
    const char* name;
    // Takes the scratch folder so that a store kept on disk has a place for its file; the
    // in-memory kind ignores it.
    std::function<std::unique_ptr<KeyValueStore>(const ScratchFolder&)> open;
};

const StoreKind kKinds[] = {
    {"Memory", [](const ScratchFolder&) { return std::make_unique<MemoryKeyValueStore>(); }},
    {"Sqlite",
     [](const ScratchFolder& folder) {
         return SqliteKeyValueStore::Open(folder / "prefs.sqlite");
     }},
};

// Names the kind in test listings instead of the bytes of the struct.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

class KeyValueStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    // Opening waits until here because GetParam() names the kind to open and m_scratch must
    // already exist.
    void SetUp() override { m_store = GetParam().open(m_scratch); }

    ScratchFolder m_scratch;
    // Declared after m_scratch, so it is destroyed first and the store closes while its folder
    // object is still alive.
    std::unique_ptr<KeyValueStore> m_store;
};

// None stands for "nothing was written", which lets the missing key run through the same loop as
// the three real types.
enum class Kind { None, Int, Float, String };

const char* KindName(Kind kind) {
    switch (kind) {
        case Kind::None:
            return "nothing";
        case Kind::Int:
            return "int";
        case Kind::Float:
            return "float";
        case Kind::String:
            return "string";
    }
    return "";
}

// Kind::None writes nothing, so the key stays absent after the DeleteAll that comes before each
// call.
void Write(KeyValueStore& store, Kind kind) {
    switch (kind) {
        case Kind::None:
            break;
        case Kind::Int:
            store.SetInt("key", 42);
            break;
        case Kind::Float:
            store.SetFloat("key", 2.5f);
            break;
        case Kind::String:
            store.SetString("key", "stored");
            break;
    }
}

// Reads "key" as the given type and checks it gives the stored value when the types match and
// the caller's default otherwise.
void ExpectRead(const KeyValueStore& store, Kind written, Kind read) {
    // The type matrix calls this twelve times per store, so the trace tells which pair of types
    // failed.
    SCOPED_TRACE(std::string(KindName(read)) + " read of " + KindName(written));
    switch (read) {
        case Kind::Int:
            // The default differs from the stored value: after an int write of 42 an int read must
            // give 42, while after a float write it must give -7 and not a converted 2.
            EXPECT_EQ(store.GetInt("key", -7), written == read ? 42 : -7);
            break;
        case Kind::Float:
            EXPECT_EQ(store.GetFloat("key", 9.25f), written == read ? 2.5f : 9.25f);
            break;
        case Kind::String:
            EXPECT_EQ(store.GetString("key", "fallback"), written == read ? "stored" : "fallback");
            break;
        case Kind::None:
            break;
    }
}

TEST_P(KeyValueStoreTest, AReadOfAMissingKeyOrOfAnotherTypeGivesTheDefault) {
    for (Kind written : {Kind::None, Kind::Int, Kind::Float, Kind::String}) {
        // Clears the value of the previous round; without it the HasKey check after an earlier
        // write would fail to tell old values from new.
        m_store->DeleteAll();
        Write(*m_store, written);
        EXPECT_EQ(m_store->HasKey("key"), written != Kind::None);
        for (Kind read : {Kind::Int, Kind::Float, Kind::String}) {
            ExpectRead(*m_store, written, read);
        }
    }
}

TEST_P(KeyValueStoreTest, DefaultsAreZeroAndEmptyWhenNoneIsGiven) {
    EXPECT_EQ(m_store->GetInt("missing"), 0);
    EXPECT_EQ(m_store->GetFloat("missing"), 0.0f);
    EXPECT_EQ(m_store->GetString("missing"), "");
}

TEST_P(KeyValueStoreTest, AWriteOfAnotherTypeReplacesTheValueAndItsType) {
    m_store->SetInt("key", 3);
    m_store->SetString("key", "three");
    // The int 3 must be gone rather than hidden behind the text, so the int read falls back to -1.
    EXPECT_EQ(m_store->GetInt("key", -1), -1);
    EXPECT_EQ(m_store->GetString("key"), "three");
}

// Compares with exact equality, so a float that goes through a wider type or a text form on its
// way must come back as the same float.
TEST_P(KeyValueStoreTest, ValuesKeepTheirExactBits) {
    m_store->SetInt("min", std::numeric_limits<int>::min());
    m_store->SetFloat("volume", 0.7f);
    // The explicit length of 10 counts three letters, two bytes for the accented letter, the zero
    // byte and four letters; without it the string would end at the zero byte.
    m_store->SetString("text", std::string("caf\xc3\xa9\0tail", 10));
    EXPECT_EQ(m_store->GetInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(m_store->GetFloat("volume"), 0.7f);
    EXPECT_EQ(m_store->GetString("text"), std::string("caf\xc3\xa9\0tail", 10));
}

TEST_P(KeyValueStoreTest, DeleteKeyRemovesOneKeyAndDeleteAllRemovesEvery) {
    m_store->SetInt("a", 1);
    m_store->SetInt("b", 2);
    m_store->DeleteKey("a");
    EXPECT_FALSE(m_store->HasKey("a"));
    EXPECT_EQ(m_store->GetInt("a", -1), -1);
    EXPECT_TRUE(m_store->HasKey("b"));
    m_store->DeleteAll();
    EXPECT_FALSE(m_store->HasKey("b"));
    // A store must still take writes after it has been emptied.
    m_store->SetInt("c", 3);
    EXPECT_EQ(m_store->GetInt("c"), 3);
}

TEST_P(KeyValueStoreTest, SavingClearsTheUnsavedChangesAndIsCounted) {
    EXPECT_FALSE(m_store->HasUnsavedChanges());
    m_store->SetInt("a", 1);
    EXPECT_TRUE(m_store->HasUnsavedChanges());
    EXPECT_TRUE(m_store->Save());
    EXPECT_FALSE(m_store->HasUnsavedChanges());
    // Only the Save call counts; the SetInt before it does not.
    EXPECT_EQ(m_store->saveCount(), 1);
    EXPECT_EQ(m_store->GetInt("a"), 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, KeyValueStoreTest, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerPrefs, WithoutAnInstalledStoreAnInMemoryStoreAnswers) {
    // The installed store is static state, so this keeps the test independent of the tests that
    // ran before it.
    PlayerPrefs::SetStore(nullptr);
    PlayerPrefs::SetInt("settings_sound_enabled", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("settings_sound_enabled"), 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("settings_sound_enabled"));
}

TEST(PlayerPrefs, CallsGoToTheInstalledStore) {
    MemoryKeyValueStore store;
    PlayerPrefs::SetStore(&store);
    PlayerPrefs::SetInt("settings_temperature_units", 2);
    PlayerPrefs::SetFloat("volume", 0.5f);
    PlayerPrefs::SetString("game-language", "Polish");
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("volume");
    // PlayerPrefs was given the address of a local store, so it must be taken out before the
    // function ends and the pointer dangles. The checks below then read the local store directly.
    PlayerPrefs::SetStore(nullptr);

    EXPECT_EQ(store.GetInt("settings_temperature_units"), 2);
    EXPECT_EQ(store.GetString("game-language"), "Polish");
    EXPECT_FALSE(store.HasKey("volume"));
    EXPECT_EQ(store.saveCount(), 1);
    // The write went to the installed store alone, so the in-memory store that answers now has no
    // such key.
    EXPECT_FALSE(PlayerPrefs::HasKey("game-language"));
}

}  // namespace
