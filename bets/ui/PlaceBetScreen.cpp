/*
 * Runs a visit to a bet-making screen, from the time slot passed in to the placed bet.
 * PassAdditionalData takes the slot and asks for its weather choices; these fill three pickers,
 * and what the pickers show goes out as an odds request. The odds reply lands in m_betData, and
 * the bet buttons become active only while that bet still matches the pickers and the slot.
 * Choosing an item changes the slot, the reward multiplier or both, and sends data through the
 * same chain again. A bet press first asks for the slot price, then opens the slot-limit popup or
 * places m_betData.
 */
#include "bets/ui/PlaceBetScreen.h"

#include <string>
#include <utility>

#include "account/UserProfileManager.h"
#include "bets/BetService.h"
#include "bets/BetsManager.h"
#include "bets/OddsManager.h"
#include "bets/OvercastName.h"
#include "core/AuxiliaryMethods.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "core/settings/SettingsManager.h"
#include "core/sky/WeatherOvercastObject.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/LetterCase.h"
#include "engine/world/Transform.h"
#include "location/LocationManager.h"
#include "screens/navigation/IsolatedScreenController.h"
#include "screens/navigation/ScreenWithData.h"

namespace skyvane {

namespace {

using ButtonState = PlaceBetButton::ButtonState;
using ErrorCode = PlaceBetResponse::ErrorCode;

// Names the popup's repeating countdown; UpdateTimer cancels by this name, so it has to be the one
// the countdown was started with.
constexpr const char* kUpdateTimer = "UpdateTimer";
// The stored temperature unit that asks for Fahrenheit.
constexpr int kFahrenheitSetting = 2;

std::string Localized(std::string_view key) {
    return LocalizationManager::GetLocalizedValue(key);
}

// Null without a manager or a current profile. The pointer is borrowed from the manager, so
// callers read it at once and don't store it.
const UserProfileDataObject* Profile() {
    UserProfileManager* profiles = UserProfileManager::Instance();
    return profiles != nullptr ? profiles->CurrentUserProfile().get() : nullptr;
}

// Null while the manager or the station is missing. The result points into the manager's optional,
// so it is good only as long as that value stays in place.
const WeatherStationData* Station() {
    LocationManager* location = LocationManager::Instance();
    return location != nullptr && location->WeatherStationLocation().has_value()
               ? &*location->WeatherStationLocation()
               : nullptr;
}

// Read from the preferences at each call, so a changed setting takes effect with the next request.
// A setting that was never stored reads as 0 and gives false.
bool StoredFahrenheit() {
    return engine::PlayerPrefs::GetInt(SettingsManager::temperaturePrefsName, 0) ==
           kFahrenheitSetting;
}

// "yyyy-MM-dd HH:mm:ss" of a date-time, for the log.
std::string LogDate(const engine::DateTime& dateTime) {
    // ISO 8601 puts a 'T' between date and time. Only that character is replaced, and a text
    // without it comes back unchanged.
    std::string text = ::AuxiliaryMethods::DateTimeToISO8601Format(dateTime);
    const std::size_t separator = text.find('T');
    if (separator != std::string::npos) {
        text[separator] = ' ';
    }
    return text;
}

// With no default case, a compiler that checks enum switches can point out a newly added code. A
// value outside the named ones is logged as its number.
std::string CodeName(ErrorCode code) {
    switch (code) {
        case ErrorCode::None:
            return "None";
        case ErrorCode::UnknownError:
            return "UnknownError";
        case ErrorCode::InvalidBetData:
            return "InvalidBetData";
        case ErrorCode::NotEnoughCash:
            return "NotEnoughCash";
        case ErrorCode::WagerLimitTooLow:
            return "WagerLimitTooLow";
        case ErrorCode::MaxActiveBets:
            return "MaxActiveBets";
        case ErrorCode::NotEnoughCoins:
            return "NotEnoughCoins";
        case ErrorCode::BankTransactionFailed:
            return "BankTransactionFailed";
        case ErrorCode::NoFreeBetSlots:
            return "NoFreeBetSlots";
    }
    return std::to_string(static_cast<int>(code));
}

// The message of a refusal and whether it is marked as an error rather than information.
struct Refusal {
    // A localization key, not the text itself; ShowPopupOk translates it.
    const char* messageKey;
    bool isError;
};

// Codes without a case of their own, such as InvalidBetData and NoFreeBetSlots, share the general
// message as information. BankTransactionFailed uses the same message but marks it as an error,
// which is why it needs its own case.
Refusal RefusalOf(ErrorCode code) {
    switch (code) {
        case ErrorCode::NotEnoughCash:
            return {"not.enough.coins", false};
        case ErrorCode::WagerLimitTooLow:
            return {"upgrade.wager.to.placebet", false};
        case ErrorCode::MaxActiveBets:
            return {"cannot.bet.max.reached", false};
        case ErrorCode::NotEnoughCoins:
            return {"not.enough.gems", true};
        case ErrorCode::BankTransactionFailed:
            return {"something.wrong", true};
        default:
            return {"something.wrong", false};
    }
}

// Takes the key of the message and translates it here. The error or information mark is set after
// the popup has been opened. Without a popup manager the message is dropped.
void ShowPopupOk(const std::string& messageKey, bool isError) {
    PopupManager* popups = PopupManager::Instance();
    if (popups == nullptr) {
        return;
    }
    popups->ShowPopupOk(Localized("title.oops"), Localized(messageKey),
                        engine::ToUpper(Localized("ok")), nullptr);
    if (isError) {
        popups->IsError();
    } else {
        popups->isInformation();
    }
}

// The parameters the three pickers show.
struct Choice {
    WeatherOvercast overcast = WeatherOvercast::Undefined;
    std::int32_t temperatureMin = 0;
    std::int32_t temperatureMax = 0;
    std::int32_t windMin = 0;
    std::int32_t windMax = 0;
};

// Gives a choice only when all three pickers have an active element, so a half-filled set of
// parameters never reaches an odds request or a comparison.
std::optional<Choice> ChoiceOf(const WeatherParameterScrollElement* sky,
                               const WeatherParameterScrollElement* temperature,
                               const WeatherParameterScrollElement* wind) {
    if (sky == nullptr || temperature == nullptr || wind == nullptr) {
        return std::nullopt;
    }
    Choice choice;
    // The sky picker carries the enum as a plain int, put there by OnWeatherParameters, and this
    // casts it back. An element without a value goes in as -1.
    choice.overcast = static_cast<WeatherOvercast>(sky->Value().value_or(-1));
    // A single temperature becomes a range with equal ends: 21 gives 21 to 21, while an element
    // holding 18 to 21 keeps both ends.
    if (temperature->Value().has_value()) {
        choice.temperatureMin = *temperature->Value();
        choice.temperatureMax = *temperature->Value();
    } else {
        choice.temperatureMin = temperature->ValueMin().value_or(0);
        choice.temperatureMax = temperature->ValueMax().value_or(0);
    }
    choice.windMin = wind->ValueMin().value_or(0);
    choice.windMax = wind->ValueMax().value_or(0);
    return choice;
}

// An unset picker gives null, which ChoiceOf turns into no choice.
WeatherParameterScrollElement* ActiveOf(const engine::Ref<WeatherParameterScrollView>& picker) {
    return picker ? picker->ActiveParameterElement() : nullptr;
}

}  // namespace

// --- Visit ---------------------------------------------------------------------------------------

void PlaceBetScreen::Awake() {
    // Starting at the current time makes the no-item reminder due from the first bet press on;
    // Btn_DontAddItem moves this time forward.
    waitTimeBeforeShowingNoItemPopup = engine::DateTime::Now();
    // Subscribed here and not in OnEnter, so entering the screen again adds no second handler and
    // a picker move asks for odds once.
    for (const auto* picker : {&temperatureParameterScrollView, &overcastParameterScrollView,
                               &windParameterScrollView}) {
        if (*picker) {
            m_pickerSubscriptions.push_back(
                (*picker)->OnTriggerOddsUpdate.Subscribe([this] { GetOdds(); }));
        }
    }
    // A camera that is already set is kept; the scene is searched only without one.
    if (!m_cam) {
        m_cam = engine::FindObjectOfType<CameraController>();
    }
}

void PlaceBetScreen::SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

// The buttons share one state. Inactive is set before requests go out, and
// UnlockBetSliderAndBetButtonsIfPossible is the only caller that passes Active.
void PlaceBetScreen::ForEachBetButton(ButtonState state) {
    for (const auto& button : btnBetArray) {
        if (button) {
            button->IsActive(state);
        }
    }
}

// Copies the position once and doesn't reparent the button, so a place that moves later is not
// followed.
void PlaceBetScreen::MoveItemButton(const engine::Ref<engine::RectTransform>& place) {
    if (buttonImage && place) {
        engine::GetTransform(*buttonImage).SetPosition(place->position());
    }
}

// Undoes what ItemSelectedHandler does to the button for a chosen item: the transparent colour,
// the new place and the hidden icon.
void PlaceBetScreen::ResetItemButton() {
    if (buttonImage) {
        if (auto* image = buttonImage->GetComponent<engine::Image>()) {
            image->SetColor(engine::Color::white);
        }
    }
    MoveItemButton(positionMain);
    if (buttonIconImage) {
        buttonIconImage->SetEnabled(true);
    }
}

void PlaceBetScreen::OnEnter() {
    if (placeBetGlows) {
        placeBetGlows->DeactivateGlows();
    }
    for (const auto* picker : {&temperatureParameterScrollView, &overcastParameterScrollView,
                               &windParameterScrollView}) {
        // ClearUI disables the pickers when the screen is left, so they have to be enabled again
        // at entry.
        if (*picker) {
            (*picker)->SetEnabled(true);
        }
    }
    ResetItemButton();
    if (Profile() != nullptr) {
        Reset();
    }
    if (loading) {
        loading->StartLoading();
    }
    BetsManager* bets = BetsManager::Instance();
    if (bets == nullptr) {
        return;
    }
    // Read after Reset has put the slider back, so the price is asked for the starting stake and
    // not for one left from an earlier visit.
    const float stake = betSlider && betSlider->slider() ? betSlider->slider()->value() : 0.0f;
    bets->GetAdditionalBetSlotCost(
        stake, ForThisVisit<const std::optional<AdditionalBetSlotCost>&>(
                   Busy::Counted,
                   [](PlaceBetScreen& screen, const std::optional<AdditionalBetSlotCost>& price) {
                       screen.OnEntryPrice(price);
                   }));
}

void PlaceBetScreen::Reset() {
    ForEachBetButton(ButtonState::Inactive);
    if (!betSlider) {
        return;
    }
    // UnlockBetSliderAndBetButtonsIfPossible may have hidden the slider earlier, so it is shown
    // again before its value is reset.
    betSlider->gameObject().SetActive(true);
    betSlider->SliderValueReset();
    // A wager limit without its current level has no limit to show.
    const UserProfileDataObject* profile = Profile();
    if (wagerLimitText && profile != nullptr && profile->WagerLimit() &&
        profile->WagerLimit()->CurrentLevel) {
        wagerLimitText->SetText(
            Localized("limit") + ":<sprite=0>" +
            ::AuxiliaryMethods::CashFormat(
                std::to_string(profile->WagerLimit()->CurrentLevel->MaxWager), ","));
    }
}

// Both callers come here only when additionalBetSlotCost is above 0; a free slot keeps its own
// button text instead.
void PlaceBetScreen::SetSlotPrices(const AdditionalBetSlotCost& price) {
    if (btnBetText) {
        btnBetText->SetText("<sprite=1>" +
                            ::AuxiliaryMethods::CashFormat(price.additionalBetSlotCost));
    }
    if (btnBetSoftText) {
        btnBetSoftText->SetText(
            "<sprite=0>" + ::AuxiliaryMethods::CashFormat(price.additionalBetSlotSoftCurrencyCost));
    }
}

// Settles what the next bet press does. A cost of 0 or less means a free slot, so the press goes
// straight to placing; a higher cost sets moreThanFiveBets, and the first press opens the
// slot-limit popup. Without a price, neither the flag nor the button texts change.
void PlaceBetScreen::OnEntryPrice(const std::optional<AdditionalBetSlotCost>& price) {
    if (loading) {
        loading->FinishLoading();
    }
    if (!price) {
        return;
    }
    if (betSlider) {
        betSlider->PassTutorialScreenToClaim(tutorialScreenToShow4.Get());
    }
    for (const auto* step :
         {&tutorialScreenToShow3, &tutorialScreenToShow4, &tutorialScreenToShow5}) {
        if (*step) {
            (*step)->ShowTutorialIfShould("");
        }
    }
    if (price->additionalBetSlotCost <= 0) {
        moreThanFiveBets = false;
        if (btnBetText) {
            btnBetText->SetText(Localized("go"));
        }
        ForEachBetButton(ButtonState::Inactive);
        // Odds that came in before this price would otherwise leave the buttons dead until the
        // player moves a picker.
        if (!m_isUpdatingOdds) {
            // A running request needs no unlock here, because OnOdds ends in UpdateUI, which makes
            // the same check.
            UnlockBetSliderAndBetButtonsIfPossible();
        }
        return;
    }
    moreThanFiveBets = true;
    SetSlotPrices(*price);
    BetsManager* bets = BetsManager::Instance();
    // With 6 current bets the text is "6 " and the localized phrase. A missing or empty list
    // leaves the old text in place.
    if (betCounterIndicator && bets != nullptr && bets->CurrentBets() &&
        bets->CurrentBets()->bets && !bets->CurrentBets()->bets->empty()) {
        betCounterIndicator->SetText(std::to_string(bets->CurrentBets()->bets->size()) + " " +
                                     Localized("bet.out.of.bet.slots"));
    }
}

// The data is kept twice: whole in dataToPass, for handing on to the key canvas, and as a slot
// when it holds one.
void PlaceBetScreen::PassAdditionalData(std::any data) {
    dataToPass = data;
    engine::Log::Info("Was additonal data passed to place bet screen?: " +
                      ::AuxiliaryMethods::BoolToString(data.has_value()));
    // The pointer form of any_cast returns null for empty data or another type instead of
    // throwing, so wrong data ends in the warning below.
    const auto* slot = std::any_cast<PlaceBetAdditionalData>(&data);
    m_additionalData = slot != nullptr ? std::optional(*slot) : std::nullopt;
    // The slot as it came in. ItemSelectedHandler goes back to it at each item change, so it must
    // not take over a shortened slot.
    m_originAdditionalData = m_additionalData;
    if (m_additionalData) {
        SetDateLocationGetWeatherParameters(*m_additionalData);
    } else {
        engine::Log::Warning("Not time for bet was provided, nothing to do!");
    }
    if (placeBetItemScript) {
        placeBetItemScript->Prepare();
        // The deck's Stop, when the screen is left, drops this handler.
        m_itemSubscription = placeBetItemScript->OnItemSelected.Subscribe(
            [this](const ShopItem* item) { ItemSelectedHandler(item); });
    }
}

void PlaceBetScreen::OnExit() {
    if (loading) {
        loading->FinishLoading();
    }
    StopAllRoutines();
    ClearUI();
    for (const auto* step :
         {&tutorialScreenToShow3, &tutorialScreenToShow4, &tutorialScreenToShow5}) {
        if (*step) {
            (*step)->CloseTutorial();
        }
    }
    if (placeBetItemScript) {
        placeBetItemScript->HideCards();
    }
    // What is still on its way belongs to this visit; odds of a past visit arm nothing.
    ++m_visit;
    // Left true, the running flag would make GetOdds in the next visit only note a pending request
    // and send none. The failed flag keeps OddsMatchChoice false until fresh odds arrive, whatever
    // m_betData still holds.
    m_isUpdatingOdds = false;
    m_oddsRequestPending = false;
    m_oddsFailed = true;
}

void PlaceBetScreen::ClearUI() {
    selectedItemForBet.reset();
    // Lets the no-item reminder appear again in the next visit.
    showedNoItemUsedPopup = false;
    if (betSlider) {
        // The slider and rewardMultiplier each hold the multiplier, so both go back to 1 together;
        // otherwise the next visit would show odds raised by an item that is no longer chosen.
        betSlider->SetMultiplierAndUpdateBetValues(1.0f);
    }
    rewardMultiplier = 1.0f;
    if (placeBetItemScript) {
        placeBetItemScript->Stop();
    }
    for (const auto* picker : {&temperatureParameterScrollView, &overcastParameterScrollView,
                               &windParameterScrollView}) {
        if (*picker) {
            (*picker)->Reset();
            (*picker)->SetEnabled(false);
        }
    }
    SetShown(SlotLimitPopupCanvas, false);
    SetShown(buttonUnselectItem, false);
    // The popup has just been hidden, so its countdown has to end as well; otherwise UpdateTimer
    // would go on running every second.
    CancelInvoke();
}

// --- Parameters ----------------------------------------------------------------------------------

void PlaceBetScreen::SetDateLocationGetWeatherParameters(const PlaceBetAdditionalData& slot) {
    engine::Log::Info("Bet to place time: " + LogDate(slot.betTime));
    // The odds in hand belong to the slot shown before, so betting stays off until the new slot
    // has odds of its own.
    ForEachBetButton(ButtonState::Inactive);
    const WeatherStationData* station = Station();
    if (station == nullptr) {
        engine::Log::Warning("No weather station to place the bet for");
        return;
    }
    engine::Log::Info(
        "Looking for weather forecast for " + std::to_string(station->id) + " for date " +
        LogDate(::AuxiliaryMethods::UnixTimeStampToUTCDateTime(slot.timestamp)) + " UTC");
    if (locationText) {
        locationText->SetText(station->country + ", " + station->name);
    }
    const std::string date = ::AuxiliaryMethods::DateNormalizedString(slot.betTime);
    if (dateText) {
        dateText->SetText(date);
    }
    if (dateTextGold) {
        dateTextGold->SetText(date);
    }
    GetWeatherParameters(station->id, slot);
}

// The slot is captured by value, so the reply is handled with the slot it was asked for even if
// m_additionalData has changed by then.
void PlaceBetScreen::GetWeatherParameters(std::int32_t id, const PlaceBetAdditionalData& slot) {
    BetsManager* bets = BetsManager::Instance();
    if (bets == nullptr) {
        return;
    }
    bets->GetWeatherParameters(
        id, slot.timestamp, StoredFahrenheit() ? "fahrenheit" : "",
        ForThisVisit<const std::optional<WeatherParametersServer>&>(
            Busy::NotCounted,
            [slot](PlaceBetScreen& screen, const std::optional<WeatherParametersServer>& reply) {
                // Without choices the screen stays as it is; entering it again asks again.
                if (reply) {
                    screen.OnWeatherParameters(*reply, slot);
                }
            }));
}

void PlaceBetScreen::OnWeatherParameters(const WeatherParametersServer& parameters,
                                         const PlaceBetAdditionalData& slot) {
    if (temperatureParameterScrollView) {
        // An entry that was no pair of numbers offers nothing to pick.
        std::vector<WeatherParameterScrollView::Row> rows;
        for (const std::optional<Temperature>& range : parameters.temperature) {
            if (range) {
                rows.push_back({range->tempmin, range->tempmax});
            }
        }
        // Temperatures are sorted from high to low; sky and wind rows keep the order of the reply.
        temperatureParameterScrollView->Setup(::AuxiliaryMethods::SortArrayDescending(rows),
                                              parameters.forecast.temperature, true);
    }
    if (overcastParameterScrollView) {
        std::vector<int> skies;
        // An absent name is converted too and not skipped, so the picker gets as many rows as the
        // reply has entries.
        for (const std::optional<std::string>& name : parameters.overcast) {
            skies.push_back(static_cast<int>(WeatherOvercastObject::GetOvercastFromString(name)));
        }
        overcastParameterScrollView->Setup(
            skies, parameters.forecast.overcast,
            ::AuxiliaryMethods::UnixTimeStampToLocalDateTime(slot.timestamp), true);
    }
    if (windParameterScrollView) {
        std::vector<WeatherParameterScrollView::Row> rows;
        // The wind list is flat, two numbers to a row: 0, 10, 10, 20 gives the rows 0-10 and
        // 10-20. A last number without a partner is left out, and writing the test as j + 1 < size
        // keeps an empty list from wrapping below zero.
        for (std::size_t j = 0; j + 1 < parameters.wind.size(); j += 2) {
            rows.push_back({parameters.wind[j], parameters.wind[j + 1]});
        }
        windParameterScrollView->Setup(rows, parameters.forecast.windSpeed, true);
    }
    // Uses the slot of this reply. If an item has moved the slot's end in the meantime,
    // OddsMatchChoice compares these odds with m_additionalData and keeps the buttons inactive.
    GetOdds(slot);
}

// --- Odds ----------------------------------------------------------------------------------------

bool PlaceBetScreen::GetOdds() {
    // This overload is what the pickers call, so moving one also claims the third tutorial step;
    // refreshes made by the code itself use the other overload and leave the tutorial alone.
    if (tutorialScreenToShow3) {
        tutorialScreenToShow3->Btn_ClaimAndActivateNextScreen(1.1f);
    }
    return GetOdds(m_additionalData);
}

// Returns true only when a request was sent. At most one runs at a time: three picker moves during
// a running request set the pending flag three times but lead to one further request, made by
// OnOdds with what the pickers show then.
bool PlaceBetScreen::GetOdds(const std::optional<PlaceBetAdditionalData>& slot) {
    if (!slot || !temperatureParameterScrollView || !overcastParameterScrollView ||
        !windParameterScrollView) {
        return false;
    }
    const std::optional<Choice> choice =
        ChoiceOf(ActiveOf(overcastParameterScrollView), ActiveOf(temperatureParameterScrollView),
                 ActiveOf(windParameterScrollView));
    if (timeLabel) {
        // Shows newTimeslotHours, the length after an item has shortened the slot, while the
        // request below sends timeslotHours. It is set before the choice is checked, so the label
        // is right even when no request follows.
        timeLabel->SetText(std::to_string(slot->newTimeslotHours) + Localized("hours.short"));
    }
    if (!choice) {
        return false;
    }
    if (m_isUpdatingOdds) {
        // Asked for as soon as the running request is answered, so that the odds in hand are
        // always those of what the pickers show.
        m_oddsRequestPending = true;
        return false;
    }
    const WeatherStationData* station = Station();
    OddsManager* odds = OddsManager::Instance();
    if (station == nullptr || odds == nullptr) {
        return false;
    }
    // Set before the call, so that an answer given from inside GetOddsForBet would find the flag
    // set and clear it.
    m_isUpdatingOdds = true;
    m_oddsRequestPending = false;
    engine::Log::Info("Updating odds for params:");
    engine::Log::Info("Temp: " + std::to_string(choice->temperatureMin) + ", " +
                      std::to_string(choice->temperatureMax));
    engine::Log::Info("Overcast: " + OvercastName(choice->overcast));
    engine::Log::Info("Wind: " + std::to_string(choice->windMin) + "-" +
                      std::to_string(choice->windMax));
    engine::Log::Info("Location ID: " + std::to_string(station->id) + ", " + station->name);
    const UserProfileDataObject* profile = Profile();
    // A draft of the bet: its odds are 0 until OnOdds fills them in, and its stake is written anew
    // when the player bets.
    BetDataObject bet(
        profile != nullptr ? profile->UserID : std::nullopt, station->id, slot->timestamp,
        slot->timeslotHours, 0.0f, betSlider ? betSlider->wagerValue : 0, choice->overcast,
        choice->temperatureMin, choice->temperatureMax, choice->windMin, choice->windMax,
        StoredFahrenheit() ? BetDataObject::BetTemperatureUnits::Fahrenheit
                           : BetDataObject::BetTemperatureUnits::Celsius,
        BetService::WindSpeedUnitsQueryName());
    ForEachBetButton(ButtonState::Inactive);
    if (loading) {
        loading->StartLoading();
    }
    // The callback keeps its own copy of the bet, since the local one is gone once this method
    // returns. A missing reply goes in as a default response, so OnOdds also ends the loading and
    // clears the running flag in that case.
    odds->GetOddsForBet(
        &bet, ForThisVisit<const std::optional<OddsServiceResponse>&>(
                  Busy::Counted, [bet](PlaceBetScreen& screen,
                                       const std::optional<OddsServiceResponse>& response) {
                      screen.OnOdds(response.value_or(OddsServiceResponse{}), bet);
                  }));
    return true;
}

void PlaceBetScreen::OnOdds(const OddsServiceResponse& response, BetDataObject bet) {
    if (loading) {
        loading->FinishLoading();
    }
    // The bet that was asked about is stored together with its odds, before UpdateUI compares it
    // with the pickers. Odds stays without the item's multiplier, which UpdateUI applies for
    // display only.
    m_betData = std::move(bet);
    m_betData->Odds = response.odds;
    oddsServiceResponse = response;
    // An error or no positive odds gives nothing to bet at.
    m_oddsFailed =
        (response.error.has_value() && !response.error->empty()) || response.odds <= 0.0f;
    // Cleared before the pending request is repeated below; GetOdds would otherwise only mark it
    // as pending again.
    m_isUpdatingOdds = false;
    if (m_oddsFailed) {
        ShowOddsError();
    }
    UpdateUI();
    // Pickers that moved during the request no longer match m_betData, so UpdateUI has left the
    // buttons inactive, and this request fetches the odds for what they show now.
    if (m_oddsRequestPending) {
        GetOdds(m_additionalData);
    }
}

// The logged reason is empty when the reply had no error text and failed only because its odds
// were not above 0.
void PlaceBetScreen::ShowOddsError() {
    engine::Log::Warning("No odds for the bet: " +
                         oddsServiceResponse.value_or(OddsServiceResponse{}).error.value_or(""));
    ShowPopupOk("odds.error", true);
}

// Redraws from the odds in hand, so a new item multiplier needs no request. With odds of 2.5 and a
// multiplier of 2 the slider gets 5, and a modifier of 1.2 is shown as 2.4.
void PlaceBetScreen::UpdateUI() {
    if (oddsServiceResponse && m_betData && betSlider) {
        betSlider->SetOdds(m_betData->Odds * rewardMultiplier);
        const auto modifier = [this](const engine::Ref<engine::Text>& label, float value) {
            if (label) {
                label->SetText(::AuxiliaryMethods::FixedFormat(value * rewardMultiplier, 1));
            }
        };
        modifier(overcastOddsText, oddsServiceResponse->overcastOddsModifier);
        modifier(temperatureOddsText, oddsServiceResponse->temperatureOddsModifier);
        modifier(windSpeedOddsText, oddsServiceResponse->windSpeedOddsModifier);
    }
    UnlockBetSliderAndBetButtonsIfPossible();
}

// The condition both for active buttons and for placing a bet: the odds in hand were given for
// this slot and these picker values. If odds came for wind 10-20 and the picker now shows 20-30,
// the answer is false until new odds arrive. The stake is not compared, because Btn_Bet_OnClick
// writes it just before the bet goes out.
bool PlaceBetScreen::OddsMatchChoice() const {
    if (m_oddsFailed || !m_betData || !oddsServiceResponse || !m_additionalData) {
        return false;
    }
    const std::optional<Choice> choice =
        ChoiceOf(ActiveOf(overcastParameterScrollView), ActiveOf(temperatureParameterScrollView),
                 ActiveOf(windParameterScrollView));
    return choice && m_betData->TimestampOfResolution == m_additionalData->timestamp &&
           m_betData->TimeslotHours == m_additionalData->timeslotHours &&
           m_betData->WeatherParam == choice->overcast &&
           m_betData->TemperatureMinParam == choice->temperatureMin &&
           m_betData->TemperatureMaxParam == choice->temperatureMax &&
           m_betData->WindMinParam == choice->windMin && m_betData->WindMaxParam == choice->windMax;
}

// Sets buttons and slider from the current state, so it can be called after any reply. Odds that
// don't match turn the buttons off. With matching odds, a stake above 0 that can be bet makes them
// active, a stake above 0 that can't be bet hides the slider and leaves the buttons as they are,
// and a stake of 0 shows NotEnoughCash.
void PlaceBetScreen::UnlockBetSliderAndBetButtonsIfPossible() {
    if (!betSlider || !betSlider->slider()) {
        return;
    }
    if (!OddsMatchChoice()) {
        ForEachBetButton(ButtonState::Inactive);
        return;
    }
    const float stake = betSlider->slider()->value();
    if (betSlider->IsBettingPossible() && stake > 0.0f) {
        betSlider->gameObject().SetActive(true);
        ForEachBetButton(ButtonState::Active);
    } else if (stake > 0.0f) {
        betSlider->gameObject().SetActive(false);
    } else {
        betSlider->gameObject().SetActive(true);
        ForEachBetButton(ButtonState::NotEnoughCash);
    }
}

// --- Items ---------------------------------------------------------------------------------------

void PlaceBetScreen::Btn_ShowItems_OnClick() {
    // Also marks the reminder as shown, so a player who has opened the items is not asked about
    // them again in this visit.
    ChangeNoItemPopupVisibility(false);
    if (placeBetItemScript) {
        placeBetItemScript->Go();
    }
}

void PlaceBetScreen::Btn_Back_OnClick() {
    if (placeBetItemScript) {
        placeBetItemScript->HideCards();
    }
}

void PlaceBetScreen::ResetMultiplier() {
    if (!betSlider) {
        return;
    }
    betSlider->SetMultiplierAndUpdateBetValues(1.0f);
    rewardMultiplier = 1.0f;
    // Comes after both multipliers are 1, so the labels go back to the plain odds.
    UpdateUI();
}

// Needs m_additionalData to be set, since it is dereferenced unchecked; ItemSelectedHandler tests
// it and has just put the original slot there. Returns false when the factor is not above 0, and
// by then the item has already been dropped.
bool PlaceBetScreen::ShortenSlot(float factor) {
    engine::Log::Info("beforeBetCreation.value:  " + ::AuxiliaryMethods::FloatToString(factor));
    if (factor <= 0.0f) {
        ShowPopupOk("items.error", true);
        // Runs the handler again with no item, which resets the button, the multiplier and the
        // slot. The outer call must therefore stop as soon as this method returns false.
        ItemSelectedHandler(nullptr);
        return false;
    }
    const PlaceBetAdditionalData& slot = *m_additionalData;
    const std::int64_t hours = slot.timeslotHours;
    // The fraction is cut off: 6 hours at 0.25 make 1.5 and become 1, and 4 hours at 0.5 become 2.
    auto shortened = static_cast<std::int32_t>(static_cast<float>(hours) * factor);
    // A shortened slot keeps an hour at least: the bet never resolves at the moment it is made.
    if (hours >= 1 && shortened < 1) {
        shortened = 1;
    }
    // A slot under one hour keeps its length, so its end doesn't move below.
    if (hours < 1) {
        shortened = static_cast<std::int32_t>(hours);
    }
    // The end moves earlier by the hours saved: from 4 hours to 2 it goes back by 2 * 3600 = 7200
    // seconds.
    const double timestamp = slot.timestamp - static_cast<double>(hours - shortened) * 3600.0;
    engine::Log::Info("Requesting WP for newTimeslotHours " + std::to_string(shortened) +
                      " timestamp: " + ::AuxiliaryMethods::DoubleToString(timestamp));
    // The reference slot looks into m_additionalData, so the old values have to be read before
    // this assignment. The full length is kept beside the shortened one.
    m_additionalData = PlaceBetAdditionalData(timestamp, hours, shortened);
    // Remembers that the pickers now hold choices for a shortened slot, so that a later item which
    // doesn't shorten it loads those of the original slot again.
    m_betCreationTimestampWasChanged = true;
    SetDateLocationGetWeatherParameters(*m_additionalData);
    return true;
}

void PlaceBetScreen::ItemSelectedHandler(const ShopItem* item) {
    // Keeps a copy, so nothing here depends on how long the deck's item lives.
    selectedItemForBet = item != nullptr ? std::optional<ShopItem>(*item) : std::nullopt;
    // Each change starts from the original slot, so items don't add up: after one halving item,
    // another halves the full length and not the half.
    m_additionalData = m_originAdditionalData;
    if (item == nullptr) {
        SetShown(buttonUnselectItem, false);
        ResetItemButton();
        ResetMultiplier();
        if (m_additionalData) {
            SetDateLocationGetWeatherParameters(*m_additionalData);
        }
        if (placeBetGlows) {
            placeBetGlows->DeactivateGlows();
        }
        return;
    }
    const std::string id = item->itemID.value_or("");
    if (placeBetGlows) {
        placeBetGlows->ActivateGlowsForItem(id);
    }
    // The item button goes beside the part of the bet that the item improves.
    const auto contains = [&id](const char* part) { return id.find(part) != std::string::npos; };
    // The first matching part of the id decides, so the order of the tests counts for an id that
    // contains two of them. An id that matches none leaves the button where it is.
    const engine::Ref<engine::RectTransform>* place = nullptr;
    if (contains("watch")) {
        place = &positionMain;
    } else if (contains("lucky") || contains("lifebelt")) {
        place = &positionCash;
    } else if (contains("thermo")) {
        place = &positionThermo;
    } else if (contains("umbrella")) {
        place = &positionOvercast;
    } else if (contains("wind")) {
        place = &positionWind;
    }
    if (place != nullptr) {
        MoveItemButton(*place);
    }
    if (buttonImage) {
        if (auto* image = buttonImage->GetComponent<engine::Image>()) {
            image->SetColor(transparentColor);
        }
    }
    if (buttonIconImage) {
        buttonIconImage->SetEnabled(false);
    }
    SetShown(buttonUnselectItem, true);

    bool shortened = false;
    // Only the first modifier of each list is looked at. The duration comes before the reward, and
    // an item with both gets both effects.
    const std::vector<BetModifier>& before = item->beforeBetCreationList;
    if (!before.empty() && before.front().modifier == "betDurationMultiplier" && betSlider &&
        m_additionalData) {
        // The item is already gone at this point; going on would apply its reward multiplier after
        // the reset.
        if (!ShortenSlot(before.front().value)) {
            return;
        }
        shortened = true;
    }
    const std::vector<BetModifier>& during = item->duringBetResolutionList;
    if (!during.empty() && during.front().modifier == "rewardMultiplier") {
        engine::Log::Info("Will multiply rewardMultiplier by " +
                          ::AuxiliaryMethods::FloatToString(during.front().value));
        // Replaces the old multiplier instead of multiplying it: changing from a 2x item to a 3x
        // item gives 3, not 6.
        rewardMultiplier = during.front().value;
        if (betSlider) {
            betSlider->SetMultiplierAndUpdateBetValues(rewardMultiplier);
        }
        UpdateUI();
    } else {
        // Takes away the multiplier an earlier item may have left.
        ResetMultiplier();
    }
    // An earlier item had shortened the slot and this one doesn't, so the pickers still hold
    // choices for the wrong end time. Clearing the flag makes the reload happen once.
    if (!shortened && m_betCreationTimestampWasChanged && m_additionalData) {
        m_betCreationTimestampWasChanged = false;
        SetDateLocationGetWeatherParameters(*m_additionalData);
    }
}

void PlaceBetScreen::Btn_ChangeDescriptionCanvasVisibility() {
    if (itemDescriptionCanvas) {
        itemDescriptionCanvas->SetActive(!itemDescriptionCanvas->activeSelf());
    }
}

// --- Betting -------------------------------------------------------------------------------------

void PlaceBetScreen::ChangeNoItemPopupVisibility(bool makeVisible) {
    // Hiding the popup counts as having shown it too; only ClearUI allows it again.
    SetShown(noItemPopup, makeVisible);
    showedNoItemUsedPopup = true;
}

// Handles presses both outside and inside the slot-limit popup. After the reminder check it fixes
// what the press is for, asks for the current slot price and lets the reply go on to OnPopupPrice
// or OnPlacePrice.
void PlaceBetScreen::Btn_Bet_OnClick(bool isSoftCurrency) {
    // The reminder takes the place of the bet only when no item is chosen, it has not been shown
    // in this visit and its pause is over, which is when the difference to now is 0 or less.
    if (!selectedItemForBet && !showedNoItemUsedPopup &&
        (waitTimeBeforeShowingNoItemPopup - engine::DateTime::Now()).TotalSeconds() <= 0.0) {
        ChangeNoItemPopupVisibility(true);
        return;
    }
    ChangeNoItemPopupVisibility(false);
    // Turned off before the request goes out, so a second press during the wait can't start a
    // second bet.
    ForEachBetButton(ButtonState::Inactive);
    BetsManager* bets = BetsManager::Instance();
    if (bets == nullptr || !betSlider || !betSlider->slider()) {
        return;
    }
    PricePurpose purpose = PricePurpose::ShowPopup;
    const bool popupShown = SlotLimitPopupCanvas && SlotLimitPopupCanvas->activeSelf();
    // A free slot is placed at the first press. When slots cost something, the first press finds
    // no popup and only opens it; a press with the popup showing is the consent to pay and places
    // the bet.
    if (!moreThanFiveBets || popupShown) {
        // The bet placed must be the one whose odds the player saw.
        if (!OddsMatchChoice()) {
            UnlockBetSliderAndBetButtonsIfPossible();
            return;
        }
        // Stake and items are read at the press, since either may have changed after the odds were
        // asked for.
        m_betData->Wager = betSlider->wagerValue;
        m_betData->ItemsList =
            placeBetItemScript ? placeBetItemScript->GetListOfChoosedItems() : std::nullopt;
        engine::Log::Info("Placing bet: " + m_betData->ToString());
        purpose = PricePurpose::PlaceBet;
    }
    if (loading) {
        loading->StartLoading();
    }
    // The price is asked for again with the present stake. The purpose and the currency are
    // captured at the press, so a popup that closes during the wait doesn't change where the reply
    // goes.
    bets->GetAdditionalBetSlotCost(
        betSlider->slider()->value(),
        ForThisVisit<const std::optional<AdditionalBetSlotCost>&>(
            Busy::Counted,
            [purpose, isSoftCurrency](PlaceBetScreen& screen,
                                      const std::optional<AdditionalBetSlotCost>& price) {
                if (purpose == PricePurpose::PlaceBet) {
                    screen.OnPlacePrice(price, isSoftCurrency);
                } else {
                    screen.OnPopupPrice(price);
                }
            }));
}

void PlaceBetScreen::Btn_DontAddItem(bool isSoftCurrency) {
    waitTimeBeforeShowingNoItemPopup =
        waitTimeBeforeShowingNoItemPopup.AddSeconds(kNoItemReminderPauseSeconds);
    // Showing the reminder has already marked it as shown, so this second pass goes on to the bet
    // itself.
    Btn_Bet_OnClick(isSoftCurrency);
}

void PlaceBetScreen::Btn_HideSlotLimitPopup() {
    CancelInvoke();
    SetShown(SlotLimitPopupCanvas, false);
}

// Without a price the popup stays closed, and only the buttons that Btn_Bet_OnClick turned off are
// set again. With a price the popup opens, and the next bet press in it places the bet.
void PlaceBetScreen::OnPopupPrice(const std::optional<AdditionalBetSlotCost>& price) {
    if (loading) {
        loading->FinishLoading();
    }
    if (price) {
        SetShown(SlotLimitPopupCanvas, true);
        if (cashInText) {
            const std::int64_t stake = betSlider ? betSlider->wagerValue : 0;
            cashInText->SetText(Localized("you.can.pay.your") + " <color=yellow>" +
                                engine::ToLower(Localized("cash.in")) + " </color> <sprite=0>" +
                                ::AuxiliaryMethods::CashFormat(std::to_string(stake), ",") + " " +
                                Localized("and"));
        }
        if (price->additionalBetSlotCost <= 0) {
            moreThanFiveBets = false;
        } else {
            // The first tick has no delay, so the waiting time is filled in as the popup opens and
            // then renewed every second.
            InvokeRepeating(kUpdateTimer, 0.0, 1.0, [this] { UpdateTimer(); });
            moreThanFiveBets = true;
            SetSlotPrices(*price);
        }
    }
    // As after any odds reply: active only for the odds of what the pickers show.
    UnlockBetSliderAndBetButtonsIfPossible();
}

void PlaceBetScreen::UpdateTimer() {
    BetsManager* bets = BetsManager::Instance();
    if (bets == nullptr || !bets->CurrentBets() || !bets->CurrentBets()->bets ||
        bets->CurrentBets()->bets->empty()) {
        CancelInvoke(kUpdateTimer);
        return;
    }
    const std::vector<BetServerElement>& list = *bets->CurrentBets()->bets;
    // With five free slots, 7 bets give index 2: once entries 0 to 2 have ended, 4 are left. This
    // counts on the list being ordered by end time, soonest first. A shorter list uses its first
    // entry, which exists because an empty list has returned above.
    const int count = static_cast<int>(list.size());
    // The bet whose end brings the player below five bets.
    const BetServerElement& target =
        count > kFreeBetSlots - 1 ? list[count - kFreeBetSlots] : list.front();
    // The end time is converted to local time because it is compared with the local clock.
    const engine::TimeSpan remaining =
        ::AuxiliaryMethods::UnixTimeStampToLocalDateTime(target.timeends) - engine::DateTime::Now();
    if (slotTimerText) {
        slotTimerText->SetText(Localized("or.wait") + " <color=yellow>" +
                               ::AuxiliaryMethods::TimeStampDeltaToReadableDate(remaining) +
                               " </color>" + Localized("untill.less.than.5.bets"));
    }
    // The cast cuts off fractions, so with 0.9 seconds left the wait already counts as over.
    if (static_cast<std::int64_t>(remaining.TotalSeconds()) > 0) {
        return;
    }
    // A slot is now free, so the next press places the bet without the popup.
    moreThanFiveBets = false;
    SetShown(SlotLimitPopupCanvas, false);
    CancelInvoke(kUpdateTimer);
}

void PlaceBetScreen::OnPlacePrice(const std::optional<AdditionalBetSlotCost>& price,
                                  bool isSoftCurrency) {
    if (loading) {
        loading->FinishLoading();
    }
    BetsManager* bets = BetsManager::Instance();
    // Nothing has been sent to the bet service yet, so the buttons can simply be set again for
    // another try.
    if (!price || bets == nullptr || !m_betData) {
        UnlockBetSliderAndBetButtonsIfPossible();
        return;
    }
    // At most one of the two is true, since the pressed button decides the currency. If the price
    // in that currency is 0 or less, both are false and the bet goes out without paying for a
    // slot.
    const bool useHard = price->additionalBetSlotCost > 0 && !isSoftCurrency;
    const bool useSoft = price->additionalBetSlotSoftCurrencyCost > 0 && isSoftCurrency;
    // The price reply ended its own loading above, so placing the bet starts another one, which
    // OnPlaced ends.
    if (loading) {
        loading->StartLoading();
    }
    bets->PlaceBet(*m_betData, useHard, useSoft,
                   ForThisVisit<PlaceBetResponse::ErrorCode>(
                       Busy::Counted, [](PlaceBetScreen& screen, PlaceBetResponse::ErrorCode code) {
                           screen.OnPlaced(code);
                       }));
}

void PlaceBetScreen::OnPlaced(PlaceBetResponse::ErrorCode code) {
    if (loading) {
        loading->FinishLoading();
    }
    // Claimed for any answer, a refusal included: the step is about pressing the button, not about
    // the result.
    if (tutorialScreenToShow5) {
        tutorialScreenToShow5->Btn_ClaimThisTutorialState();
    }
    // Closed on success and refusal alike, so after a refusal with paid slots the next press opens
    // the popup again with a fresh price.
    SetShown(SlotLimitPopupCanvas, false);
    if (code == ErrorCode::None) {
        engine::Log::Info("Bet placed!");
        if (screenAfterPlacingBet && m_cam) {
            m_cam->SlideToScreen(screenAfterPlacingBet.Get());
        }
        // The buttons stay inactive after a placed bet, so the same bet can't be sent twice while
        // the camera slides away.
        return;
    }
    engine::Log::Info(CodeName(code));
    const Refusal refusal = RefusalOf(code);
    ShowPopupOk(refusal.messageKey, refusal.isError);
    UnlockBetSliderAndBetButtonsIfPossible();
}

// --- Others --------------------------------------------------------------------------------------

void PlaceBetScreen::Btn_ChangeKeyCanvasVisibility() {
    if (!keyCanvasTemplate) {
        return;
    }
    keyCanvas = engine::Instantiate(keyCanvasTemplate);
    if (!keyCanvas || !m_cam) {
        return;
    }
    if (auto* controller = keyCanvas->GetComponent<IsolatedScreenController>()) {
        m_cam->AddIsolatedScreen(controller);
        // Hands over this screen and the data as it was passed in, not the slot an item may have
        // shortened.
        m_cam->TeleportToScreen(
            controller, ScreenWithData{GetComponent<ScreenController>(), dataToPass}, false);
    }
}

// The back key stays blocked as long as one of the three tutorial steps can still be shown; unset
// steps don't count.
bool PlaceBetScreen::IsBackKeyBlocked() const {
    for (const auto* step :
         {&tutorialScreenToShow3, &tutorialScreenToShow4, &tutorialScreenToShow5}) {
        if (*step && (*step)->CanThisTutorialBeShown()) {
            return true;
        }
    }
    return false;
}

void PlaceBetScreen::GoBack(CameraController& cam, ScreenController& target) {
    cam.SlideToScreen(&target);
}

}  // namespace skyvane
