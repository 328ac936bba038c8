/*
 * Tests the command line at two levels. The CommandLine tests call app::ParseCommandLine in
 * process and look at the outcome, message and config it returns; the Program tests start the
 * program through RunProgram and look at its exit status and output. Error messages are compared
 * as whole strings, so a change of wording in the parser has to be made here as well. The config
 * file tests write their JSON to the system's temporary folder under fixed names and parse it
 * through --config.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/device/DeviceSettings.h"
#include "support/ProgramRun.h"

namespace {

using Outcome = app::ParseResult::Outcome;

TEST(CommandLine, ReadsEveryOption) {
    // The list starts at the first option, without a program name. --headless and --trace take no
    // value, so the word after each must be read as the next option.
    auto result = app::ParseCommandLine({"--headless",
                                         "--data-dir",
                                         "/tmp/d",
                                         "--backend",
                                         "https://api.example.test",
                                         "--announcements",
                                         "http://127.0.0.1:9",
                                         "--assets",
                                         "http://127.0.0.1:10",
                                         "--position",
                                         "52.23,21.01",
                                         "--platform",
                                         "android",
                                         "--app-version",
                                         "1.2.3",
                                         "--language",
                                         "polish",
                                         "--seconds",
                                         "2.5",
                                         "--trace",
                                         "--script",
                                         "s.txt",
                                         "--screenshot",
                                         "out.png",
                                         "--link",
                                         "com.skyvane.game://auth/google?tok"});
    ASSERT_EQ(result.outcome, Outcome::Run) << result.message;
    const auto& c = result.config;
    EXPECT_TRUE(c.headless);
    EXPECT_TRUE(c.trace);
    EXPECT_EQ(c.dataDir, "/tmp/d");
    EXPECT_EQ(c.backendUrl, "https://api.example.test");
    EXPECT_EQ(c.announcementsUrl, "http://127.0.0.1:9");
    EXPECT_EQ(c.assetsUrl, "http://127.0.0.1:10");
    // An ASSERT, because the next two lines dereference the optional.
    ASSERT_TRUE(c.position.has_value());
    // Latitude comes first: "52.23,21.01" gives first 52.23 and second 21.01.
    EXPECT_DOUBLE_EQ(c.position->first, 52.23);
    EXPECT_DOUBLE_EQ(c.position->second, 21.01);
    EXPECT_EQ(c.platform, "android");
    EXPECT_EQ(c.appVersion, "1.2.3");
    EXPECT_EQ(c.language, "polish");
    EXPECT_DOUBLE_EQ(c.seconds, 2.5);
    EXPECT_EQ(c.scriptFile, "s.txt");
    EXPECT_EQ(c.screenshotFile, "out.png");
    EXPECT_EQ(c.link, "com.skyvane.game://auth/google?tok");
    EXPECT_EQ(engine::DeviceSettingsFrom(c).launchLink, c.link);
}

TEST(CommandLine, RejectsUnknownFlagsAndBadValuesNamingThem) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // A missing value and an empty one get different messages: "--seconds" at the end of the list
    // has nothing to quote, while "--language" with an empty string ends in "got ''". "nan" has
    // its own case because comparisons with NaN are false, so a test for "value <= 0" alone would
    // let it through. "91,0" is one degree past the pole, and "52.2" lacks the longitude.
    std::vector<Case> cases = {
        {{"--fast"}, "skyvane: unknown option '--fast'"},
        {{"--seconds"}, "skyvane: option '--seconds' needs a value"},
        {{"--seconds", "soon"},
         "skyvane: option '--seconds' needs a positive number of seconds, got 'soon'"},
        {{"--seconds", "-1"},
         "skyvane: option '--seconds' needs a positive number of seconds, got '-1'"},
        {{"--seconds", "nan"},
         "skyvane: option '--seconds' needs a positive number of seconds, got 'nan'"},
        {{"--position", "91,0"},
         "skyvane: option '--position' needs LAT,LON in degrees, got '91,0'"},
        {{"--position", "52.2"},
         "skyvane: option '--position' needs LAT,LON in degrees, got '52.2'"},
        {{"--backend", "ftp://x"},
         "skyvane: option '--backend' needs an http or https URL, got 'ftp://x'"},
        {{"--language", ""}, "skyvane: option '--language' needs a value, got ''"},
        {{"--config", "/nonexistent/skyvane.json"},
         "skyvane: cannot read config file '/nonexistent/skyvane.json'"},
    };
    for (const Case& c : cases) {
        auto result = app::ParseCommandLine(c.arguments);
        // EXPECT lets the loop go on to the remaining cases; the streamed message tells which one
        // failed.
        EXPECT_EQ(result.outcome, Outcome::Error) << c.message;
        EXPECT_EQ(result.message, c.message);
    }
}

TEST(CommandLine, TheCommandLineOverridesTheConfigFile) {
    auto path = std::filesystem::temp_directory_path() / "skyvane-config-test.json";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the parser reads it.
    std::ofstream(path)
        << R"({"backend": "http://127.0.0.1:7000", "assets": "http://127.0.0.1:7001"})";
    // --backend stands before --config on purpose: if options were simply applied in order, the
    // file's port 7000 would replace 9000. The assets URL is given in the file alone, so 7001 must
    // come through.
    auto result =
        app::ParseCommandLine({"--backend", "http://127.0.0.1:9000", "--config", path.string()});
    // Removed ahead of the ASSERT, which would leave the test early on a failure and the file
    // behind.
    std::filesystem::remove(path);
    ASSERT_EQ(result.outcome, Outcome::Run) << result.message;
    EXPECT_EQ(result.config.backendUrl, "http://127.0.0.1:9000");
    EXPECT_EQ(result.config.assetsUrl, "http://127.0.0.1:7001");
}

TEST(CommandLine, TheConfigFileNamesTheLabelsFont) {
    auto path = std::filesystem::temp_directory_path() / "skyvane-font-config-test.json";
    std::ofstream(path) << R"({"font": "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"})";
    auto result = app::ParseCommandLine({"--config", path.string()});
    ASSERT_EQ(result.outcome, Outcome::Run) << result.message;
    EXPECT_EQ(result.config.fontFile, "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    // Opening the file again truncates it, so the number replaces the earlier path. A value of the
    // wrong JSON type must be an error that names both file and key.
    std::ofstream(path) << R"({"font": 12})";
    result = app::ParseCommandLine({"--config", path.string()});
    std::filesystem::remove(path);
    EXPECT_EQ(result.outcome, Outcome::Error);
    EXPECT_EQ(result.message,
              "skyvane: config file '" + path.string() + "': \"font\" must be a font file path");
}

using testing_support::ProgramRun;
using testing_support::RunProgram;

TEST(Program, ABadFlagExitsWithStatusTwoAndAMessageNamingIt) {
    ProgramRun run = RunProgram("--headless --colour blue");
    EXPECT_EQ(run.status, 2);
    // The whole output is compared, so the stray "blue" must not add a second message.
    EXPECT_EQ(run.output, "skyvane: unknown option '--colour'\n");
}

TEST(Program, HelpPrintsTheUsageAndExitsWithZero) {
    ProgramRun run = RunProgram("--help");
    EXPECT_EQ(run.status, 0);
    // Just the opening words are checked, which leaves the list of options free to change.
    EXPECT_TRUE(run.output.starts_with("usage: skyvane"));
}

TEST(Program, AHeadlessRunQuitsAfterItsSecondsWithZero) {
    auto dataDir = std::filesystem::temp_directory_path() / "skyvane-program-test";
    ProgramRun run = RunProgram("--headless --seconds 0.3 --data-dir " + dataDir.string());
    // The run may leave files in its data folder; remove_all also accepts a folder that does not
    // exist.
    std::filesystem::remove_all(dataDir);
    EXPECT_EQ(run.status, 0) << run.output;
}

}  // namespace
