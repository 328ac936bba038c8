// The built-in string tables against each other and against the game code: every key the code
// names must be in the base table, and every language's table must hold exactly the base keys.
//
// The scan is a plain text rule over the C++ sources of the game folders: a string literal that
// is the first argument of GetLocalizedValue, or that is assigned to a member named stringKey or
// key (the translatable labels' key fields, as the scene builders set them). Keys built at run
// time are not seen.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "core/localization/LanguageInfoObject.h"
#include "core/localization/LocalizationFixtures.h"
#include "core/localization/LocalizationTables.h"
#include "core/localization/StringTable.h"
#include "engine/log/Log.h"

namespace {

namespace fs = std::filesystem;
using skyvane::StringTable;
using skyvane::testing::ReadFile;

const fs::path kSourceRoot = SKYVANE_SOURCE_DIR;
// Built from kSourceRoot, so it must stay below it: constants of one file are initialized in the
// order they are written.
const fs::path kResources = kSourceRoot / "resources";

// Only these folders are scanned. A new folder with game code has to be added here, or its keys go
// unchecked.
const char* const kGameFolders[] = {"core",    "screens",    "location", "weather",
                                    "account", "economy",    "bets",     "results",
                                    "modes",   "engagement", "scenes"};

std::vector<std::string> ScanStringKeys(const std::string& source) {
    // The dot or arrow before stringKey or key keeps plain local variables out, and the quote must
    // follow a single equals sign, so a comparison with == does not match. The group captures the
    // literal between its quotes, stepping over escaped characters so that an escaped quote does
    // not end it: GetLocalizedValue("ok") gives ok. Being static, the expression is compiled once
    // for all scanned files.
    static const std::regex kUsage(
        R"re((?:GetLocalizedValue\s*\(\s*|(?:\.|->)\s*(?:stringKey|key)\s*=\s*)"((?:[^"\\\n]|\\.)*)")re");
    std::vector<std::string> keys;
    for (auto it = std::sregex_iterator(source.begin(), source.end(), kUsage);
         it != std::sregex_iterator(); ++it) {
        // Group 1 is the literal as written in the source; escapes in it are not undone.
        keys.push_back((*it)[1].str());
    }
    return keys;
}

// Key -> the first source file that names it.
std::map<std::string, std::string> KeysUsedByTheGame() {
    std::map<std::string, std::string> used;
    for (const char* folder : kGameFolders) {
        fs::path dir = kSourceRoot / folder;
        // The recursive iterator throws on a folder that does not exist, so an absent one is
        // skipped first.
        if (!fs::is_directory(dir)) {
            continue;
        }
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            fs::path ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) {
                continue;
            }
            // A file that cannot be read counts as empty text and adds no keys.
            for (const std::string& key : ScanStringKeys(ReadFile(entry.path()).value_or(""))) {
                // emplace leaves an existing key alone, so the file met first is kept. It serves
                // only to point a failure message at a place to look.
                used.emplace(key, fs::relative(entry.path(), kSourceRoot).string());
            }
        }
    }
    return used;
}

// A built-in table read as the game reads it, checked for the mistakes the reader forgives.
StringTable ReadBuiltInTable(const std::string& path) {
    std::optional<std::string> xml = ReadFile(kResources / (path + ".xml"));
    EXPECT_TRUE(xml.has_value()) << path << " is missing";
    // The expectation above records the failure but does not stop, and gtest's fatal assertions
    // cannot be used in a function that returns a value, so the missing file is handled here.
    if (!xml) {
        return {};
    }
    engine::LogCapture log;
    StringTable table = skyvane::ReadStringTable(*xml, path);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0) << path << " reads with warnings";

    // Parses the file a second time to count the raw entries. The reader keeps the first of two
    // equal keys without a warning, so two entries named "title" count 2 here but 1 in the table.
    // pugixml drops comments by default, so they do not upset the count. Only the first resources
    // element is counted, so a built-in table should keep its entries in one block.
    pugi::xml_document document;
    document.load_string(xml->c_str());
    std::size_t entries = 0;
    for (pugi::xml_node node : document.child("resources").children()) {
        (void)node;
        ++entries;
    }
    EXPECT_EQ(entries, table.size()) << path << " has a duplicate key";
    // The reader files entries without an attribute under this key.
    EXPECT_FALSE(table.contains(std::string(skyvane::kInvalidStringKey)))
        << path << " has an entry without a key";
    for (const auto& [key, value] : table) {
        EXPECT_FALSE(value.empty()) << path << " has no text for " << key;
    }
    return table;
}

std::vector<skyvane::LanguageInfoObject> BuiltInLanguages() {
    return skyvane::LoadLanguageList(skyvane::testing::ResourceFolder(kResources));
}

TEST(StringKeys, TheScanFindsLiteralKeysAndLeavesOtherStringsAlone) {
    // ReadFixture returns empty text for a missing file, which then fails the comparison. The
    // expected keys are in the order they occur in the sample, since the scan neither sorts nor
    // removes repeats.
    std::string sample = skyvane::testing::ReadFixture("scan/key-usages.cpp.txt");
    EXPECT_EQ(ScanStringKeys(sample),
              (std::vector<std::string>{"title.oops", "login.error.restart", "ok", "settings.title",
                                        "day.today", "units.celsius"}));
}

TEST(StringKeys, EveryKeyTheGameUsesIsInTheBaseTable) {
    StringTable base = ReadBuiltInTable(skyvane::BaseTablePath());
    // Reports every missing key in one run, each with a file that uses it.
    for (const auto& [key, file] : KeysUsedByTheGame()) {
        EXPECT_TRUE(base.contains(key))
            << file << " uses \"" << key << "\", which the base table lacks";
    }
}

TEST(StringKeys, EveryLanguageTableHoldsExactlyTheKeysOfTheBaseTable) {
    StringTable base = ReadBuiltInTable(skyvane::BaseTablePath());
    // Stops here when the base table is empty, as otherwise every key of every language would be
    // reported as surplus.
    ASSERT_FALSE(base.empty());
    // Counts the language tables compared, so that an empty language list cannot let the test pass
    // without checking anything.
    int tables = 0;
    for (const skyvane::LanguageInfoObject& language : BuiltInLanguages()) {
        if (language.languageInternalName.empty()) {
            continue;  // the base table itself
        }
        ++tables;
        std::string path = skyvane::LanguageTablePath(language.languageInternalName);
        StringTable table = ReadBuiltInTable(path);
        // The two loops check both directions, which together make the key sets equal.
        for (const auto& [key, value] : base) {
            EXPECT_TRUE(table.contains(key)) << path << " lacks \"" << key << "\"";
        }
        for (const auto& [key, value] : table) {
            EXPECT_TRUE(base.contains(key))
                << path << " has \"" << key << "\", which the base table lacks";
        }
    }
    EXPECT_GT(tables, 0);
}

TEST(StringKeys, TheLanguageListOffersEnglishPolishAndItalian) {
    // The comparison covers the order as well as the names. The empty internal name marks English
    // as the base table.
    EXPECT_EQ(BuiltInLanguages(),
              (std::vector<skyvane::LanguageInfoObject>{
                  {"English", ""}, {"Polski", "polish"}, {"Italiano", "italian"}}));
}

TEST(StringKeys, TheBuiltInTablesAnswerInTheirLanguageWithItsLetters) {
    const skyvane::TextResourceReader resources = skyvane::testing::ResourceFolder(kResources);
    struct Case {
        std::string language;
        std::string key;
        skyvane::TextSizeChange sizeChange;
        std::string expected;
    };
    // Unlike the fixture tests, these rows read the shipped tables, with words whose accented
    // letters must change case: the first letter of "ŚRODA" and "Świetnie", the last of "VENERDÌ"
    // and "SÌ".
    const Case cases[] = {
        {"", "day.wednesday", skyvane::TextSizeChange::Uppercase, "WEDNESDAY"},
        {"polish", "day.wednesday", skyvane::TextSizeChange::Uppercase, "ŚRODA"},
        {"polish", "settings.windspeed", skyvane::TextSizeChange::Uppercase, "PRĘDKOŚĆ WIATRU"},
        {"polish", "great", skyvane::TextSizeChange::FirstLetterCapital, "Świetnie"},
        {"italian", "day.friday", skyvane::TextSizeChange::Uppercase, "VENERDÌ"},
        {"italian", "yes", skyvane::TextSizeChange::Uppercase, "SÌ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language + " " + c.key);
        engine::LogCapture log;
        skyvane::LocalizationTables tables;
        tables.Load(c.language, resources);
        EXPECT_EQ(tables.GetLocalizedValue(c.key, c.sizeChange, c.language), c.expected);
        EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    }
}

}  // namespace
