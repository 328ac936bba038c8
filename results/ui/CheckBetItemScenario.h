#pragma once
// The item of a placed bet on the bet details screen: the small picture of the bet's first item,
// and a card view over the screen that shows the player's card, or, for a bet without an item,
// offers a lifebelt. Adding it uses one the player owns and waits for the backend's answer
// before the bet shows it; without a lifebelt the bank opens.
#include <optional>
#include <string>
#include <vector>

#include "bets/PlaceBetResponse.h"
#include "economy/ShopItem.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/widgets/Scenario.h"

namespace skyvane {

class CheckBetDetails;
class ItemCard;
class OverlayCanvasScript;

class CheckBetItemScenario : public Scenario {
public:
    // The waits of the closing view: the card goes, then the canvas.
    static constexpr double kCardGoesAfter = 0.334;
    static constexpr double kCanvasGoesAfter = 0.1;

    // Set in the scene.
    engine::Ref<OverlayCanvasScript> overlayCanvasScript;
    engine::Ref<engine::Image> activeItemImage;
    // One item card; it carries an ItemCard.
    engine::Template itemTemplate;
    std::string lifebeltItemId;
    // The card view; it has a canvas group and an animation with the flag "canvasIsVisible".
    engine::Ref<engine::GameObject> canvasWithCheckBetItem;
    engine::Ref<engine::GameObject> buttonSelect;
    engine::Ref<engine::Text> buttonMiddleText;
    engine::Ref<engine::Text> titleText;
    engine::SpritePtr descriptionBackgroundSprite;
    engine::Ref<CheckBetDetails> checkBetDetails;
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> shortDesctiption;
    engine::Ref<engine::GameObject> popupCanvas;
    engine::Ref<engine::Text> itemMoreDescriptionShortText;
    engine::Ref<engine::Text> itemMoreNameText;
    engine::Ref<engine::Text> itemMoreDescriptionText;

    // The bet shown; the details screen writes it at every redraw.
    std::optional<std::string> betId;

    void Prepare() override {}
    void Go() override {}
    void Stop() override {}
    // Hides the view and then the card.
    void Close() override;

    void ClearData();
    // The bet's items: the first one's picture shows on the details screen.
    void InitializeCards(const std::vector<std::string>& itemsIds);
    void HideCard();
    void PassActualBetId(std::string id) { betId = std::move(id); }

    // --- Controls of the card view -------------------------------------------------------------
    void Btn_showBetItem();
    void Btn_select();
    void Btn_back() { Close(); }
    void TurnAroundCard();
    void ShowItemDescription();
    void Btn_ShowHideInfo();

    const std::vector<std::string>& BetItems() const { return betItems; }
    bool IsNotItemOnBet() const { return isNotItemOnBet; }
    ItemCard* ShownCard() const;

protected:
    void Awake() override;

private:
    void ShowItemScreen();
    void HideItemScreen();
    engine::Routine HideItemScreenAfter();
    void ShowCardWithID(const std::string& itemId, bool isNotPlayerCard);
    void OnLifebeltAdded(PlaceBetResponse::ErrorCode error);
    void ShowItemImage();

    std::vector<std::string> betItems;
    engine::Ref<engine::GameObject> shownItemCard;
    engine::Ref<engine::Animator> itemCardAnimator;
    std::size_t activeItem = 0;
    bool isNotItemOnBet = true;
    std::optional<ShopItem> shopItem;
};

}  // namespace skyvane
