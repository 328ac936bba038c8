/*
 * Checks the application-wide settings, quit request and link opening, along with the parsing of
 * system languages and positions that feed them. Application is used through static calls, so its
 * state is shared by all tests in the process, and a fixture configures it with defaults before
 * and after each test. Two helpers isolate the rest of the outside world: one clears and later
 * restores the locale variables, the other builds a temporary folder with a shell script that
 * stands as the link opener. A link goes from OpenURL to that script, whose output file is read
 * back once the opener has finished.
 */
#include "engine/device/Application.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/device/DeviceSettings.h"
#include "engine/device/SystemLanguage.h"
#include "engine/log/Log.h"

namespace {

using engine::Application;
using engine::DeviceSettings;
using engine::LinkOpening;

// Sets locale variables for one test and puts the old values back.
class LocaleEnvironment {
public:
    // Starts the test with none of the three variables set, so the locale of the machine running
    // the tests cannot leak into the results.
    LocaleEnvironment() {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            // The value is copied before unsetenv, because the pointer from getenv may not stay
            // valid once the environment changes. An empty optional means the variable was not
            // set, which differs from one set to an empty string.
            m_saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    ~LocaleEnvironment() {
        // m_saved was filled in the order of kNames, so the same index finds the name and its old
        // value. A variable that was unset before is unset again rather than left empty.
        for (std::size_t i = 0; i < kNames.size(); ++i) {
            if (m_saved[i]) {
                setenv(kNames[i], m_saved[i]->c_str(), 1);
            } else {
                unsetenv(kNames[i]);
            }
        }
    }
    void Set(const char* name, const char* value) { setenv(name, value, 1); }

private:
    static constexpr std::array<const char*, 3> kNames = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> m_saved;
};

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest() { Application::Configure(DeviceSettings{}); }
    // The openers are waited for first, so none is still running from this test when the settings
    // return to their defaults for the next one.
    ~ApplicationTest() override {
        Application::WaitForLinkOpeners();
        Application::Configure(DeviceSettings{});
    }
};

TEST(SystemLanguage, LocalesAndNamesMapToOneEnglishWord) {
    struct Case {
        const char* text;
        const char* language;
    };
    // Either a locale or a language name is accepted, in upper or lower case, and region, encoding
    // and modifier play no part: "PT_br" gives Portuguese through its first two letters. Text that
    // names no known language, including an empty or one-letter one, falls back to English.
    const std::vector<Case> cases = {
        {"pl_PL.UTF-8", "Polish"},
        {"it", "Italian"},
        {"en_US", "English"},
        {"de-DE", "German"},
        {"hr_HR@latin", "Croatian"},
        {"fr_CA.utf8", "French"},
        {"PT_br", "Portuguese"},
        {"Polish", "Polish"},
        {"italian", "Italian"},
        {"C", "English"},
        {"C.UTF-8", "English"},
        {"POSIX", "English"},
        {"xx_YY", "English"},
        {"", "English"},
        {"p", "English"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::SystemLanguageName(c.text), c.language) << c.text;
    }
}

TEST(SystemLanguage, TheEnvironmentIsReadInLocalePrecedence) {
    LocaleEnvironment environment;
    EXPECT_EQ(engine::SystemLanguageFromEnvironment(), "English");
    environment.Set("LANG", "it_IT.UTF-8");
    EXPECT_EQ(engine::SystemLanguageFromEnvironment(), "Italian");
    environment.Set("LC_MESSAGES", "pl_PL.UTF-8");
    EXPECT_EQ(engine::SystemLanguageFromEnvironment(), "Polish");
    // An empty variable counts as unset, so the search goes on to LC_MESSAGES and still finds
    // Polish. The value "C" below does count: it ends the search with English although LC_MESSAGES
    // is still Polish.
    environment.Set("LC_ALL", "");
    EXPECT_EQ(engine::SystemLanguageFromEnvironment(), "Polish");
    environment.Set("LC_ALL", "C");
    EXPECT_EQ(engine::SystemLanguageFromEnvironment(), "English");
}

TEST_F(ApplicationTest, DefaultsComeFromThePlatformAndTheBuild) {
    LocaleEnvironment environment;
    environment.Set("LANG", "pl_PL.UTF-8");
    // The fixture configured the application before LANG was changed, so it is done again here
    // with the Polish locale in place.
    Application::Configure(DeviceSettings{});
    EXPECT_EQ(Application::platform(), "linux");
    EXPECT_EQ(Application::version(), SKYVANE_VERSION);
    EXPECT_EQ(Application::identifier(), "com.skyvane.game");
    EXPECT_EQ(Application::systemLanguage(), "Polish");
    EXPECT_FALSE(Application::isEditor());
    EXPECT_EQ(Application::targetFrameRate(), -1);
    EXPECT_FALSE(Application::runInBackground());
    EXPECT_TRUE(Application::backKeyQuits());
    EXPECT_FALSE(Application::isQuitRequested());
}

TEST_F(ApplicationTest, SettingsOverrideTheDefaults) {
    DeviceSettings settings;
    settings.platform = "android";
    settings.appVersion = "2.3.4";
    settings.identifier = "com.example.weather";
    settings.language = "it_IT";
    Application::Configure(settings);
    EXPECT_EQ(Application::platform(), "android");
    EXPECT_EQ(Application::version(), "2.3.4");
    EXPECT_EQ(Application::identifier(), "com.example.weather");
    EXPECT_EQ(Application::systemLanguage(), "Italian");
}

TEST_F(ApplicationTest, TheBackKeyQuitsOnlyWhileItIsLeftToQuit) {
    EXPECT_TRUE(Application::BackKeyPressed());
    EXPECT_TRUE(Application::isQuitRequested());

    // Configuring also clears a pending quit request, which lets the second half start afresh.
    Application::Configure(DeviceSettings{});
    EXPECT_FALSE(Application::isQuitRequested());
    // From here the key press returns false and requests nothing, while a direct Quit still works.
    Application::SetBackKeyQuits(false);
    EXPECT_FALSE(Application::BackKeyPressed()) << "the screens get the key";
    EXPECT_FALSE(Application::isQuitRequested());
    Application::Quit();
    EXPECT_TRUE(Application::isQuitRequested());
}

TEST_F(ApplicationTest, TheExitStatusIsTheFirstOneAQuitGave) {
    EXPECT_EQ(Application::exitStatus(), 0);
    // A quit without a status leaves the status open, so the 4 that follows is the first one
    // given. The later 1 and the plain quit do not replace it.
    Application::Quit();
    Application::Quit(4);
    Application::Quit(1);
    Application::Quit();
    EXPECT_EQ(Application::exitStatus(), 4);
    Application::Configure(DeviceSettings{});
    EXPECT_EQ(Application::exitStatus(), 0);
}

TEST_F(ApplicationTest, FrameSettingsAreKept) {
    Application::SetTargetFrameRate(60);
    Application::SetRunInBackground(true);
    EXPECT_EQ(Application::targetFrameRate(), 60);
    EXPECT_TRUE(Application::runInBackground());
}

TEST_F(ApplicationTest, OnlyWebMailAndStoreLinksAreOpened) {
    Application::SetLinkOpening(LinkOpening::Record);
    engine::LogCapture log;
    const std::vector<std::string> accepted = {
        "https://example.com/page?x=1",
        "HTTP://example.com",
        "mailto:support@example.com?subject=Hi%20there",
        "market://details?id=com.skyvane.game",
        "itms-apps://apps.example.com/app/id1",
    };
    for (const std::string& link : accepted) {
        EXPECT_TRUE(Application::OpenURL(link)) << link;
    }
    // The scheme must be one of the accepted ones and must stand at the very start: a missing
    // scheme, a leading colon or a leading digit is refused, and so is the game's own "skyvane"
    // scheme.
    const std::vector<std::string> refused = {
        "",       "javascript:alert(1)", "file:///etc/passwd", "--help",           "example.com",
        ":https", "ftp://example.com",   "1http://x",          "skyvane://auth/x",
    };
    for (const std::string& link : refused) {
        EXPECT_FALSE(Application::OpenURL(link)) << link;
    }
    EXPECT_EQ(Application::OpenedLinks(), accepted);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), static_cast<int>(refused.size()));
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                        "Refused to open a link that is not http, https, mailto or a store link"));
}

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A temporary folder holding an opener script that writes its arguments to a file.
class OpenerFolder {
public:
    OpenerFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "skyvane-opener-XXXXXX");
        // mkdtemp writes the unique name over the six X characters, so it needs the string's own
        // writable buffer.
        m_folder = mkdtemp(pattern.data());
        std::ofstream script(OpenerPath());
        // The script writes the argument count on the first line, replacing an older file, then
        // appends each argument in brackets on its own line. The brackets make a split or trimmed
        // argument visible.
        script << "#!/bin/sh\n"
               << "printf '%s\\n' \"$#\" > '" << ArgumentsPath().string() << "'\n"
               << "for argument in \"$@\"; do printf '[%s]\\n' \"$argument\" >> '"
               << ArgumentsPath().string() << "'; done\n";
        // The file has to be written out and closed before it is run, since Linux refuses to
        // execute a file that is still open for writing.
        script.close();
        chmod(OpenerPath().c_str(), 0700);
    }
    ~OpenerFolder() { std::filesystem::remove_all(m_folder); }

    std::filesystem::path Folder() const { return m_folder; }
    std::filesystem::path OpenerPath() const { return m_folder / "opener"; }
    std::filesystem::path ArgumentsPath() const { return m_folder / "arguments"; }

private:
    std::filesystem::path m_folder;
};

TEST_F(ApplicationTest, ALinkReachesTheOpenerAsOneArgumentWithoutAShell) {
    OpenerFolder folder;
    Application::SetLinkOpener(folder.OpenerPath().string());
    std::filesystem::path marker = folder.Folder() / "ran";
    // The link holds a space, a semicolon, both forms of command substitution, an ampersand and a
    // pipe. If a shell read it, the touch commands would create the marker file, and the space
    // would split the link into several arguments.
    std::string link = "https://example.com/a b;touch " + marker.string() + ";$(touch " +
                       marker.string() + ")`touch " + marker.string() + "`&x=1|y";

    ASSERT_TRUE(Application::OpenURL(link));
    // The opener runs as a separate process, so its output may be read only after this wait.
    Application::WaitForLinkOpeners();

    EXPECT_EQ(ReadFile(folder.ArgumentsPath()), "1\n[" + link + "]\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
    EXPECT_EQ(Application::OpenedLinks(), std::vector<std::string>{link});
}

TEST_F(ApplicationTest, AMissingOpenerIsAWarningNotACrash) {
    OpenerFolder folder;
    Application::SetLinkOpener((folder.Folder() / "no-such-opener").string());
    engine::LogCapture log;
    // The failed start is already known when OpenURL returns, so it reports false and the link is
    // not recorded as opened.
    EXPECT_FALSE(Application::OpenURL("https://example.com"));
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Warning, "to open a link"));
    EXPECT_TRUE(Application::OpenedLinks().empty());
}

TEST(DeviceSettings, PositionsParseFromLatitudeCommaLongitude) {
    auto position = engine::ParseGeoPosition("52.2297,21.0122");
    ASSERT_TRUE(position);
    EXPECT_FLOAT_EQ(position->latitude, 52.2297f);
    EXPECT_FLOAT_EQ(position->longitude, 21.0122f);
    auto south = engine::ParseGeoPosition("-33.9,-18");
    ASSERT_TRUE(south);
    EXPECT_FLOAT_EQ(south->latitude, -33.9f);
    EXPECT_FLOAT_EQ(south->longitude, -18.0f);
    // The bounds are 90 degrees of latitude and 180 of longitude, so 91 and 181 fail. Spaces,
    // exponents, a plus sign and a third number are refused too, even where a general number
    // parser would take them.
    for (const char* bad : {"", "52", "52,", ",21", "91,0", "0,181", "a,b", "1,2,3", " 1,2",
                            "1e1,2", "nan,0", "+1,2"}) {
        EXPECT_FALSE(engine::ParseGeoPosition(bad)) << bad;
    }
}

}  // namespace
