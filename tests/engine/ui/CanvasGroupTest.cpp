/*
 * Checks how nested canvas groups add up to the alpha, interactability and raycast blocking that
 * apply to an object, and how the alpha reaches a drawn colour. The static Effective functions
 * start from an object and take in the enabled groups above it, stopping after one that ignores
 * its parents. Alphas multiply, while a single refusing group is enough to turn either flag off.
 */
#include "engine/ui/CanvasGroup.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using engine::CanvasGroup;
using engine::Engine;
using engine::GameObject;

// The first two flags set up the inner group, and the last three fields are the values expected
// for an object below it.
struct GroupCase {
    const char* what;
    bool childIgnoresParents;
    bool childEnabled;
    float alpha;
    bool interactable;
    bool blocks;
};

TEST(CanvasGroupTest, GroupsCombineUpToOneThatIgnoresItsParents) {
    // The outer group has alpha 0.5 and refuses both flags, the inner has alpha 0.5 and refuses
    // nothing. Together they give 0.5 * 0.5 = 0.25. If the inner ignores its parents only its own
    // 0.5 counts. If it is disabled the outer's 0.5 and refusals remain, and its ignore flag has
    // no effect either.
    const GroupCase cases[] = {
        {"both groups apply", false, true, 0.25f, false, false},
        {"the inner group ignores the outer", true, true, 0.5f, true, true},
        {"a disabled inner group counts for nothing", true, false, 0.5f, false, false},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so no case works with objects of the one before.
        Engine engine;
        GameObject& screen = GameObject::Create("Screen");
        CanvasGroup& outer = screen.AddComponent<CanvasGroup>();
        outer.SetAlpha(0.5f);
        outer.SetInteractable(false);
        outer.SetBlocksRaycasts(false);
        GameObject& panel = screen.AddChild("Panel");
        CanvasGroup& inner = panel.AddComponent<CanvasGroup>();
        inner.SetAlpha(0.5f);
        inner.SetIgnoreParentGroups(c.childIgnoresParents);
        inner.SetEnabled(c.childEnabled);
        // Has no group of its own, so its values come entirely from its ancestors.
        GameObject& button = panel.AddChild("Button");

        EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(button), c.alpha);
        EXPECT_EQ(CanvasGroup::EffectiveInteractable(button), c.interactable);
        EXPECT_EQ(CanvasGroup::EffectiveBlocksRaycasts(button), c.blocks);
    }
}

TEST(CanvasGroupTest, WithoutGroupsEverythingIsOpaqueInteractableAndBlocking) {
    Engine engine;
    GameObject& object = GameObject::Create("Loose");
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(object), 1.0f);
    EXPECT_TRUE(CanvasGroup::EffectiveInteractable(object));
    EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(object));
}

TEST(CanvasGroupTest, AlphaIsClampedAndFadesTheGraphicsBelow) {
    Engine engine;
    GameObject& screen = GameObject::Create("Screen");
    CanvasGroup& group = screen.AddComponent<CanvasGroup>();
    group.SetAlpha(1.5f);
    EXPECT_FLOAT_EQ(group.alpha(), 1.0f);
    group.SetAlpha(-0.5f);
    EXPECT_FLOAT_EQ(group.alpha(), 0.0f);
    group.SetAlpha(0.5f);
    engine::Image& image = engine::AddWidget<engine::Image>(screen, "Image");
    // Colour, tint and group alpha multiply per channel: red 1 * 0.5, green 0.5 * 1, blue 0 * 1,
    // and alpha 0.8 * 1 * 0.5 = 0.4.
    image.SetColor({1, 0.5f, 0, 0.8f});
    image.SetTint({0.5f, 1, 1, 1});
    engine::Color drawn = image.drawColor();
    EXPECT_FLOAT_EQ(drawn.r, 0.5f);
    EXPECT_FLOAT_EQ(drawn.g, 0.5f);
    EXPECT_FLOAT_EQ(drawn.b, 0.0f);
    EXPECT_FLOAT_EQ(drawn.a, 0.4f);
    // The tint of a transition never changes the colour the screen set.
    EXPECT_FLOAT_EQ(image.color().r, 1.0f);
}

}  // namespace
