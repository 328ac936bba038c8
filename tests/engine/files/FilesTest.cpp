/*
 * Checks reading, writing, creating and deleting on the real file system, with a ScratchFolder of
 * its own for each test. Failures are expected as false or as an empty optional, and several tests
 * also look at what is left on disk afterwards. Symbolic links, a device and a pipe are used to
 * see which paths the functions refuse.
 */
#include "engine/files/Files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/ScratchFolder.h"

namespace {

using engine::Files;
using testing_support::ScratchFolder;

// Gives bare names instead of full paths. The directory's order is unspecified, which does no harm
// here because the callers expect one entry or none.
std::vector<std::filesystem::path> Entries(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.push_back(entry.path().filename());
    }
    return names;
}

TEST(Files, WrittenBytesReadBackExactlyIncludingZeroBytes) {
    ScratchFolder scratch;
    // The zero bytes in the middle and the newline at the end would expose code that treats the
    // data as text.
    const std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', 0x00, 0xff, 0x00, '\n'};
    ASSERT_TRUE(Files::WriteAllBytes(scratch / "picture.png", bytes));
    EXPECT_EQ(Files::ReadAllBytes(scratch / "picture.png"), bytes);
}

TEST(Files, AWriteReplacesTheWholeFileAndLeavesNoTemporaryFile) {
    ScratchFolder scratch;
    // The longer text goes first: writing over it in place without truncating would leave its tail
    // behind "short".
    ASSERT_TRUE(Files::WriteAllBytes(scratch / "note", std::string_view("a much longer text")));
    ASSERT_TRUE(Files::WriteAllBytes(scratch / "note", std::string_view("short")));
    EXPECT_EQ(Files::ReadAllBytes(scratch / "note"),
              (std::vector<std::uint8_t>{'s', 'h', 'o', 'r', 't'}));
    // A temporary file left behind would show up here as a second name.
    EXPECT_EQ(Entries(scratch.path()), std::vector<std::filesystem::path>{"note"});
}

TEST(Files, WrittenFilesAreOwnerOnly) {
    ScratchFolder scratch;
    ASSERT_TRUE(Files::WriteAllBytes(scratch / "file", std::string_view("x")));
    struct stat info {};
    ASSERT_EQ(::stat((scratch / "file").c_str(), &info), 0);
    // The mask removes the file type bits. 0600 lets the owner read and write and gives group and
    // others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(Files, AWriteIntoAMissingFolderFailsAndWritesNothing) {
    ScratchFolder scratch;
    EXPECT_FALSE(Files::WriteAllBytes(scratch / "missing" / "file", std::string_view("x")));
    // The missing parent isn't created either, so a caller has to make the folder before writing
    // into it.
    EXPECT_TRUE(Entries(scratch.path()).empty());
}

TEST(Files, ReadingAMissingFileOrAFolderGivesNothing) {
    ScratchFolder scratch;
    EXPECT_FALSE(Files::ReadAllBytes(scratch / "missing").has_value());
    EXPECT_FALSE(Files::ReadAllBytes(scratch.path()).has_value());
}

TEST(Files, AnEmptyFileReadsAsNoBytes) {
    ScratchFolder scratch;
    ASSERT_TRUE(Files::WriteAllBytes(scratch / "empty", std::string_view()));
    auto bytes = Files::ReadAllBytes(scratch / "empty");
    // An empty file is a success with no bytes, distinct from the empty optional that a failed
    // read gives.
    ASSERT_TRUE(bytes.has_value());
    EXPECT_TRUE(bytes->empty());
}

TEST(Files, CreateFoldersMakesEveryMissingParent) {
    ScratchFolder scratch;
    EXPECT_TRUE(Files::CreateFolders(scratch / "a" / "b" / "c"));
    EXPECT_TRUE(std::filesystem::is_directory(scratch / "a" / "b" / "c"));
    // Folders that exist already count as success, so a caller needs no check beforehand.
    EXPECT_TRUE(Files::CreateFolders(scratch / "a" / "b" / "c"));
}

TEST(Files, CreateFoldersFailsWhereAFileIsInTheWay) {
    ScratchFolder scratch;
    ASSERT_TRUE(Files::WriteAllBytes(scratch / "a", std::string_view("x")));
    EXPECT_FALSE(Files::CreateFolders(scratch / "a" / "b"));
}

TEST(Files, DeleteRemovesAFileAndAcceptsAMissingOne) {
    ScratchFolder scratch;
    ASSERT_TRUE(Files::WriteAllBytes(scratch / "file", std::string_view("x")));
    EXPECT_TRUE(Files::Exists(scratch / "file"));
    EXPECT_TRUE(Files::Delete(scratch / "file"));
    EXPECT_FALSE(Files::Exists(scratch / "file"));
    // The goal is that the file is gone, so a second delete succeeds as well.
    EXPECT_TRUE(Files::Delete(scratch / "file"));
}

TEST(Files, DeleteNeverRemovesAFolder) {
    ScratchFolder scratch;
    ASSERT_TRUE(Files::CreateFolders(scratch / "folder"));
    EXPECT_FALSE(Files::Delete(scratch / "folder"));
    EXPECT_TRUE(std::filesystem::is_directory(scratch / "folder"));
}

TEST(Files, OnlyARegularFileWithinTheCapIsReadAndNothingBlocks) {
    ScratchFolder scratch;
    ASSERT_TRUE(Files::WriteAllBytes(scratch / "picture", std::string_view("1234")));
    std::filesystem::create_symlink(scratch / "picture", scratch / "link");
    // Both would hang a careless reader: /dev/zero never ends, and opening a pipe for reading
    // normally waits until someone opens it for writing.
    std::filesystem::create_symlink("/dev/zero", scratch / "endless");
    ASSERT_EQ(::mkfifo((scratch / "pipe").c_str(), 0600), 0);
    EXPECT_EQ(Files::ReadAllBytes(scratch / "picture", 4),
              (std::vector<std::uint8_t>{'1', '2', '3', '4'}));
    // The cap is inclusive, so four bytes pass at 4. At 3 the read fails as a whole instead of
    // giving the first three bytes.
    EXPECT_FALSE(Files::ReadAllBytes(scratch / "picture", 3).has_value());
    for (const char* odd : {"link", "endless", "pipe"}) {
        EXPECT_FALSE(Files::ReadAllBytes(scratch / odd).has_value()) << odd;
    }
}

TEST(Files, ALinkBelowTheBaseIsFoundButNotOneInTheBasesOwnPath) {
    ScratchFolder scratch;
    ASSERT_TRUE(Files::CreateFolders(scratch / "real" / "Download"));
    ASSERT_TRUE(Files::CreateFolders(scratch / "other"));
    // The base is itself a link to "real", so every path below it passes through one link that has
    // to be accepted. "Linked" is a second one, inside the base, that has to be found.
    std::filesystem::create_symlink(scratch / "real", scratch / "base");
    std::filesystem::create_symlink(scratch / "other", scratch / "real" / "Linked");
    const std::filesystem::path base = scratch / "base";
    // "Celebrity" and the picture don't exist yet; parts that are missing don't count as links.
    EXPECT_TRUE(Files::IsLinkFreeBelow(base, base / "Download" / "Celebrity" / "c42.png"));
    EXPECT_TRUE(Files::IsLinkFreeBelow(base, base));
    EXPECT_FALSE(Files::IsLinkFreeBelow(base, base / "Linked" / "c42.png"));
    EXPECT_FALSE(Files::IsLinkFreeBelow(base, base / "Linked"));
    // A path outside the base is refused even though it holds no link, and so is one that climbs
    // out with "..".
    EXPECT_FALSE(Files::IsLinkFreeBelow(base, scratch / "other" / "c42.png"));
    EXPECT_FALSE(Files::IsLinkFreeBelow(base, base / ".." / "other"));
}

}  // namespace
