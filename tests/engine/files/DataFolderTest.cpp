/*
 * Checks where the data folder lies and when it is created. The environment variables and the root
 * held by DataFolder are shared by the whole process, so the fixture saves the variables, points
 * HOME into a scratch folder and resets the root before a test, and undoes this after it. A test
 * sets its variable or its explicit root before it calls Root(), because that call creates the
 * folder.
 */
#include "engine/files/DataFolder.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "support/ScratchFolder.h"

namespace {

using engine::DataFolder;
using testing_support::ScratchFolder;

// Points HOME and XDG_DATA_HOME into a scratch folder for the test and restores them after.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Remember("HOME", m_home);
        Remember("XDG_DATA_HOME", m_xdg);
        ::setenv("HOME", (m_scratch / "home").c_str(), 1);
        ::unsetenv("XDG_DATA_HOME");
        // Drops a root left by an earlier test, so that the next Root() is worked out from the
        // variables set above.
        DataFolder::ResetRoot();
    }
    void TearDown() override {
        Restore("HOME", m_home);
        Restore("XDG_DATA_HOME", m_xdg);
        DataFolder::ResetRoot();
    }

    static void Remember(const char* name, std::optional<std::string>& value) {
        const char* current = std::getenv(name);
        // An unset variable is kept as nullopt, apart from one set to an empty text, so that
        // Restore can unset it again. The text is copied because a later setenv may invalidate the
        // pointer from getenv.
        value = current ? std::optional<std::string>(current) : std::nullopt;
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    // Gives the permission bits alone, or 0 when stat fails, so a missing folder can't pass for
    // one with mode 0700.
    static unsigned Mode(const std::filesystem::path& path) {
        struct stat info {};
        return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
    }

    ScratchFolder m_scratch;
    std::optional<std::string> m_home;
    std::optional<std::string> m_xdg;
};

TEST_F(DataFolderTest, TheDefaultIsUnderXdgDataHomeAndIsCreatedOwnerOnlyOnFirstUse) {
    ::setenv("XDG_DATA_HOME", (m_scratch / "xdg").c_str(), 1);
    EXPECT_EQ(DataFolder::DefaultRoot(), m_scratch / "xdg" / "skyvane");
    // DefaultRoot() only works out the path; the folder appears with the Root() call below.
    EXPECT_FALSE(std::filesystem::exists(m_scratch / "xdg"));
    EXPECT_EQ(DataFolder::Root(), m_scratch / "xdg" / "skyvane");
    EXPECT_TRUE(std::filesystem::is_directory(m_scratch / "xdg" / "skyvane"));
    EXPECT_EQ(Mode(m_scratch / "xdg" / "skyvane"), 0700u);
}

TEST_F(DataFolderTest, WithoutXdgDataHomeTheDefaultIsInTheHomeFolder) {
    EXPECT_EQ(DataFolder::Root(), m_scratch / "home" / ".local" / "share" / "skyvane");
    EXPECT_TRUE(std::filesystem::is_directory(m_scratch / "home" / ".local" / "share" / "skyvane"));
}

TEST_F(DataFolderTest, ARelativeXdgDataHomeIsIgnored) {
    ::setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(DataFolder::DefaultRoot(), m_scratch / "home" / ".local" / "share" / "skyvane");
}

TEST_F(DataFolderTest, ARootSetByTheProgramWinsAndIsCreatedWithItsParents) {
    ::setenv("XDG_DATA_HOME", (m_scratch / "xdg").c_str(), 1);
    DataFolder::SetRoot(m_scratch / "given" / "data");
    EXPECT_EQ(DataFolder::Root(), m_scratch / "given" / "data");
    EXPECT_TRUE(std::filesystem::is_directory(m_scratch / "given" / "data"));
    // With a root given, the default folder must not be created on the side.
    EXPECT_FALSE(std::filesystem::exists(m_scratch / "xdg"));
}

TEST_F(DataFolderTest, ResettingTheRootGoesBackToTheDefault) {
    DataFolder::SetRoot(m_scratch / "given");
    DataFolder::ResetRoot();
    EXPECT_EQ(DataFolder::Root(), m_scratch / "home" / ".local" / "share" / "skyvane");
}

}  // namespace
