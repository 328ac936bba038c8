#pragma once
// The key-value store of the player's settings and markers: integers, floats and strings under
// text keys. A write is visible to every later read at once; Save makes all writes since the
// last save durable together, so a stored copy is always as of one save, never part of one.
// A read of a missing key, or of a key that holds another type, gives the caller's default.
//
// KeyValueStore keeps the values in memory and owns the typed rules; its kinds differ only in
// how a save persists the pending changes: MemoryKeyValueStore for tests, SqliteKeyValueStore
// for the program. PlayerPrefs is the static facade the game calls.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// A stored value. Integers are kept at 64 bits and floats as doubles, as the file holds them;
// monostate stands for a value of no type the game reads (NULL or BLOB written by another tool).
using StoredValue = std::variant<std::monostate, std::int64_t, double, std::string>;

// The changes since the last save, in the order a save applies them: first every stored key
// goes (when deleteAll), then the deleted keys, then the written values. The views point into
// the store and hold while the save runs.
struct PendingChanges {
    bool deleteAll = false;
    std::vector<std::string_view> deleted;
    std::vector<std::pair<std::string_view, const StoredValue*>> written;
};

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    KeyValueStore() = default;
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // An integer read gives the low 32 bits of the stored integer.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Makes every pending change durable at once; true on success. After a failure the changes
    // stay pending, so the next save tries them again.
    bool Save();

    // Whether writes were made since the last successful save.
    bool HasUnsavedChanges() const;
    // How many saves succeeded, for tests of code that must (or must not) save.
    int saveCount() const { return m_saveCount; }

protected:
    // Writes the changes durably in one step; on failure nothing of them may be written.
    virtual bool Persist(const PendingChanges& changes) = 0;
    // Puts a value read from durable storage into memory, without making it pending.
    void LoadValue(std::string key, StoredValue value);

private:
    struct Entry {
        StoredValue value;
        bool unsaved = false;
    };

    const StoredValue* Find(std::string_view key) const;
    void Put(std::string_view key, StoredValue value);

    // Ordered by key, so that a save writes the file's index in order.
    std::map<std::string, Entry, std::less<>> m_values;
    // Keys deleted since the last save and not written again.
    std::set<std::string, std::less<>> m_deleted;
    bool m_deleteAll = false;
    int m_unsavedCount = 0;
    int m_saveCount = 0;
};

}  // namespace engine
