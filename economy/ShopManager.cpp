/*
 * Runs the shop's reads and buys and keeps their results. A read starts a ShopService routine on
 * the manager, and its answer replaces one of three shared, constant caches before the callback
 * gets it. Both buys go through RunBuy, which shows the loading popup, needs a held profile, and
 * passes the answer to HandleBuyAnswer for the result popup and the profile re-read. The success
 * popup finds its texts in the bundle caches, so these are best filled before a buy. The look-ups
 * at the end work on the catalog and on the picture lists set in the scene.
 */
#include "economy/ShopManager.h"

#include <utility>

#include "account/UserProfileManager.h"
#include "core/assets/AssetManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "economy/ShopService.h"
#include "engine/core/AppConfig.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "screens/widgets/TextFormat.h"

namespace skyvane {

engine::Ref<ShopManager> ShopManager::m_instance;

namespace {

using Size = TextSizeChange;

std::string Text(std::string_view key, Size size = Size::Default) {
    return LocalizationManager::GetLocalizedValue(key, size);
}

// Null stands both for no profile manager and for a manager without a profile, so callers need a
// single test.
UserProfilePtr HeldProfile() {
    UserProfileManager* profiles = UserProfileManager::Instance();
    return profiles != nullptr ? profiles->CurrentUserProfile() : nullptr;
}

void ShowOk(const std::string& title, const std::string& message) {
    if (PopupManager* popup = PopupManager::Instance()) {
        popup->ShowPopupOk(title, message, Text("ok", Size::Uppercase), nullptr);
    }
}

// The popup of a successful buy, with the bundle's picture when it has one.
void ShowBought(const std::string& message, const engine::SpritePtr& picture) {
    ShowOk(Text("great", Size::FirstLetterCapital) + "!", message);
    // Asked for again because ShowOk quietly does nothing without a popup manager. The picture is
    // set only after the popup has been shown.
    PopupManager* popup = PopupManager::Instance();
    if (popup != nullptr && picture) {
        popup->setSmallImage(picture);
    }
}

void ShowNotLoggedIn() {
    ShowOk(Text("title.oops"), Text("error.not.logged.in") + "!");
}

void ShowLoading() {
    if (PopupManager* popup = PopupManager::Instance()) {
        popup->ShowPopupLoading(false);
        popup->setMainImageVisibility(false);
    }
}

const char* CodeName(BuyBundleErrorCode code) {
    // Has no default case, so a compiler can warn when a new code is not handled; the return after
    // the switch serves values outside the enumeration.
    switch (code) {
        case BuyBundleErrorCode::None:
            return "None";
        case BuyBundleErrorCode::UnknownError:
            return "UnknownError";
        case BuyBundleErrorCode::NotEnoughCash:
            return "NotEnoughCash";
        case BuyBundleErrorCode::NoJson:
            return "NoJson";
    }
    return "UnknownError";
}

// Compares whole names, case included, and returns the first match. Empty slots in a scene's list
// are skipped rather than dereferenced.
engine::SpritePtr FindNamed(const std::vector<engine::SpritePtr>& sprites, std::string_view name) {
    for (const engine::SpritePtr& sprite : sprites) {
        if (sprite && sprite->name == name) {
            return sprite;
        }
    }
    return nullptr;
}

// Callbacks are optional, and calling an empty std::function throws std::bad_function_call.
template <typename T>
void Call(const ShopManager::Callback<T>& cb, const T& value) {
    if (cb) {
        cb(value);
    }
}

// What the success popup of a bundle shows.
struct Bought {
    std::string message;
    engine::SpritePtr picture;
};

// The success popup of the first bundle of the list with the bought id, described by its kind;
// the generic text when a later read took the bundle out of the list, as it was bought all the
// same.
template <typename Bundle>
void ShowBoughtFrom(const std::optional<std::vector<Bundle>>* list,
                    std::optional<std::string> Bundle::*id, const std::string& boughtId,
                    const std::function<Bought(const Bundle&)>& describe) {
    // There are two ways to have no list: a null pointer when nothing is cached, and an empty
    // optional inside a cached response. Both lead to the generic text.
    if (list != nullptr && *list) {
        for (const Bundle& bundle : **list) {
            // A bundle with a null id never equals the bought id, so a partly empty bundle is
            // passed over.
            if (bundle.*id == boughtId) {
                Bought bought = describe(bundle);
                ShowBought(bought.message, bought.picture);
                return;
            }
        }
    }
    ShowBought(Text("shop.bought.generic"), nullptr);
}

// When a purchase re-reads the profile: the cash of a converted bundle is asked for before its
// popup shows, the items of an item bundle after.
enum class Reread { BeforePopup, AfterPopup };

// The result popup of a buy answer and the profile re-read of a purchase; showSuccess gets the
// first bought id.
template <typename Answer>
void HandleBuyAnswer(const std::optional<Answer>& answer, Reread reread,
                     const std::function<void(const std::string& boughtId)>& showSuccess) {
    // Logs before branching, so failures leave a trace too: a buy of one bundle gives "None count
    // 1", a missing answer "no answer count 0".
    engine::Log::Info(std::string(answer ? CodeName(answer->errorCode) : "no answer") + " count " +
                      std::to_string(answer ? answer->itemBundlesBought.size() : 0));
    // IsSuccess also guarantees a non-empty list, which front() below needs. isError is not
    // tested, because an "error" of "NONE" sets it on a good answer.
    if (answer && answer->IsSuccess()) {
        UserProfileManager* profiles = UserProfileManager::Instance();
        if (reread == Reread::BeforePopup && profiles != nullptr) {
            profiles->UpdateUserProfile();
        }
        // Only the first id gets a popup, even when the answer names several.
        showSuccess(answer->itemBundlesBought.front());
        if (reread == Reread::AfterPopup && profiles != nullptr) {
            profiles->UpdateUserProfile();
        }
    } else if (answer && answer->error) {
        // An answer built without a tree arrives here as well, with kWrongDataText as the reason.
        ShowOk(Text("title.oops"),
               Text("something.wrong") + " " + FormatWithArgument(Text("reason"), *answer->error));
    } else {
        // Reached without an answer, or with one that names neither an error nor a bought id.
        ShowOk(Text("title.oops"), Text("something.wrong"));
    }
}

// One buy: the loading popup, then without a profile the not-logged-in popup and a null cb at
// once; else the request that send starts for the user id, its result popup, and cb with the
// cache as it then stands.
template <typename Answer, typename Cache, typename Send>
void RunBuy(ShopManager& shop, ShopManager::Callback<Cache> cb, const Cache& cache, Reread reread,
            Send send, std::function<void(const std::string& boughtId)> showSuccess) {
    // Shown before the profile is checked; both paths below end in a further popup, at once
    // without a profile, else when the answer is handled.
    ShowLoading();
    UserProfilePtr profile = HeldProfile();
    if (profile == nullptr) {
        ShowNotLoggedIn();
        // Cache is a shared pointer type in both buys, so a default-made one is null.
        Call(cb, Cache());
        return;
    }
    // The cache is captured by reference, so cb sees what the member holds when the answer
    // arrives, not what it held when the buy began. That reference is to a member of the manager,
    // which is why the routine must run on the shop itself and end with it.
    shop.StartRoutine(send(profile->UserID.value_or(""),
                           [&cache, reread, cb = std::move(cb),
                            showSuccess = std::move(showSuccess)](std::optional<Answer> answer) {
                               HandleBuyAnswer(answer, reread, showSuccess);
                               Call(cb, cache);
                           }));
}

}  // namespace

std::string ShopManager::ShopConn() {
    return engine::AppConfig::Current().backendUrl + "/skyvane/shop";
}

ShopManager* ShopManager::Instance() {
    // A failed search is not remembered: while the reference is empty, each call searches the
    // scenes again.
    if (!m_instance) {
        m_instance = engine::FindObjectOfType<ShopManager>();
    }
    return m_instance.Get();
}

void ShopManager::Awake() {
    StartRoutine(FetchOnceSignedIn());
}

// Started once from Awake. It waits for a profile with a user id because GetShopItems needs a
// profile to send its request; without one it would give up at once and the catalog would stay
// null.
engine::Routine ShopManager::FetchOnceSignedIn() {
    // A guest's id counts; a profile without one does not.
    engine::WaitUntil signedIn{[] {
        UserProfilePtr profile = HeldProfile();
        return profile != nullptr && profile->HasUserID();
    }};
    co_await std::move(signedIn);
    // The three reads are started one after another without awaiting their answers, so these may
    // arrive in any order. No callbacks are passed; the results land in the caches.
    GetShopItemBundles();
    GetSoftCurrencyBundles();
    GetShopItems();
}

void ShopManager::SetCurrentShopItemBundles(ShopItemBundlesResponsePtr bundles) {
    m_itemBundles = std::move(bundles);
    // Raised after the member is replaced, so a listener that calls CurrentShopItemBundles already
    // gets the new list.
    OnCurrentShopUpdate.Raise(m_itemBundles);
}

void ShopManager::GetShopItemBundles(Callback<ShopItemBundlesResponsePtr> cb) {
    StartRoutine(ShopService::RequestGetShopItemBundles(
        ShopConn(), [this, cb = std::move(cb)](std::optional<ShopItemBundlesResponse> answer) {
            // Covers a failed read and an answer without a list. cb is not called then, so a
            // caller must not count on it to end a waiting state.
            if (!answer || !answer->itemBundle) {
                return;
            }
            SetCurrentShopItemBundles(
                std::make_shared<const ShopItemBundlesResponse>(std::move(*answer)));
            // Runs after the listeners of OnCurrentShopUpdate, which SetCurrentShopItemBundles has
            // already called.
            Call(cb, m_itemBundles);
        }));
}

void ShopManager::GetSoftCurrencyBundles(Callback<ShopSoftCurrencyBundlesResponsePtr> cb) {
    StartRoutine(ShopService::RequestGetShopSoftCurrencyBundles(
        ShopConn(),
        [this, cb = std::move(cb)](std::optional<ShopSoftCurrencyBundlesResponse> answer) {
            if (!answer || !answer->itemBundle) {
                return;
            }
            // The built-in pictures are named after the bundles' places in the list.
            std::vector<ShopSoftCurrencyBundle>& bundles = *answer->itemBundle;
            // The ids are written now because the stored response is const. BuySoftCurrencyBundle
            // later uses them to find the popup's picture.
            for (std::size_t i = 0; i < bundles.size(); ++i) {
                bundles[i].imageID = "Soft0" + std::to_string(i + 1);
            }
            // The reference named bundles points into the answer, so it must not be used after
            // this move. No event is raised for this cache; only cb learns of the change.
            m_softCurrencyBundles =
                std::make_shared<const ShopSoftCurrencyBundlesResponse>(std::move(*answer));
            Call(cb, m_softCurrencyBundles);
        }));
}

void ShopManager::GetShopItems(Callback<ShopItemsPtr> cb) {
    UserProfilePtr profile = HeldProfile();
    // This read sends the user id, so it cannot start without a profile. The catalog already held
    // is left as it is.
    if (profile == nullptr) {
        Call(cb, ShopItemsPtr());
        return;
    }
    StartRoutine(ShopService::RequestGetShopItems(
        profile->UserID.value_or(""), ShopConn(),
        [this, cb = std::move(cb)](std::optional<std::vector<ShopItem>> items,
                                   ShopItemsResponse::ErrorCode) {
            // Unlike the bundle reads, an answer without a list clears the cache, and cb still
            // runs, with null. The error code passed along is ignored. Holders of the former
            // catalog keep it through their own pointers.
            m_items =
                items ? std::make_shared<const std::vector<ShopItem>>(std::move(*items)) : nullptr;
            Call(cb, m_items);
        }));
}

void ShopManager::BuyItemBundle(const ShopItemBundle& itemBundle,
                                Callback<ShopItemBundlesResponsePtr> cb) {
    // The answer type is spelled out because it cannot be deduced from the arguments; the cache
    // type can.
    RunBuy<BuyItemBundleResponse>(
        *this, std::move(cb), m_itemBundles, Reread::AfterPopup,
        [&itemBundle](std::string userId, ShopService::Callback<BuyItemBundleResponse> done) {
            return ShopService::BuyItemBundleRequestToServer(std::move(userId), itemBundle,
                                                             ShopConn(), std::move(done));
        },
        [this](const std::string& boughtId) {
            // Looks the bundle up by the id the server named, in the cache as it stands when the
            // answer comes, instead of using the itemBundle parameter, which may be gone by then.
            // The bundle type is named because a lambda does not deduce a std::function parameter.
            ShowBoughtFrom<ShopItemBundle>(
                m_itemBundles ? &m_itemBundles->itemBundle : nullptr, &ShopItemBundle::item_id,
                boughtId, [](const ShopItemBundle& bundle) {
                    AssetManager* assets = AssetManager::Instance();
                    // The image id only decides whether a picture is wanted; the search itself
                    // goes by the item bundle's id.
                    return Bought{
                        FormatWithArgument(Text("shop.you.succesfully.bought"), " " + bundle.title),
                        bundle.image_id && assets != nullptr
                            ? assets->FindSpriteForItemBundle(bundle.item_id)
                            : nullptr};
                });
        });
}

void ShopManager::BuySoftCurrencyBundle(const ShopSoftCurrencyBundle& itemBundle,
                                        Callback<ShopSoftCurrencyBundlesResponsePtr> cb) {
    // BeforePopup starts the profile re-read ahead of the result popup, the reverse of
    // BuyItemBundle.
    RunBuy<BuySoftCurrencyBundleResponse>(
        *this, std::move(cb), m_softCurrencyBundles, Reread::BeforePopup,
        [&itemBundle](std::string userId,
                      ShopService::Callback<BuySoftCurrencyBundleResponse> done) {
            return ShopService::BuySoftCurrencyBundleRequestToServer(std::move(userId), itemBundle,
                                                                     ShopConn(), std::move(done));
        },
        [this](const std::string& boughtId) {
            ShowBoughtFrom<ShopSoftCurrencyBundle>(
                m_softCurrencyBundles ? &m_softCurrencyBundles->itemBundle : nullptr,
                &ShopSoftCurrencyBundle::bundleID, boughtId,
                [](const ShopSoftCurrencyBundle& bundle) {
                    AssetManager* assets = AssetManager::Instance();
                    // The reward comes first and the price second, and the localized text must
                    // expect that order: 500 cash for 10 gems passes "500" and then "10".
                    return Bought{FormatWithArguments(Text("shop.success.convert"),
                                                      {std::to_string(bundle.bundleRewardAmount),
                                                       std::to_string(bundle.bundlePriceAmount)}),
                                  bundle.imageID && assets != nullptr
                                      ? assets->FindSpriteForSoftCurrencyBundle(bundle.imageID)
                                      : nullptr};
                });
        });
}

ShopItemPtr ShopManager::getShopItemDetails(std::string_view shopItemID) const {
    if (m_items == nullptr) {
        return nullptr;
    }
    for (const ShopItem& item : *m_items) {
        if (item.itemID == shopItemID) {
            // Shares ownership of the whole catalog while pointing at one item, so the result
            // stays valid after GetShopItems replaces m_items. Holding it keeps that entire
            // catalog in memory.
            return ShopItemPtr(m_items, &item);
        }
    }
    return nullptr;
}

// Searches the same front list in the same way as the next two look-ups; the big and small names
// make no difference to the result.
engine::SpritePtr ShopManager::findBigSpriteForThisId(std::string_view image_id) const {
    return FindNamed(spritesForCardFront, image_id);
}

engine::SpritePtr ShopManager::FindSmallSpriteForThisID(std::string_view spriteID) const {
    return FindNamed(spritesForCardFront, spriteID);
}

engine::SpritePtr ShopManager::GetFrontItemImage(std::string_view imageId) const {
    return FindNamed(spritesForCardFront, imageId);
}

engine::SpritePtr ShopManager::GetBackItemImage(std::string_view imageId) const {
    // The id "x2" is searched as "x2_back". The copy to std::string is needed because a
    // string_view cannot be joined with +.
    return FindNamed(spritesForCardBack, std::string(imageId) + "_back");
}

}  // namespace skyvane
