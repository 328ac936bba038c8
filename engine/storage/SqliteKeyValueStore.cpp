#include "engine/storage/SqliteKeyValueStore.h"

#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <utility>
#include <vector>

#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "engine/time/Clock.h"

namespace engine {
namespace {

// The moment in the name of a moved-aside file, such as 20261226T023611Z.
std::string UtcStamp(std::int64_t utcTicks) {
    std::int64_t ticks = utcTicks - kUnixEpochTicks;
    std::int64_t seconds = ticks / kTicksPerSecond - (ticks % kTicksPerSecond < 0 ? 1 : 0);
    std::time_t time = static_cast<std::time_t>(seconds);
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    return !error;
}

// Moves a file that is not a store out of the way, together with its journals: a journal left
// beside a new file of the same name would be played back into it. Returns the new name.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file) {
    const std::string base = file.string() + ".corrupt-" + UtcStamp(Clock::Current().UtcNowTicks());
    std::string aside = base;
    for (int n = 2;
         Files::Exists(aside) || Files::Exists(aside + "-journal") || Files::Exists(aside + "-wal");
         ++n) {
        aside = base + "-" + std::to_string(n);
    }
    for (const char* suffix : {"-journal", "-wal"}) {
        std::string journal = file.string() + suffix;
        if (Files::Exists(journal) && !Rename(journal, aside + suffix)) {
            return std::nullopt;
        }
    }
    Files::Delete(file.string() + "-shm");
    if (!Rename(file, aside)) {
        return std::nullopt;
    }
    return std::filesystem::path(aside);
}

// Whether the file is something other than SQLite. It is checked before SQLite opens it,
// because SQLite would first play a journal lying beside it into the file, or delete one it
// cannot read, and the file and its journal are to be moved aside as they are.
bool IsForeignFile(const std::filesystem::path& file) {
    static constexpr char kMagic[] = "SQLite format 3";  // with its NUL, the first 16 bytes
    std::FILE* stream = std::fopen(file.c_str(), "rb");
    if (stream == nullptr) {
        return false;
    }
    char header[sizeof kMagic] = {};
    std::size_t got = std::fread(header, 1, sizeof header, stream);
    std::fclose(stream);
    return got > 0 && (got < sizeof header || std::memcmp(header, kMagic, sizeof kMagic) != 0);
}

}  // namespace

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::Open(const std::filesystem::path& given) {
    std::filesystem::path file = given;
    if (file.has_parent_path()) {
        Files::CreateFolders(file.parent_path());
        // The folder's own path may pass through links (a home folder moved to another disk);
        // SQLite follows none, so it gets the folder's real path and refuses only a link in the
        // store's own place.
        std::error_code error;
        std::filesystem::path folder = std::filesystem::canonical(file.parent_path(), error);
        if (!error) {
            file = folder / file.filename();
        }
    }
    std::unique_ptr<SqliteKeyValueStore> store(new SqliteKeyValueStore(file));
    OpenOutcome outcome = store->Connect();
    if (outcome.failure == OpenFailure::NotAStore) {
        store->Disconnect();
        std::optional<std::filesystem::path> aside = MoveAside(file);
        if (!aside) {
            Log::Error("The key-value store " + file.string() + " cannot be read (" +
                       outcome.reason +
                       ") and could not be moved aside; settings are kept in memory only");
            return store;
        }
        Log::Error("The key-value store " + file.string() + " cannot be read (" + outcome.reason +
                   "); it was moved aside as " + aside->string() +
                   " and the game starts with an empty store");
        store.reset(new SqliteKeyValueStore(file));
        outcome = store->Connect();
    }
    if (outcome.failure != OpenFailure::None) {
        store->Disconnect();
        Log::Error("The key-value store " + file.string() + " cannot be opened (" + outcome.reason +
                   "); settings are kept in memory only");
    }
    return store;
}

std::unique_ptr<SqliteKeyValueStore> SqliteKeyValueStore::OpenInDataFolder() {
    return Open(DataFolder::Root() / kFileName);
}

SqliteKeyValueStore::~SqliteKeyValueStore() = default;

void SqliteKeyValueStore::SetBusyTimeoutMilliseconds(int milliseconds) {
    if (m_db) {
        sqlite3_busy_timeout(m_db.get(), milliseconds);
    }
}

int SqliteKeyValueStore::busyTimeoutMilliseconds() const {
    if (!m_db) {
        return 0;
    }
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_db.get(), "PRAGMA busy_timeout", -1, &raw, nullptr) != SQLITE_OK) {
        return 0;
    }
    Statement statement(raw);
    return sqlite3_step(raw) == SQLITE_ROW ? sqlite3_column_int(raw, 0) : 0;
}

SqliteKeyValueStore::Statement SqliteKeyValueStore::Prepare(std::string_view sql, int* code) {
    sqlite3_stmt* statement = nullptr;
    *code = sqlite3_prepare_v2(m_db.get(), sql.data(), static_cast<int>(sql.size()), &statement,
                               nullptr);
    return Statement(statement);
}

int SqliteKeyValueStore::Run(std::string_view sql) {
    int code = SQLITE_OK;
    Statement statement = Prepare(sql, &code);
    if (code != SQLITE_OK) {
        return code;
    }
    do {
        code = sqlite3_step(statement.get());
    } while (code == SQLITE_ROW);
    return code;
}

SqliteKeyValueStore::OpenOutcome SqliteKeyValueStore::Failure(int code) {
    int primary = code & 0xff;
    OpenFailure failure = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT
                              ? OpenFailure::NotAStore
                              : OpenFailure::Unavailable;
    std::string reason = m_db ? sqlite3_errmsg(m_db.get()) : sqlite3_errstr(code);
    return {failure, reason};
}

void SqliteKeyValueStore::Disconnect() {
    m_begin.reset();
    m_commit.reset();
    m_rollback.reset();
    m_deleteAll.reset();
    m_deleteKey.reset();
    m_write.reset();
    m_db.reset();
}

SqliteKeyValueStore::OpenOutcome SqliteKeyValueStore::Connect() {
    // A pipe in the store's place would hang start-up before the first frame, a link would
    // write through to whatever it names.
    if (!Files::IsRegularOrMissing(m_path)) {
        return {OpenFailure::Unavailable, "it is not a regular file"};
    }
    if (IsForeignFile(m_path)) {
        return {OpenFailure::NotAStore, "file is not a database"};
    }
    sqlite3* db = nullptr;
    int code = sqlite3_open_v2(
        m_path.c_str(), &db,
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW,
        nullptr);
    m_db.reset(db);
    if (code != SQLITE_OK) {
        return Failure(code);
    }
    sqlite3_extended_result_codes(db, 1);
    // Another process (a player's sqlite3 shell, a backup) may hold a lock for a moment; waiting
    // for it beats dropping the whole session to memory.
    sqlite3_busy_timeout(db, kBusyTimeoutMilliseconds);
    Run("PRAGMA synchronous = FULL");

    // The first statement reads the file's header and schema, so this is where a file that is
    // not SQLite shows.
    Statement schema = Prepare(
        "SELECT count(*), count(CASE WHEN type = 'table' AND name = 'prefs' THEN 1 END) "
        "FROM sqlite_master",
        &code);
    if (code != SQLITE_OK) {
        return Failure(code);
    }
    code = sqlite3_step(schema.get());
    if (code != SQLITE_ROW) {
        return Failure(code);
    }
    const bool empty = sqlite3_column_int(schema.get(), 0) == 0;
    const bool hasPrefs = sqlite3_column_int(schema.get(), 1) > 0;
    schema.reset();
    if (!hasPrefs) {
        // An empty database is a store not yet set up (a new file, or one whose creation was
        // cut off); one holding something else is not ours to write into.
        if (!empty) {
            return {OpenFailure::NotAStore, "it holds no prefs table"};
        }
        code = Run("CREATE TABLE prefs(key TEXT PRIMARY KEY, value)");
        if (code != SQLITE_DONE) {
            return Failure(code);
        }
    }
    // A file another tool left in WAL mode is brought back to the rollback journal described
    // above; both are crash-safe, so a failure here changes nothing that matters.
    Run("PRAGMA journal_mode = DELETE");

    Statement select = Prepare("SELECT key, value FROM prefs", &code);
    if ((code & 0xff) == SQLITE_ERROR) {
        return {OpenFailure::NotAStore, "its prefs table has no key and value columns"};
    }
    if (code != SQLITE_OK) {
        return Failure(code);
    }
    std::vector<std::pair<std::string, StoredValue>> rows;
    while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
        sqlite3_stmt* row = select.get();
        if (sqlite3_column_type(row, 0) == SQLITE_NULL) {
            continue;
        }
        const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        std::string key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(row, 0)));
        StoredValue value;
        switch (sqlite3_column_type(row, 1)) {
            case SQLITE_INTEGER:
                value = sqlite3_column_int64(row, 1);
                break;
            case SQLITE_FLOAT:
                value = sqlite3_column_double(row, 1);
                break;
            case SQLITE_TEXT: {
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 1));
                value = std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 1)));
                break;
            }
            default:
                break;
        }
        rows.emplace_back(std::move(key), std::move(value));
    }
    if (code != SQLITE_DONE) {
        return Failure(code);
    }
    select.reset();

    // An upsert needs a unique key, which SQLite checks when preparing it; a table made without
    // one (by another tool) is written by deleting the old row and inserting the new one.
    m_write = Prepare(
        "INSERT INTO prefs(key, value) VALUES(?1, ?2) "
        "ON CONFLICT(key) DO UPDATE SET value = excluded.value",
        &code);
    m_keyIsUnique = code == SQLITE_OK;
    const std::pair<Statement*, std::string_view> statements[] = {
        {&m_begin, "BEGIN IMMEDIATE"},
        {&m_commit, "COMMIT"},
        {&m_rollback, "ROLLBACK"},
        {&m_deleteAll, "DELETE FROM prefs"},
        {&m_deleteKey, "DELETE FROM prefs WHERE key = ?1"},
        {&m_write,
         m_keyIsUnique ? std::string_view() : "INSERT INTO prefs(key, value) VALUES(?1, ?2)"},
    };
    for (const auto& [statement, sql] : statements) {
        if (sql.empty()) {
            continue;
        }
        *statement = Prepare(sql, &code);
        if (code != SQLITE_OK) {
            return Failure(code);
        }
    }
    for (auto& [key, value] : rows) {
        LoadValue(std::move(key), std::move(value));
    }
    return {};
}

bool SqliteKeyValueStore::Fail(std::string_view action) {
    Log::Error("Could not save the key-value store " + m_path.string() + " (" +
               std::string(action) + "): " + sqlite3_errmsg(m_db.get()));
    if (sqlite3_get_autocommit(m_db.get()) == 0) {
        sqlite3_step(m_rollback.get());
        sqlite3_reset(m_rollback.get());
    }
    return false;
}

namespace {

// Runs a prepared statement to its end and makes it ready for the next use.
int Step(sqlite3_stmt* statement) {
    int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    return code;
}

int BindValue(sqlite3_stmt* statement, int index, const StoredValue& value) {
    if (const auto* integer = std::get_if<std::int64_t>(&value)) {
        return sqlite3_bind_int64(statement, index, *integer);
    }
    if (const auto* real = std::get_if<double>(&value)) {
        return sqlite3_bind_double(statement, index, *real);
    }
    if (const auto* text = std::get_if<std::string>(&value)) {
        return sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()),
                                 SQLITE_STATIC);
    }
    return sqlite3_bind_null(statement, index);
}

}  // namespace

bool SqliteKeyValueStore::Persist(const PendingChanges& changes) {
    if (!m_db) {
        return false;
    }
    if (Step(m_begin.get()) != SQLITE_DONE) {
        return Fail("begin");
    }
    if (changes.deleteAll && Step(m_deleteAll.get()) != SQLITE_DONE) {
        return Fail("delete all");
    }
    for (std::string_view key : changes.deleted) {
        sqlite3_bind_text(m_deleteKey.get(), 1, key.data(), static_cast<int>(key.size()),
                          SQLITE_STATIC);
        if (Step(m_deleteKey.get()) != SQLITE_DONE) {
            return Fail("delete");
        }
    }
    for (const auto& [key, value] : changes.written) {
        // Without a unique key on the table, the old row has to go first.
        if (!m_keyIsUnique) {
            sqlite3_bind_text(m_deleteKey.get(), 1, key.data(), static_cast<int>(key.size()),
                              SQLITE_STATIC);
            if (Step(m_deleteKey.get()) != SQLITE_DONE) {
                return Fail("write");
            }
        }
        sqlite3_bind_text(m_write.get(), 1, key.data(), static_cast<int>(key.size()),
                          SQLITE_STATIC);
        BindValue(m_write.get(), 2, *value);
        if (Step(m_write.get()) != SQLITE_DONE) {
            return Fail("write");
        }
    }
    if (Step(m_commit.get()) != SQLITE_DONE) {
        return Fail("commit");
    }
    return true;
}

}  // namespace engine
