// A store must survive its process being killed at any moment. A child process saves known
// values, then saves batches in a loop; before each write, truncation or deletion that SQLite
// makes on disk it reports through a pipe and waits. The parent kills it with SIGKILL before
// the n-th such operation, for every n over more than one save, then opens the file and checks
// that every value saved before the kill is there and that the save cut off is whole or absent.
//
// Only operations that change the file matter: a process killed between a write and its flush
// loses nothing, since the written data is already with the operating system.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "engine/log/Log.h"
#include "engine/storage/SqliteKeyValueStore.h"
#include "support/ScratchFolder.h"
#include "support/SqliteTestDatabase.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::SqliteKeyValueStore;
using testing_support::ScratchFolder;
using testing_support::SqliteTestDatabase;

constexpr int kBatchKeys = 200;

enum class Report : int { AboutToChangeTheFile, Saved };

struct Message {
    Report report;
    int batch;
};

std::string BatchKey(int k) {
    return "batch-" + std::to_string(k);
}

// State of the child process.
int g_reports = -1;
int g_go = -1;
int g_batch = 0;

void Send(Report report) {
    Message message{report, g_batch};
    if (::write(g_reports, &message, sizeof message) != sizeof message) {
        ::_exit(5);
    }
}

// Tells the parent what is about to happen to the file and waits for its leave; the parent may
// kill the child instead.
void PauseBeforeChange() {
    if (g_batch == 0) {
        return;
    }
    Send(Report::AboutToChangeTheFile);
    char go = 0;
    if (::read(g_go, &go, 1) != 1) {
        ::_exit(6);
    }
}

using Pwrite64 = ssize_t (*)(int, const void*, size_t, off64_t);
using Write = ssize_t (*)(int, const void*, size_t);
using Ftruncate = int (*)(int, off_t);
using Unlink = int (*)(const char*);
Pwrite64 g_pwrite64 = nullptr;
Write g_write = nullptr;
Ftruncate g_ftruncate = nullptr;
Unlink g_unlink = nullptr;

ssize_t PausingPwrite64(int fd, const void* data, size_t size, off64_t offset) {
    PauseBeforeChange();
    return g_pwrite64(fd, data, size, offset);
}
ssize_t PausingWrite(int fd, const void* data, size_t size) {
    PauseBeforeChange();
    return g_write(fd, data, size);
}
int PausingFtruncate(int fd, off_t size) {
    PauseBeforeChange();
    return g_ftruncate(fd, size);
}
int PausingUnlink(const char* path) {
    PauseBeforeChange();
    return g_unlink(path);
}

// Routes the file changes of SQLite's default file layer through the pausing calls.
template <typename Function>
void Hook(sqlite3_vfs* vfs, const char* name, Function& original, Function replacement) {
    original = reinterpret_cast<Function>(vfs->xGetSystemCall(vfs, name));
    if (original == nullptr ||
        vfs->xSetSystemCall(vfs, name, reinterpret_cast<sqlite3_syscall_ptr>(replacement)) !=
            SQLITE_OK) {
        ::_exit(7);
    }
}

[[noreturn]] void RunWriter(const std::filesystem::path& file) {
    engine::Log::SetEnabled(false);
    sqlite3_initialize();
    sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
    Hook(vfs, "pwrite64", g_pwrite64, &PausingPwrite64);
    Hook(vfs, "write", g_write, &PausingWrite);
    Hook(vfs, "ftruncate", g_ftruncate, &PausingFtruncate);
    Hook(vfs, "unlink", g_unlink, &PausingUnlink);

    auto store = SqliteKeyValueStore::Open(file);
    store->SetInt("known-int", 7);
    store->SetFloat("known-float", 0.7f);
    store->SetString("known-string", "before the loop");
    if (!store->Save()) {
        ::_exit(3);
    }
    for (g_batch = 1;; ++g_batch) {
        for (int k = 0; k < kBatchKeys; ++k) {
            store->SetInt(BatchKey(k), g_batch);
        }
        // A text of changing length moves rows between pages, so saves rewrite several pages.
        store->SetString("filler", std::string(static_cast<std::size_t>(500 + g_batch % 7 * 900),
                                               static_cast<char>('a' + g_batch % 26)));
        if (!store->Save()) {
            ::_exit(4);
        }
        Send(Report::Saved);
    }
}

struct Outcome {
    int lastSaved = 0;
    int found = -1;
    // How many changes of the save under way the file had been through at the kill.
    int changesOfTheSave = 0;
};

// Runs the writer and kills it before its n-th change of the file in the loop.
Outcome KillBeforeChange(int n) {
    ScratchFolder scratch;
    const std::filesystem::path file = scratch / "prefs.sqlite";
    int reports[2];
    int go[2];
    EXPECT_EQ(::pipe(reports), 0);
    EXPECT_EQ(::pipe(go), 0);
    pid_t child = ::fork();
    if (child == 0) {
        ::close(reports[0]);
        ::close(go[1]);
        g_reports = reports[1];
        g_go = go[0];
        RunWriter(file);
    }
    ::close(reports[1]);
    ::close(go[0]);

    Outcome outcome;
    int changes = 0;
    Message message{};
    while (::read(reports[0], &message, sizeof message) == sizeof message) {
        if (message.report == Report::Saved) {
            outcome.lastSaved = message.batch;
            outcome.changesOfTheSave = 0;
            continue;
        }
        if (++changes == n) {
            ::kill(child, SIGKILL);
            break;
        }
        ++outcome.changesOfTheSave;
        if (::write(go[1], "g", 1) != 1) {
            break;
        }
    }
    int status = 0;
    EXPECT_EQ(::waitpid(child, &status, 0), child);
    ::close(reports[0]);
    ::close(go[1]);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself with status " << status;

    {
        LogCapture log;
        auto store = SqliteKeyValueStore::Open(file);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_TRUE(store->IsOpen());
        EXPECT_EQ(store->GetInt("known-int"), 7);
        EXPECT_EQ(store->GetFloat("known-float"), 0.7f);
        EXPECT_EQ(store->GetString("known-string"), "before the loop");
        outcome.found = store->GetInt(BatchKey(0));
        int keysOfAnotherBatch = 0;
        for (int k = 1; k < kBatchKeys; ++k) {
            keysOfAnotherBatch += store->GetInt(BatchKey(k)) != outcome.found ? 1 : 0;
        }
        EXPECT_EQ(keysOfAnotherBatch, 0) << "of a batch " << outcome.found;
    }
    SqliteTestDatabase db(file);
    EXPECT_EQ(db.Rows("PRAGMA integrity_check"), std::vector<std::string>{"ok"});
    return outcome;
}

TEST(StoreCrash, AKillAtAnyChangeOfTheFileKeepsEverySavedValueAndNoPartOfASave) {
    int killsInsideASave = 0;
    int killsBetweenSaves = 0;
    for (int n = 1; n <= 64; ++n) {
        SCOPED_TRACE("killed before change " + std::to_string(n));
        Outcome outcome = KillBeforeChange(n);
        // The save under way at the kill may have committed, but its report not yet arrived.
        EXPECT_TRUE(outcome.found == outcome.lastSaved || outcome.found == outcome.lastSaved + 1)
            << "found batch " << outcome.found << " after batch " << outcome.lastSaved;
        ++(outcome.changesOfTheSave > 0 ? killsInsideASave : killsBetweenSaves);
        if (HasFailure()) {
            break;
        }
    }
    // The kills did land inside saves with the file half changed, more than once per save.
    EXPECT_GE(killsInsideASave, 2 * killsBetweenSaves);
    EXPECT_GE(killsBetweenSaves, 1);
}

}  // namespace
