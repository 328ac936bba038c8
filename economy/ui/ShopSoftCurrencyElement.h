#pragma once
// A plain cell for one soft-currency bundle: its name, the cash it gives and its price in gems as
// plain texts, its picture, and one button that hands the bundle to whoever set the cell up. The
// shop's own grid shows soft-currency bundles in ShopItemElement cells; a scene may place this
// one on its own.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "economy/ShopBundles.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyvane {

class ShopSoftCurrencyElement : public engine::Component {
public:
    using ClickHandler = std::function<void(const std::shared_ptr<const ShopSoftCurrencyBundle>&)>;

    // Set in the scene; each may be unset. The areas carry plain text labels.
    engine::Ref<engine::GameObject> titleArea;
    engine::Ref<engine::GameObject> priceArea;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::Image> itemBundleImage;
    engine::Ref<engine::Button> button;

    // The id of the cell's picture: the bundle's picture id.
    std::optional<std::string> item_id;

    void Setup(std::shared_ptr<const ShopSoftCurrencyBundle> itemBundlesData,
               ClickHandler onClickMethod);
    const std::shared_ptr<const ShopSoftCurrencyBundle>& getShopSoftCurrencyBundle() const {
        return m_bundle;
    }
    void SetImage(engine::SpritePtr image);

private:
    std::shared_ptr<const ShopSoftCurrencyBundle> m_bundle;
};

}  // namespace skyvane
