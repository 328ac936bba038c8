// The shop service under "/skyvane/shop": the item catalog (the six items the bet screens play
// and six keepsakes), item bundles and gem-to-cash bundles, and the two buys, which take the gems
// from the player's account and put the items into its inventory or the cash onto its balance. A
// buy that the gems do not cover is refused with "NOTENOUGHCASH"; a repeat with the same
// Idempotency-Key is answered as the first and pays nothing twice. The items' pictures are on the
// asset host under "/skyvane/items/".
#include <string>
#include <vector>

#include "standin/AccountArea.h"
#include "standin/StandinCore.h"

namespace standin {
namespace {

// A named number that goes out with an item. This area passes it on and applies no effect itself.
struct Modifier {
    const char* modifier;
    double value;
};

struct Item {
    const char* id;
    const char* name;
    const char* shortDescription;
    const char* description;
    // Played when a bet is placed; the keepsakes are not.
    bool consumable;
    // The two lists keep apart what acts before the bet is made, such as the watch's duration
    // factor, and what acts when it resolves, such as the star's reward factor. Either may be
    // empty, and for keepsakes both are.
    std::vector<Modifier> beforeBetCreation;
    std::vector<Modifier> duringBetResolution;
};

// Built on the first call and kept for the life of the process, so callers may hold references
// into it. The ids are the keys that bundles and inventories use; the shown name may differ, as
// with "item_windmill", which is called "Wind vane".
const std::vector<Item>& Catalog() {
    static const std::vector<Item> items = {
        {"item_pocket_watch",
         "Pocket watch",
         "Halves the wait",
         "Your bet resolves in half the time of its slot.",
         true,
         {{"betDurationMultiplier", 0.5}},
         {}},
        {"item_lucky_star",
         "Lucky star",
         "Half as much again",
         "A won bet pays half as much again.",
         true,
         {},
         {{"rewardMultiplier", 1.5}}},
        {"item_lifebelt",
         "Lifebelt",
         "Forgives a mistake",
         "One mistake of your bet is forgiven when it resolves.",
         true,
         {},
         {{"mistakesForgiven", 1}}},
        {"item_thermometer",
         "Thermometer",
         "A wider temperature",
         "Your temperature range counts one degree wider on each side.",
         true,
         {},
         {{"temperatureRangeWidening", 1}}},
        {"item_umbrella",
         "Umbrella",
         "Any sky will do",
         "A wrong sky does not count as a mistake.",
         true,
         {},
         {{"overcastForgiven", 1}}},
        {"item_windmill",
         "Wind vane",
         "A wider wind",
         "Your wind range counts three wider on each side.",
         true,
         {},
         {{"windSpeedRangeWidening", 3}}},
        {"item_barometer",
         "Barometer",
         "A keepsake",
         "Reads the air pressure for you.",
         false,
         {},
         {}},
        {"item_rain_gauge",
         "Rain gauge",
         "A keepsake",
         "Catches every drop of rain.",
         false,
         {},
         {}},
        {"item_anemometer", "Anemometer", "A keepsake", "Spins with the wind.", false, {}, {}},
        {"item_sun_hat", "Sun hat", "A keepsake", "Shade for the sunny days.", false, {}, {}},
        {"item_kite", "Kite", "A keepsake", "Flies on a windy day.", false, {}, {}},
        {"item_snow_globe", "Snow globe", "A keepsake", "A winter in your hand.", false, {}, {}},
    };
    return items;
}

struct ItemBundle {
    const char* id;
    const char* name;
    const char* shopDescription;
    int price;
    // Item id and quantity. The ids go to AddItem without a look into Catalog(), so a misspelt one
    // would not be noticed here; keep them equal to the catalog's.
    std::vector<std::pair<const char*, int>> items;
};

// The bundles' ids are the names of their pictures in the game.
const std::vector<ItemBundle>& ItemBundles() {
    // Prices are in gems, and the boxes get cheaper per item with size: 12 for 3 items is 4 each,
    // 24 for 12 is 2, and 45 for 30 is 1.5. "Every item" in the texts means the six consumables,
    // not the keepsakes.
    static const std::vector<ItemBundle> bundles = {
        {"itemBundle_small",
         "Starter box",
         "A watch, a star and a lifebelt",
         12,
         {{"item_pocket_watch", 1}, {"item_lucky_star", 1}, {"item_lifebelt", 1}}},
        {"itemBundle_medium",
         "Forecaster box",
         "Two of every item",
         24,
         {{"item_pocket_watch", 2},
          {"item_lucky_star", 2},
          {"item_lifebelt", 2},
          {"item_thermometer", 2},
          {"item_umbrella", 2},
          {"item_windmill", 2}}},
        {"itemBundle_large",
         "Storm chaser box",
         "Five of every item",
         45,
         {{"item_pocket_watch", 5},
          {"item_lucky_star", 5},
          {"item_lifebelt", 5},
          {"item_thermometer", 5},
          {"item_umbrella", 5},
          {"item_windmill", 5}}},
        {"itemBundle_pocket_watch",
         "Watch pack",
         "Three pocket watches",
         8,
         {{"item_pocket_watch", 3}}},
        {"itemBundle_lucky_star", "Star pack", "Three lucky stars", 10, {{"item_lucky_star", 3}}},
        {"itemBundle_lifebelt", "Lifebelt pack", "Three lifebelts", 8, {{"item_lifebelt", 3}}},
        {"itemBundle_thermometer",
         "Thermometer pack",
         "Three thermometers",
         6,
         {{"item_thermometer", 3}}},
        {"itemBundle_umbrella", "Umbrella pack", "Three umbrellas", 6, {{"item_umbrella", 3}}},
        {"itemBundle_windmill", "Wind vane pack", "Three wind vanes", 6, {{"item_windmill", 3}}},
    };
    return bundles;
}

struct SoftCurrencyBundle {
    const char* id;
    const char* name;
    int gems;
    int cash;
};

// Larger bundles give more cash per gem: 1000 for 10 is 100 per gem, 3000 for 25 is 120, 7000 for
// 50 is 140 and 15000 for 100 is 150.
constexpr SoftCurrencyBundle kSoftCurrencyBundles[] = {
    {"cash_pocket", "Pocket money", 10, 1000},
    {"cash_purse", "Full purse", 25, 3000},
    {"cash_chest", "Treasure chest", 50, 7000},
    {"cash_vault", "Bank vault", 100, 15000},
};

nlohmann::json ModifiersJson(const std::vector<Modifier>& modifiers) {
    // Starting from an explicit array makes an empty list go out as [] and not as null, which is
    // what a default JSON value would give for the keepsakes.
    nlohmann::json list = nlohmann::json::array();
    for (const Modifier& modifier : modifiers) {
        list.push_back({{"modifier", modifier.modifier}, {"value", modifier.value}});
    }
    return list;
}

// The item's id doubles as its picture name, and the short description also serves as the shop
// text. The category is an array even though it holds a single entry, and it follows from the
// consumable flag.
nlohmann::json ItemJson(const Item& item) {
    return {{"itemID", item.id},
            {"name", item.name},
            {"shortDescription", item.shortDescription},
            {"description", item.description},
            {"shopDescription", item.shortDescription},
            {"imageID", item.id},
            {"category", item.consumable ? nlohmann::json::array({"betCreationConsumable"})
                                         : nlohmann::json::array({"keepsake"})},
            {"beforeBetCreation", ModifiersJson(item.beforeBetCreation)},
            {"duringBetResolution", ModifiersJson(item.duringBetResolution)}};
}

// Writes the same text as both descriptions and the bundle's id as its picture name. The price is
// a bare number here, unlike the cash bundles, which name the currency beside the amount.
nlohmann::json ItemBundleJson(const ItemBundle& bundle) {
    nlohmann::json items = nlohmann::json::array();
    for (const auto& [id, quantity] : bundle.items) {
        items.push_back({{"itemID", id}, {"quantity", quantity}});
    }
    return {{"itemBundleID", bundle.id},
            {"name", bundle.name},
            {"shopDescription", bundle.shopDescription},
            {"description", bundle.shopDescription},
            {"imageID", bundle.id},
            {"itemsInBundle", items},
            {"price", bundle.price}};
}

// The table has one text per cash bundle, its name, so that fills the name and the three
// description fields. "cash_purse" goes out with a price of 25 gems and a reward of 3000 cash.
nlohmann::json SoftCurrencyBundleJson(const SoftCurrencyBundle& bundle) {
    return {{"bundleID", bundle.id},
            {"bundleName", bundle.name},
            {"bundleShopDescription", bundle.name},
            {"bundleShortDescription", bundle.name},
            {"bundleDescription", bundle.name},
            {"imageID", bundle.id},
            {"bundlePrice", {{"currencyName", "gems"}, {"amount", bundle.gems}}},
            {"bundleReward", {{"currencyName", "cash"}, {"amount", bundle.cash}}}};
}

// The one bundle a buy names: {"buyer": {"user_id"}, list: [{idKey, "quantity": "1"}]}; the
// buyer must be the player of the request's token. None, with the refusal written, otherwise.
struct Purchase {
    // Points at the account's own player, so changes made through it are changes to the account.
    // It is not null in a Purchase that ReadPurchase returns.
    Player* player = nullptr;
    std::string bundleId;
};

// Both buys share this reader, since their bodies differ just in two key names: listKey for the
// array and idKey for the id within its entry. It checks form and identity; whether the bundle
// exists is left to the caller.
std::optional<Purchase> ReadPurchase(AccountState& accounts, const httplib::Request& request,
                                     httplib::Response& response, const char* listKey,
                                     const char* idKey) {
    // The result is tested further down, after the body's form, so a malformed body gets 400 even
    // when the token is unknown.
    Player* player = accounts.PlayerOfRequest(request);
    std::optional<nlohmann::json> body = ReadJson(request);
    // The order of these tests matters. Each level must be known to be an object or array before
    // it is indexed, because indexing another type throws. The quantity is compared as text, so
    // the number 1 is refused just like "2".
    const bool readable = body && body->is_object() && (*body)["buyer"].is_object() &&
                          (*body)["buyer"]["user_id"].is_string() && (*body)[listKey].is_array() &&
                          (*body)[listKey].size() == 1 && (*body)[listKey][0].is_object() &&
                          (*body)[listKey][0][idKey].is_string() &&
                          (*body)[listKey][0]["quantity"] == "1";
    if (!readable) {
        SendJson(response, {{"error", "UNKNOWNERROR"}, {"errorDescription", "bad request"}}, 400);
        return std::nullopt;
    }
    // The null test must stand before the id is read. A known token with another player's id is
    // refused in the same way as an unknown token.
    if (player == nullptr || player->id != (*body)["buyer"]["user_id"].get<std::string>()) {
        SendError(response, 403, "Forbidden");
        return std::nullopt;
    }
    return Purchase{player, (*body)[listKey][0][idKey].get<std::string>()};
}

// Refusals of a well-formed buy carry the same two fields as a success, where "error" is "NONE",
// so the game can read one field in either case. The status is 400 for them.
void Refuse(httplib::Response& response, const char* error, const char* description) {
    SendJson(response, {{"error", error}, {"errorDescription", description}}, 400);
}

void Register(Context& context) {
    // The handlers below run long after Register has returned, so they capture this reference to
    // state held by the context and nothing local. The path prefix is used up while the routes are
    // being registered.
    AccountState& accounts = context.State<AccountState>();
    const std::string base = "/skyvane/shop";

    // The three lists are the same for every player, so their handlers look at neither token nor
    // request and need no captures.
    context.Get(base + "/items", [](const httplib::Request&, httplib::Response& response) {
        nlohmann::json items = nlohmann::json::array();
        for (const Item& item : Catalog()) {
            items.push_back(ItemJson(item));
        }
        SendJson(response, {{"items", items}});
    });

    context.Get(base + "/item-bundles", [](const httplib::Request&, httplib::Response& response) {
        nlohmann::json bundles = nlohmann::json::array();
        for (const ItemBundle& bundle : ItemBundles()) {
            bundles.push_back(ItemBundleJson(bundle));
        }
        SendJson(response, {{"itemBundles", bundles}});
    });

    context.Get(base + "/soft-currency-bundles",
                [](const httplib::Request&, httplib::Response& response) {
                    nlohmann::json bundles = nlohmann::json::array();
                    for (const SoftCurrencyBundle& bundle : kSoftCurrencyBundles) {
                        bundles.push_back(SoftCurrencyBundleJson(bundle));
                    }
                    SendJson(response, {{"bundles", bundles}});
                });

    context.Post(base + "/item-bundles/buy", [&accounts](const httplib::Request& request,
                                                         httplib::Response& response) {
        // This must come before anything is charged: a repeated request is answered from the
        // stored reply and leaves here, without taking gems a second time.
        if (accounts.replies.Replay(request, response)) {
            return;
        }
        std::optional<Purchase> purchase =
            ReadPurchase(accounts, request, response, "itemBundles", "itemBundleID");
        if (!purchase) {
            return;
        }
        // Stays null when no id matches. The pointer found below remains valid after the loop, as
        // it points into the static table and not to a copy. The comparison is by content, since
        // bundleId is a std::string.
        const ItemBundle* bundle = nullptr;
        for (const ItemBundle& candidate : ItemBundles()) {
            if (purchase->bundleId == candidate.id) {
                bundle = &candidate;
            }
        }
        // The order of the branches carries the logic: the null test guards the dereference in the
        // next one, and that condition itself takes the gems. For "itemBundle_small" it asks for a
        // change of -12, and a false result means the refusal.
        if (bundle == nullptr) {
            Refuse(response, "UNKNOWNERROR", "no such bundle");
        } else if (!accounts.ChangeCoins(*purchase->player, -bundle->price)) {
            Refuse(response, "NOTENOUGHCASH", "not enough gems");
        } else {
            // Reached once the gems are taken. The medium box makes six calls here, one per item
            // id, with a quantity of 2 in each.
            for (const auto& [id, quantity] : bundle->items) {
                accounts.AddItem(*purchase->player, id, quantity);
            }
            SendJson(response, {{"error", "NONE"},
                                {"errorDescription", ""},
                                {"itemBundlesBought", {{{"itemBundleID", bundle->id}}}}});
        }
        // Success and both refusals end here, so a repeat of a buy refused for lack of gems is
        // meant to get that refusal again. Requests that ReadPurchase turned down have returned
        // before and are not kept.
        accounts.replies.Remember(request, response);
    });

    // Takes the same steps as the item buy and uses the same replies, those kept with the
    // accounts. The difference lies in the table searched and in what the player receives.
    context.Post(base + "/soft-currency-bundles/buy", [&accounts](const httplib::Request& request,
                                                                  httplib::Response& response) {
        if (accounts.replies.Replay(request, response)) {
            return;
        }
        // These key names belong to the request. The list of cash bundles calls the same id
        // "bundleID", so the two must not be swapped.
        std::optional<Purchase> purchase = ReadPurchase(
            accounts, request, response, "softCurrencyBundles", "softCurrencyBundleID");
        if (!purchase) {
            return;
        }
        const SoftCurrencyBundle* bundle = nullptr;
        for (const SoftCurrencyBundle& candidate : kSoftCurrencyBundles) {
            if (purchase->bundleId == candidate.id) {
                bundle = &candidate;
            }
        }
        if (bundle == nullptr) {
            // As with items, an unknown id is settled before any gems move, and the charge happens
            // inside the next condition.
            Refuse(response, "UNKNOWNERROR", "no such bundle");
        } else if (!accounts.ChangeCoins(*purchase->player, -bundle->gems)) {
            Refuse(response, "NOTENOUGHCASH", "not enough gems");
        } else {
            // Cash is added after the gems are gone, never before, so a buy that is not covered
            // adds none. "cash_pocket" takes 10 gems and then adds 1000 cash.
            accounts.ChangeCash(*purchase->player, bundle->cash);
            SendJson(response,
                     {{"error", "NONE"},
                      {"errorDescription", ""},
                      {"softCurrencyBundlesBought", {{{"softCurrencyBundleID", bundle->id}}}}});
        }
        accounts.replies.Remember(request, response);
    });
}

// The initializer runs during static initialization and puts Register on the list that Standin's
// constructor walks through. The value itself is not read, hence the attribute.
[[maybe_unused]] const bool kRegistered = RegisterArea("shop", &Register);

}  // namespace
}  // namespace standin
