/*
 * Fills the card of one bet in steps spread over frames. Setup starts SetupDelayed, which clears
 * the card, settles the moment it dates, and then shows the forecast, the decision and the result
 * before asking for the city. That moment is kept in timeEnds, which the later steps read, so it
 * must be set before them. A bet with a notificationID is treated as resolved throughout, and the
 * bet's type picks which parts are turned on.
 */
#include "modes/quick/ui/QuickModeBetElement.h"

#include "core/AuxiliaryMethods.h"
#include "core/assets/AssetManager.h"
#include "core/localization/LocalizationManager.h"
#include "location/LocationManager.h"
#include "modes/ui/ModeScreenSupport.h"

namespace skyvane {

namespace {

// The size tag is not closed, so the unit has to be the last piece of a label; text added after it
// would be small too.
constexpr const char* kUnitLine = "\n<size=30>";
constexpr const char* kYellow = "<color=#ffcb06>";

// Gives null for an unset object as well as for one without a label, which lets SetLabel skip
// both.
engine::Text* LabelOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
}

void SetLabel(const engine::Ref<engine::GameObject>& object, const std::string& text) {
    if (engine::Text* label = LabelOf(object)) {
        label->SetText(text);
    }
}

// The still sky of a code at a moment, opaque, on the object's image.
void ShowSky(const engine::Ref<engine::GameObject>& object, std::int32_t code, double moment) {
    // Comes before the image is looked up, so the object is turned on even when it has no image.
    SetShown(object, true);
    engine::Image* image = object ? object->GetComponentInChildren<engine::Image>(true) : nullptr;
    AssetManager* assets = AssetManager::Instance();
    if (image == nullptr) {
        return;
    }
    // Without an asset manager the image keeps its present sprite but is still made opaque below.
    if (assets != nullptr) {
        image->SetSprite(assets->GetSpriteStatic(
            static_cast<WeatherOvercast>(code),
            AuxiliaryMethods::UnixTimeStampToLocalDateTime(moment), false, false));
    }
    image->SetColor(engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
}

std::string TemperatureUnit(const QuickModeBetServerObject& bet) {
    return AuxiliaryMethods::TemperatureUnitsToHumanReadable(bet.temperatureUnits);
}

std::string WindUnit(const QuickModeBetServerObject& bet) {
    return AuxiliaryMethods::WindSpeedUnitsToHumanReadable(bet.windSpeedUnits);
}

}  // namespace

void QuickModeBetElement::OnEnable() {
    // Clears on the first enable only, so a filled card that is hidden and shown again keeps its
    // contents.
    if (!m_cleared) {
        m_cleared = true;
        ClearUI();
    }
}

void QuickModeBetElement::ClearUI() {
    if (rewardText) {
        rewardText->SetText("");
    }
    if (cityDateText) {
        cityDateText->SetText("");
    }
    // ShowForecast turns on the part for its own kind and turns no other off. Without this loop, a
    // card reused for a temperature bet after a wind bet would show both forecasts.
    for (const engine::Ref<engine::GameObject>& part :
         {predictionTemperature, predictionOvercast, predictionWindSpeed, weatherWasArea,
          weatherWasTemperatureWindspeed, weatherWasOvercast}) {
        SetShown(part, false);
    }
    if (decisionImage && decisionAgreed) {
        decisionImage->SetSprite(decisionAgreed);
    }
}

void QuickModeBetElement::Setup(QuickModeBetServerObject clickerBetObject) {
    // Returns before the card is filled: timeEnds, for one, changes only after a frame has passed,
    // so callers should not read it straight away.
    StartRoutine(SetupDelayed(std::move(clickerBetObject)));
}

std::string QuickModeBetElement::RangeText(std::int32_t min, std::int32_t max) {
    // The bounds are written in the order given, with no sorting: 22 and 18 give "22 to 18".
    if (min == max) {
        return std::to_string(min);
    }
    return std::to_string(min) + " " + LocalizationManager::GetLocalizedValue("to") + " " +
           std::to_string(max);
}

engine::Routine QuickModeBetElement::SetupDelayed(QuickModeBetServerObject clickerBetObject) {
    // Held by the routine itself, so the references passed to the steps below stay valid from
    // frame to frame.
    const QuickModeBetServerObject bet = std::move(clickerBetObject);
    ClearUI();
    co_await engine::NextFrame{};
    // A notificationID is enough for a complete record, so a resolved bet may lack "timeends".
    // That would read as 0 and date the card to the start of 1970.
    timeEnds = bet.notificationID ? bet.timeCreated : bet.timeends;
    ShowForecast(bet);
    co_await engine::NextFrame{};
    ShowDecision(bet);
    co_await engine::NextFrame{};
    ShowResult(bet);
    AskForCity(bet);
}

void QuickModeBetElement::ShowForecast(const QuickModeBetServerObject& bet) {
    // A missing or unknown type matches no branch, and the card then shows no forecast.
    const std::string type = bet.betType.value_or("");
    if (type == "temperature") {
        SetShown(predictionTemperature, true);
        SetLabel(predictionTemperature, RangeText(bet.temperatureMin, bet.temperatureMax) +
                                            kUnitLine + TemperatureUnit(bet));
    } else if (type == "overcast") {
        ShowSky(predictionOvercast, bet.overcast, timeEnds);
    } else if (type == "wind") {
        SetShown(predictionWindSpeed, true);
        SetLabel(predictionWindSpeed,
                 RangeText(bet.windSpeedMin, bet.windSpeedMax) + kUnitLine + WindUnit(bet));
    }
}

void QuickModeBetElement::ShowDecision(const QuickModeBetServerObject& bet) {
    if (decisionText) {
        decisionText->SetText(LocalizationManager::GetLocalizedValue(
            bet.playerAgreed ? "agreed" : "disagreed", TextSizeChange::Uppercase));
    }
    const engine::SpritePtr& mark = bet.playerAgreed ? decisionAgreed : decisionDisagreed;
    // With no sprite set for the decision, the image keeps the one ClearUI gave it.
    if (decisionImage && mark) {
        decisionImage->SetSprite(mark);
    }
}

void QuickModeBetElement::ShowResult(const QuickModeBetServerObject& bet) {
    const std::string reward =
        LocalizationManager::GetLocalizedValue("reward", TextSizeChange::FirstLetterCapital);
    // An offer or a placed bet has no weather to show yet, so it gets its reward and leaves here,
    // with the observed parts still hidden by ClearUI. A reward of 500 is written as the localized
    // word, the sprite tag and 500.
    if (!bet.notificationID) {
        if (rewardText) {
            rewardText->SetText(reward + "<sprite=0>" + std::to_string(bet.rewardCash));
        }
        return;
    }
    SetShown(weatherWasArea, true);
    const std::string type = bet.betType.value_or("");
    if (type == "overcast") {
        SetShown(weatherWasTemperatureWindspeed, false);
        ShowSky(weatherWasOvercast, bet.actualOvercast, timeEnds);
    } else {
        SetShown(weatherWasTemperatureWindspeed, true);
        if (type == "temperature") {
            SetLabel(weatherWasTemperatureWindspeed,
                     std::to_string(bet.actualTemperature) + kUnitLine + TemperatureUnit(bet));
        } else if (type == "wind") {
            SetLabel(weatherWasTemperatureWindspeed,
                     std::to_string(bet.actualWindSpeed) + kUnitLine + WindUnit(bet));
        }
        SetShown(weatherWasOvercast, false);
    }
    if (rewardText) {
        rewardText->SetFontSizeMax(60.0f);
    }
    if (bet.hasPlayerWon) {
        if (rightWrongBackground && decisionBackgroundRight) {
            rightWrongBackground->SetSprite(decisionBackgroundRight);
        }
        if (rewardText) {
            // The colour is closed after the word, so the amount is not yellow. In the losing text
            // below it stays open and colours the whole line, which names no amount.
            rewardText->SetText(kYellow + reward + "</color> <sprite=0>" +
                                std::to_string(bet.rewardCash));
        }
    } else {
        if (rightWrongBackground && decisionBackgroundWrong) {
            rightWrongBackground->SetSprite(decisionBackgroundWrong);
        }
        if (rewardText) {
            rewardText->SetText(kYellow +
                                LocalizationManager::GetLocalizedValue(
                                    "you.were.wrong", TextSizeChange::FirstLetterCapital));
        }
    }
}

void QuickModeBetElement::AskForCity(const QuickModeBetServerObject& bet) {
    // Written before the request, so an answer that comes at once is not overwritten by the
    // waiting text. The text also stays when there is no location manager or the station has no
    // name.
    UpdateCityDateTextWith(LocalizationManager::GetLocalizedValue("waiting.for.location"),
                           timeEnds);
    LocationManager* location = LocationManager::Instance();
    if (location == nullptr) {
        return;
    }
    // The answer may come after the card is gone, so the callback tests this reference before
    // using it.
    engine::Ref<QuickModeBetElement> self(this);
    // Copied for the callback, so the city is written with the date it was asked for even if
    // timeEnds has changed since.
    const double moment = timeEnds;
    location->GetWeatherStationDetails(std::to_string(bet.locationID),
                                       [self, moment](std::optional<WeatherStationData> station) {
                                           if (self && station && !station->name.empty()) {
                                               self->UpdateCityDateTextWith(station->name, moment);
                                           }
                                       });
}

void QuickModeBetElement::UpdateCityDateTextWith(const std::string& cityName, double timeEnds) {
    // Both parameters hide members of the same name. The call changes the label only and leaves
    // the card's own cityName and timeEnds as they were.
    if (cityDateText) {
        cityDateText->SetText(kYellow + cityName + ", " +
                              AuxiliaryMethods::DateNormalizedString(
                                  AuxiliaryMethods::UnixTimeStampToLocalDateTime(timeEnds)));
    }
}

}  // namespace skyvane
