#pragma once
// The key-value store of the program: the SQLite file "prefs.sqlite" in the data folder, with
// one table prefs(key TEXT PRIMARY KEY, value) holding integers as INTEGER, floats as REAL and
// strings as TEXT. Any SQLite file with such a table is a valid store; other tables beside it
// are left alone. Every value is read into memory when the store opens; a save writes the
// pending changes in one transaction.
//
// Crash safety: the file uses SQLite's rollback journal with synchronous=FULL. The file at rest
// is always complete on its own (a copy of it or `sqlite3 prefs.sqlite` sees every saved
// value, with no -wal file beside it), a transaction cut off by a crash is rolled back by the
// next open, and FULL flushes journal and file at every commit, which in rollback mode also
// keeps the file whole through a power loss. Saves are rare (settings changes and the quit),
// so the flushes cost nothing the player notices.
//
// A file that is not a store (not SQLite, damaged, or without a usable prefs table) is never
// written over: it is moved aside as "prefs.sqlite.corrupt-<UTC time>" with an error line, and
// the game starts with an empty store. A file that cannot be opened for other reasons (no
// permission, locked, I/O error) is left as it is; the store then keeps its values in memory
// for this run and every save fails.
#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/storage/KeyValueStore.h"

namespace engine {

class SqliteKeyValueStore final : public KeyValueStore {
public:
    static constexpr std::string_view kFileName = "prefs.sqlite";
    // How long an open or a save waits for a lock another process holds before giving up.
    static constexpr int kBusyTimeoutMilliseconds = 5000;

    // Opens the store in the file, creating it (and its folder) when missing. Never fails: see
    // above for what happens to a file that is not a store.
    static std::unique_ptr<SqliteKeyValueStore> Open(const std::filesystem::path& file);
    // The store in the data folder.
    static std::unique_ptr<SqliteKeyValueStore> OpenInDataFolder();
    ~SqliteKeyValueStore() override;

    // Whether saves reach the file; false when it could not be opened.
    bool IsOpen() const { return m_db != nullptr; }
    const std::filesystem::path& path() const { return m_path; }
    // The connection's wait for another process's lock, in milliseconds; 0 when not open.
    int busyTimeoutMilliseconds() const;
    void SetBusyTimeoutMilliseconds(int milliseconds);

protected:
    bool Persist(const PendingChanges& changes) override;

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
    enum class OpenFailure { None, NotAStore, Unavailable };
    struct OpenOutcome {
        OpenFailure failure = OpenFailure::None;
        std::string reason;
    };

    explicit SqliteKeyValueStore(std::filesystem::path path) : m_path(std::move(path)) {}
    OpenOutcome Connect();
    OpenOutcome Failure(int code);
    void Disconnect();
    Statement Prepare(std::string_view sql, int* code);
    int Run(std::string_view sql);
    bool Fail(std::string_view action);

    std::filesystem::path m_path;
    // Declared first so that it is closed after the statements are finalized.
    std::unique_ptr<sqlite3, DatabaseCloser> m_db;
    Statement m_begin;
    Statement m_commit;
    Statement m_rollback;
    Statement m_deleteAll;
    Statement m_deleteKey;
    Statement m_write;
    bool m_keyIsUnique = false;
};

}  // namespace engine
