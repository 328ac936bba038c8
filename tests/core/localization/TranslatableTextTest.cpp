/*
 * Tests the three label components that replace an authored text with the translation of their
 * key. Every test runs with a manager set to Polish, so a translated "yes" shows as "Tak" and an
 * untouched label still shows "authored". The Label helper builds an inactive object, lets the
 * caller set options, and activates it; the tests then read the text and font without a further
 * engine step.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/localization/LocalizationManager.h"
#include "core/localization/TranslatableText.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using skyvane::LocalizationManager;

class TranslatableTextTest : public ::testing::Test {
protected:
    // The store already holds the language when the manager is created, and the manager is ready,
    // with its font set, before any label becomes active.
    void SetUp() override {
        PlayerPrefs::SetStore(&store);
        store.SetString("game-language", "polish");
        manager = &GameObject::Create("LocalizationManager").AddComponent<LocalizationManager>();
        manager->defaultFonts = "PolishFont";
        manager->SetLanguage("polish");
        engine.Step();
    }
    void TearDown() override { PlayerPrefs::SetStore(nullptr); }

    // A label authored with "authored", its translatable component set up by the caller before
    // the object becomes active.
    template <typename T>
    std::pair<engine::Text*, T*> Label(const std::string& key, void (*setup)(T&) = nullptr) {
        GameObject& object = GameObject::Create("Label");
        object.SetActive(false);
        object.AddComponent<engine::RectTransform>();
        auto& text = object.AddComponent<engine::Text>();
        text.SetText("authored");
        auto& translatable = object.AddComponent<T>();
        translatable.stringKey = key;
        // The function pointer accepts a lambda without captures, because T is named explicitly in
        // the call and need not be deduced.
        if (setup != nullptr) {
            setup(translatable);
        }
        object.SetActive(true);
        // The object belongs to the engine, so these pointers are for use within the test only.
        return {&text, &translatable};
    }

    engine::Engine engine;
    engine::MemoryKeyValueStore store;
    LocalizationManager* manager = nullptr;
};

TEST_F(TranslatableTextTest, APlainLabelTakesTheFirstLetterCaseOptionThatIsSet) {
    EXPECT_EQ(Label<skyvane::TranslatableText>("yes").first->text(), "Tak");
    // Both options are set, and uppercase wins although lowercase was assigned first: the
    // component's own order of checks decides.
    auto upper = Label<skyvane::TranslatableText>("yes", [](skyvane::TranslatableText& t) {
        t.setLowercase = true;
        t.setUppercase = true;
    });
    EXPECT_EQ(upper.first->text(), "TAK");
}

TEST_F(TranslatableTextTest, AnEmptyLookUpLeavesTheAuthoredText) {
    // An unknown key looks up as an empty string, which must not blank the label.
    EXPECT_EQ(Label<skyvane::TranslatableText>("no.such.key").first->text(), "authored");
}

TEST_F(TranslatableTextTest, AMissingKeyIsReported) {
    engine::LogCapture log;
    auto plain = Label<skyvane::TranslatableText>("");
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "String key not provided!"));
    EXPECT_EQ(plain.first->text(), "authored");
    Label<skyvane::TranslatableRichTextUI>("");
    // The rich text component's warning is matched by the object's name, "Label".
    EXPECT_TRUE(log.HasContaining(engine::LogLevel::Warning, "Label"));
}

TEST_F(TranslatableTextTest, AnInterfaceLabelTakesTheLanguagesFontAndItsOwnLetterCase) {
    auto label = Label<skyvane::TranslatableRichTextUI>(
        "yes", [](skyvane::TranslatableRichTextUI& t) { t.onlyFirstLetterUppercase = true; });
    EXPECT_EQ(label.first->text(), "Tak");
    EXPECT_EQ(label.first->font(), "PolishFont");
}

TEST_F(TranslatableTextTest, AWorldLabelMadeForTheChosenLanguageKeepsItsAuthoredText) {
    // The label is marked as already written in Polish, the chosen language, so it is left alone.
    // The second label has no such mark and takes both the translation and the font.
    auto kept = Label<skyvane::TranslatableRichText>(
        "yes", [](skyvane::TranslatableRichText& t) { t.actualLanguage = "polish"; });
    EXPECT_EQ(kept.first->text(), "authored");
    auto redone = Label<skyvane::TranslatableRichText>("yes");
    EXPECT_EQ(redone.first->text(), "Tak");
    EXPECT_EQ(redone.first->font(), "PolishFont");
}

TEST_F(TranslatableTextTest, EveryComponentRegistersWithTheManagerAtItsFirstFrame) {
    Label<skyvane::TranslatableText>("yes");
    Label<skyvane::TranslatableRichTextUI>("ok");
    // Activation has already translated the labels, but they join the manager's list only at the
    // next step.
    EXPECT_TRUE(manager->TranslatableTextField().empty());
    engine.Step();
    // Both kinds of component end up in the same list.
    EXPECT_EQ(manager->TranslatableTextField().size(), 2u);
}

}  // namespace
