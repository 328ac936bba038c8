#pragma once
// The shop's manager, one object of "Managers": it owns what the shop service reads. Once the
// held profile has a user id it reads the item bundles, the soft-currency bundles and the item
// catalog, once in its life; later reads come only when a screen asks. It runs the two gem-paid
// buys with their loading and result popups and re-reads the profile after a purchase (the client
// never changes a balance), and it holds the item-card pictures of the bet screens.
//
// Each cache is replaced whole, never edited, and handed out shared, so a screen may keep the
// bundles it shows while a later read replaces them. The routines run on the manager, so its
// destruction drops the answers still on their way, with their popups and callbacks.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/BuyBundleResponse.h"
#include "economy/ShopBundles.h"
#include "economy/ShopItem.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/graphics/Texture.h"

namespace skyvane {

using ShopItemBundlesResponsePtr = std::shared_ptr<const ShopItemBundlesResponse>;
using ShopSoftCurrencyBundlesResponsePtr = std::shared_ptr<const ShopSoftCurrencyBundlesResponse>;
using ShopItemsPtr = std::shared_ptr<const std::vector<ShopItem>>;
// One catalog item, keeping the catalog it belongs to alive.
using ShopItemPtr = std::shared_ptr<const ShopItem>;

class ShopManager : public engine::Component {
public:
    using CurrentShopUpdate = engine::Event<const ShopItemBundlesResponsePtr&>;
    template <typename T>
    using Callback = std::function<void(const T&)>;

    // The backend's address and "/skyvane/shop".
    static std::string ShopConn();

    // The manager of the loaded scenes, cached; null while no loaded scene holds one.
    static ShopManager* Instance();

    // Set in the scene: the item cards' pictures, named after the item ids (the backs with
    // "_back" after the id).
    std::vector<engine::SpritePtr> spritesForCardFront;
    std::vector<engine::SpritePtr> spritesForCardBack;

    // --- The caches: null until their first accepted answer -----------------------------------
    const ShopItemBundlesResponsePtr& CurrentShopItemBundles() const { return m_itemBundles; }
    // Stores the answer and raises OnCurrentShopUpdate with it.
    void SetCurrentShopItemBundles(ShopItemBundlesResponsePtr bundles);
    const ShopSoftCurrencyBundlesResponsePtr& CurrentShopSoftCurrencyBundles() const {
        return m_softCurrencyBundles;
    }
    // The catalog of the last item answer; null again after an unreadable one.
    const ShopItemsPtr& CurrentShopItems() const { return m_items; }
    CurrentShopUpdate OnCurrentShopUpdate;

    // --- Reads -----------------------------------------------------------------------------------
    // An answer with a list replaces the cache, and then cb (when given) gets the stored answer;
    // an answer without one, or a failed read, leaves the cache and calls nothing.
    void GetShopItemBundles(Callback<ShopItemBundlesResponsePtr> cb = {});
    // The same; the stored bundles' picture ids become "Soft0" and their place from 1 (Soft01,
    // Soft02, ... Soft010), whatever the answer named.
    void GetSoftCurrencyBundles(Callback<ShopSoftCurrencyBundlesResponsePtr> cb = {});
    // The catalog becomes the answer's list and cb gets it; without a profile cb gets null at once.
    void GetShopItems(Callback<ShopItemsPtr> cb = {});

    // --- Buys ------------------------------------------------------------------------------------
    // The loading popup while the buy is on its way, then the result popup; a purchase re-reads
    // the profile. cb (when given) gets the bundle cache once the answer is handled, or null at
    // once without a profile (nothing is sent then).
    void BuyItemBundle(const ShopItemBundle& itemBundle,
                       Callback<ShopItemBundlesResponsePtr> cb = {});
    void BuySoftCurrencyBundle(const ShopSoftCurrencyBundle& itemBundle,
                               Callback<ShopSoftCurrencyBundlesResponsePtr> cb = {});

    // --- Look-ups --------------------------------------------------------------------------------
    // The first catalog item of exactly this id; null without one or without a catalog.
    ShopItemPtr getShopItemDetails(std::string_view shopItemID) const;
    // The first front picture named exactly the id.
    engine::SpritePtr findBigSpriteForThisId(std::string_view image_id) const;
    engine::SpritePtr FindSmallSpriteForThisID(std::string_view spriteID) const;
    engine::SpritePtr GetFrontItemImage(std::string_view imageId) const;
    // The first back picture named the id followed by "_back".
    engine::SpritePtr GetBackItemImage(std::string_view imageId) const;

protected:
    void Awake() override;

private:
    engine::Routine FetchOnceSignedIn();

    static engine::Ref<ShopManager> m_instance;
    ShopItemBundlesResponsePtr m_itemBundles;
    ShopSoftCurrencyBundlesResponsePtr m_softCurrencyBundles;
    ShopItemsPtr m_items;
};

}  // namespace skyvane
