/*
 * PassAdditionalData clears the screen, stores the bet and starts a chain: first the station
 * look-up, then the forecast look-up, and UpdateUI once a forecast has arrived. Until then only
 * the station and date line can appear, and without a forecast nothing more is drawn. UpdateUI
 * begins by clearing everything again, so what must survive a redraw is kept in m_betDetails,
 * m_station and m_betWeatherPrediction. The callbacks hold a testable reference to the screen,
 * since it may be gone when an answer comes.
 */
#include "results/ui/CheckBetDetails.h"

#include <string>
#include <utility>

#include "bets/BetsManager.h"
#include "bets/Items.h"
#include "core/AuxiliaryMethods.h"
#include "engine/log/Log.h"
#include "location/LocationManager.h"
#include "results/ui/CheckBetItemScenario.h"
#include "results/ui/Labels.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenOnTop.h"
#include "screens/navigation/ScreenWithData.h"

namespace skyvane {

namespace {

using ParameterType = WeatherParameterScrollElement::ParameterType;

void SetAll(const CheckBetDetails::Labels& labels, const std::string& text) {
    for (const auto& label : labels) {
        SetTextIfSet(label, text);
    }
}

std::string EndsAt(const BetServerElement& bet) {
    return AuxiliaryMethods::DateNormalizedString(
        AuxiliaryMethods::UnixTimeStampToLocalDateTime(bet.timeends));
}

std::string Cash(std::int64_t amount) {
    return "<sprite=0>" + AuxiliaryMethods::CashFormat(std::to_string(amount), ",");
}

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

}  // namespace

void CheckBetDetails::GoBack(CameraController& cam, ScreenController& target) {
    // The target gets an empty any, so no bet is handed back.
    cam.SlideToScreen(&target, std::any(), CameraController::slideSpeed, false);
}

void CheckBetDetails::PassAdditionalData(std::any data) {
    ClearUI();
    // The pointer form of any_cast gives null for another type instead of throwing, so an empty
    // any passes through here quietly.
    if (const auto* bet = std::any_cast<BetServerElement>(&data)) {
        m_betDetails = *bet;
        // The earlier bet's forecast and station are dropped before the new look-ups, so they
        // can't show up beside the new bet.
        m_betWeatherPrediction.reset();
        m_station.reset();
        GetWeatherPrediction(*m_betDetails);
    }
}

void CheckBetDetails::ClearUI() {
    // The list holds pointers, so the label vectors are not copied.
    for (const Labels* labels : {&locationDateText, &wagerText, &oddsText, &winText}) {
        SetAll(*labels, "");
    }
    if (overcastChosen && overcastChosen->imageOvercast) {
        // An alpha of 0 hides the sky image without switching its object off.
        overcastChosen->imageOvercast->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    }
    if (temperatureChosen) {
        SetTextIfSet(temperatureChosen->m_textFieldValue, "");
    }
    if (windspeedChosen) {
        SetTextIfSet(windspeedChosen->m_textFieldValue, "");
        SetTextIfSet(windspeedChosen->m_textFieldUnits, "");
    }
    if (betGlows) {
        betGlows->DeactivateGlows();
    }
    // Back to the state without an item: the button at its main place, opaque and with its icon.
    // UpdateUI relies on this when no item matches.
    MoveItemButtonTo(positionMain);
    ItemIsSelected(false);
    if (checkBetItemScenarioScript) {
        checkBetItemScenarioScript->ClearData();
    }
}

void CheckBetDetails::GetWeatherPrediction(const BetServerElement& bet) {
    // Each path through predict that still finds the screen must end this again, including the one
    // without a BetsManager; otherwise the loading display would stay.
    if (loading) {
        loading->StartLoading();
    }
    LocationManager* locations = LocationManager::Instance();
    BetsManager* bets = BetsManager::Instance();
    engine::Ref<CheckBetDetails> self(this);
    // The bet is captured by value, because this may run from the station callback, after the
    // reference passed in has ended.
    const auto predict = [self, bet] {
        // The manager is looked up again rather than captured, since it may have gone while the
        // station was being fetched.
        BetsManager* manager = BetsManager::Instance();
        if (manager == nullptr) {
            if (self && self->loading) {
                self->loading->FinishLoading();
            }
            return;
        }
        // A bet without an id is asked for with an empty one.
        manager->GetWeatherPrediction(bet.bet_id.value_or(""),
                                      [self](const std::optional<BetWeatherPrediction>& forecast) {
                                          if (!self) {
                                              return;
                                          }
                                          if (self->loading) {
                                              self->loading->FinishLoading();
                                          }
                                          if (forecast) {
                                              self->m_betWeatherPrediction = forecast;
                                              self->UpdateUI();
                                          }
                                      });
    };
    // Without a LocationManager the forecast is still fetched, only the station is left out.
    // Without a BetsManager, predict just ends the loading.
    if (locations == nullptr || bets == nullptr) {
        predict();
        return;
    }
    locations->GetWeatherStationDetails(
        std::to_string(bet.locationID),
        [self, bet, predict](const std::optional<WeatherStationData>& station) {
            if (self && station) {
                self->m_station = station->country + ", " + station->name;
                // Written at once, so the station and the end are readable while the forecast is
                // still on its way, and stay if none comes.
                SetAll(self->locationDateText, *self->m_station + ", " + EndsAt(bet));
            }
            // Runs whether or not the station was found, because the forecast does not depend on
            // it.
            predict();
        });
}

void CheckBetDetails::UpdateUI() {
    ClearUI();
    if (!m_betDetails) {
        return;
    }
    const BetServerElement& bet = *m_betDetails;
    // A missing list and an empty one both count as no item, which also makes the front() below
    // valid.
    const bool hasItem = bet.items && !bet.items->empty();
    if (hasItem && checkBetItemScenarioScript) {
        const std::string& first = bet.items->front();
        ItemIsSelected(true);
        checkBetItemScenarioScript->InitializeCards(*bet.items);
        // Only the first item sets the multiplier, the glows and the button's place, though all of
        // them go to InitializeCards. The multiplier is set in both branches, so a lucky star from
        // an earlier bet does not carry over.
        betOddsMultiplierFromItem = first == ItemIds::LuckyStar ? 2 : 1;
        if (betGlows) {
            betGlows->ActivateGlowsForItem(first);
        }
        // The id is matched by the part it contains and the first match wins. An id that matches
        // none leaves the button at positionMain, where ClearUI put it.
        if (Contains(first, "watch")) {
            MoveItemButtonTo(positionMain);
        } else if (Contains(first, "lucky") || Contains(first, "lifebelt")) {
            MoveItemButtonTo(positionCash);
        } else if (Contains(first, "thermo")) {
            MoveItemButtonTo(positionThermo);
        } else if (Contains(first, "umbrella")) {
            MoveItemButtonTo(positionOvercast);
        } else if (Contains(first, "wind")) {
            MoveItemButtonTo(positionWind);
        }
    } else {
        betOddsMultiplierFromItem = 1;
        if (betGlows) {
            betGlows->DeactivateGlows();
        }
    }
    if (checkBetItemScenarioScript) {
        checkBetItemScenarioScript->betId = bet.bet_id;
    }
    const int multiplier = betOddsMultiplierFromItem;
    // The station found stays before the date.
    SetAll(locationDateText, m_station ? *m_station + ", " + EndsAt(bet) : EndsAt(bet));
    // The stake is shown as it was paid. Only the odds, the win and the three modifiers are
    // multiplied: with a lucky star a cashonwin of 350 shows as 700, while a stake of 100 stays
    // 100.
    SetAll(wagerText, Cash(bet.cashonbet));
    SetAll(oddsText, "x " + AuxiliaryMethods::FixedFormat(bet.odds * multiplier));
    SetAll(winText, Cash(bet.cashonwin * static_cast<std::int64_t>(multiplier)));
    SetTextIfSet(temperatureOddsText,
                 AuxiliaryMethods::FixedFormat(bet.temperatureOddsModifier * multiplier, 1));
    SetTextIfSet(overcastOddsText,
                 AuxiliaryMethods::FixedFormat(bet.overcastOddsModifier * multiplier, 1));
    SetTextIfSet(windspeeedOddsText,
                 AuxiliaryMethods::FixedFormat(bet.windSpeedOddsModifier * multiplier, 1));
    // All that comes from the bet alone is drawn above; the comparison below needs the forecast.
    if (!m_betWeatherPrediction) {
        return;
    }
    const BetWeatherPrediction& forecast = *m_betWeatherPrediction;
    const bool temperatureHit =
        forecast.temperature == bet.tempmin || forecast.temperature == bet.tempmax;
    const bool overcastHit = forecast.overcast == bet.overcast;
    // Both ends count: for 5 to 10, a forecast of 5 or 10 is a hit and 11 is not.
    const bool windHit =
        bet.windspdmin <= forecast.windspeed && forecast.windspeed <= bet.windspdmax;
    const engine::DateTime ends = AuxiliaryMethods::UnixTimeStampToLocalDateTime(bet.timeends);
    if (overcastChosen) {
        overcastChosen->Setup(bet.overcast, ends, ParameterType::Overcast, overcastHit, false);
    }
    if (temperatureChosen) {
        temperatureChosen->Setup(bet.tempmin, bet.tempmax, ParameterType::Temeprature,
                                 temperatureHit, false);
    }
    if (windspeedChosen) {
        windspeedChosen->Setup(bet.windspdmin, bet.windspdmax, ParameterType::WindSpeed, windHit,
                               false);
    }
    // The predicted elements take the same value for both bounds and a fixed true where the chosen
    // ones take their hit. The sky uses the forecast's own timestamp, not the bet's end.
    if (overcastPredicted) {
        overcastPredicted->Setup(
            forecast.overcast,
            AuxiliaryMethods::UnixTimeStampToLocalDateTime(static_cast<double>(forecast.timestamp)),
            ParameterType::Overcast, true, false);
    }
    if (temperaturePredicted) {
        temperaturePredicted->Setup(forecast.temperature, forecast.temperature,
                                    ParameterType::Temeprature, true, false);
    }
    if (windspeedPredicted) {
        windspeedPredicted->Setup(forecast.windspeed, forecast.windspeed, ParameterType::WindSpeed,
                                  true, false);
    }
}

void CheckBetDetails::MoveItemButtonTo(const engine::Ref<engine::RectTransform>& anchor) {
    // Without an anchor the button stays where it is.
    if (anchor && buttonImage) {
        buttonImage->rectTransform().SetPosition(anchor->position());
    }
}

void CheckBetDetails::ItemIsSelected(bool isItTrue) {
    if (buttonImage) {
        buttonImage->SetColor(isItTrue ? transparentColor : engine::Color(1, 1, 1, 1));
    }
    if (buttonIconImage) {
        buttonIconImage->gameObject().SetActive(!isItTrue);
    }
}

void CheckBetDetails::Btn_ChangeKeyCanvasVisibility() {
    if (!keyCanvasTemplate) {
        return;
    }
    ScreenWithData back;
    // The opened canvas receives this screen as its data, wrapped in ScreenWithData.
    back.screen = GetComponent<ScreenController>();
    keyCanvas = ScreenOnTop::Open(keyCanvasTemplate, Navigator(), std::any(back));
}

void CheckBetDetails::Btn_ChangeDescriptionCanvasVisibility() {
    if (itemDescriptionCanvas) {
        itemDescriptionCanvas->SetActive(!itemDescriptionCanvas->activeSelf());
    }
}

void CheckBetDetails::OnExit() {
    // The player may leave while a look-up is still running, so the loading display is ended here
    // too.
    if (loading) {
        loading->FinishLoading();
    }
    if (checkBetItemScenarioScript) {
        checkBetItemScenarioScript->HideCard();
        checkBetItemScenarioScript->Close();
    } else {
        engine::Log::Error("Cannot finish check bet item scenario!");
    }
    // An overlay that was switched off while the screen was open is switched on again on leaving.
    if (overlayCanvas && !overlayCanvas->activeSelf()) {
        overlayCanvas->SetActive(true);
    }
}

}  // namespace skyvane
