#pragma once
// The place-bet screen, where a bet is put together for the slot the time-slot screen hands
// over. Sections of the source:
//   Visit      entering (the extra-slot price, the slider reset), the slot, leaving
//   Parameters the station and slot texts, the weather choices that fill the three pickers
//   Odds       the odds of every settled combination, the modifiers, arming the bet buttons
//   Items      the item deck, an item's effect on the slot and on the odds shown
//   Betting    the no-item reminder, the extra-slot popup and its countdown, placing, the result
//   Others     the key legend, the description panel, the back key
//
// The bet buttons are armed only by odds that the backend gave for exactly what the pickers
// show: a failed or non-positive odds reply leaves them inactive with an error popup, and a
// picker settled while an odds request runs is asked for as soon as that reply is in.
//
// Replies come through the managers of the "Managers" scene and may arrive after the screen is
// left or gone: a reply for an ended visit only ends its busy count.
#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "bets/AdditionalBetSlotCost.h"
#include "bets/BetDataObject.h"
#include "bets/OddsServiceResponse.h"
#include "bets/PlaceBetAdditionalData.h"
#include "bets/PlaceBetResponse.h"
#include "bets/WeatherParametersServer.h"
#include "bets/ui/BetSliderController.h"
#include "bets/ui/PlaceBetButton.h"
#include "bets/ui/PlaceBetGlows.h"
#include "bets/ui/PlaceBetItemChooseScenario.h"
#include "bets/ui/WeatherParameterScrollView.h"
#include "core/shell/LoadingScript.h"
#include "economy/ShopItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "engine/events/Event.h"
#include "engine/math/Color.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenController.h"
#include "screens/navigation/ScreenScriptBase.h"
#include "screens/tutorial/TutorialScreen.h"

namespace skyvane {

class PlaceBetScreen : public ScreenScriptBase {
public:
    // How long the no-item reminder keeps away after the player went on without an item.
    static constexpr double kNoItemReminderPauseSeconds = 2 * 60;
    // The free active-bet slots; the countdown counts to the end that leaves fewer.
    static constexpr int kFreeBetSlots = 5;

    // --- Set in the scene ----------------------------------------------------------------------
    engine::Ref<WeatherParameterScrollView> temperatureParameterScrollView;
    engine::Ref<WeatherParameterScrollView> overcastParameterScrollView;
    engine::Ref<WeatherParameterScrollView> windParameterScrollView;
    engine::Ref<BetSliderController> betSlider;
    engine::Ref<engine::Text> overcastOddsText;
    engine::Ref<engine::Text> temperatureOddsText;
    engine::Ref<engine::Text> windSpeedOddsText;
    engine::Ref<engine::Text> locationText;
    engine::Ref<engine::Text> wagerLimitText;
    engine::Ref<engine::Text> btnBetText;
    engine::Ref<engine::Text> btnBetSoftText;
    engine::Ref<engine::Text> timeLabel;
    engine::Ref<engine::Text> dateText;
    engine::Ref<engine::Text> dateTextGold;
    std::vector<engine::Ref<PlaceBetButton>> btnBetArray;
    engine::Ref<engine::GameObject> buttonImage;
    engine::Ref<engine::Image> buttonIconImage;
    engine::Color transparentColor = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    engine::Ref<engine::GameObject> buttonUnselectItem;
    engine::Ref<engine::RectTransform> positionMain;
    engine::Ref<engine::RectTransform> positionCash;
    engine::Ref<engine::RectTransform> positionThermo;
    engine::Ref<engine::RectTransform> positionOvercast;
    engine::Ref<engine::RectTransform> positionWind;
    engine::Ref<PlaceBetGlows> placeBetGlows;
    engine::Ref<engine::GameObject> SlotLimitPopupCanvas;
    engine::Ref<engine::Text> slotTimerText;
    engine::Ref<engine::Text> betCounterIndicator;
    engine::Ref<engine::Text> cashInText;
    engine::Ref<ScreenController> screenAfterPlacingBet;
    engine::Ref<PlaceBetItemChooseScenario> placeBetItemScript;
    engine::Ref<LoadingScript> loading;
    engine::Template keyCanvasTemplate;
    engine::Ref<engine::GameObject> itemDescriptionCanvas;
    engine::Ref<TutorialScreen> tutorialScreenToShow3;
    engine::Ref<TutorialScreen> tutorialScreenToShow4;
    engine::Ref<TutorialScreen> tutorialScreenToShow5;
    engine::Ref<engine::GameObject> noItemPopup;

    // --- The navigator's calls -----------------------------------------------------------------
    void PassAdditionalData(std::any data) override;
    void OnEnter() override;
    void OnExit() override;

    // Nothing while one of the screen's tutorial steps can still be shown.
    bool IsBackKeyBlocked() const override;

    // --- Controls ------------------------------------------------------------------------------
    void Btn_ShowItems_OnClick();
    void Btn_Back_OnClick();
    void Btn_ChangeKeyCanvasVisibility();
    void Btn_ChangeDescriptionCanvasVisibility();
    void Btn_Bet_OnClick(bool isSoftCurrency);
    void Btn_DontAddItem(bool isSoftCurrency);
    void Btn_HideSlotLimitPopup();

    // --- Operations ----------------------------------------------------------------------------
    // The pickers' trigger.
    bool GetOdds();
    // Whether an odds request was started.
    bool GetOdds(const std::optional<PlaceBetAdditionalData>& additionalData);
    void UpdateUI();
    void UnlockBetSliderAndBetButtonsIfPossible();
    void ClearUI();
    void Reset();
    void SetDateLocationGetWeatherParameters(const PlaceBetAdditionalData& additionalData);
    void GetWeatherParameters(std::int32_t id, const PlaceBetAdditionalData& additionalData);
    // The deck's choice: an item, or null when the choice is dropped.
    void ItemSelectedHandler(const ShopItem* selectedItem);
    void ChangeNoItemPopupVisibility(bool makeVisible);
    // The extra-slot countdown, repeated every second under the name "UpdateTimer".
    void UpdateTimer();

    // --- State the tests and the scene read ----------------------------------------------------
    const std::optional<PlaceBetAdditionalData>& AdditionalData() const { return m_additionalData; }
    const std::optional<BetDataObject>& BetData() const { return m_betData; }
    bool IsUpdatingOdds() const { return m_isUpdatingOdds; }
    bool MoreThanFiveBets() const { return moreThanFiveBets; }
    bool ShowedNoItemUsedPopup() const { return showedNoItemUsedPopup; }
    const engine::DateTime& WaitTimeBeforeShowingNoItemPopup() const {
        return waitTimeBeforeShowingNoItemPopup;
    }
    float RewardMultiplier() const { return rewardMultiplier; }
    const std::optional<ShopItem>& SelectedItemForBet() const { return selectedItemForBet; }

protected:
    void Awake() override;
    void GoBack(CameraController& cam, ScreenController& target) override;

private:
    enum class PricePurpose { ShowPopup, PlaceBet };

    void ForEachBetButton(PlaceBetButton::ButtonState state);
    void OnEntryPrice(const std::optional<AdditionalBetSlotCost>& price);
    void OnWeatherParameters(const WeatherParametersServer& parameters,
                             const PlaceBetAdditionalData& slot);
    void OnOdds(const OddsServiceResponse& response, BetDataObject bet);
    // The odds in hand were given for the slot and the pickers' active values.
    bool OddsMatchChoice() const;
    void ShowOddsError();
    void OnPopupPrice(const std::optional<AdditionalBetSlotCost>& price);
    void OnPlacePrice(const std::optional<AdditionalBetSlotCost>& price, bool isSoftCurrency);
    void OnPlaced(PlaceBetResponse::ErrorCode code);
    void SetSlotPrices(const AdditionalBetSlotCost& price);
    void MoveItemButton(const engine::Ref<engine::RectTransform>& place);
    void ResetItemButton();
    void ResetMultiplier();
    // The slot shortened by a duration item, or false (the item refused) for a factor of 0 or less.
    bool ShortenSlot(float factor);
    void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);
    // A manager's callback for this visit: nothing once the screen is gone, and for a visit that
    // has ended only the end of the busy count its request took (when it took one).
    enum class Busy { Counted, NotCounted };
    template <typename... Args, typename Handler>
    auto ForThisVisit(Busy busy, Handler handler) {
        return [self = engine::Ref<PlaceBetScreen>(this), visit = m_visit, busy,
                handler = std::move(handler)](Args... args) {
            if (!self) {
                return;
            }
            if (visit != self->m_visit) {
                if (busy == Busy::Counted && self->loading) {
                    self->loading->FinishLoading();
                }
                return;
            }
            handler(*self, args...);
        };
    }

    // --- Run-time state ------------------------------------------------------------------------
    bool showedNoItemUsedPopup = false;
    std::optional<ShopItem> selectedItemForBet;
    engine::DateTime waitTimeBeforeShowingNoItemPopup;
    engine::Ref<engine::GameObject> keyCanvas;
    std::optional<PlaceBetAdditionalData> m_additionalData;
    std::optional<PlaceBetAdditionalData> m_originAdditionalData;
    std::optional<BetDataObject> m_betData;
    bool m_isUpdatingOdds = false;
    // A picker settled while an odds request ran; it is asked for when that reply is in.
    bool m_oddsRequestPending = false;
    // The latest odds reply was an error or gave odds of 0 or less.
    bool m_oddsFailed = true;
    bool m_betCreationTimestampWasChanged = false;
    bool moreThanFiveBets = false;
    engine::Ref<CameraController> m_cam;
    std::any dataToPass;
    std::optional<OddsServiceResponse> oddsServiceResponse;
    float rewardMultiplier = 1.0f;
    // Counts the visits; replies to an ended visit change nothing.
    int m_visit = 0;
    std::vector<engine::Subscription> m_pickerSubscriptions;
    engine::Subscription m_itemSubscription;
};

}  // namespace skyvane
