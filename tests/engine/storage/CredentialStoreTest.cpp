/*
 * Exercises the credential stores: one that keeps each secret in a file of its own, one that keeps
 * them in memory, and the process-wide current store. Most file tests put the folder into a
 * certain state by hand, such as leftover temporary files, links or loose modes, then call Set,
 * Get or Delete and look at the result, the modes and the log. Replacement goes through a
 * temporary file named after the credential, and many of the cases turn on what happens when that
 * is interrupted.
 */
#include "engine/storage/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/files/Files.h"
#include "engine/log/Log.h"
#include "support/ScratchFolder.h"

namespace {

using engine::CredentialStore;
using engine::FileCredentialStore;
using engine::Files;
using engine::LogCapture;
using engine::MemoryCredentialStore;
using testing_support::ScratchFolder;

// Three parts joined by dots; the readable middle part is what the log test searches for.
constexpr const char* kToken = "eyJhbGciOiJIUzI1NiJ9.secret-session-token.c2lnbmF0dXJl";

// Gives the permission bits alone, without the file type, or 0 if stat fails. stat follows links,
// so for a link this is the mode of its target.
unsigned Mode(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
}

class FileCredentialStoreTest : public ::testing::Test {
protected:
    // The order matters: the folder path is built from m_scratch, and the store from the folder
    // path. The folder does not exist yet at this point; the first successful Set creates it.
    ScratchFolder m_scratch;
    std::filesystem::path m_folder = m_scratch / "data" / "credentials";
    FileCredentialStore m_store{m_folder};
};

TEST_F(FileCredentialStoreTest, ASecretIsStoredReadAndDeletedByName) {
    EXPECT_FALSE(m_store.Has("jwt"));
    EXPECT_FALSE(m_store.Get("jwt").has_value());
    ASSERT_TRUE(m_store.Set("jwt", kToken));
    EXPECT_TRUE(m_store.Has("jwt"));
    EXPECT_EQ(m_store.Get("jwt"), kToken);
    // A second store over the same folder finds the value, so it comes from the file and not from
    // the first store's memory.
    EXPECT_EQ(FileCredentialStore(m_folder).Get("jwt"), kToken);
    EXPECT_TRUE(m_store.Delete("jwt"));
    EXPECT_FALSE(m_store.Has("jwt"));
    // Deleting a name that is already gone counts as success.
    EXPECT_TRUE(m_store.Delete("jwt"));
}

TEST_F(FileCredentialStoreTest, ANewSecretReplacesTheOldOneWhole) {
    ASSERT_TRUE(m_store.Set("jwt", kToken));
    ASSERT_TRUE(m_store.Set("jwt", "short"));
    EXPECT_EQ(m_store.Get("jwt"), "short");
    // An empty secret is a stored value and not the same as none: Has stays true and Get returns
    // an empty string instead of nullopt.
    ASSERT_TRUE(m_store.Set("jwt", ""));
    EXPECT_TRUE(m_store.Has("jwt"));
    EXPECT_EQ(m_store.Get("jwt"), "");
}

// A replacement renames a complete new file over the old one, never writes into the old one: a
// reader that had opened it before still reads the old value whole.
TEST_F(FileCredentialStoreTest, AReplacementIsANewFileRenamedOverTheOldOne) {
    ASSERT_TRUE(m_store.Set("jwt", kToken));
    struct stat before {};
    ASSERT_EQ(::stat((m_folder / "jwt").c_str(), &before), 0);
    // Opened before the replacement, this handle stays on the old file even after its name points
    // to the new one.
    std::FILE* reader = std::fopen((m_folder / "jwt").c_str(), "rb");
    ASSERT_NE(reader, nullptr);

    ASSERT_TRUE(m_store.Set("jwt", "replacement"));
    char buffer[128] = {};
    std::size_t got = std::fread(buffer, 1, sizeof buffer, reader);
    std::fclose(reader);
    EXPECT_EQ(std::string(buffer, got), kToken);
    struct stat after {};
    ASSERT_EQ(::stat((m_folder / "jwt").c_str(), &after), 0);
    // A different inode number shows that the name now leads to another file; writing into the old
    // one would have kept the number.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(m_store.Get("jwt"), "replacement");
    EXPECT_EQ(Mode(m_folder / "jwt"), 0600u);
    // The listing proves that the temporary file is gone after a successful write.
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"jwt"});
}

TEST_F(FileCredentialStoreTest, TheFileIsOwnerOnlyInAnOwnerOnlyFolder) {
    ASSERT_TRUE(m_store.Set("jwt", kToken));
    EXPECT_EQ(Mode(m_folder), 0700u);
    EXPECT_EQ(Mode(m_folder / "jwt"), 0600u);
}

TEST_F(FileCredentialStoreTest, AFolderOpenToOthersIsClosedBeforeASecretGoesIn) {
    ASSERT_TRUE(Files::CreateFolders(m_folder));
    // The folder exists beforehand with mode 0755, so Set has to tighten it, not merely create it
    // with the right mode.
    ASSERT_EQ(::chmod(m_folder.c_str(), 0755), 0);
    ASSERT_TRUE(m_store.Set("jwt", kToken));
    EXPECT_EQ(Mode(m_folder), 0700u);
}

TEST_F(FileCredentialStoreTest, ATemporaryFileLeftByACrashDoesNotReplaceTheOldValue) {
    ASSERT_TRUE(m_store.Set("jwt", "old token"));
    // A write cut off before its rename leaves the new value beside the old one.
    ASSERT_TRUE(Files::WriteAllBytes(m_folder / "jwt.tmp-AbC123", std::string_view("new to")));
    EXPECT_EQ(FileCredentialStore(m_folder).Get("jwt"), "old token");

    // The next successful Set also clears away the leftover of the earlier one.
    ASSERT_TRUE(m_store.Set("jwt", "new token"));
    EXPECT_EQ(m_store.Get("jwt"), "new token");
    EXPECT_FALSE(Files::Exists(m_folder / "jwt.tmp-AbC123"));
}

TEST_F(FileCredentialStoreTest, DeletingASecretAlsoRemovesItsLeftoverTemporaryFiles) {
    ASSERT_TRUE(m_store.Set("jwt", "old token"));
    ASSERT_TRUE(Files::WriteAllBytes(m_folder / "jwt.tmp-XyZ789", std::string_view("new")));
    // A second credential in the same folder shows that Delete removes only files belonging to the
    // name it was given.
    ASSERT_TRUE(Files::WriteAllBytes(m_folder / "refresh", std::string_view("other")));
    EXPECT_TRUE(m_store.Delete("jwt"));
    EXPECT_FALSE(Files::Exists(m_folder / "jwt.tmp-XyZ789"));
    EXPECT_EQ(m_store.Get("refresh"), "other");
}

TEST_F(FileCredentialStoreTest, NamesThatCouldLeaveTheFolderOrMatchTemporaryFilesAreRefused) {
    ASSERT_TRUE(Files::CreateFolders(m_scratch / "data"));
    ASSERT_TRUE(Files::WriteAllBytes(m_scratch / "data" / "prefs.sqlite", std::string_view("p")));
    // Covers an empty name, paths that climb or descend, the two dot entries, a name shaped like a
    // temporary file, and one with a trailing space.
    for (const char* name : {"", "../prefs.sqlite", "a/b", ".", "..", "jwt.tmp-AbC123", "jwt "}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(m_store.Set(name, kToken));
        EXPECT_FALSE(m_store.Has(name));
        EXPECT_FALSE(m_store.Get(name).has_value());
    }
    EXPECT_EQ(Files::ReadAllBytes(m_scratch / "data" / "prefs.sqlite"),
              (std::vector<std::uint8_t>{'p'}));
    // A refused name must fail before the disk is touched, so not even the credentials folder is
    // created.
    EXPECT_FALSE(Files::Exists(m_folder));
}

TEST_F(FileCredentialStoreTest, NoLogLineEverHoldsTheSecret) {
    LogCapture log;
    ASSERT_TRUE(m_store.Set("jwt", kToken));
    m_store.Get("jwt");
    m_store.Delete("jwt");
    // A failing write logs its error, still without the value.
    ASSERT_TRUE(Files::WriteAllBytes(m_scratch / "blocked", std::string_view("a file")));
    // Its parent is a regular file, so the folder cannot be created and Set has to fail and log.
    FileCredentialStore blocked(m_scratch / "blocked" / "credentials");
    EXPECT_FALSE(blocked.Set("jwt", kToken));
    EXPECT_GE(log.Count(engine::LogLevel::Error), 1);
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.text.find("secret-session-token"), std::string::npos) << line.text;
    }
}

TEST_F(FileCredentialStoreTest, ASecretIsReadOnlyFromASmallRegularFileReachedWithoutALink) {
    // This first write creates the folder; the loop then puts something else in place of the file.
    ASSERT_TRUE(m_store.Set("jwt", kToken));
    std::filesystem::path outside = m_scratch / "outside";
    ASSERT_TRUE(Files::WriteAllBytes(outside, std::string_view("not a token")));
    std::filesystem::path big = m_scratch / "big";
    // One byte over the limit, the smallest size that must be refused.
    ASSERT_TRUE(
        Files::WriteAllBytes(big, std::string(FileCredentialStore::kMaximumSecretBytes + 1, 'x')));
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> place;
        const char* reason;
    };
    // Each case puts one kind of object where the secret file belongs and names the words the
    // error must contain. Reading /dev/zero would never reach an end, and opening a pipe for
    // reading normally waits for a writer, so such objects have to be recognised before a plain
    // read.
    std::vector<Case> cases = {
        {"a link to another file",
         [&](const auto& at) { std::filesystem::create_symlink(outside, at); }, "symbolic link"},
        {"a link to an endless device",
         [](const auto& at) { std::filesystem::create_symlink("/dev/zero", at); }, "symbolic link"},
        {"a pipe", [](const auto& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); },
         "not a regular file"},
        {"a folder", [](const auto& at) { std::filesystem::create_directory(at); },
         "not a regular file"},
        {"a file too large for a secret", [&](const auto& at) { std::filesystem::rename(big, at); },
         "larger than allowed"},
    };
    for (const Case& c : cases) {
        std::filesystem::path file = m_folder / "jwt";
        // Clears what the previous case left, a folder included; a link is removed itself, while
        // its target stays.
        std::filesystem::remove_all(file);
        c.place(file);
        // A fresh capture for each case keeps an earlier case's message from satisfying this
        // check.
        LogCapture log;
        EXPECT_FALSE(m_store.Get("jwt").has_value()) << c.name;
        EXPECT_TRUE(log.HasContaining(engine::LogLevel::Error, c.reason)) << c.name;
    }
}

TEST_F(FileCredentialStoreTest, OneTrailingLineBreakOfAHandWrittenSecretIsNotPartOfIt) {
    ASSERT_TRUE(m_store.Set("jwt", "unused"));
    // At most one line break is dropped, with \r\n counting as one: a token followed by \n\n keeps
    // its first \n. The files are written directly, as Set would not stand for a hand edit.
    for (const auto& [written, read] : std::vector<std::pair<std::string, std::string>>{
             {std::string(kToken) + "\n", kToken},
             {std::string(kToken) + "\r\n", kToken},
             {std::string(kToken) + "\n\n", std::string(kToken) + "\n"},
             {kToken, kToken}}) {
        ASSERT_TRUE(Files::WriteAllBytes(m_folder / "jwt", written));
        EXPECT_EQ(m_store.Get("jwt"), read);
    }
}

TEST_F(FileCredentialStoreTest, ALinkInTheFolderPlaceIsRefusedAndItsTargetKeepsItsMode) {
    std::filesystem::path target = m_scratch / "shared";
    std::filesystem::create_directories(target);
    ::chmod(target.c_str(), 0755);
    std::filesystem::create_directories(m_folder.parent_path());
    // The target is a real folder with mode 0755. Changing modes through the link would turn it
    // into 0700, and writing through it would leave a jwt file there; the checks rule out both.
    std::filesystem::create_symlink(target, m_folder);
    LogCapture log;
    EXPECT_FALSE(m_store.Set("jwt", kToken));
    EXPECT_EQ(Mode(target), 0755u);
    EXPECT_FALSE(Files::Exists(target / "jwt"));
}

TEST_F(FileCredentialStoreTest, AFolderLinkedInTheFoldersPlaceIsNotReadThrough) {
    std::filesystem::path target = m_scratch / "shared";
    // The secret is stored under the folder's real path first, so the later nullopt comes from the
    // link and not from a missing file.
    FileCredentialStore elsewhere(target);
    ASSERT_TRUE(elsewhere.Set("jwt", kToken));
    std::filesystem::create_directories(m_folder.parent_path());
    std::filesystem::create_symlink(target, m_folder);
    LogCapture log;
    EXPECT_EQ(m_store.Get("jwt"), std::nullopt);
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Error, "symbolic link"));
}

TEST_F(FileCredentialStoreTest, ReadingASecretClosesModesThatSomebodyLoosened) {
    ASSERT_TRUE(m_store.Set("jwt", kToken));
    ASSERT_EQ(::chmod(m_folder.c_str(), 0755), 0);
    ASSERT_EQ(::chmod((m_folder / "jwt").c_str(), 0644), 0);
    LogCapture log;
    EXPECT_EQ(FileCredentialStore(m_folder).Get("jwt"), kToken);
    EXPECT_EQ(Mode(m_folder), 0700u);
    EXPECT_EQ(Mode(m_folder / "jwt"), 0600u);
    // One warning for the folder and one for the file.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2);
    // Closed modes stay as they are, without a word.
    log.Clear();
    EXPECT_EQ(m_store.Get("jwt"), kToken);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(FileCredentialStoreTest, ASecretLeftInItsTemporaryFileBesideNoOldOneIsTakenUp) {
    ASSERT_TRUE(Files::CreateFolders(m_folder));
    // Two writes cut off before their renames; the later one holds the secret to keep.
    ASSERT_TRUE(Files::WriteAllBytes(m_folder / "jwt.tmp-Old111", std::string_view("older")));
    ASSERT_TRUE(Files::WriteAllBytes(m_folder / "jwt.tmp-New222", std::string_view(kToken)));
    // The age is set by hand because two writes in quick succession could get the same time, and
    // the choice between them goes by which is newer.
    std::filesystem::last_write_time(
        m_folder / "jwt.tmp-Old111",
        std::filesystem::last_write_time(m_folder / "jwt.tmp-New222") - std::chrono::seconds(5));
    // A link with a matching temporary name, pointing at nothing. It must not be taken up as the
    // secret, and the listing below expects it gone as well.
    std::filesystem::create_symlink(m_scratch / "elsewhere", m_folder / "jwt.tmp-Link333");

    LogCapture log;
    FileCredentialStore restarted(m_folder);
    EXPECT_TRUE(restarted.Has("jwt"));
    EXPECT_EQ(restarted.Get("jwt"), kToken);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                        "The credential jwt written as the game was stopped was taken up"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"jwt"});
    EXPECT_EQ(Mode(m_folder / "jwt"), 0600u);
}

TEST(MemoryCredentialStore, KeepsSecretsByNameAndRefusesBadNames) {
    MemoryCredentialStore store;
    EXPECT_TRUE(store.Set("jwt", kToken));
    EXPECT_TRUE(store.Has("jwt"));
    EXPECT_EQ(store.Get("jwt"), kToken);
    // The in-memory store refuses path-like names too, though it has no folder, so both kinds of
    // store agree on this name.
    EXPECT_FALSE(store.Set("../jwt", kToken));
    EXPECT_TRUE(store.Delete("jwt"));
    EXPECT_FALSE(store.Has("jwt"));
}

TEST(CredentialStore, TheCurrentStoreIsTheInstalledOneOrAnInMemoryOne) {
    CredentialStore::SetCurrent(nullptr);
    // With nothing installed, Current() must return the same fallback store on each call, or the
    // secret set here would be lost by the next line.
    EXPECT_TRUE(CredentialStore::Current().Set("jwt", kToken));
    EXPECT_EQ(CredentialStore::Current().Get("jwt"), kToken);

    MemoryCredentialStore installed;
    CredentialStore::SetCurrent(&installed);
    EXPECT_FALSE(CredentialStore::Current().Has("jwt"));
    EXPECT_TRUE(CredentialStore::Current().Set("jwt", "other"));
    EXPECT_EQ(installed.Get("jwt"), "other");
    // The installed store is a local variable, so it has to be uninstalled before it goes out of
    // scope. The fallback kept its own value meanwhile.
    CredentialStore::SetCurrent(nullptr);
    EXPECT_EQ(CredentialStore::Current().Get("jwt"), kToken);
    // The fallback outlives this test, so the secret is removed for whichever test uses it next.
    CredentialStore::Current().Delete("jwt");
}

}  // namespace
