/*
 * Reads and replaces files through POSIX calls, reporting failure by return value. Reading opens
 * the file first and then checks the open descriptor, so the checks and the bytes concern the same
 * file. Writing fills a temporary file, flushes it, renames it over the target and then flushes
 * the folder; that order is what makes the replacement atomic and durable.
 */
#include "engine/files/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

namespace engine {
namespace {

bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
    // write may take fewer bytes than asked: if 4 of 10 go out, data moves on by 4 and 6 remain. A
    // call interrupted by a signal is repeated.
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// A rename is only durable once the folder holding it is flushed too. Some file systems cannot
// flush a folder; the content itself is already on disk then, so this is best effort.
void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which means the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

bool Files::Exists(const std::filesystem::path& path) {
    std::error_code error;
    // Links are followed, so a dangling link reads as absent, and so does a path that cannot be
    // examined.
    return std::filesystem::exists(path, error);
}

std::optional<std::vector<std::uint8_t>> Files::ReadAllBytes(const std::filesystem::path& path,
                                                             std::size_t maxBytes) {
    return ReadRegularFile(path, maxBytes, nullptr);
}

std::optional<std::vector<std::uint8_t>> Files::ReadRegularFile(const std::filesystem::path& path,
                                                                std::size_t maxBytes,
                                                                std::string* refused) {
    auto refuse = [&](const char* why) -> std::optional<std::vector<std::uint8_t>> {
        if (refused != nullptr) {
            *refused = why;
        }
        return std::nullopt;
    };
    // O_NONBLOCK keeps a pipe put in the file's place from holding the open for ever.
    int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // A missing file leaves `refused` untouched; a caller that starts with an empty string can
        // tell missing from refused.
        if (errno == ENOENT) {
            return std::nullopt;
        }
        return refuse(errno == ELOOP ? "it is a symbolic link" : "it cannot be opened");
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return refuse("it is not a regular file");
    }
    // Turns away an oversized file before any of it is read into memory.
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) {
        ::close(fd);
        return refuse("it is larger than allowed");
    }
    std::vector<std::uint8_t> bytes;
    std::uint8_t buffer[4096];
    for (;;) {
        ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            ::close(fd);
            return refuse("it cannot be read");
        }
        if (got == 0) {
            break;
        }
        // The size seen earlier may be out of date. With maxBytes 5000, a first read of 4096
        // passes and a second of 905 makes 5001 and is refused; exactly 5000 is accepted.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes) {
            ::close(fd);
            return refuse("it is larger than allowed");  // it grew while being read
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    return bytes;
}

bool Files::IsRegularOrMissing(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        // Only a definite "not there" counts as missing; any other error, such as a denied folder,
        // gives false.
        return errno == ENOENT;
    }
    return S_ISREG(info.st_mode);
}

bool Files::IsLinkFreeBelow(const std::filesystem::path& base, const std::filesystem::path& path) {
    std::filesystem::path inside = path.lexically_relative(base);
    // With base "/d", "/d/a" gives "a" and goes on, while "/e" gives "../e" and is rejected. The
    // result is empty when one path is absolute and the other relative.
    if (inside.empty() || *inside.begin() == "..") {
        return false;
    }
    std::filesystem::path reached = base;
    for (const std::filesystem::path& part : inside) {
        if (part == ".") {
            continue;
        }
        reached /= part;
        struct stat info {};
        if (::lstat(reached.c_str(), &info) != 0) {
            // Nothing can lie below a part that does not exist, so the walk ends here.
            return errno == ENOENT;
        }
        if (S_ISLNK(info.st_mode)) {
            return false;
        }
    }
    return true;
}

bool Files::WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
    std::string name = path.string() + ".tmp-XXXXXX";
    // mkostemp creates the file with mode 0600 whatever the umask.
    int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool ok = WriteFully(fd, bytes.data(), bytes.size()) && ::fsync(fd) == 0;
    // close stands first so that the descriptor is released even after a failed write; its own
    // error also fails the save.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(name.c_str(), path.c_str()) != 0) {
        // unlink may overwrite errno, so the earlier value is put back for the caller.
        int cause = errno;
        ::unlink(name.c_str());
        errno = cause;
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

bool Files::WriteAllBytes(const std::filesystem::path& path, std::string_view bytes) {
    return WriteAllBytes(
        path, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

bool Files::CreateFolders(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::create_directories(path, error);
    // create_directories also returns false when the folder already exists, so the folder's
    // presence decides instead.
    return std::filesystem::is_directory(path, error);
}

bool Files::Delete(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) == 0) {
        return true;
    }
    // unlink removes a link itself, not its target.
    return errno == ENOENT;
}

}  // namespace engine
