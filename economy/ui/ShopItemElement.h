#pragma once
// One cell of the shop's grid, for an item bundle or a soft-currency bundle: its title,
// description, price and picture, a buy button that hands the bundle to the screen, and a main
// button that enlarges the cell. An enlarged cell holds the room of four grid places by putting
// invisible placeholder cells after itself (three from a left-hand place, two from a right-hand
// one, where it grows over its left neighbour); at most one cell of a grid is enlarged at a time.
// A shrink keeps the placeholders for the 0.77 s of its animation, and the main button waits
// that long too.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/ShopBundles.h"
#include "engine/animation/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace skyvane {

using ShopItemBundlePtr = std::shared_ptr<const ShopItemBundle>;
using ShopSoftCurrencyBundlePtr = std::shared_ptr<const ShopSoftCurrencyBundle>;

class ShopItemElement : public engine::Component {
public:
    template <typename Bundle>
    using ClickHandler = std::function<void(const std::shared_ptr<const Bundle>&)>;

    // How long a shrinking cell keeps its placeholders.
    static constexpr double kShrinkSeconds = 0.77;

    // Set in the scene. The title and price areas carry rich-text labels, the description a
    // plain one; the price area must be there.
    engine::Ref<engine::GameObject> titleArea;
    engine::Ref<engine::GameObject> priceArea;
    engine::Ref<engine::GameObject> descriptionArea;
    engine::Template placeholderTemplate;
    engine::Ref<engine::Image> itemBundleImage;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Button> buttonBuy;
    // Shown again whenever the cell has shrunk; may be unset.
    engine::Ref<engine::GameObject> siblingToDeactivate;

    // The bundle shown: one of the two.
    ShopItemBundlePtr m_itemBundle;
    ShopSoftCurrencyBundlePtr shopSoftCurrencyBundle;
    // The id of the cell's picture: the item bundle's id or the soft-currency bundle's picture id.
    std::optional<std::string> item_id;
    // In gems.
    float price = 0.0f;
    bool isBigger = false;

    void Setup(ShopItemBundlePtr itemBundlesData, ClickHandler<ShopItemBundle> onClickMethod);
    void Setup(ShopSoftCurrencyBundlePtr itemBundlesData,
               ClickHandler<ShopSoftCurrencyBundle> onClickMethod);
    // The price with the gem sprite before it (true) or after it, whatever the price.
    void SetPriceGems(bool currencyBeforePrice);
    void SetImage(engine::SpritePtr image);
    // Enlarges the cell, or shrinks it when it is enlarged.
    void ChangeMySize(bool immediate);
    // Shrinks the cell when it is enlarged.
    void ShrinkMe(bool immediate);

    // The cell's place among the grid's children when it was set up, counted from 0.
    int SetupPosition() const { return m_setupPosition; }
    const std::vector<engine::Ref<engine::GameObject>>& InstantiatedObjects() const {
        return instantiatedObjects;
    }

private:
    // What both set-ups do after writing their texts.
    void FinishSetup(std::function<void()> buy);
    void Enlarge();
    void Shrink(bool immediate);
    engine::Routine RemovePlaceholders(bool immediate);

    engine::Ref<engine::Animator> m_animator;
    int m_setupPosition = 0;
    std::vector<engine::Ref<engine::GameObject>> instantiatedObjects;
};

}  // namespace skyvane
