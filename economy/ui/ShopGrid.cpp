/*
 * Turns the shop manager's cached bundles into a grid of clickable cells. A tab button leads
 * through ShowTab, which sorts the cached list, asks for a fresh read, rebuilds the cells and
 * starts a fill; the fill waits a frame and then pairs bundles with cells by position. A click on
 * a cell's buy button comes back to one of the two click handlers, which remembers the bundle and
 * compares its price with the gems held. The purchase itself goes to the manager from the popup's
 * confirm callback.
 */
#include "economy/ui/ShopGrid.h"

#include <algorithm>
#include <utility>

#include "account/UserProfileManager.h"
#include "core/assets/AssetManager.h"
#include "core/audio/AudioController.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "screens/widgets/TextFormat.h"

namespace skyvane {

namespace {

using Size = TextSizeChange;

std::string Text(std::string_view key, Size size = Size::Default) {
    return LocalizationManager::GetLocalizedValue(key, size);
}

// The held profile's gems; none without a profile.
std::int64_t Coins() {
    UserProfileManager* profiles = UserProfileManager::Instance();
    return profiles != nullptr && profiles->CurrentUserProfile() != nullptr
               ? profiles->CurrentUserProfile()->Coins
               : 0;
}

// The cache's bundles, shared with the cache that holds them.
template <typename Bundle, typename Response>
std::vector<std::shared_ptr<const Bundle>> Shared(const std::shared_ptr<const Response>& cache) {
    std::vector<std::shared_ptr<const Bundle>> list;
    if (cache != nullptr && cache->itemBundle) {
        for (const Bundle& bundle : *cache->itemBundle) {
            // Each pointer aims at a bundle inside the response but shares ownership of the whole
            // response. No bundle is copied, and one kept by a cell or a popup stays valid after
            // the manager has let go of that response.
            list.emplace_back(cache, &bundle);
        }
    }
    return list;
}

// Looks the picture up by the id stored in the cell, so the cell must have been set up first.
engine::SpritePtr ItemBundlePicture(const ShopItemElement& cell) {
    AssetManager* assets = AssetManager::Instance();
    return assets != nullptr ? assets->FindSpriteForItemBundle(cell.item_id) : nullptr;
}

engine::SpritePtr SoftCurrencyPicture(const ShopItemElement& cell) {
    AssetManager* assets = AssetManager::Instance();
    return assets != nullptr ? assets->FindSpriteForSoftCurrencyBundle(cell.item_id) : nullptr;
}

}  // namespace

std::vector<ShopItemBundlePtr> ShopGrid::SortedItemBundles(
    const ShopItemBundlesResponsePtr& cache) {
    std::vector<ShopItemBundlePtr> list = Shared<ShopItemBundle>(cache);
    // An absent id orders before every id, as an empty optional does.
    std::stable_sort(list.begin(), list.end(),
                     [](const ShopItemBundlePtr& a, const ShopItemBundlePtr& b) {
                         // Ids compare as text, not as numbers: "10" comes before "9".
                         return a->item_id < b->item_id;
                     });
    return list;
}

std::vector<ShopSoftCurrencyBundlePtr> ShopGrid::SortedSoftCurrencyBundles(
    const ShopSoftCurrencyBundlesResponsePtr& cache) {
    std::vector<ShopSoftCurrencyBundlePtr> list = Shared<ShopSoftCurrencyBundle>(cache);
    std::stable_sort(list.begin(), list.end(),
                     [](const ShopSoftCurrencyBundlePtr& a, const ShopSoftCurrencyBundlePtr& b) {
                         // Rewards of 500, 100 and 500 become 100, 500, 500, with the two equal
                         // ones in their original order.
                         return a->bundleRewardAmount < b->bundleRewardAmount;
                     });
    return list;
}

void ShopGrid::Btn_ShowItemBundles() {
    ShopManager* shop = ShopManager::Instance();
    // Without a manager the cache passed on is null, and ShowTab then draws whatever list this tab
    // already holds.
    ShowTab(SelectedTab::TabShopItemBundles, &ShopGrid::itemsBundlesList,
            shop != nullptr ? shop->CurrentShopItemBundles() : nullptr, &SortedItemBundles,
            &ShopManager::GetShopItemBundles, &ShopGrid::FillItemBundles);
}

void ShopGrid::Btn_ShowSoftCurrencyBundles() {
    ShopManager* shop = ShopManager::Instance();
    ShowTab(SelectedTab::TabSoftCurrencyBundles, &ShopGrid::softCurrencyBundlesList,
            shop != nullptr ? shop->CurrentShopSoftCurrencyBundles() : nullptr,
            &SortedSoftCurrencyBundles, &ShopManager::GetSoftCurrencyBundles,
            &ShopGrid::FillSoftCurrencyBundles);
}

// Both tabs run through this one path; the member pointers choose the list, the sorter, the
// manager's read and the fill. The cached bundles are drawn at once, without waiting for the
// answer to the read. With a null cache there is neither a sort nor a read, so a list that is
// still empty gives an empty grid.
template <typename List, typename Cache>
void ShopGrid::ShowTab(SelectedTab tab, List ShopGrid::*list, const Cache& cache,
                       List (*sorted)(const Cache&),
                       void (ShopManager::*reread)(ShopManager::Callback<Cache>),
                       engine::Routine (ShopGrid::*fill)()) {
    if (selectedTab == tab) {
        return;
    }
    // Recorded before the read is requested, because the answer is checked against it: one that
    // arrives after the player has moved to the other tab is dropped.
    selectedTab = tab;
    ShopManager* shop = ShopManager::Instance();
    if (shop != nullptr && cache != nullptr) {
        this->*list = sorted(cache);
        // The answer may come after this component is gone, so the callback holds a Ref and tests
        // it before touching any member.
        engine::Ref<ShopGrid> self(this);
        (shop->*reread)([self, tab, list, sorted, fill](const Cache& answer) {
            // A read with as many bundles as shown leaves the cells as they are.
            if (!self || self->selectedTab != tab || !answer->itemBundle ||
                answer->itemBundle->size() == (self.Get()->*list).size()) {
                return;
            }
            // With 6 bundles shown and 7 read, the list is replaced, seven new cells are made and
            // a new fill takes over from any still waiting.
            self.Get()->*list = sorted(answer);
            self->RebuildGrid((self.Get()->*list).size());
            self->StartFill((self.Get()->*fill)());
        });
    }
    // The cells must exist before the fill starts, since a fill ends at once on a grid without
    // children.
    RebuildGrid((this->*list).size());
    StartFill((this->*fill)());
}

void ShopGrid::RebuildGrid(std::size_t count) {
    if (!gridForInstantiatingShopItems) {
        return;
    }
    // Destroy only marks a child here. The old cells stay among the children for a while, ahead of
    // the new ones, which is why the fill passes over children marked for destruction.
    for (const auto& child : gridForInstantiatingShopItems->children()) {
        engine::Destroy(*child);
    }
    for (std::size_t i = 0; i < count; ++i) {
        engine::Instantiate(cellTemplate, gridForInstantiatingShopItems.Get(),
                            engine::WorldPosition::Reset);
    }
}

void ShopGrid::StartFill(engine::Routine fill) {
    // Stopping the earlier fill first keeps two fills from setting up the same new cells, perhaps
    // with bundles of different tabs.
    StopRoutine(m_fill);
    m_fill = StartRoutine(std::move(fill));
}

engine::Routine ShopGrid::FillItemBundles() {
    // The handler ends up in the cells' buy buttons and outlives this call, so it too holds a Ref
    // rather than a bare pointer.
    engine::Ref<ShopGrid> self(this);
    return Fill<ShopItemBundle>(
        itemsBundlesList,
        [self](const ShopItemBundlePtr& bundle) {
            if (self) {
                self->OnShopItemClick(bundle);
            }
        },
        &ItemBundlePicture);
}

engine::Routine ShopGrid::FillSoftCurrencyBundles() {
    engine::Ref<ShopGrid> self(this);
    return Fill<ShopSoftCurrencyBundle>(
        softCurrencyBundlesList,
        [self](const ShopSoftCurrencyBundlePtr& bundle) {
            if (self) {
                self->OnShopSoftCurrencyBundleClick(bundle);
            }
        },
        &SoftCurrencyPicture);
}

template <typename Bundle, typename Handler>
engine::Routine ShopGrid::Fill(const std::vector<std::shared_ptr<const Bundle>>& list,
                               Handler handler,
                               engine::SpritePtr (*picture)(const ShopItemElement& cell)) {
    // The list as it stands when the tab is shown; a later rebuild starts a fill of its own.
    std::vector<std::shared_ptr<const Bundle>> bundles = list;
    if (!gridForInstantiatingShopItems || gridForInstantiatingShopItems->childCount() == 0) {
        co_return;
    }
    // The wait also matters to the cells: each notes its place among the grid's children during
    // Setup and later derives its column from it, so old cells still standing in front would
    // falsify that place.
    co_await engine::NextFrame{};
    // Read again after the wait, as the grid may have been destroyed in the meantime.
    engine::GameObject* grid = gridForInstantiatingShopItems.Get();
    if (grid == nullptr) {
        co_return;
    }
    // A rebuild between two frames destroys the old cells only at the end of the next one.
    std::vector<engine::GameObject*> children;
    for (const auto& child : grid->children()) {
        if (!child->IsDestroyRequested()) {
            children.push_back(child.get());
        }
    }
    // Stops at the shorter of the two: 5 bundles and 4 live cells fill four cells.
    for (std::size_t i = 0; i < bundles.size() && i < children.size(); ++i) {
        auto* cell = children[i]->GetComponent<ShopItemElement>();
        if (cell == nullptr) {
            continue;
        }
        if (cell->isBigger) {
            cell->ShrinkMe(true);
        }
        // Setup comes first because the two steps after it read what it stores: the picture lookup
        // uses the cell's id, and SetPriceGems rewrites the price text from the cell's price.
        cell->Setup(bundles[i], handler);
        engine::SpritePtr found = picture(*cell);
        cell->SetPriceGems(true);
        // Without a sprite the cell keeps the picture its template came with.
        if (found) {
            cell->SetImage(std::move(found));
        }
    }
}

void ShopGrid::OnShopItemClick(const ShopItemBundlePtr& element) {
    // Kept in a member because the confirm callback reads it from there, after this call has
    // returned.
    passedShopItem = element;
    PopupManager* popup = PopupManager::Instance();
    if (popup == nullptr) {
        return;
    }
    // A balance equal to the price is enough: 50 gems open the question for a price of 50, while
    // 49 lead to the sound and the refusal below.
    if (static_cast<float>(Coins()) >= element->price) {
        engine::Ref<ShopGrid> self(this);
        popup->ShowPopupYesNo(
            Text("confirm"),
            FormatWithArgument(Text("shop.question.are.you.sure.full"), element->title),
            Text("yes"), Text("no"),
            [self] {
                // The manager is looked up again when the player confirms, not taken from the time
                // of the click.
                ShopManager* shop = ShopManager::Instance();
                if (self && self->passedShopItem && shop != nullptr) {
                    shop->BuyItemBundle(*self->passedShopItem);
                }
            },
            nullptr);
        AssetManager* assets = AssetManager::Instance();
        if (element->item_id && assets != nullptr) {
            if (engine::SpritePtr picture = assets->FindSpriteForItemBundle(element->item_id)) {
                popup->setSmallImage(picture);
            }
        }
        return;
    }
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayAudioClip_wrongAnswerV2();
    }
    popup->ShowPopupOk(Text("title.oops"), Text("not.enough.gems"), Text("ok", Size::Uppercase),
                       nullptr);
    if (popupBackgroundFail) {
        popup->setMainImage(popupBackgroundFail);
    }
}

// Follows the same course as the item click, with the refusal handled first and the price compared
// as a whole number.
void ShopGrid::OnShopSoftCurrencyBundleClick(const ShopSoftCurrencyBundlePtr& element) {
    passedShopSoftCurrencyBundle = element;
    PopupManager* popup = PopupManager::Instance();
    if (popup == nullptr) {
        return;
    }
    // With a price of 50, a balance of 49 is refused and one of 50 goes on to the question.
    if (Coins() < static_cast<std::int64_t>(element->bundlePriceAmount)) {
        if (AudioController* audio = AudioController::Instance()) {
            audio->PlayAudioClip_wrongAnswerV2();
        }
        popup->ShowPopupOk(Text("title.oops"), Text("not.enough.gems"), Text("ok"), nullptr);
        if (popupBackgroundFail) {
            popup->setMainImage(popupBackgroundFail);
        }
        return;
    }
    engine::Ref<ShopGrid> self(this);
    // The question receives the gems to pay first and the cash to receive second, so a bundle
    // giving 1000 cash for 50 gems passes "50", then "1000". The translated text has to count on
    // that order.
    popup->ShowPopupYesNo(
        Text("confirm"),
        FormatWithArguments(Text("shop.question.convert"),
                            {std::to_string(element->bundlePriceAmount),
                             std::to_string(element->bundleRewardAmount)}),
        Text("yes", Size::Uppercase), Text("no", Size::Uppercase),
        [self] {
            ShopManager* shop = ShopManager::Instance();
            if (self && self->passedShopSoftCurrencyBundle && shop != nullptr) {
                shop->BuySoftCurrencyBundle(*self->passedShopSoftCurrencyBundle);
            }
        },
        nullptr);
    AssetManager* assets = AssetManager::Instance();
    // The picture goes by the bundle's image id, the same one its cell uses; without an id or a
    // sprite no small image is set.
    if (element->imageID && assets != nullptr) {
        if (engine::SpritePtr picture = assets->FindSpriteForSoftCurrencyBundle(element->imageID)) {
            popup->setSmallImage(picture);
        }
    }
}

}  // namespace skyvane
