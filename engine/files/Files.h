#pragma once
// Plain file access for the data folder. Writes are atomic: the bytes go to a temporary file
// beside the target ("<name>.tmp-XXXXXX"), are flushed to disk and then renamed over the target,
// so a crash at any moment leaves either the old file or the new one, never a half-written one.
// A temporary file left behind by a crash is never read in place of the target.
//
// Every file written here is owner-only (mode 0600): the data folder belongs to one player, and
// the credential store relies on this for its secrets. Failures are reported by the return
// value; callers decide what to log.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    // Whether anything (file or folder) is at the path.
    static bool Exists(const std::filesystem::path& path);
    // Files of the game take a few megabytes at most (pictures); anything larger is not ours.
    static constexpr std::size_t kMaximumReadBytes = 32 * 1024 * 1024;

    // The whole content of a regular file that is no symbolic link, read without blocking;
    // nothing when it is missing, cannot be read, is something else (a link, a folder, a device,
    // a pipe) or holds more than `maxBytes`.
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(
        const std::filesystem::path& path, std::size_t maxBytes = kMaximumReadBytes);
    // The content of a small file that must be a regular file reached without a symbolic link
    // (secrets, settings): nothing when it is missing; when something else is there (a link, a
    // folder, a device, a pipe) or it holds more than `maxBytes`, nothing and `refused` says why.
    // It never blocks on a pipe.
    static std::optional<std::vector<std::uint8_t>> ReadRegularFile(
        const std::filesystem::path& path, std::size_t maxBytes, std::string* refused);
    // Whether nothing is at the path or a regular file is (a symbolic link is neither).
    static bool IsRegularOrMissing(const std::filesystem::path& path);
    // Whether the path lies in `base` and none of its parts after `base` is a symbolic link
    // (parts not made yet count as none). The base's own path may pass through links.
    static bool IsLinkFreeBelow(const std::filesystem::path& base,
                                const std::filesystem::path& path);
    // Replaces the file's content atomically; true once the new content is on disk.
    static bool WriteAllBytes(const std::filesystem::path& path,
                              std::span<const std::uint8_t> bytes);
    static bool WriteAllBytes(const std::filesystem::path& path, std::string_view bytes);
    // Creates the folder and any missing parents; true when the folder exists afterwards.
    static bool CreateFolders(const std::filesystem::path& path);
    // Removes a file (never a folder); true when no file is left at the path, also when there
    // was none.
    static bool Delete(const std::filesystem::path& path);
};

}  // namespace engine
