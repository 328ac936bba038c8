#pragma once
// The stateless service of the shop: three reads (item bundles, soft-currency bundles and the
// item catalog) and the two buys, each a routine that the shop manager runs on itself and that
// calls back at most once. Every request goes with linear retries (six repeats, no first delay)
// and one Idempotency-Key over its chain, so that a buy whose first answer was lost is not made
// twice.
//
// A read that fails calls nothing back; an unreadable body calls back once with no result. A buy
// that fails calls back with the NoJson answer; an unreadable body with none. A status of 400 or
// more whose body carries no "error" text counts as a failure.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/BuyBundleResponse.h"
#include "economy/ShopBundles.h"
#include "economy/ShopItem.h"
#include "engine/core/Routine.h"

namespace skyvane {

class ShopService {
public:
    template <typename T>
    using Callback = std::function<void(std::optional<T>)>;
    using ItemsCallback = std::function<void(std::optional<std::vector<ShopItem>> items,
                                             ShopItemsResponse::ErrorCode code)>;

    ShopService() = delete;

    // GET servicePath + "/item-bundles".
    static engine::Routine RequestGetShopItemBundles(std::string servicePath,
                                                     Callback<ShopItemBundlesResponse> cb);
    // GET servicePath + "/soft-currency-bundles".
    static engine::Routine RequestGetShopSoftCurrencyBundles(
        std::string servicePath, Callback<ShopSoftCurrencyBundlesResponse> cb);
    // GET servicePath + "/items"; the user id is not sent. An answer without "items" gives an
    // empty list.
    static engine::Routine RequestGetShopItems(std::string userid, std::string servicePath,
                                               ItemsCallback cb);
    // POST servicePath + "/item-bundles/buy" with BuyItemBundleBody.
    static engine::Routine BuyItemBundleRequestToServer(std::string userid,
                                                        ShopItemBundle itemBundleToBuy,
                                                        std::string servicePath,
                                                        Callback<BuyItemBundleResponse> cb);
    // POST servicePath + "/soft-currency-bundles/buy" with BuySoftCurrencyBundleBody.
    static engine::Routine BuySoftCurrencyBundleRequestToServer(
        std::string userid, ShopSoftCurrencyBundle itemBundleToBuy, std::string servicePath,
        Callback<BuySoftCurrencyBundleResponse> cb);

    // {"buyer": {"user_id"}, "itemBundles": [{"itemBundleID", "quantity": "1"}]}
    static nlohmann::ordered_json BuyItemBundleBody(const std::string& userid,
                                                    const ShopItemBundle& bundle);
    // {"buyer": {"user_id"}, "softCurrencyBundles": [{"softCurrencyBundleID", "quantity": "1"}]}
    static nlohmann::ordered_json BuySoftCurrencyBundleBody(const std::string& userid,
                                                            const ShopSoftCurrencyBundle& bundle);
};

}  // namespace skyvane
