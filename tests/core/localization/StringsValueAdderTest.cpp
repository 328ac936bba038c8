/*
 * Runs the component that writes a label's text into the main language file, against a scratch
 * copy of that file. FetchStringFromFile looks the label's key up and decides whether adding is
 * allowed; AddStringToOriginalXML then writes the entry if it is. The static
 * AddValueToMainLanguageFile can be called without a label and either adds an entry or updates
 * one. Results are checked by reading the written file back through ReadStringTable.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "core/localization/StringsValueAdder.h"
#include "core/localization/TranslatableText.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "support/ScratchFolder.h"

namespace {

using skyvane::StringsValueAdder;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
}

// The path of the main language file is a static member shared by all adders. It is pointed at the
// scratch file for each test and restored afterwards, so the real table is not written to.
class StringsValueAdderTest : public ::testing::Test {
protected:
    void SetUp() override {
        table = scratch / "strings.xml";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a test reads it.
        std::ofstream(table) << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<resources>\n"
                                "  <string name=\"title\">Old</string>\n</resources>\n";
        saved = StringsValueAdder::mainLanguageFile;
        StringsValueAdder::mainLanguageFile = table;
    }
    void TearDown() override { StringsValueAdder::mainLanguageFile = saved; }

    // Builds the label with its text and key in place before the adder joins it, and leaves the
    // object inactive.
    StringsValueAdder& AdderOnLabel(const std::string& key, const std::string& text) {
        auto& object = engine::GameObject::Create("Label");
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        object.AddComponent<engine::Text>().SetText(text);
        object.AddComponent<skyvane::TranslatableText>().stringKey = key;
        return object.AddComponent<StringsValueAdder>();
    }

    engine::Engine engine;
    testing_support::ScratchFolder scratch;
    std::filesystem::path table;
    std::filesystem::path saved;
};

TEST_F(StringsValueAdderTest, AKeyTheBaseTableLacksIsAddedOnceAndLogged) {
    StringsValueAdder& adder = AdderOnLabel("brand.new", "Fresh <b>text</b>");
    // The fetch must come before the add, as it sets the two states that the add depends on: key
    // not found, and therefore allowed to work.
    adder.FetchStringFromFile();
    EXPECT_FALSE(adder.IsKeyFound());
    EXPECT_TRUE(adder.canWork);

    engine::LogCapture log;
    adder.AddStringToOriginalXML();
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                        "Trying to add string brand.new with value 'Fresh <b>text</b>'. Can work - "
                        "True, key found - False."));
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Warning,
                                  "[ADD] - There is no value with key brand.new in xml files"));
    // A successful add marks the key as found, which is what blocks the second add below.
    EXPECT_TRUE(adder.IsKeyFound());

    skyvane::StringTable written = skyvane::ReadStringTable(ReadFile(table), "strings");
    EXPECT_EQ(written.at("brand.new"), "Fresh <b>text</b>");
    EXPECT_EQ(written.at("title"), "Old");

    // A second add does nothing: the key is now found.
    adder.AddStringToOriginalXML();
    // Two entries: "title" from the set-up and "brand.new", written once.
    EXPECT_EQ(skyvane::ReadStringTable(ReadFile(table), "strings").size(), 2u);
}

TEST_F(StringsValueAdderTest, AKeyPresentInTheBaseTableIsNotAddedAgain) {
    // The scratch file has no "yes", yet the key is found, so the look-up uses the game's own base
    // table and not mainLanguageFile.
    StringsValueAdder& adder = AdderOnLabel("yes", "Yes!");
    adder.FetchStringFromFile();
    EXPECT_TRUE(adder.IsKeyFound());
    EXPECT_FALSE(adder.canWork);
    adder.AddStringToOriginalXML();
    // The label's text differs from the entry, and still nothing is written.
    EXPECT_EQ(ReadFile(table).find("Yes!"), std::string::npos);
}

TEST_F(StringsValueAdderTest, WritingAnExistingKeyUpdatesItsTextAndSuccessiveAddsAllStay) {
    engine::LogCapture log;
    StringsValueAdder::AddValueToMainLanguageFile("title", "New");
    // A second call must keep what the first one wrote, so the file has to carry the changes from
    // one call to the next.
    StringsValueAdder::AddValueToMainLanguageFile("second", "Two");
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning,
                        "[UPDATE] - There is value with key title which needs to be updated. New "
                        "value is:\nNew"));
    skyvane::StringTable written = skyvane::ReadStringTable(ReadFile(table), "strings");
    EXPECT_EQ(written.at("title"), "New");
    EXPECT_EQ(written.at("second"), "Two");
}

TEST_F(StringsValueAdderTest, AnUpdatedEntryKeepsNothingOfItsOldTextOrMarkup) {
    // Replaces the file from SetUp with entries made of several nodes: text around an element, and
    // a CDATA section followed by text. An update that changed only the first node would leave "
    // end" or " tail" behind.
    std::ofstream(table) << "<resources>\n  <string name=\"rich\">Part <b>bold</b> end</string>\n"
                            "  <string name=\"cdata\"><![CDATA[<i>old</i>]]> tail</string>\n"
                            "</resources>\n";
    StringsValueAdder::AddValueToMainLanguageFile("rich", "New");
    StringsValueAdder::AddValueToMainLanguageFile("cdata", "Fresh <b>x</b>");
    skyvane::StringTable written = skyvane::ReadStringTable(ReadFile(table), "strings");
    EXPECT_EQ(written.at("rich"), "New");
    // Tags in the new value must read back as text, exactly as they were passed in.
    EXPECT_EQ(written.at("cdata"), "Fresh <b>x</b>");
}

TEST_F(StringsValueAdderTest, AnObjectWithoutATranslatableComponentIsReported) {
    auto& adder = engine::GameObject::Create("Bare").AddComponent<StringsValueAdder>();
    engine::LogCapture log;
    adder.FetchStringFromFile();
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "Translatable script not found!"));
    // With the file gone, the static call logs an error instead of a warning.
    std::filesystem::remove(table);
    StringsValueAdder::AddValueToMainLanguageFile("x", "y");
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "Cannot find main language file!"));
}

}  // namespace
