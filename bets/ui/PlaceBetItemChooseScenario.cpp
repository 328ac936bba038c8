/*
 * Runs an endless row of three cards over a deck of bet items, from which one item can be chosen
 * for the bet. Prepare or Setup fills the deck, and showCards then opens the row. Two counters
 * must move together: which of the three places is in front, and which deck index it shows. Update
 * handles drags and the glide back to rest. A choice goes out through OnItemSelected, and closing
 * takes two stages: DeactivateCanvas stops input at once, while FinishClosing hides the canvas and
 * destroys the cards after a delay.
 */
#include "bets/ui/PlaceBetItemChooseScenario.h"

#include <algorithm>
#include <cmath>

#include "account/UserProfileManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "economy/ShopManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/world/Screen.h"

namespace skyvane {

namespace {

constexpr const char* kEnter = "enterScreen";
constexpr const char* kEnterChosen = "enterScreenSelected_item_pocket_watch";
constexpr const char* kLeave = "leaveScreen";
constexpr const char* kLeaveChosen = "leaveScreenSelecteditem_pocket_watch";
// A release this close to where the finger went down is a tap.
constexpr float kTapPixels = 2.0f;

std::string TextOf(const std::optional<std::string>& text) {
    return text.value_or("");
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label) {
        label->SetText(text);
    }
}

// The % operator keeps the sign of the value, so -1 % 3 is -1; adding the modulus gives 2, a
// usable index. The modulus must be positive.
int PositiveModulo(int value, int modulus) {
    const int rest = value % modulus;
    return rest < 0 ? rest + modulus : rest;
}

// Counts as 0 when there is no profile manager, no inventory or no identifier, which makes the
// select button offer buying.
std::int32_t OwnedCount(const std::optional<std::string>& id) {
    UserProfileManager* profiles = UserProfileManager::Instance();
    const UserInventoryPtr inventory =
        profiles != nullptr ? profiles->CurrentUserInventory() : nullptr;
    return inventory != nullptr && id ? inventory->GetItemCountWithId(*id) : 0;
}

}  // namespace

void PlaceBetItemChooseScenario::Awake() {
    // Scales drags to the screen width: at 1000 pixels the divider is 5, so a drag of 50 pixels
    // moves the cards by 10 local units, and a drag across the full width moves them by 200 on any
    // screen.
    sensitivityDivider = static_cast<float>(engine::Screen::width()) / 200.0f;
    deckItemVisibleOnForeground = 0;
    cardOfItemVisibleOnForeground = 1;
}

// Deck counters run on past both ends as the row moves and are wrapped only here: with five items,
// -1 means item 4 and 6 means item 1. Index deckCards through this method, after checking that the
// deck isn't empty, since the 0 returned for an empty deck is no valid index.
int PlaceBetItemChooseScenario::DeckIndex(int index) const {
    return deckCards.empty() ? 0 : PositiveModulo(index, static_cast<int>(deckCards.size()));
}

// Returns null for a bad place, an empty place or a card already marked for destruction, so
// callers need only one check.
ItemCard* PlaceBetItemChooseScenario::CardAt(int place) const {
    if (place < 0 || place > 2 || !cardOfItem[place] || cardOfItem[place]->IsDestroyRequested()) {
        return nullptr;
    }
    return cardOfItem[place]->GetComponent<ItemCard>();
}

// --- The deck ------------------------------------------------------------------------------------

void PlaceBetItemChooseScenario::Prepare() {
    ShopManager* shop = ShopManager::Instance();
    const ShopItemsPtr catalog = shop != nullptr ? shop->CurrentShopItems() : nullptr;
    Setup(catalog != nullptr ? *catalog : std::vector<ShopItem>{}, kBetItemsCategory);
}

// Rebuilds the deck in the order of the catalogue. An item may have several categories and is kept
// when one of them matches; an empty filter keeps every item.
void PlaceBetItemChooseScenario::Setup(const std::vector<ShopItem>& shopItems,
                                       const std::string& filteredCategory) {
    deckCards.clear();
    for (const ShopItem& item : shopItems) {
        if (filteredCategory.empty() || std::find(item.category.begin(), item.category.end(),
                                                  filteredCategory) != item.category.end()) {
            deckCards.push_back(item);
        }
    }
}

// No choice gives nullopt rather than an empty list; otherwise the list holds exactly one
// identifier.
std::optional<std::vector<std::string>> PlaceBetItemChooseScenario::GetListOfChoosedItems() const {
    if (selectedItemForThisBet == -1 || deckCards.empty()) {
        return std::nullopt;
    }
    return std::vector<std::string>{TextOf(deckCards[DeckIndex(selectedItemForThisBet)].itemID)};
}

// Compares wrapped indices, because the row may have gone round since the choice was made: in a
// deck of five, a choice at 1 still matches a foreground counter of 6.
bool PlaceBetItemChooseScenario::IsForegroundChosen() const {
    return selectedItemForThisBet != -1 && !deckCards.empty() &&
           DeckIndex(selectedItemForThisBet) == DeckIndex(deckItemVisibleOnForeground);
}

// Replaces the card at a place with a fresh copy of the template filled from the deck. With
// keepLocalPosition the copy takes over the old card's spot, so a card swapped during a move
// doesn't jump.
void PlaceBetItemChooseScenario::SetCard(int place, int deckIndex, bool keepLocalPosition) {
    if (place < 0 || place > 2 || deckCards.empty()) {
        return;
    }
    engine::Vector3 local(0.0f, 0.0f, 0.0f);
    if (cardOfItem[place]) {
        // The position has to be read before the old card is given up for destruction.
        local = engine::GetTransform(*cardOfItem[place]).localPosition();
        engine::Destroy(cardOfItem[place].Get());
    }
    engine::GameObject* copy =
        engine::Instantiate(cardTemplate, &gameObject(), engine::WorldPosition::Reset);
    // Stored before the null check, so a failed copy leaves the place empty instead of pointing at
    // the destroyed card.
    cardOfItem[place] = copy;
    if (copy == nullptr) {
        return;
    }
    if (keepLocalPosition) {
        engine::GetTransform(*copy).SetLocalPosition(local);
    }
    const ShopItem& item = deckCards[DeckIndex(deckIndex)];
    if (auto* card = copy->GetComponent<ItemCard>()) {
        card->Setup(TextOf(item.itemID), TextOf(item.name), TextOf(item.shortDescription),
                    TextOf(item.description), TextOf(item.imageID));
        if (ShopManager* shop = ShopManager::Instance()) {
            card->SetCardFrontImage(shop->GetFrontItemImage(TextOf(item.itemID)));
            card->SetCardBackImage(shop->GetBackItemImage(TextOf(item.itemID)));
        }
    }
}

void PlaceBetItemChooseScenario::SetInfoToForegroundItem() {
    if (deckCards.empty()) {
        return;
    }
    const ShopItem& item = deckCards[DeckIndex(deckItemVisibleOnForeground)];
    const std::int32_t owned = OwnedCount(item.itemID);
    // Owning none takes priority: the button then says buy, even for the item that is currently
    // chosen.
    SetText(buttonSelectText,
            LocalizationManager::GetLocalizedValue(owned == 0             ? "buy"
                                                   : IsForegroundChosen() ? "unselect"
                                                                          : "select"));
    SetText(itemCountText, std::to_string(owned));
    SetText(itemNameText, TextOf(item.name));
    SetText(itemMoreNameText, TextOf(item.name));
    SetText(itemMoreDescriptionText, TextOf(item.description));
    SetText(itemMoreDescriptionShortText, TextOf(item.shortDescription));
}

// --- Opening and closing -------------------------------------------------------------------------

void PlaceBetItemChooseScenario::Go() {
    // One button serves both ways: with a choice made it drops the choice, otherwise it opens the
    // deck.
    if (selectedItemForThisBet != -1) {
        Btn_UnselectItem();
    } else {
        showCards();
    }
}

void PlaceBetItemChooseScenario::ActivateCanvas() {
    readInput = true;
    // The screen beneath must not slide while cards are dragged; FinishClosing lets it slide
    // again.
    if (screenUnderDeck) {
        screenUnderDeck->stopSliding = true;
    }
    if (!canvasWithPlaceBetItems) {
        return;
    }
    canvasWithPlaceBetItems->SetActive(true);
    if (auto* group = canvasWithPlaceBetItems->GetComponent<engine::CanvasGroup>()) {
        group->SetInteractable(true);
        group->SetBlocksRaycasts(true);
    }
    if (auto* animator = canvasWithPlaceBetItems->GetComponent<engine::Animator>()) {
        animator->SetBool("canvasIsVisible", true);
    }
}

void PlaceBetItemChooseScenario::showCards() {
    if (deckCards.empty()) {
        if (PopupManager* popups = PopupManager::Instance()) {
            popups->ShowPopupOk("Ooops!", "Sorry, no cards available!", "OK", nullptr);
        }
        return;
    }
    ActivateCanvas();
    // Opening puts the middle place back in front, so place 1 shows the foreground item and places
    // 0 and 2 its neighbours.
    cardOfItemVisibleOnForeground = 1;
    for (int place = 0; place < 3; ++place) {
        // With the counter at 0 the places get deck indices -1, 0 and 1. A deck of two items
        // therefore shows items 1, 0 and 1, and a deck of one shows the same item three times.
        SetCard(place, deckItemVisibleOnForeground - 1 + place);
    }
    for (int place = 0; place < 3; ++place) {
        ItemCard* card = CardAt(place);
        if (card == nullptr) {
            continue;
        }
        if (positionsToAlign[place]) {
            // The resting positions are taken from the scene markers at each opening and kept as
            // world positions, which GlideBack later steers towards.
            alignCardToPosition[place] = positionsToAlign[place]->position();
            engine::GetTransform(card->gameObject()).SetPosition(alignCardToPosition[place]);
        }
        card->BodyTrigger(place == 1 && IsForegroundChosen() ? kEnterChosen : kEnter);
        card->CounterTrigger("showCounter");
    }
    // The small picture of the chosen item is hidden while the deck is open; FinishClosing brings
    // it back if a choice remains.
    if (activeItemImage) {
        activeItemImage->gameObject().SetActive(false);
    }
    SetInfoToForegroundItem();
}

void PlaceBetItemChooseScenario::HideCards() {
    for (int place = 0; place < 3; ++place) {
        if (ItemCard* card = CardAt(place)) {
            card->BodyTrigger(place == 1 && IsForegroundChosen() ? kLeaveChosen : kLeave);
            card->CounterTrigger("hideCounter");
        }
    }
    if (IsForegroundChosen()) {
        selectActiveItem();
    } else {
        DeactivateCanvas();
        itemsAligning = true;
    }
}

// First stage of closing. The canvas stops reacting, but it still blocks raycasts until
// FinishClosing, so touches during the closing animation don't reach the screen beneath.
void PlaceBetItemChooseScenario::DeactivateCanvas() {
    readInput = false;
    if (canvasWithPlaceBetItems) {
        if (auto* group = canvasWithPlaceBetItems->GetComponent<engine::CanvasGroup>()) {
            group->SetInteractable(false);
        }
        auto* animator = canvasWithPlaceBetItems->GetComponent<engine::Animator>();
        if (animator != nullptr && animator->isActiveAndEnabled()) {
            animator->SetBool("canvasIsVisible", false);
        }
    }
    StartRoutine(FinishClosing());
}

engine::Routine PlaceBetItemChooseScenario::FinishClosing() {
    // The cards and the canvas have to stay alive during this wait so that their leaving
    // animations can play.
    co_await engine::WaitForSeconds{kCloseSeconds};
    // The choice is read only after the wait, so one made in the same call that began the closing
    // is included.
    if (selectedItemForThisBet != -1 && !deckCards.empty() && activeItemImage) {
        ShopManager* shop = ShopManager::Instance();
        activeItemImage->gameObject().SetActive(true);
        activeItemImage->SetSprite(shop != nullptr
                                       ? shop->FindSmallSpriteForThisID(TextOf(
                                             deckCards[DeckIndex(selectedItemForThisBet)].itemID))
                                       : nullptr);
    }
    if (canvasWithPlaceBetItems) {
        if (auto* group = canvasWithPlaceBetItems->GetComponent<engine::CanvasGroup>()) {
            group->SetBlocksRaycasts(false);
        }
        canvasWithPlaceBetItems->SetActive(false);
    }
    if (screenUnderDeck) {
        screenUnderDeck->stopSliding = false;
    }
    // Emptying the places makes CardAt return null until the next showCards.
    for (auto& card : cardOfItem) {
        if (card) {
            engine::Destroy(card.Get());
        }
        card = nullptr;
    }
}

// --- Choosing ------------------------------------------------------------------------------------

void PlaceBetItemChooseScenario::RaiseSelection(const ShopItem* item) {
    OnItemSelected.Raise(item);
}

void PlaceBetItemChooseScenario::selectActiveItem() {
    const int foreground = cardOfItemVisibleOnForeground;
    ItemCard* card = CardAt(foreground);
    if (card != nullptr) {
        card->TurnAroundCard(false);
    }
    if (card == nullptr) {
        // The cards are already gone: there is nothing on show to take.
        DeactivateCanvas();
        return;
    }
    // An item the player has none of can't be chosen: the call leads to the shop, and the earlier
    // choice and the open deck stay as they are.
    if (card->quantity == 0) {
        GoToShop();
        return;
    }
    // This only starts the closing, so the choice set below is in place by the time FinishClosing
    // reads it.
    DeactivateCanvas();
    itemsAligning = true;
    selectedItemForThisBet = deckItemVisibleOnForeground;
    // The pointer leads into deckCards, so it is valid only until the deck is next set up; a
    // listener that needs the item for longer should copy it.
    RaiseSelection(&deckCards[DeckIndex(selectedItemForThisBet)]);
    for (int place = 0; place < 3; ++place) {
        if (ItemCard* each = CardAt(place)) {
            each->BodyTrigger(place == foreground ? kLeaveChosen : kLeave);
            each->CounterTrigger("hideCounter");
        }
    }
}

// Dropping a choice here leaves the deck open and only refreshes the button text. Btn_UnselectItem
// also hides the small picture, which showCards has already hidden when the deck is open.
void PlaceBetItemChooseScenario::Btn_SelectUnselect() {
    if (!IsForegroundChosen()) {
        selectActiveItem();
        return;
    }
    selectedItemForThisBet = -1;
    RaiseSelection(nullptr);
    SetInfoToForegroundItem();
}

void PlaceBetItemChooseScenario::Btn_UnselectItem() {
    selectedItemForThisBet = -1;
    RaiseSelection(nullptr);
    SetInfoToForegroundItem();
    if (activeItemImage) {
        activeItemImage->gameObject().SetActive(false);
    }
}

void PlaceBetItemChooseScenario::GoToShop() {
    if (overlayCanvasScript) {
        overlayCanvasScript->Btn_GoToBank();
    }
}

// Drops the choice without raising OnItemSelected, unlike the unselect buttons.
void PlaceBetItemChooseScenario::resetItems() {
    deckItemVisibleOnForeground = 0;
    cardOfItemVisibleOnForeground = 1;
    selectedItemForThisBet = -1;
    if (activeItemImage && !deckCards.empty()) {
        activeItemImage->gameObject().SetActive(false);
    }
}

void PlaceBetItemChooseScenario::Stop() {
    resetItems();
    OnItemSelected.Clear();
}

// --- Moving the row ------------------------------------------------------------------------------

void PlaceBetItemChooseScenario::Btn_MoveRightItemToForeground() {
    if (deckCards.empty()) {
        return;
    }
    itemsAligning = true;
    // The cards keep their places in the array and only the roles rotate: when the front goes from
    // place 1 to 2, place 0 turns from left neighbour into right neighbour.
    cardOfItemVisibleOnForeground = PositiveModulo(cardOfItemVisibleOnForeground + 1, 3);
    ++deckItemVisibleOnForeground;
    const int place = PositiveModulo(cardOfItemVisibleOnForeground + 1, 3);
    if (cardOfItem[place]) {
        // The counter has already advanced, so the new right neighbour is the item one further on.
        // It appears where the old card stood and glides from there to its new side.
        SetCard(place, deckItemVisibleOnForeground + 1, true);
    }
    SetInfoToForegroundItem();
}

// Mirror image of the move to the right: when the front goes from place 1 to 0, place 2 becomes
// the left neighbour and gets the item before the new foreground one.
void PlaceBetItemChooseScenario::Btn_MoveLeftItemToForeground() {
    if (deckCards.empty()) {
        return;
    }
    cardOfItemVisibleOnForeground = PositiveModulo(cardOfItemVisibleOnForeground - 1, 3);
    --deckItemVisibleOnForeground;
    const int place = PositiveModulo(cardOfItemVisibleOnForeground - 1, 3);
    if (cardOfItem[place]) {
        SetCard(place, deckItemVisibleOnForeground - 1, true);
    }
    SetInfoToForegroundItem();
}

void PlaceBetItemChooseScenario::Update() {
    if (readInput) {
        ReadPointer();
    }
    if (itemsAligning && !deckCards.empty()) {
        GlideBack();
    }
}

void PlaceBetItemChooseScenario::ReadPointer() {
    const engine::Vector3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        m_lastPointerDownPosition = pointer;
        m_thisTouchStartPosition = pointer;
        // Pressing halts the glide, which would otherwise pull the cards back while the finger
        // drags them.
        itemsAligning = false;
    } else if (engine::Input::GetMouseButtonUp(0)) {
        const float width = static_cast<float>(engine::Screen::width());
        // A tap turns the front card only in the middle three fifths of the screen: between 200
        // and 800 pixels at a width of 1000.
        if (std::fabs(pointer.x - m_thisTouchStartPosition.x) < kTapPixels &&
            pointer.x > width * 0.2f && pointer.x < width * 0.8f) {
            if (ItemCard* card = CardAt(cardOfItemVisibleOnForeground)) {
                card->TurnAroundCard();
            }
        }
        itemsAligning = true;
    } else if (engine::Input::GetMouseButton(0) &&
               std::fabs(m_lastPointerDownPosition.x - pointer.x) > m_horizontalDragThreshold) {
        const float moved = (m_lastPointerDownPosition.x - pointer.x) / sensitivityDivider;
        for (int place = 0; place < 3; ++place) {
            if (!cardOfItem[place]) {
                continue;
            }
            float x = engine::GetTransform(*cardOfItem[place]).localPosition().x - moved;
            // Depth grows with the distance from the middle: 100 at the centre, 250 at x = 150 on
            // either side.
            const float depth = std::fabs(x) + 100.0f;
            if (x < -kWrapDistance) {
                cardOfItemVisibleOnForeground =
                    PositiveModulo(cardOfItemVisibleOnForeground + 1, 3);
                // A card leaving on the left comes back as the right neighbour. The counter is
                // raised only on the next line, so + 2 here equals one past the new foreground;
                // the other branch mirrors this with - 2.
                SetCard(place, deckItemVisibleOnForeground + 2, true);
                ++deckItemVisibleOnForeground;
                SetInfoToForegroundItem();
                x = kWrapDistance;
            } else if (x > kWrapDistance) {
                cardOfItemVisibleOnForeground =
                    PositiveModulo(cardOfItemVisibleOnForeground - 1, 3);
                SetCard(place, deckItemVisibleOnForeground - 2, true);
                --deckItemVisibleOnForeground;
                SetInfoToForegroundItem();
                x = -kWrapDistance;
            }
            // Checked again because SetCard may have left the place empty.
            if (cardOfItem[place]) {
                engine::Transform& transform = engine::GetTransform(*cardOfItem[place]);
                transform.SetLocalPosition(engine::Vector3(x, transform.localPosition().y, depth));
            }
        }
        // Moves on only when the row has moved, so slow drags below the threshold add up until
        // they pass it.
        m_lastPointerDownPosition = pointer;
    }
}

void PlaceBetItemChooseScenario::GlideBack() {
    const int foreground = PositiveModulo(cardOfItemVisibleOnForeground, 3);
    // Each frame covers a share of the remaining distance, so the cards slow down as they arrive:
    // a speed of 5 and a frame of 0.02 seconds give a tenth. The cap at 1 keeps a long frame from
    // overshooting.
    const float step = std::min(
        static_cast<float>(engine::Time::deltaTime()) * cardMovementSpeedToDesiredPosition, 1.0f);
    for (int offset = -1; offset <= 1; ++offset) {
        const int place = PositiveModulo(foreground + offset, 3);
        if (!cardOfItem[place]) {
            continue;
        }
        engine::Transform& transform = engine::GetTransform(*cardOfItem[place]);
        // Targets go by role, not by place: with place 2 in front, place 1 heads for the left
        // position and place 0 for the right one.
        const engine::Vector3 target = alignCardToPosition[offset + 1];
        transform.SetPosition(engine::Vector3::Lerp(transform.position(), target, step));
    }
}

// --- Information ---------------------------------------------------------------------------------

void PlaceBetItemChooseScenario::Btn_ShowHideInfo(bool fromPlaceBet) {
    wasFromPlaceBet = fromPlaceBet;
    if (popupCanvas) {
        popupCanvas->SetActive(!popupCanvas->activeSelf());
    }
    // Drags and taps are ignored while the information popup is open, so the row doesn't move
    // behind it.
    readInput = !(popupCanvas && popupCanvas->activeSelf());
    if (deckCards.empty()) {
        return;
    }
    const ShopItem& item = deckCards[DeckIndex(deckItemVisibleOnForeground)];
    if (item.description && description) {
        description->SetText(*item.description);
    }
    if (item.shortDescription && shortDesctiption) {
        shortDesctiption->SetText(*item.shortDescription);
    }
}

void PlaceBetItemChooseScenario::Btn_HideInfo() {
    if (popupCanvas) {
        popupCanvas->SetActive(false);
    }
    // Input resumes here only if the information was opened with fromPlaceBet set; the flag is
    // then cleared so that it counts for one closing only.
    if (wasFromPlaceBet) {
        readInput = true;
        wasFromPlaceBet = false;
    }
}

void PlaceBetItemChooseScenario::ShowItemDescription() {
    PopupManager* popups = PopupManager::Instance();
    if (popups == nullptr || deckCards.empty()) {
        return;
    }
    const ShopItem& item = deckCards[DeckIndex(deckItemVisibleOnForeground)];
    popups->ShowPopupOk(TextOf(item.name), TextOf(item.shopDescription),
                        LocalizationManager::GetLocalizedValue("back"), nullptr);
    popups->setMainImage(descriptionBackgroundSprite);
}

void PlaceBetItemChooseScenario::turnAroundCard() {
    const int foreground = cardOfItemVisibleOnForeground;
    if (foreground >= 0 && foreground < possibleItemCardsInScene) {
        if (ItemCard* card = CardAt(foreground)) {
            card->TurnAroundCard();
        }
    }
}

}  // namespace skyvane
