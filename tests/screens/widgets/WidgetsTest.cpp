// The small widgets as the scenes use them: a tab bar, a two-state button, a breathing scale and
// a localized label, and the filling of a localized text's places.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "engine/core/Engine.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/Transform.h"
#include "screens/widgets/ButtonTwoState.h"
#include "screens/widgets/LanguageTextElement.h"
#include "screens/widgets/TabsController.h"
#include "screens/widgets/TextFormat.h"
#include "screens/widgets/UIScaleAnimation.h"

namespace {

using engine::GameObject;

// Tests tell pictures apart by name, so each sprite gets its own name over a small 2 by 2 texture.
engine::SpritePtr Picture(const std::string& name) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(2, 2));
    sprite->name = name;
    return sprite;
}

std::string NameOf(const engine::Image& image) {
    return image.sprite() ? image.sprite()->name : "none";
}

// Index i in buttons, labels and tabs belongs to one tab. Bar() leaves the picture lists empty,
// and a test fills those it needs before showTab or the first frame reads them.
class TabBar : public ::testing::Test {
protected:
    // A bar of `count` tabs: buttons with the picture "start", labels and pages all shown.
    skyvane::TabsController& Bar(int count) {
        GameObject& object = GameObject::Create("Tabs");
        auto& tabs = object.AddComponent<skyvane::TabsController>();
        for (int i = 0; i < count; ++i) {
            GameObject& button = object.AddChild("Tab " + std::to_string(i));
            engine::GetRectTransform(button);
            button.AddComponent<engine::Image>().SetSprite(Picture("start"));
            tabs.buttons.emplace_back(&button.AddComponent<engine::Button>());
            tabs.labels.emplace_back(&object.AddChild("Label " + std::to_string(i)));
            tabs.tabs.emplace_back(&object.AddChild("Page " + std::to_string(i)));
        }
        return tabs;
    }
    static std::string ButtonPicture(const skyvane::TabsController& tabs, int i) {
        return NameOf(*tabs.buttons[i]->GetComponent<engine::Image>());
    }
    static std::vector<bool> Shown(const std::vector<engine::Ref<GameObject>>& objects) {
        std::vector<bool> shown;
        for (const auto& object : objects) {
            shown.push_back(object->activeSelf());
        }
        return shown;
    }
    engine::Engine engine;
};

TEST_F(TabBar, TheFirstTabIsSelectedAtTheFirstFrame) {
    skyvane::TabsController& tabs = Bar(3);
    tabs.tabsImagesActive = {Picture("on 0"), Picture("on 1"), Picture("on 2")};
    tabs.tabsImagesNotActive = {Picture("off 0"), Picture("off 1"), Picture("off 2")};
    // showTab is not called here: the component's first frame selects tab 0 by itself. Bar() made
    // all labels and pages visible, so each false below is something that frame hid.
    engine.Step();
    EXPECT_EQ(Shown(tabs.tabs), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Shown(tabs.labels), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(ButtonPicture(tabs, 0), "on 0");
    EXPECT_EQ(ButtonPicture(tabs, 1), "off 1");
    EXPECT_EQ(ButtonPicture(tabs, 2), "off 2");
}

TEST_F(TabBar, WithTitlesKeptTheOtherLabelsStayAsTheyWere) {
    skyvane::TabsController& tabs = Bar(3);
    tabs.hideUnselectedTabsTitle = false;
    // Label 1 is hidden by hand beforehand to tell "left alone" from "shown": it stays hidden and
    // label 0 stays visible, while the selected label 2 remains on and the pages switch as usual.
    tabs.labels[1]->SetActive(false);
    tabs.showTab(2);
    EXPECT_EQ(Shown(tabs.labels), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Shown(tabs.tabs), (std::vector<bool>{false, false, true}));
}

TEST_F(TabBar, OnlyButtonsWithBothPicturesChange) {
    skyvane::TabsController& tabs = Bar(5);
    // Five buttons meet three active and five inactive pictures. Buttons 3 and 4 have an inactive
    // picture but no active one, so they keep "start" rather than take "off 3" and "off 4".
    tabs.tabsImagesActive = {Picture("on 0"), Picture("on 1"), Picture("on 2")};
    tabs.tabsImagesNotActive = {Picture("off 0"), Picture("off 1"), Picture("off 2"),
                                Picture("off 3"), Picture("off 4")};
    tabs.onlyTabButtons = true;
    tabs.showTab(1);
    EXPECT_EQ(ButtonPicture(tabs, 0), "off 0");
    EXPECT_EQ(ButtonPicture(tabs, 1), "on 1");
    EXPECT_EQ(ButtonPicture(tabs, 2), "off 2");
    EXPECT_EQ(ButtonPicture(tabs, 3), "start");
    EXPECT_EQ(ButtonPicture(tabs, 4), "start");
    EXPECT_EQ(Shown(tabs.tabs), (std::vector<bool>(5, true))) << "the pages are left alone";
}

TEST_F(TabBar, InnerPicturesAreMarkedBySpriteOrElseByScale) {
    skyvane::TabsController& tabs = Bar(2);
    auto& first = engine::AddWidget<engine::Image>(tabs.gameObject(), "Inside 0");
    auto& second = engine::AddWidget<engine::Image>(tabs.gameObject(), "Inside 1");
    tabs.tabsImagesInside = {&first, &second};
    // With no inner sprites set, the selected picture gets scale 1.0 and the other one 0.8.
    tabs.showTab(1);
    EXPECT_FLOAT_EQ(engine::GetTransform(first.gameObject()).localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(engine::GetTransform(second.gameObject()).localScale().x, 1.0f);

    // Once both sprite lists are filled, the same call marks by sprite instead: tab 0 takes its
    // active picture and tab 1 its inactive one.
    tabs.tabsSpritesInside = {Picture("in 0"), Picture("in 1")};
    tabs.tabsSpritesInsideInactive = {Picture("out 0"), Picture("out 1")};
    tabs.showTab(0);
    EXPECT_EQ(NameOf(first), "in 0");
    EXPECT_EQ(NameOf(second), "out 1");
}

TEST(TextFormatTest, EachNumberedPlaceTakesItsArgumentAndOtherBracesStay) {
    using skyvane::FormatWithArguments;
    EXPECT_EQ(FormatWithArguments("You got {0} cash for {1} gems.", {"5000", "50"}),
              "You got 5000 cash for 50 gems.");
    // Places may repeat and come in any order: with a and b, {1}{0}{1} gives b, a, b.
    EXPECT_EQ(FormatWithArguments("{1}{0}{1}", {"a", "b"}), "bab");
    EXPECT_EQ(FormatWithArguments("{0} {2} {x} {} {", {"a", "b"}), "a {2} {x} {} {")
        << "a place without its argument stays as written";
    EXPECT_EQ(skyvane::FormatWithArgument("You have bought{0}!", " a box"),
              "You have bought a box!");
}

TEST(ButtonTwoStateTest, ASecondClickRestoresThePictureItHadAtStart) {
    engine::Engine engine;
    GameObject& object = GameObject::Create("Sound");
    auto& image = object.AddComponent<engine::Image>();
    image.SetSprite(Picture("speaker"));
    auto& button = object.AddComponent<skyvane::ButtonTwoState>();
    button.imageTarget = &image;
    button.pressedSprite = Picture("muted");
    // This value is there to be overruled: the picture the image shows at start, "speaker", is
    // what the second click brings back, not the notPressedSprite given here.
    button.notPressedSprite = Picture("set in the scene");
    engine.Step();
    button.OnClick();
    EXPECT_TRUE(button.IsPressed());
    EXPECT_EQ(NameOf(image), "muted");
    button.OnClick();
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(NameOf(image), "speaker");
}

// The scale swings between 0.8 and 1.2. Its squared range over three axes is 3 * 0.4 * 0.4 = 0.48,
// and a tenth of that is 0.048; with equal axes, 3 * d * d = 0.048 gives d of about 0.1265.
// Growing thus turns once past about 1.0735, and shrinking once below about 0.9265.
TEST(UIScaleAnimationTest, TheScaleTurnsOnceWithinATenthOfTheSquaredRangeOfItsTarget) {
    engine::Engine engine;
    GameObject& object = GameObject::Create("Glow");
    engine::RectTransform& rect = engine::GetRectTransform(object);
    auto& breathing = object.AddComponent<skyvane::UIScaleAnimation>();
    engine.Step();
    // Uniformly, a squared distance of a tenth of 0.48 is a distance of about 0.1265.
    const float turn = std::sqrt(0.048f / 3.0f);
    float before = rect.localScale().x;
    // `before` keeps the scale from one frame earlier, so the checks can pin the turn to the first
    // frame inside the threshold: the new scale is within it, the old one is not. The cap of 600
    // frames lets a scale that never turns fail the assertion instead of hanging the test.
    for (int frame = 0; frame < 600 && breathing.expanding; ++frame) {
        before = rect.localScale().x;
        engine.Step();
    }
    ASSERT_FALSE(breathing.expanding);
    EXPECT_LT(1.2f - rect.localScale().x, turn);
    EXPECT_GE(1.2f - before, turn);
    for (int frame = 0; frame < 600 && !breathing.expanding; ++frame) {
        before = rect.localScale().x;
        engine.Step();
    }
    ASSERT_TRUE(breathing.expanding);
    EXPECT_LT(rect.localScale().x - 0.8f, turn);
    EXPECT_GE(before - 0.8f, turn);
}

// The localization manager is made in the constructor, after the store is set, so it exists before
// a test creates its first label.
class LanguageTextElementTest : public ::testing::Test {
protected:
    LanguageTextElementTest() {
        engine::PlayerPrefs::SetStore(&store);
        GameObject::Create("LocalizationManager").AddComponent<skyvane::LocalizationManager>();
    }
    ~LanguageTextElementTest() override { engine::PlayerPrefs::SetStore(nullptr); }

    engine::Text& Label(const std::string& key) {
        GameObject& object = GameObject::Create("Label " + key);
        auto& label = engine::AddWidget<engine::Text>(object, "Text");
        label.SetText("scene text");
        // LanguageTextElement sits on the same object as the Text it fills. The key is set after
        // AddComponent but before the first frame, by the end of which the text has been replaced.
        label.gameObject().AddComponent<skyvane::LanguageTextElement>().key = key;
        return label;
    }

    engine::MemoryKeyValueStore store;
    engine::Engine engine;
};

TEST_F(LanguageTextElementTest, TheLabelTakesTheTextOfItsKeyAndKeepsItsOwnWithoutOne) {
    engine::Text& translated = Label("quit");
    engine::Text& untranslated = Label("no.such.key");
    engine::Text& empty = Label("");
    engine.Step();
    EXPECT_EQ(translated.text(), "Quit");
    EXPECT_EQ(untranslated.text(), "scene text");
    EXPECT_EQ(empty.text(), "scene text");
}

}  // namespace
