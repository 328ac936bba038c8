/*
 * Setup with a bet fills the texts, starts a tick that runs each second, switches to Timer mode
 * and asks for the station's name, which arrives through a callback. Mode changes go through
 * UpdateUI, which shows the matching groups and binds the button again, so one row can change
 * between a bet and a free slot. The tick and UpdateTimer share m_timerRunning: UpdateTimer clears
 * it once the bet has ended, and the tick then stops. A press on the button finds the target
 * screen by name and slides the camera to it.
 */
#include "results/ui/BetDetailsElement.h"

#include <cmath>
#include <cstdio>

#include "core/AuxiliaryMethods.h"
#include "core/audio/AudioController.h"
#include "core/localization/LocalizationManager.h"
#include "core/settings/SettingsManager.h"
#include "location/LocationManager.h"
#include "results/ui/EverySecond.h"
#include "results/ui/Labels.h"
#include "results/ui/OvercastSlot.h"
#include "screens/navigation/CameraController.h"

namespace skyvane {

namespace {

// Setup schedules the countdown under this key and UpdateTimer cancels it by the same key, so both
// must use the one constant.
constexpr const char* kTimer = "UpdateTimer";

void PlayNeutralClick() {
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayAudioClip_NeutralClick();
    }
}

// Pads to two characters and never cuts: 7 becomes "07" and 125 stays "125".
std::string TwoDigits(long long value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

std::string BetDetailsElement::TimerText(engine::TimeSpan span) {
    // Days are folded into the hours: 5 days, 5 hours and 30 minutes are 125.5 total hours,
    // floored to 125, and the half hour appears as the minutes.
    const auto hours = static_cast<long long>(std::floor(span.TotalHours()));
    return TwoDigits(hours) + ":" + TwoDigits(span.Minutes()) + ":" + TwoDigits(span.Seconds());
}

std::string BetDetailsElement::WindText(int windspdmin, int windspdmax) {
    std::string text;
    // Beaufort is tested before the open-ended bounds, so 3 to 1000 gives "3" here but ">3" in
    // another unit, while 5 to 10 gives "5" or "5-10".
    if (SettingsManager::PreferenceWindSpeedUnits() == SettingsManager::WindSpeedUnits::Bft) {
        text = std::to_string(windspdmin);
    } else if (windspdmax <= 0) {
        text = "<1";
    } else if (windspdmax >= 1000) {
        text = ">" + std::to_string(windspdmin);
    } else {
        text = std::to_string(windspdmin) + "-" + std::to_string(windspdmax);
    }
    return text + "\n<size=8>" + SettingsManager::GetWindSpeedUnits() + "</size>";
}

void BetDetailsElement::Awake() {
    // The mode set in the scene holds until Setup or SetMode replaces it.
    m_mode = initialMode;
    UpdateUI();
}

void BetDetailsElement::Setup(const BetServerElement& betData) {
    m_betData = betData;
    const engine::DateTime ends = AuxiliaryMethods::UnixTimeStampToLocalDateTime(betData.timeends);
    SetTextIfSet(dateText, AuxiliaryMethods::DateNormalizedString(ends));
    SetTextIfSet(temperatureParameterText,
                 AuxiliaryMethods::FloatToString(AuxiliaryMethods::GetTemperatureToSetUnits(
                     static_cast<float>(betData.tempmax))) +
                     "°");
    SetTextIfSet(windParameterText, WindText(betData.windspdmin, betData.windspdmax));
    ShowAmount(betData.cashonwin, "reward");
    ReplaceOvercastObject(overcastAnimatedObject,
                          AnimatedOvercast(static_cast<WeatherOvercast>(betData.overcast), ends));
    // Set before the tick is scheduled, because the callback reads the flag after each UpdateTimer
    // to choose between another round and the end.
    m_timerRunning = true;
    RunEverySecond(*this, kTimer, [this] {
        UpdateTimer();
        return m_timerRunning ? Tick::Again : Tick::Done;
    });
    // UpdateUI reads the reward from m_betData, so the mode is set only after the bet has been
    // stored.
    SetMode(ModeState::Timer);
    GetFullLocationName(betData.locationID);
}

void BetDetailsElement::Setup() {
    SetMode(ModeState::Empty);
}

void BetDetailsElement::SetMode(ModeState mode) {
    m_mode = mode;
    UpdateUI();
}

void BetDetailsElement::ShowAmount(std::int64_t amount, const char* labelKey) {
    SetTextIfSet(betAmountText,
                 "<sprite=0>" + AuxiliaryMethods::CashFormat(std::to_string(amount), ","));
    SetTextIfSet(betLabelText, LocalizationManager::GetLocalizedValue(labelKey));
}

void BetDetailsElement::UpdateUI() {
    const bool empty = m_mode == ModeState::Empty;
    SetShown(timerArea, m_mode == ModeState::Timer);
    SetShown(weatherParametersArea, m_mode == ModeState::WeatherParamters);
    SetShown(betAmountArea, !empty);
    SetShown(emptyArea, empty);
    if (betLabelText) {
        betLabelText->gameObject().SetActive(!empty);
    }
    if (m_mode == ModeState::Timer) {
        ShowAmount(m_betData.cashonwin, "reward");
    } else if (m_mode == ModeState::WeatherParamters) {
        ShowAmount(m_betData.cashonbet, "bet");
    }
    if (!betButton) {
        return;
    }
    // UpdateUI runs at every mode change. Without this, listeners would pile up and one press
    // could open both the details and the time slots.
    betButton->onClick.RemoveAllListeners();
    betButton->SetInteractable(true);
    // The button's object carries the name of what it opens, so that scripts can press it.
    if (empty) {
        betButton->gameObject().name = "Btn_GoToBetPlacing";
        betButton->onClick.AddListener(*this, [this] { GoToBetPlacing(); });
    } else {
        betButton->gameObject().name = "Btn_GoToBetDetails";
        betButton->onClick.AddListener(*this, [this] { GoToBetDetails(); });
    }
}

void BetDetailsElement::UpdateTimer() {
    // In the other modes a tick changes nothing, but m_timerRunning stays true, so the countdown
    // goes on once the row is back in Timer mode.
    if (m_mode != ModeState::Timer) {
        return;
    }
    const double now = AuxiliaryMethods::DateTimeToUnixTimestamp(engine::DateTime::Now());
    // The comparison is strict: with an end at 1000, a now of exactly 1000 still shows a countdown
    // of zero, and anything later counts as resolved.
    if (now > m_betData.timeends) {
        SetTextIfSet(timerText, LocalizationManager::GetLocalizedValue("resolved") + "!");
        // The flag and the schedule are settled before the event is raised, so a listener already
        // finds the countdown stopped.
        m_timerRunning = false;
        CancelInvoke(kTimer);
        OnBetResolved.Raise();
        return;
    }
    const engine::TimeSpan span =
        AuxiliaryMethods::UnixTimeStampToLocalDateTime(m_betData.timeends) -
        engine::DateTime::Now();
    SetTextIfSet(timerText, TimerText(span));
}

void BetDetailsElement::GetFullLocationName(int locationID) {
    LocationManager* locations = LocationManager::Instance();
    if (!locationText || locations == nullptr) {
        return;
    }
    // The row may be gone when the station arrives, so the callback holds a reference it can test
    // instead of a bare this.
    engine::Ref<BetDetailsElement> self(this);
    locations->GetWeatherStationDetails(
        std::to_string(locationID), [self](const std::optional<WeatherStationData>& station) {
            if (self && station && self->locationText) {
                self->locationText->SetText(station->country + ", " + station->name);
            }
        });
}

void BetDetailsElement::GoToBetPlacing() {
    SlideTo("BetTimeSlotScreen", std::any());
}

void BetDetailsElement::GoToBetDetails() {
    // The bet travels as a copy. CheckBetDetails casts the data to exactly BetServerElement, so
    // another type in the any would only clear that screen.
    SlideTo("BetDetailsScreen", std::any(m_betData));
}

void BetDetailsElement::SlideTo(std::string_view screenName, std::any data) {
    // The click sounds even when the screen or the camera is not found and no slide follows.
    PlayNeutralClick();
    // Screens are found by the names the scene gives their objects.
    engine::GameObject* screen = engine::GameObject::Find(screenName);
    auto* target = screen != nullptr ? screen->GetComponent<ScreenController>() : nullptr;
    auto* cam = engine::FindObjectOfType<CameraController>();
    if (target != nullptr && cam != nullptr) {
        cam->SlideToScreen(target, std::move(data), CameraController::slideSpeed, false);
    }
}

}  // namespace skyvane
