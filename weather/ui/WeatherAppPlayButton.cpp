/*
 * Holds the play button back until the game can be entered, and shows or hides the button that
 * leads back to the front scene. The play button's routine waits first for the pictures and then,
 * with a token, for the login to end in a profile or an error. The other component waits for a
 * first weather station, applies its country's rule and then follows station changes.
 */
#include "weather/ui/WeatherAppPlayButton.h"

#include "account/UserProfileManager.h"
#include "core/assets/AssetManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "core/requests/TokenStore.h"
#include "core/startup/GameLoaderManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "location/LocationManager.h"

namespace skyvane {

void WeatherAppPlayButton::Start() {
    SetPlayButtonAvailability(false, LocalizationManager::GetLocalizedValue("downloading.images"));
    StartRoutine(Setup());
}

void WeatherAppPlayButton::SetPlayButtonAvailability(bool isPlayButtonInteractive,
                                                     const std::string& setThisText) {
    // Pass a std::string here: a bare string literal converts to bool more readily and would pick
    // the other overload, leaving the label untouched.
    if (statusLabel != nullptr) {
        statusLabel->SetText(setThisText);
    }
    SetPlayButtonAvailability(isPlayButtonInteractive, true);
}

void WeatherAppPlayButton::SetPlayButtonAvailability(bool isPlayButtonInteractive,
                                                     bool isLoadingVisible) {
    if (loadingIndicator) {
        // An enabled button hides the indicator whatever isLoadingVisible says, so (true, true)
        // shows none. It is seen only for (false, true).
        loadingIndicator->SetActive(isLoadingVisible && !isPlayButtonInteractive);
    }
    if (auto* button = GetComponent<engine::Button>()) {
        button->SetInteractable(isPlayButtonInteractive);
    }
}

engine::Routine WeatherAppPlayButton::Setup() {
    co_await engine::WaitUntil{[] {
        AssetManager* assets = AssetManager::Instance();
        return assets != nullptr && assets->celebritySprite && assets->celebritySpriteMini &&
               assets->celebritySpriteSplash;
    }};
    // Without a token there is no login to wait for, so the pictures alone are enough.
    if (!TokenStore::HasToken()) {
        SetPlayButtonAvailability(true, true);
        co_return;
    }
    SetPlayButtonAvailability(false, LocalizationManager::GetLocalizedValue("logging.user"));
    // Either outcome ends the wait. Waiting for the profile alone would hang on a failed login,
    // which may never produce one.
    co_await engine::WaitUntil{[] {
        UserProfileManager* profile = UserProfileManager::Instance();
        return profile != nullptr &&
               (profile->CurrentUserProfile() != nullptr ||
                profile->LoginErrorCode != LoginServerResponse::ErrorCode::None);
    }};
    UserProfileManager* profile = UserProfileManager::Instance();
    // With no error code, the wait can only have ended because a profile is there. An error code
    // takes precedence even if a profile exists as well.
    if (profile == nullptr || profile->LoginErrorCode == LoginServerResponse::ErrorCode::None) {
        SetPlayButtonAvailability(true, true);
        co_return;
    }
    // The indicator goes off too, as nothing is being waited for any more.
    SetPlayButtonAvailability(false, false);
    if (PopupManager* popup = PopupManager::Instance()) {
        popup->ShowPopupOk(LocalizationManager::GetLocalizedValue("title.oops"),
                           LocalizationManager::GetLocalizedValue("login.error.restart"),
                           LocalizationManager::GetLocalizedValue("ok", TextSizeChange::Uppercase),
                           [] {
                               if (GameLoaderManager* loader = GameLoaderManager::Instance()) {
                                   loader->QuitApp();
                               }
                           });
        popup->isInformation();
    }
}

void WeatherButtonShowOnWeatherChange::Start() {
    StartRoutine(WaitForStation());
}

engine::Routine WeatherButtonShowOnWeatherChange::WaitForStation() {
    co_await engine::WaitUntil{[] {
        LocationManager* location = LocationManager::Instance();
        return location != nullptr && location->WeatherStationLocation().has_value();
    }};
    // Applied once by hand, because the station that ended the wait was set before the
    // subscription below exists.
    SetWeatherAppButtonVisibilityAccordingToLocation();
    // The callback holds this, so the subscription is kept in a member of the component and not in
    // a local of the routine.
    m_stationChange = LocationManager::Instance()->OnWeatherStationChange.Subscribe(
        [this](const WeatherStationData&) { SetWeatherAppButtonVisibilityAccordingToLocation(); });
}

void WeatherButtonShowOnWeatherChange::SetWeatherAppButtonVisibilityAccordingToLocation() {
    LocationManager* location = LocationManager::Instance();
    if (weatherAppButton && location != nullptr) {
        weatherAppButton->SetActive(!location->IsCountryWithoutWeatherApp());
    }
}

}  // namespace skyvane
