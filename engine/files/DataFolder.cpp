/*
 * Keeps one process-wide data root and creates its folder when it is first asked for. The setters
 * only change the remembered path and clear the ready flag; the next Root call does the disk work.
 */
#include "engine/files/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <system_error>

#include "engine/log/Log.h"

namespace engine {
namespace {

struct DataFolderState {
    std::optional<std::filesystem::path> root;
    bool ready = false;
};

DataFolderState& State() {
    static DataFolderState state;
    return state;
}

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') {
        return home;
    }
    // The returned entry belongs to the C library and may be overwritten later; the path made from
    // it is a copy.
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir) {
        return entry->pw_dir;
    }
    return std::filesystem::current_path();
}

}  // namespace

void DataFolder::SetRoot(const std::filesystem::path& root) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(root, error);
    // Resolved now, so a later change of the current folder does not move the root.
    State().root = error ? root : absolute;
    State().ready = false;
}

void DataFolder::ResetRoot() {
    State().root.reset();
    State().ready = false;
}

std::filesystem::path DataFolder::DefaultRoot() {
    // Relative values of XDG_DATA_HOME are to be ignored, as the base directory rules say.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') {
        return std::filesystem::path(xdg) / "skyvane";
    }
    return HomeFolder() / ".local" / "share" / "skyvane";
}

std::filesystem::path DataFolder::Root() {
    DataFolderState& state = State();
    if (!state.root) {
        state.root = DefaultRoot();
    }
    if (!state.ready) {
        // Set before the attempt, so a failure is logged once per root and not retried until
        // SetRoot or ResetRoot.
        state.ready = true;
        std::error_code error;
        // True only when a folder was made here; one that already existed keeps its permissions.
        if (std::filesystem::create_directories(*state.root, error)) {
            ::chmod(state.root->c_str(), 0700);
        }
        if (!std::filesystem::is_directory(*state.root, error)) {
            Log::Error("Could not create the data folder " + state.root->string());
        }
    }
    return *state.root;
}

}  // namespace engine
