#pragma once
// The item deck of the place-bet screen: the catalog's items that a bet can carry ("category"
// "betCreationConsumable"), shown on three cards side by side over the screen, the middle one in
// the foreground. The row runs endlessly over the deck: every index is taken modulo the deck's
// size, and a card dragged off one side comes back on the other with the next item. The select
// button takes the foreground item and closes the deck, raising OnItemSelected; an item owned
// 0 times opens the bank instead. Closing fades the deck's canvas and destroys the cards 0.334 s
// later.
//
// The finger is read every frame while the deck is open (the primary pointer, in screen pixels):
// a card place moves by 10 units for every 54 pixels on a screen 1080 wide, and a card that
// passes 90 units either way wraps to the other side.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bets/ui/ItemCard.h"
#include "economy/ShopItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/events/Event.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Transform.h"
#include "screens/navigation/VerticalSliderScreenController.h"
#include "screens/ui/general/OverlayCanvasScript.h"
#include "screens/widgets/Scenario.h"

namespace skyvane {

class PlaceBetItemChooseScenario : public Scenario {
public:
    // The chosen item, or null when the choice is dropped.
    using ItemSelected = engine::Event<const ShopItem*>;

    // The deck of a bet's items.
    static constexpr const char* kBetItemsCategory = "betCreationConsumable";
    // Seconds between closing the canvas and destroying the cards.
    static constexpr double kCloseSeconds = 0.334;
    // A card place passes this far from the middle before it wraps.
    static constexpr float kWrapDistance = 90.0f;

    // --- Set in the scene; each may be unset ----------------------------------------------------
    engine::SpritePtr descriptionBackgroundSprite;
    engine::Ref<OverlayCanvasScript> overlayCanvasScript;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> shortDesctiption;
    engine::Ref<engine::GameObject> popupCanvas;
    engine::Ref<engine::Text> itemCountText;
    engine::Ref<engine::Text> itemNameText;
    engine::Ref<engine::Text> itemMoreDescriptionShortText;
    engine::Ref<engine::Text> itemMoreNameText;
    engine::Ref<engine::Text> itemMoreDescriptionText;
    engine::Template cardTemplate;
    // Left, middle and right.
    std::array<engine::Ref<engine::Transform>, 3> positionsToAlign;
    float cardMovementSpeedToDesiredPosition = 30.0f;
    int possibleItemCardsInScene = 3;
    // With a canvas group and an animation with the flag "canvasIsVisible".
    engine::Ref<engine::GameObject> canvasWithPlaceBetItems;
    engine::Ref<engine::Image> activeItemImage;
    engine::Ref<engine::Text> buttonSelectText;
    // The screen under the deck: it starts no camera drag while the deck is open, since the
    // finger's sideways moves are the cards' then.
    engine::Ref<VerticalSliderScreenController> screenUnderDeck;

    ItemSelected OnItemSelected;

    // --- Scenario --------------------------------------------------------------------------------
    // Builds the deck from the shop's catalog; an absent catalog gives an empty deck.
    void Prepare() override;
    // Opens the deck, or drops the choice when an item is chosen.
    void Go() override;
    // Forgets the choice and every OnItemSelected handler.
    void Stop() override;
    void Close() override { HideCards(); }

    // The deck is the list, filtered to the category when one is given (each item once).
    void Setup(const std::vector<ShopItem>& shopItems, const std::string& filteredCategory);
    // None before a choice; the chosen item's id after it.
    std::optional<std::vector<std::string>> GetListOfChoosedItems() const;

    void showCards();
    void HideCards();
    void selectActiveItem();
    void resetItems();
    void turnAroundCard();
    void ShowItemDescription();

    // --- Controls --------------------------------------------------------------------------------
    void Btn_SelectUnselect();
    void Btn_UnselectItem();
    void Btn_MoveLeftItemToForeground();
    void Btn_MoveRightItemToForeground();
    void Btn_ShowHideInfo(bool wasFromPlaceBet);
    void Btn_HideInfo();
    void Btn_GoToShop() { GoToShop(); }

    // --- State -----------------------------------------------------------------------------------
    const std::vector<ShopItem>& DeckCards() const { return deckCards; }
    int DeckItemVisibleOnForeground() const { return deckItemVisibleOnForeground; }
    int CardOfItemVisibleOnForeground() const { return cardOfItemVisibleOnForeground; }
    int SelectedItemForThisBet() const { return selectedItemForThisBet; }
    bool ReadsInput() const { return readInput; }
    // The card in a place (0 to 2), null while there is none.
    ItemCard* CardAt(int place) const;
    // The deck index, modulo the deck's size (0 for an empty deck).
    int DeckIndex(int index) const;

protected:
    void Awake() override;
    void Update() override;

private:
    void SetCard(int place, int deckIndex, bool keepLocalPosition = false);
    void SetInfoToForegroundItem();
    void ActivateCanvas();
    void DeactivateCanvas();
    engine::Routine FinishClosing();
    void GoToShop();
    void RaiseSelection(const ShopItem* item);
    void ReadPointer();
    void GlideBack();
    bool IsForegroundChosen() const;

    float sensitivityDivider = 200.0f;
    float m_horizontalDragThreshold = 6.0f;
    engine::Vector3 m_lastPointerDownPosition;
    engine::Vector3 m_thisTouchStartPosition;
    bool readInput = false;
    bool itemsAligning = true;
    std::array<engine::Ref<engine::GameObject>, 3> cardOfItem;
    std::array<engine::Vector3, 3> alignCardToPosition;
    std::vector<ShopItem> deckCards;
    int deckItemVisibleOnForeground = 0;
    int cardOfItemVisibleOnForeground = 1;
    int selectedItemForThisBet = -1;
    bool wasFromPlaceBet = false;
};

}  // namespace skyvane
