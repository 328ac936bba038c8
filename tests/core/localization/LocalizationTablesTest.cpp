/*
 * Tests the tables without a manager or a stored setting: a reader function supplies the XML text,
 * Load fills a base table and a chosen-language table, and GetLocalizedValue answers from them.
 * The chosen language is passed both to Load and to each look-up, so a test can make the two
 * differ. Warnings are part of the expected behaviour, so most tests capture the log as well as
 * the returned text. The last tests cover the language list and the language picked at the first
 * start.
 */
#include "core/localization/LocalizationTables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/LocalizationFixtures.h"
#include "engine/log/Log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using skyvane::LanguageInfoObject;
using skyvane::LocalizationTables;
using skyvane::TextSizeChange;
using skyvane::testing::kLocalizationFixtures;
using skyvane::testing::ResourceFolder;

// The header above defines the root path earlier in this translation unit, so it is initialized
// before this reader, which keeps its own copy of it.
const skyvane::TextResourceReader kFixtures = ResourceFolder(kLocalizationFixtures);

// Gives a fresh set of tables per call, so that no test sees what another one loaded.
LocalizationTables Loaded(const std::string& language) {
    LocalizationTables tables;
    tables.Load(language, kFixtures);
    return tables;
}

struct LookUp {
    std::string language;
    std::string key;
    TextSizeChange sizeChange;
    std::string expected;
};

TEST(LocalizationTables, LookUpsAnswerInTheChosenLanguageWithTheRequestedLetterCase) {
    // FirstLetterCapital raises the first letter and leaves the rest, while OnlyFirstLetterCapital
    // also lowers the rest: the same "welcome" entry gives "WELCOME BACK" with one and "Welcome
    // back" with the other. The Polish and Italian rows need case mapping on whole characters,
    // since letters such as "Ł" and "À" take two bytes in UTF-8. The "letter" rows cover a text of
    // one character, where no rest follows.
    const LookUp cases[] = {
        {"", "title", TextSizeChange::Default, "Weather"},
        {"", "title", TextSizeChange::Uppercase, "WEATHER"},
        {"", "title", TextSizeChange::Lowercase, "weather"},
        {"", "greeting", TextSizeChange::FirstLetterCapital, "Good morning"},
        {"", "welcome", TextSizeChange::FirstLetterCapital, "WELCOME BACK"},
        {"", "welcome", TextSizeChange::OnlyFirstLetterCapital, "Welcome back"},
        {"", "letter", TextSizeChange::FirstLetterCapital, "X"},
        {"", "letter", TextSizeChange::OnlyFirstLetterCapital, "X"},
        {"polish", "title", TextSizeChange::Default, "Pogoda"},
        {"polish", "colour", TextSizeChange::Uppercase, "ŻÓŁĆ"},
        {"polish", "welcome", TextSizeChange::Lowercase, "witaj ponownie"},
        {"polish", "greeting", TextSizeChange::FirstLetterCapital, "Dzień dobry"},
        {"polish", "welcome", TextSizeChange::OnlyFirstLetterCapital, "Witaj ponownie"},
        {"polish", "letter", TextSizeChange::OnlyFirstLetterCapital, "Ł"},
        {"italian", "colour", TextSizeChange::Uppercase, "PERCHÉ CITTÀ"},
        {"italian", "greeting", TextSizeChange::FirstLetterCapital, "È così"},
        {"italian", "welcome", TextSizeChange::OnlyFirstLetterCapital, "Bentornato"},
        {"italian", "letter", TextSizeChange::FirstLetterCapital, "À"},
    };
    for (const LookUp& c : cases) {
        SCOPED_TRACE(c.language + " " + c.key + " " + std::to_string(int(c.sizeChange)));
        // The capture is opened before Loaded runs, so a warning from loading fails the case just
        // like one from the look-up.
        LogCapture log;
        EXPECT_EQ(Loaded(c.language).GetLocalizedValue(c.key, c.sizeChange, c.language),
                  c.expected);
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    }
}

TEST(LocalizationTables, AKeyInNeitherTableIsEmptyUnderEveryOptionWithoutAWarning) {
    // The empty language looks in the base table alone and "polish" tries both tables. A key
    // missing from both stays silent, because the warning belongs to a fallback that found a text.
    for (const std::string language : {"", "polish"}) {
        LocalizationTables tables = Loaded(language);
        for (TextSizeChange change :
             {TextSizeChange::Default, TextSizeChange::Uppercase, TextSizeChange::Lowercase,
              TextSizeChange::FirstLetterCapital, TextSizeChange::OnlyFirstLetterCapital}) {
            LogCapture log;
            EXPECT_EQ(tables.GetLocalizedValue("no.such.key", change, language), "");
            EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        }
    }
}

TEST(LocalizationTables, AKeyTheChosenTableLacksFallsBackToTheBaseWithAWarningEachTime) {
    LocalizationTables tables = Loaded("polish");
    LogCapture log;
    EXPECT_EQ(tables.GetLocalizedValue("only.base", TextSizeChange::Default, "polish"),
              "Only in English");
    // The letter case applies to the fallback text too, and this second look-up of the same key
    // warns again, which makes the count 2.
    EXPECT_EQ(tables.GetLocalizedValue("only.base", TextSizeChange::Uppercase, "polish"),
              "ONLY IN ENGLISH");
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "Cannot find string with key <color=yellow>only.base</color> in polish "
                        "language xml."));

    // With the details off, the warning still names the language but leaves out the key.
    tables.showDetailsWhenStringNotFound = false;
    log.Clear();
    tables.GetLocalizedValue("only.base", TextSizeChange::Default, "polish");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Cannot find string in polish language xml."));
}

TEST(LocalizationTables, TheBaseTableAnswersWithoutWarningsWhenNoLanguageIsChosen) {
    // The Polish table stays loaded, but a look-up with no language chosen ignores it.
    LocalizationTables tables = Loaded("polish");
    LogCapture log;
    EXPECT_EQ(tables.GetLocalizedValue("title", TextSizeChange::Default, ""), "Weather");
    EXPECT_EQ(tables.GetLocalizedValue("only.base", TextSizeChange::Default, ""),
              "Only in English");
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(LocalizationTables, AMissingLanguageTableFallsBackToTheBaseTable) {
    // Opened before the load, because the warning about the missing table is raised there and not
    // at the look-up.
    LogCapture log;
    LocalizationTables tables = Loaded("german");
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Cannot find german language xml file!"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    // The failed table is left empty, so every look-up in German goes through the fallback.
    EXPECT_TRUE(tables.localizedText().empty());

    log.Clear();
    EXPECT_EQ(tables.GetLocalizedValue("title", TextSizeChange::Default, "german"), "Weather");
    EXPECT_TRUE(log.Has(LogLevel::Warning,
                        "Cannot find string with key <color=yellow>title</color> in german "
                        "language xml."));
}

TEST(LocalizationTables, AMissingBaseTableLeavesOnlyTheChosenTable) {
    // Hides the base table and passes every other path on to the fixtures, so the Polish table
    // still loads.
    auto onlyPolish = [](const std::string& path) -> std::optional<std::string> {
        if (path == "Languages/strings") {
            return std::nullopt;
        }
        return ResourceFolder(kLocalizationFixtures)(path);
    };
    LogCapture log;
    LocalizationTables tables;
    tables.Load("polish", onlyPolish);
    // The warning names the chosen language even though the base table is the one missing.
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Cannot find polish language xml file!"));
    EXPECT_EQ(tables.GetLocalizedValue("title", TextSizeChange::Default, "polish"), "Pogoda");
    // With no base table to fall back on, a key that Polish lacks gives an empty string.
    EXPECT_EQ(tables.GetLocalizedValue("only.base", TextSizeChange::Default, "polish"), "");

    log.Clear();
    tables.Load("", onlyPolish);
    // The chosen language is empty here, which leaves two spaces in a row in the message.
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Cannot find  language xml file!"));
    EXPECT_EQ(tables.GetLocalizedValue("title", TextSizeChange::Default, ""), "");
}

TEST(LocalizationTables, EveryLoadReplacesBothTablesWhole) {
    LocalizationTables tables = Loaded("polish");
    EXPECT_FALSE(tables.localizedText().empty());
    // Loading with no language must drop the Polish entries as well as read the base table again.
    tables.Load("", kFixtures);
    EXPECT_TRUE(tables.localizedText().empty());
    EXPECT_EQ(tables.originalText().size(), 6u);
    tables.Load("italian", kFixtures);
    EXPECT_EQ(tables.GetLocalizedValue("title", TextSizeChange::Default, "italian"), "Meteo");
    // The base entries are not merged into the chosen table; they are reached only through the
    // fallback, which is why the key is absent here.
    EXPECT_FALSE(tables.localizedText().contains("only.base"));
}

TEST(LanguageList, PairsGiveDisplayAndInternalNamesInDocumentOrder) {
    // The list is read two elements at a time, first the display name and then the internal one.
    // An empty internal name, as for English, stands for the base table.
    std::vector<LanguageInfoObject> languages = skyvane::LoadLanguageList(kFixtures);
    // An element without attributes gives an empty name; the unpaired last element is dropped.
    EXPECT_EQ(languages, (std::vector<LanguageInfoObject>{
                             {"English", ""}, {"Polski", "polish"}, {"", "unnamed"}}));
}

TEST(LanguageList, AMissingListIsEmpty) {
    // A reader that finds no resource at all; the result is an empty list and not an error.
    auto nothing = [](const std::string&) -> std::optional<std::string> { return std::nullopt; };
    EXPECT_TRUE(skyvane::LoadLanguageList(nothing).empty());
}

TEST(LanguageList, TheFirstStartStoresTheDeviceLanguageWithEnglishAsTheBaseTable) {
    // English maps to the empty name of the base table, and the other names are lowercased to
    // match the internal names, as "Polish" becomes "polish".
    EXPECT_EQ(skyvane::InitialGameLanguage("English"), "");
    EXPECT_EQ(skyvane::InitialGameLanguage("Polish"), "polish");
    EXPECT_EQ(skyvane::InitialGameLanguage("Italian"), "italian");
}

}  // namespace
