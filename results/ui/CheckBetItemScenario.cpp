/*
 * Shows the first item of a bet as a small picture and runs the card view that opens over it.
 * InitializeCards fills the item list, and Btn_showBetItem decides from it between the bet's own
 * card and the lifebelt offer, keeping that choice in isNotItemOnBet for the title, the select
 * button and the leaving animation. Btn_select enters the lifebelt in the list before the backend
 * answers, and OnLifebeltAdded keeps the entry or takes it out. Closing starts a routine that
 * destroys the card and switches the canvas off after a delay, so the animations have time to
 * play.
 */
#include "results/ui/CheckBetItemScenario.h"

#include <utility>

#include "bets/BetsManager.h"
#include "bets/UpdateItemObject.h"
#include "bets/ui/ItemCard.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "economy/ShopManager.h"
#include "engine/log/Log.h"
#include "engine/text/LetterCase.h"
#include "engine/ui/CanvasGroup.h"
#include "results/ui/CheckBetDetails.h"
#include "results/ui/Labels.h"
#include "screens/navigation/VerticalSliderScreenController.h"
#include "screens/ui/general/OverlayCanvasScript.h"

namespace skyvane {

namespace {

constexpr const char* kCanvasIsVisible = "canvasIsVisible";

std::string Localized(std::string_view key) {
    return LocalizationManager::GetLocalizedValue(key);
}

// A missing shop gives a null sprite, which ShowItemImage hands on to the image as it is.
engine::SpritePtr SmallPicture(const std::string& itemId) {
    ShopManager* shop = ShopManager::Instance();
    return shop != nullptr ? shop->FindSmallSpriteForThisID(itemId) : nullptr;
}

engine::Animator* AnimatorOf(engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::Animator>() : nullptr;
}

// The switch has no default, so compilers can warn when a code is added to the enum; the return
// after it covers values outside the list.
const char* ErrorName(PlaceBetResponse::ErrorCode code) {
    using Code = PlaceBetResponse::ErrorCode;
    switch (code) {
        case Code::None:
            return "None";
        case Code::UnknownError:
            return "UnknownError";
        case Code::InvalidBetData:
            return "InvalidBetData";
        case Code::NotEnoughCash:
            return "NotEnoughCash";
        case Code::WagerLimitTooLow:
            return "WagerLimitTooLow";
        case Code::MaxActiveBets:
            return "MaxActiveBets";
        case Code::NotEnoughCoins:
            return "NotEnoughCoins";
        case Code::BankTransactionFailed:
            return "BankTransactionFailed";
        case Code::NoFreeBetSlots:
            return "NoFreeBetSlots";
    }
    return "UnknownError";
}

}  // namespace

// Puts a plain object in place until the first card is shown; ShowCardWithID destroys it like any
// earlier card.
void CheckBetItemScenario::Awake() {
    shownItemCard = &engine::GameObject::Create("ShownItemCard");
}

// Gives null both when no object is held and when the object carries no ItemCard, so callers need
// a single test.
ItemCard* CheckBetItemScenario::ShownCard() const {
    return shownItemCard ? shownItemCard->GetComponent<ItemCard>() : nullptr;
}

void CheckBetItemScenario::ClearData() {
    if (activeItemImage) {
        activeItemImage->gameObject().SetActive(false);
    }
    // The list empties and activeItem returns to 0 together, so the index cannot point past a
    // later, shorter list. Without itemCardAnimator, HideCard does nothing until another card is
    // shown.
    betItems.clear();
    itemCardAnimator = nullptr;
    activeItem = 0;
}

void CheckBetItemScenario::InitializeCards(const std::vector<std::string>& itemsIds) {
    // An empty list hides the picture and leaves betItems alone; emptying the list is the work of
    // ClearData.
    if (itemsIds.empty()) {
        if (activeItemImage) {
            activeItemImage->gameObject().SetActive(false);
        }
        return;
    }
    betItems = itemsIds;
    ShowItemImage();
}

void CheckBetItemScenario::ShowItemImage() {
    // The test for an empty list protects front() below, which has no defined result on an empty
    // vector.
    if (!activeItemImage || betItems.empty()) {
        return;
    }
    activeItemImage->gameObject().SetActive(true);
    activeItemImage->SetEnabled(true);
    activeItemImage->SetSprite(SmallPicture(betItems.front()));
}

// --- The card view -------------------------------------------------------------------------------

void CheckBetItemScenario::Btn_showBetItem() {
    ShowItemScreen();
    if (!betItems.empty()) {
        // The flag has to be set before ShowCardWithID, which reads it to choose the title.
        // activeItem stays 0 in this class, so the card shows the same item as the small picture.
        isNotItemOnBet = false;
        ShowCardWithID(betItems[activeItem], false);
    } else {
        isNotItemOnBet = true;
        ShowCardWithID(lifebeltItemId, true);
    }
    SetShown(buttonSelect, isNotItemOnBet);
}

void CheckBetItemScenario::ShowItemScreen() {
    if (!canvasWithCheckBetItem) {
        engine::Log::Warning("No canvas for the item of the bet");
        return;
    }
    engine::Log::Info("Canvas activated");
    canvasWithCheckBetItem->SetActive(true);
    // The group takes input and also catches the touches meant for the screen below.
    // HideItemScreen ends the first at once, while the second lasts until the canvas goes.
    if (auto* group = canvasWithCheckBetItem->GetComponent<engine::CanvasGroup>()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    if (engine::Animator* animator = AnimatorOf(canvasWithCheckBetItem.Get())) {
        animator->SetBool(kCanvasIsVisible, true);
    }
}

void CheckBetItemScenario::ShowCardWithID(const std::string& itemId, bool isNotPlayerCard) {
    if (!itemTemplate) {
        engine::Log::Warning("No item card template");
        return;
    }
    // An item the shop does not know ends the call before anything is changed, so the earlier card
    // and its details stay.
    ShopManager* shop = ShopManager::Instance();
    ShopItemPtr item = shop != nullptr ? shop->getShopItemDetails(itemId) : nullptr;
    if (item == nullptr) {
        return;
    }
    // A copy is kept because ShowItemDescription and Btn_ShowHideInfo read these details long
    // after this call.
    shopItem = *item;
    if (activeItemImage) {
        activeItemImage->gameObject().SetActive(false);
    }
    if (shownItemCard) {
        engine::Destroy(*shownItemCard);
    }
    shownItemCard = engine::Instantiate(itemTemplate, &gameObject(), engine::WorldPosition::Reset);
    ItemCard* card = ShownCard();
    if (card == nullptr) {
        return;
    }
    // Two animators take part: the one on cardObject moves the card in and out, the one on the
    // instance itself plays the triggers of the offer.
    if (engine::Animator* body = AnimatorOf(card->cardObject.Get())) {
        body->SetTrigger("enterScreenSelectedMiddleRight");
    }
    itemCardAnimator = shownItemCard->GetComponent<engine::Animator>();
    if (isNotPlayerCard) {
        engine::Log::Info("Is not player card!");
        if (itemCardAnimator) {
            itemCardAnimator->SetTrigger("isNotPlayerCard");
        }
    } else {
        card->HideItemsCounter();
    }
    SetTextIfSet(titleText, Localized(isNotItemOnBet ? "add.item" : "your.item"));
    card->Setup(shopItem->itemID.value_or(""), shopItem->name.value_or(""),
                shopItem->shortDescription.value_or(""), shopItem->description.value_or(""),
                shopItem->imageID.value_or(""));
    if (shop != nullptr) {
        card->SetCardFrontImage(shop->GetFrontItemImage(itemId));
        card->SetCardBackImage(shop->GetBackItemImage(itemId));
    }
    // The same test on quantity decides in Btn_select what a press does, so label and action
    // agree: with 0 the button says "buy" and opens the bank, with 2 it says "use" and updates the
    // bet.
    SetTextIfSet(buttonMiddleText, Localized(card->quantity <= 0 ? "buy" : "use"));
    SetTextIfSet(itemMoreNameText, shopItem->name.value_or(""));
    SetTextIfSet(itemMoreDescriptionText, shopItem->description.value_or(""));
    SetTextIfSet(itemMoreDescriptionShortText, shopItem->shortDescription.value_or(""));
}

void CheckBetItemScenario::Btn_select() {
    // Besides bets that have an item, this stops a second press, since the flag is cleared below
    // before the request goes out.
    if (!isNotItemOnBet) {
        return;
    }
    ItemCard* card = ShownCard();
    if (card == nullptr || card->quantity <= 0) {
        if (overlayCanvasScript) {
            overlayCanvasScript->Btn_GoToBank();
        }
        return;
    }
    BetsManager* bets = BetsManager::Instance();
    if (!betId || betId->empty() || bets == nullptr) {
        engine::Log::Warning("No bet id");
        return;
    }
    engine::Log::Info("betId != null && betId.Length > ");
    // Taken at once, so that a second press sends nothing while the answer is on its way; the
    // bet shows the lifebelt only once the backend has added it.
    isNotItemOnBet = false;
    // The entry is made before the call so that OnLifebeltAdded finds it at the back of the list,
    // however soon the answer comes.
    betItems.push_back(lifebeltItemId);
    // The reference is tested when the answer arrives, as this object may be gone by then.
    engine::Ref<CheckBetItemScenario> self(this);
    bets->UpdateBet({UpdateItemObject(lifebeltItemId, 1)}, *betId,
                    [self](PlaceBetResponse::ErrorCode error) {
                        if (self) {
                            self->OnLifebeltAdded(error);
                        }
                    });
}

void CheckBetItemScenario::OnLifebeltAdded(PlaceBetResponse::ErrorCode error) {
    if (error != PlaceBetResponse::ErrorCode::None) {
        // The list may have been cleared or refilled during the wait, so the last entry is taken
        // out only if it is a lifebelt. Setting the flag again below lets the player press once
        // more.
        if (!betItems.empty() && betItems.back() == lifebeltItemId) {
            betItems.pop_back();
        }
        isNotItemOnBet = true;
        if (PopupManager* popup = PopupManager::Instance()) {
            popup->ShowPopupOk(
                Localized("title.oops"),
                Localized("error.description.funny.1") + " (" + ErrorName(error) + ")",
                engine::ToUpper(Localized("ok")), nullptr);
            popup->IsError();
        }
        return;
    }
    // HideItemScreen is called here without HideCard, so the adding animation is not joined by a
    // leaving one; the card stays for kCardGoesAfter seconds before it is destroyed.
    if (itemCardAnimator) {
        itemCardAnimator->SetTrigger("AddItemToBet");
    }
    HideItemScreen();
    ShowItemImage();
    if (checkBetDetails) {
        checkBetDetails->ItemIsSelected(true);
    }
}

// The order works because HideItemScreen merely starts a routine that waits first: the card still
// exists when HideCard sets its trigger.
void CheckBetItemScenario::Close() {
    HideItemScreen();
    HideCard();
}

void CheckBetItemScenario::HideItemScreen() {
    if (!canvasWithCheckBetItem) {
        return;
    }
    engine::Log::Info("Canvas deactivated");
    auto* group = canvasWithCheckBetItem->GetComponent<engine::CanvasGroup>();
    if (group != nullptr) {
        group->SetInteractable(false);
    }
    if (canvasWithCheckBetItem->activeSelf()) {
        if (engine::Animator* animator = AnimatorOf(canvasWithCheckBetItem.Get())) {
            animator->SetBool(kCanvasIsVisible, false);
        }
    }
    // The delayed cleanup runs only if this object is active in the hierarchy when the view
    // closes.
    if (gameObject().activeInHierarchy()) {
        StartRoutine(HideItemScreenAfter());
    }
}

// The card goes after 0.334 seconds and the canvas 0.1 later, 0.434 in total. The references are
// tested after the waits, because their objects may have been destroyed meanwhile.
engine::Routine CheckBetItemScenario::HideItemScreenAfter() {
    co_await engine::WaitForSeconds{kCardGoesAfter};
    if (!betItems.empty() && activeItemImage) {
        activeItemImage->gameObject().SetActive(true);
    }
    if (shownItemCard) {
        engine::Destroy(*shownItemCard);
    }
    co_await engine::WaitForSeconds{kCanvasGoesAfter};
    if (canvasWithCheckBetItem) {
        if (auto* group = canvasWithCheckBetItem->GetComponent<engine::CanvasGroup>()) {
            group->SetBlocksRaycasts(false);
        }
        canvasWithCheckBetItem->SetActive(false);
    }
    if (checkBetDetails) {
        // Sliding to the right is allowed once the canvas no longer lies over the details screen.
        if (auto* slider = checkBetDetails->GetComponent<VerticalSliderScreenController>()) {
            slider->SetSlideToRight(true);
        }
    }
}

void CheckBetItemScenario::HideCard() {
    if (!itemCardAnimator) {
        return;
    }
    // The offer leaves through the animator of the instance, the bet's own card through the one on
    // its cardObject, the same that brought it in.
    if (isNotItemOnBet) {
        itemCardAnimator->SetTrigger("HideItemSuddenly");
    } else if (ItemCard* card = ShownCard()) {
        if (engine::Animator* body = AnimatorOf(card->cardObject.Get())) {
            body->SetTrigger("leaveScreenSelectedMiddleRight");
        }
    }
}

void CheckBetItemScenario::TurnAroundCard() {
    if (ItemCard* card = ShownCard()) {
        card->TurnAroundCard();
    }
}

void CheckBetItemScenario::ShowItemDescription() {
    PopupManager* popup = PopupManager::Instance();
    // shopItem is empty until a card has been shown; afterwards it holds the last one, even when
    // that card is gone.
    if (popup == nullptr || !shopItem) {
        return;
    }
    popup->ShowPopupOk(shopItem->name.value_or(""), shopItem->shopDescription.value_or(""),
                       Localized("back"), nullptr);
    popup->setMainImage(descriptionBackgroundSprite);
}

void CheckBetItemScenario::Btn_ShowHideInfo() {
    if (!popupCanvas || !shopItem) {
        return;
    }
    popupCanvas->SetActive(!popupCanvas->activeSelf());
    // A text the item lacks leaves its label unchanged.
    if (description && shopItem->description) {
        description->SetText(*shopItem->description);
    }
    if (shortDesctiption && shopItem->shortDescription) {
        shortDesctiption->SetText(*shopItem->shortDescription);
    }
}

}  // namespace skyvane
