#pragma once
// The shop's two tabs and their grid, as the shop screen and the bank overlay both show them:
// item bundles sorted by id and soft-currency bundles by the cash they give, both taken from the
// shop manager's caches, one cell per bundle, and the clicks that ask the player to confirm a
// purchase or say that the gems do not suffice. Showing a tab also asks the manager to read its
// bundles again; the grid is redrawn from that read only when the number of bundles changed. A
// purchase and its result are the manager's; the grid is not redrawn after one.
//
// The cells are filled one frame after the grid is rebuilt, when the destroyed cells are gone
// and the new ones are laid out; a tab switched to before that fill runs takes its place.
#include <memory>
#include <vector>

#include "economy/ShopManager.h"
#include "economy/ui/ShopItemElement.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/graphics/Texture.h"

namespace skyvane {

class ShopGrid : public engine::Component {
public:
    enum class SelectedTab { TabNone = 0, TabSoftCurrencyBundles = 2, TabShopItemBundles = 3 };

    // Set in the scene: the template of one cell (with a ShopItemElement), the layout that
    // holds the cells, and the picture behind the not-enough-gems popup (may be unset).
    engine::Template cellTemplate;
    engine::Ref<engine::GameObject> gridForInstantiatingShopItems;
    engine::SpritePtr popupBackgroundFail;

    SelectedTab selectedTab = SelectedTab::TabNone;
    // The bundles shown, sorted.
    std::vector<ShopItemBundlePtr> itemsBundlesList;
    std::vector<ShopSoftCurrencyBundlePtr> softCurrencyBundlesList;
    // The bundles last clicked, bought when the player confirms.
    ShopItemBundlePtr passedShopItem;
    ShopSoftCurrencyBundlePtr passedShopSoftCurrencyBundle;

    // The handlers of the two tab buttons; nothing for the tab already shown.
    void Btn_ShowItemBundles();
    void Btn_ShowSoftCurrencyBundles();
    // The cells' click handlers.
    void OnShopItemClick(const ShopItemBundlePtr& element);
    void OnShopSoftCurrencyBundleClick(const ShopSoftCurrencyBundlePtr& element);

    // The cache's item bundles by id, ascending (no id first), keeping the cache's order among
    // equal ids; none without a cache.
    static std::vector<ShopItemBundlePtr> SortedItemBundles(
        const ShopItemBundlesResponsePtr& cache);
    // The cache's soft-currency bundles by the cash they give, ascending, keeping the cache's
    // order among equal rewards.
    static std::vector<ShopSoftCurrencyBundlePtr> SortedSoftCurrencyBundles(
        const ShopSoftCurrencyBundlesResponsePtr& cache);

private:
    // Selects the tab and, with a cache, sorts its list from it and asks for the bundles again;
    // then rebuilds the grid from the list and starts the fill.
    template <typename List, typename Cache>
    void ShowTab(SelectedTab tab, List ShopGrid::*list, const Cache& cache,
                 List (*sorted)(const Cache&),
                 void (ShopManager::*reread)(ShopManager::Callback<Cache>),
                 engine::Routine (ShopGrid::*fill)());
    // Destroys every child of the grid and makes one cell per bundle, in order.
    void RebuildGrid(std::size_t count);
    // Starts the tab's fill in place of one still waiting.
    void StartFill(engine::Routine fill);
    engine::Routine FillItemBundles();
    engine::Routine FillSoftCurrencyBundles();
    // The grid's children that are cells, one a list position, after the frame's wait; none
    // for a grid without children.
    template <typename Bundle, typename Handler>
    engine::Routine Fill(const std::vector<std::shared_ptr<const Bundle>>& list, Handler handler,
                         engine::SpritePtr (*picture)(const ShopItemElement& cell));

    engine::RoutineHandle m_fill;
};

}  // namespace skyvane
