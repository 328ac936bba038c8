#pragma once
// The folder where the game keeps the player's data: the key-value store, the credential store
// and cached pictures. The program sets it from --data-dir; otherwise it is
// $XDG_DATA_HOME/skyvane, or ~/.local/share/skyvane when XDG_DATA_HOME is unset or not an
// absolute path. The folder is created (mode 0700, with any missing parents) on first use.
#include <filesystem>

namespace engine {

class DataFolder {
public:
    // Makes the folder the root from now on; a relative path is taken from the current folder.
    static void SetRoot(const std::filesystem::path& root);
    // Forgets a root set before, so that the next use takes the default again.
    static void ResetRoot();
    // The root, created when missing. An error line is logged when it cannot be created.
    static std::filesystem::path Root();
    // The default root from the environment, without creating it.
    static std::filesystem::path DefaultRoot();
};

}  // namespace engine
