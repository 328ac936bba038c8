#pragma once
// A tab bar: selecting a tab shows its label and page, gives its button the active picture and
// the others their inactive ones, and marks the inner pictures (by sprite, or by scale when no
// sprites are given). Tab 0 is selected at the first frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace skyvane {

class TabsController : public engine::Component {
public:
    static constexpr float kUnselectedInsideScale = 0.8f;

    // Set in the scene.
    bool hideUnselectedTabsTitle = true;
    // Change the buttons only, not the pages.
    bool onlyTabButtons = false;
    std::vector<engine::Ref<engine::Button>> buttons;
    std::vector<engine::Ref<engine::GameObject>> tabs;
    std::vector<engine::Ref<engine::GameObject>> labels;
    std::vector<engine::SpritePtr> tabsImagesActive;
    std::vector<engine::SpritePtr> tabsImagesNotActive;
    // Optional: empty when the tabs have no inner pictures.
    std::vector<engine::Ref<engine::Image>> tabsImagesInside;
    std::vector<engine::SpritePtr> tabsSpritesInside;
    std::vector<engine::SpritePtr> tabsSpritesInsideInactive;

    void showTab(int tabNumber);

protected:
    void Start() override;
};

}  // namespace skyvane
