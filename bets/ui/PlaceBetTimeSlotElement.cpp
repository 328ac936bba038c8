/*
 * Turns a slot timestamp into the texts and tap target of one slot button. A timed Setup fixes the
 * local start time and rounded hours, fills the texts and looks up the camera controller;
 * Btn_Click later hands it the stored timestamp and hours. The clock is not read again in between,
 * so a button left on show keeps its count until it is set up anew.
 */
#include "bets/ui/PlaceBetTimeSlotElement.h"

#include <cmath>
#include <string>

#include "bets/PlaceBetAdditionalData.h"
#include "core/AuxiliaryMethods.h"
#include "core/audio/AudioController.h"
#include "core/localization/LocalizationManager.h"
#include "engine/core/Engine.h"

namespace skyvane {

namespace {

// The search resumes behind the inserted text, so a value that itself held {0} is not expanded
// again and the loop ends.
std::string ReplacePlaceholder(std::string format, const std::string& value) {
    const std::string placeholder = "{0}";
    for (std::size_t at = format.find(placeholder); at != std::string::npos;
         at = format.find(placeholder, at + value.size())) {
        format.replace(at, placeholder.size(), value);
    }
    return format;
}

}  // namespace

// A slot already past gives a negative count: 1.2 h ago gives -1.
std::int64_t PlaceBetTimeSlotElement::HoursUntil(const engine::DateTime& slotStart) {
    const double hours = (slotStart - engine::DateTime::Now()).TotalHours();
    return ::AuxiliaryMethods::ToInt32Saturated(std::nearbyint(hours));
}

void PlaceBetTimeSlotElement::Setup(double slotTimestamp, ScreenController* whereToGo,
                                    TutorialScreen* passTutorialScreen) {
    const engine::DateTime start = ::AuxiliaryMethods::UnixTimeStampToLocalDateTime(slotTimestamp);
    Setup(slotTimestamp, HoursUntil(start), whereToGo, passTutorialScreen);
}

// The hours argument is ignored and the count taken from the clock, so both timed forms show the
// same.
void PlaceBetTimeSlotElement::Setup(double slotTimestamp, std::int64_t /*timeslotHours*/,
                                    ScreenController* whereToGo,
                                    TutorialScreen* passTutorialScreen) {
    passedTutorial = passTutorialScreen;
    timestamp = slotTimestamp;
    timeSlotDate = ::AuxiliaryMethods::UnixTimeStampToLocalDateTime(slotTimestamp);
    // Undoes an earlier Disable, so one element can be set up again for another slot.
    if (btn) {
        btn->SetInteractable(true);
    }
    m_hoursToBet = HoursUntil(timeSlotDate);
    if (numberOfHours) {
        numberOfHours->SetText(ReplacePlaceholder(
            LocalizationManager::GetLocalizedValue("in.x.hours"), std::to_string(m_hoursToBet)));
    }
    if (exactDate) {
        exactDate->SetText(::AuxiliaryMethods::DateNormalizedString(timeSlotDate));
    }
    camController = engine::FindObjectOfType<CameraController>();
    placeBetScreen = whereToGo;
}

void PlaceBetTimeSlotElement::Setup() {
    if (numberOfHours) {
        numberOfHours->SetText(LocalizationManager::GetLocalizedValue("unavailable"));
    }
    Disable();
}

void PlaceBetTimeSlotElement::Disable() {
    if (numberOfHours) {
        numberOfHours->SetText("");
    }
    if (exactDate) {
        exactDate->SetText("");
    }
    if (btn) {
        btn->SetInteractable(false);
    }
}

// Without a camera controller, as before the first timed Setup, a tap does nothing: no slide,
// tutorial step or sound.
void PlaceBetTimeSlotElement::Btn_Click() {
    if (!camController) {
        return;
    }
    camController->SlideToScreen(placeBetScreen.Get(),
                                 PlaceBetAdditionalData(timestamp, m_hoursToBet, 0),
                                 CameraController::slideSpeed, false);
    if (passedTutorial) {
        passedTutorial->Btn_ClaimThisTutorialState();
    }
    if (AudioController* audio = AudioController::Instance()) {
        audio->PlayAudioClip_NeutralClick();
    }
}

}  // namespace skyvane
