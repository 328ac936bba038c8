// The landscape pictures as the game scene gets them: every layer of every look loads from the
// built resources at its drawn size with a transparent sky above an opaque bottom, and reaches a
// layer's children through the background manager's layer rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/world/SpriteRenderer.h"
#include "scenes/LandscapeLooks.h"

namespace {

using engine::GameObject;
using skyvane::BackgroundContainer;
using skyvane::BackgroundManager;

// The name doubles as the start of its pictures' names: "Sunny" joined to a layer's suffix gives
// the sprite name expected below. The layers keep the far to near order, so one index picks the
// layer, its suffix and its height.
struct Look {
    std::string name;
    std::vector<BackgroundContainer> layers;
};

std::vector<Look> Looks() {
    return {{"Sunny", skyvane::SunnyLandscape()},
            {"Grey", skyvane::GreyLandscape()},
            {"Snowy", skyvane::SnowyLandscape()}};
}

class LandscapeLooks : public ::testing::Test {
protected:
    // Each test gets an engine of its own, alive before the body starts and until after it ends.
    engine::Engine engine;
};

TEST_F(LandscapeLooks, EveryLayerOfEveryLookLoadsAtItsDrawnSizeWithATransparentSky) {
    // Far to near, each band lower than the one behind it so the nearer ones overlap it.
    const int heights[] = {420, 380, 340, 240};
    for (const Look& look : Looks()) {
        // This must stop the test on a mismatch, since the loop indexes the four heights by layer.
        ASSERT_EQ(look.layers.size(), 4u) << look.name;
        for (std::size_t i = 0; i < look.layers.size(); ++i) {
            const std::string file = look.name + std::string(skyvane::kLandscapeLayers[i]);
            // Checked before front(), which is undefined on an empty vector.
            ASSERT_EQ(look.layers[i].background.size(), 1u) << file;
            const engine::SpritePtr& sprite = look.layers[i].background.front();
            ASSERT_NE(sprite, nullptr) << file;
            ASSERT_NE(sprite->texture, nullptr) << file;
            EXPECT_EQ(sprite->name, file);
            EXPECT_EQ(sprite->texture->width, 1080) << file;
            EXPECT_EQ(sprite->texture->height, heights[i]) << file;
            const engine::Texture& picture = *sprite->texture;
            // Byte 3 of a pixel is its alpha, 0 for clear and 255 for opaque. Row 0 is the top, so
            // the last row of a 420 high picture is 419.
            EXPECT_EQ(picture.PixelAt(0, 0)[3], 0) << file << " sky";
            EXPECT_EQ(picture.PixelAt(1079, 0)[3], 0) << file << " sky";
            EXPECT_EQ(picture.PixelAt(540, picture.height - 1)[3], 255) << file << " ground";
        }
    }
}

TEST_F(LandscapeLooks, ALayerOfSeveralChildrenShowsItsPictureOnTheFirstAndLastChild) {
    const std::vector<BackgroundContainer> snowy = skyvane::SnowyLandscape();
    const engine::SpritePtr old =
        engine::Sprite::Create(std::make_shared<engine::Texture>(2, 2), 0.5f, 0.5f, 100.0f, "old");
    GameObject& layer = GameObject::Create("Near hills");
    for (int i = 0; i < 3; ++i) {
        // Three children are the fewest that leave one in the middle, neither first nor last, to
        // keep the old picture.
        layer.AddChild("Hill").AddComponent<engine::SpriteRenderer>().sprite = old;
    }
    BackgroundManager::setSpritesForLayer(layer, snowy[2]);
    std::vector<std::string> names;
    for (const auto& child : layer.children()) {
        names.push_back(child->GetComponent<engine::SpriteRenderer>()->sprite->name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"SnowyNear", "old", "SnowyNear"}));
}

TEST_F(LandscapeLooks, TheManagersLooksTakeTheirOwnPicturesLayerByLayer) {
    GameObject& object = GameObject::Create("BackgroundManager");
    auto& manager = object.AddComponent<BackgroundManager>();
    skyvane::AssignLandscapes(manager);
    for (int i = 0; i < 4; ++i) {
        GameObject& layer = object.AddChild("Layer " + std::to_string(i));
        layer.AddChild("Picture").AddComponent<engine::SpriteRenderer>();
        manager.backgroundsContainer.push_back(&layer);
    }
    // Reads the name from the child's renderer, not from the manager's lists, so it sees what
    // would be drawn. It follows the sprite without a check, so a mode has to be set first.
    const auto shown = [&manager](int layer) {
        return manager.backgroundsContainer[layer]
            ->GetChild(0)
            .GetComponent<engine::SpriteRenderer>()
            ->sprite->name;
    };
    // The three modes run one after another on the same layers, so each later look also has to
    // replace the pictures of the one before. Between them the checks touch each of the four
    // layers once.
    manager.SetThisBackgroundMode(&manager.greyBackground);
    EXPECT_EQ(shown(0), "GreyFar");
    EXPECT_EQ(shown(3), "GreyGround");
    manager.SetThisBackgroundMode(&manager.sunnyBackground);
    EXPECT_EQ(shown(1), "SunnyMiddle");
    manager.SetThisBackgroundMode(&manager.snowBackground);
    EXPECT_EQ(shown(2), "SnowyNear");
}

}  // namespace
