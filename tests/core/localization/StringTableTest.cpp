/*
 * Checks how XML text becomes a map from key to text. A value passes through several stages: the
 * text of nested nodes is joined, backslash escapes are undone, and then entities still left in
 * the text are replaced. The tests take these stages in turn, partly with inline XML and partly
 * with fixture files, and also cover duplicate keys, malformed escapes and broken XML. The second
 * argument of ReadStringTable is the name that its warnings use for the table.
 */
#include "core/localization/StringTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/localization/LocalizationFixtures.h"
#include "engine/log/Log.h"

namespace {

using engine::LogCapture;
using engine::LogLevel;
using skyvane::ReadStringTable;
using skyvane::StringTable;
using skyvane::testing::ReadFixture;

using Entries = std::vector<std::pair<std::string, std::string>>;

// Finding each expected entry and then comparing the sizes shows that the table holds nothing
// else, provided the expected keys are distinct. The fatal assertion leaves this helper before a
// missing entry would be dereferenced.
void ExpectEntries(const StringTable& table, const Entries& expected) {
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        auto it = table.find(key);
        ASSERT_NE(it, table.end());
        EXPECT_EQ(it->second, value);
    }
    EXPECT_EQ(table.size(), expected.size());
}

TEST(StringTable, AStringOfDeeplyNestedElementsKeepsItsTextAndTheRestOfTheTable) {
    // Deep enough that a walk calling itself once per level would risk running out of stack. The
    // text on both sides of the nesting must survive, so "a", "core" and "z" join to "acorez", and
    // the entry after it shows that reading went on.
    constexpr int kDepth = 200000;
    std::string xml = "<resources><string name=\"deep\">a";
    for (int i = 0; i < kDepth; ++i) {
        xml += "<b>";
    }
    xml += "core";
    for (int i = 0; i < kDepth; ++i) {
        xml += "</b>";
    }
    xml += "z</string><string name=\"after\">After</string></resources>";
    StringTable table = ReadStringTable(xml, "deep");
    ExpectEntries(table, {{"deep", "acorez"}, {"after", "After"}});
}

// Text before, inside and after each child is joined in reading order: 1, 2, 3, 4, nothing from
// the empty element, 5, and 6 from the CDATA section.
TEST(StringTable, NestedElementsGiveTheirTextsInDocumentOrder) {
    StringTable table = ReadStringTable(
        "<resources><string name=\"mixed\">1<i>2<b>3</b>4</i><u/>5<![CDATA[6]]></string>"
        "</resources>",
        "mixed");
    ExpectEntries(table, {{"mixed", "123456"}});
}

TEST(StringTable, TheFirstOfTwoEntriesWithOneKeyWins) {
    LogCapture log;
    StringTable table = ReadStringTable(ReadFixture("duplicates.xml"), "duplicates");
    // Entries without a key all share "key.invalid", so the rule that the first one wins applies
    // to them too, without a warning.
    ExpectEntries(
        table,
        {{"title", "First title"}, {"other", "Other"}, {"key.invalid", "First without a key"}});
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(StringTable, KeysComeFromTheFirstAttributeOfEveryResourcesBlock) {
    // The attribute's position decides, not its name, and the element may have any name. Spaces
    // around a text are kept, and an entry without text is stored as an empty string.
    StringTable table = ReadStringTable(ReadFixture("structure.xml"), "structure");
    ExpectEntries(table, {{"by.first.attribute", "First attribute"},
                          {"any.element", "Any element name"},
                          {"empty", ""},
                          {"spaces", "  padded  "},
                          {"nested", "Part bold end"},
                          {"cdata", "<color=#ffcb06>cash</color>"},
                          {"numeric.reference", "café"},
                          {"second.block", "Second block"},
                          {"title", "Title"}});
}

TEST(StringTable, RegularExpressionEscapesAreUndone) {
    LogCapture log;
    StringTable table = ReadStringTable(ReadFixture("escapes.xml"), "escapes");
    // The "escape" value is split into two literals because a C++ hex escape would otherwise take
    // the following "b" as another digit. The "octal" value carries an explicit length because it
    // ends in a null character, at which a plain literal would be cut. Two surrogate escapes join
    // into one character, while a lone one becomes U+FFFD.
    ExpectEntries(table, {{"bell", "a\ab"},
                          {"backspace", "a\bb"},
                          {"tab", "a\tb"},
                          {"newline", "two\nlines"},
                          {"vertical.tab", "a\vb"},
                          {"form.feed", "a\fb"},
                          {"carriage.return", "a\rb"},
                          {"escape",
                           "a\x1B"
                           "b"},
                          {"backslash", "C:\\Users"},
                          {"hex", "café A"},
                          {"unicode", "żółć"},
                          {"surrogates", "smile \U0001F600"},
                          {"lone.surrogate", "\uFFFDx"},
                          {"octal", std::string("AA0\0", 4)},
                          {"octal.range", "ÿ"},
                          {"control", "\x01\x0A\x1B"},
                          {"other.characters", "\"quoted\" . q {0} ł"}});
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(StringTable, AMalformedEscapeKeepsTheValueAsWrittenWithAWarning) {
    LogCapture log;
    StringTable table = ReadStringTable(ReadFixture("malformed-escape.xml"), "malformed-escape");
    // The entities are still replaced after an unescape that failed.
    ExpectEntries(table, {{"good", "line\nbreak"},
                          {"short.hex", "price \\x4 <b>"},
                          {"short.unicode", "\\u12"},
                          {"bad.control", "\\c1"},
                          {"trailing", "ends in \\"}});
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    for (const char* key : {"short.hex", "short.unicode", "bad.control", "trailing"}) {
        EXPECT_TRUE(log.Has(LogLevel::Warning, std::string("Cannot unescape string with key ") +
                                                   key +
                                                   " in malformed-escape, it is kept as written."))
            << key;
    }
}

TEST(StringTable, EntitiesOfRichTextTagsAreReplacedInOrder) {
    StringTable table = ReadStringTable(ReadFixture("entities.xml"), "entities");
    // The XML parser decodes entities once and the entity step works on its result, so a tag
    // escaped twice still ends up as a plain tag. The step is not repeated until no entity is
    // left, as the remaining "&amp;" shows.
    ExpectEntries(table, {{"double.escaped.tag", "<color=yellow>Bonus</color>"},
                          {"escaped.tag", "<size=40>big</size>"},
                          {"raw.entities", "< > \"yes\" it's"},
                          {"quotes", "\"yes\" it's"},
                          {"ampersand", "Salt & pepper &amp;"},
                          {"triple", "<"}});
}

TEST(StringTable, AnEscapedEntityIsReplacedAfterTheUnescape) {
    // "\x26lt;" unescapes to "&lt;", which the entity step then turns into "<".
    StringTable table = ReadStringTable(
        R"(<resources><string name="tag">\x26lt;b\x26gt;</string></resources>)", "inline");
    EXPECT_EQ(table.at("tag"), "<b>");
}

TEST(StringTable, BrokenXmlGivesAnEmptyTableAndAWarning) {
    LogCapture log;
    StringTable table =
        ReadStringTable("<resources><string name=\"a\">A</resources>", "Languages/strings");
    // The string element is never closed, and nothing of the document is kept, not even the entry
    // whose text came before the error.
    EXPECT_TRUE(table.empty());
    EXPECT_TRUE(log.HasContaining(LogLevel::Warning, "Cannot read Languages/strings language xml"));
}

}  // namespace
