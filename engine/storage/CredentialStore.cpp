#include "engine/storage/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/files/DataFolder.h"
#include "engine/files/Files.h"
#include "engine/log/Log.h"

namespace engine {
namespace {

CredentialStore* g_current = nullptr;

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

// Takes every permission beyond `keep` away from the regular file or folder at the path,
// reached without following a link; true when something had to be taken.
bool Tighten(const std::filesystem::path& path, mode_t keep) {
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    bool tightened = false;
    if (::fstat(fd, &info) == 0 && (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode)) &&
        (info.st_mode & 0777 & ~keep) != 0) {
        tightened = ::fchmod(fd, info.st_mode & 0777 & keep) == 0;
    }
    ::close(fd);
    return tightened;
}

}  // namespace

void CredentialStore::SetCurrent(CredentialStore* store) {
    g_current = store;
}

CredentialStore& CredentialStore::Current() {
    if (g_current != nullptr) {
        return *g_current;
    }
    static MemoryCredentialStore fallback;
    return fallback;
}

bool CredentialStore::IsValidName(std::string_view name) {
    if (name.empty()) {
        return false;
    }
    for (char c : name) {
        if (!IsNameCharacter(c)) {
            return false;
        }
    }
    return true;
}

bool MemoryCredentialStore::Has(std::string_view name) const {
    return IsValidName(name) && m_secrets.find(name) != m_secrets.end();
}

std::optional<std::string> MemoryCredentialStore::Get(std::string_view name) const {
    auto it = m_secrets.find(name);
    if (!IsValidName(name) || it == m_secrets.end()) {
        return std::nullopt;
    }
    return it->second;
}

bool MemoryCredentialStore::Set(std::string_view name, std::string_view secret) {
    if (!IsValidName(name)) {
        Log::Error("A credential name may hold only letters, digits, \"_\" and \"-\"");
        return false;
    }
    m_secrets.insert_or_assign(std::string(name), std::string(secret));
    return true;
}

bool MemoryCredentialStore::Delete(std::string_view name) {
    auto it = m_secrets.find(name);
    if (it != m_secrets.end()) {
        m_secrets.erase(it);
    }
    return true;
}

FileCredentialStore::FileCredentialStore(std::filesystem::path folder)
    : m_folder(std::move(folder)) {}

FileCredentialStore FileCredentialStore::InDataFolder() {
    return FileCredentialStore(DataFolder::Root() / kFolderName);
}

bool FileCredentialStore::Has(std::string_view name) const {
    return Get(name).has_value();
}

std::optional<std::string> FileCredentialStore::Get(std::string_view name) const {
    if (!IsValidName(name)) {
        return std::nullopt;
    }
    struct stat folder {};
    if (::lstat(m_folder.c_str(), &folder) != 0) {
        return std::nullopt;
    }
    if (!S_ISDIR(folder.st_mode)) {
        Log::Error("The credential " + std::string(name) +
                   " was not read: its folder is a symbolic link or no folder");
        return std::nullopt;
    }
    // Secrets are the player's alone: modes that somebody loosened are closed again.
    if (Tighten(m_folder, 0700)) {
        Log::Warning("The credential folder was open to others; it is owner-only again");
    }
    AdoptLeftover(name);
    if (Tighten(m_folder / name, 0600)) {
        Log::Warning("The credential " + std::string(name) +
                     " was open to others; it is owner-only again");
    }
    std::string refused;
    std::optional<std::vector<std::uint8_t>> bytes =
        Files::ReadRegularFile(m_folder / name, kMaximumSecretBytes, &refused);
    if (!bytes) {
        if (!refused.empty()) {
            Log::Error("The credential " + std::string(name) + " was not read: " + refused);
        }
        return std::nullopt;
    }
    std::string secret(bytes->begin(), bytes->end());
    // A file written by hand or by a shell usually ends in a line break that is no part of it.
    if (secret.ends_with("\r\n")) {
        secret.resize(secret.size() - 2);
    } else if (secret.ends_with('\n')) {
        secret.pop_back();
    }
    return secret;
}

bool FileCredentialStore::PrepareFolder() const {
    if (m_folder.has_parent_path() && !Files::CreateFolders(m_folder.parent_path())) {
        return false;
    }
    if (::mkdir(m_folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return false;
    }
    // Opened without following a link, so that a link put in the folder's place is refused
    // rather than having its target's mode changed.
    int fd = ::open(m_folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    // Also tightens a folder that somebody loosened, and one made under a narrow umask.
    bool tightened = ::fchmod(fd, 0700) == 0;
    int cause = errno;
    ::close(fd);
    errno = cause;
    return tightened;
}

// Temporary files of writes cut off by a crash may still hold a secret; they go with the next
// write or delete of the same name.
void FileCredentialStore::RemoveLeftovers(std::string_view name) const {
    const std::string prefix = std::string(name) + ".tmp-";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error)) {
        if (entry.path().filename().string().starts_with(prefix)) {
            Files::Delete(entry.path());
        }
    }
}

// A write cut off by a kill between its flush and its rename leaves the new secret in a
// temporary file and none under its name: the newest such file is taken up, the others go.
void FileCredentialStore::AdoptLeftover(std::string_view name) const {
    const std::filesystem::path file = m_folder / name;
    struct stat info {};
    if (::lstat(file.c_str(), &info) == 0 || errno != ENOENT) {
        return;
    }
    const std::string prefix = std::string(name) + ".tmp-";
    std::optional<std::filesystem::path> newest;
    timespec newestTime{};
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder, error)) {
        if (!entry.path().filename().string().starts_with(prefix) ||
            ::lstat(entry.path().c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            continue;
        }
        if (!newest || std::pair(info.st_mtim.tv_sec, info.st_mtim.tv_nsec) >
                           std::pair(newestTime.tv_sec, newestTime.tv_nsec)) {
            newest = entry.path();
            newestTime = info.st_mtim;
        }
    }
    if (newest && ::rename(newest->c_str(), file.c_str()) == 0) {
        Log::Warning("The credential " + std::string(name) +
                     " written as the game was stopped was taken up");
        RemoveLeftovers(name);
    }
}

bool FileCredentialStore::Set(std::string_view name, std::string_view secret) {
    if (!IsValidName(name)) {
        Log::Error("A credential name may hold only letters, digits, \"_\" and \"-\"");
        return false;
    }
    if (!PrepareFolder()) {
        Log::Error("Could not prepare the credential folder " + m_folder.string() + ": " +
                   std::strerror(errno));
        return false;
    }
    RemoveLeftovers(name);
    if (!Files::WriteAllBytes(m_folder / name, secret)) {
        Log::Error("Could not store the credential " + std::string(name) + ": " +
                   std::strerror(errno));
        return false;
    }
    return true;
}

bool FileCredentialStore::Delete(std::string_view name) {
    if (!IsValidName(name)) {
        return true;
    }
    RemoveLeftovers(name);
    if (!Files::Delete(m_folder / name)) {
        Log::Error("Could not delete the credential " + std::string(name) + ": " +
                   std::strerror(errno));
        return false;
    }
    return true;
}

}  // namespace engine
