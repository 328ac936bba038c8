/*
 * Start, the retry button and a regained focus all lead to CheckAgain, which asks LocationManager
 * for a location check and starts the Setup coroutine. Setup waits in stages for the device, for
 * the manager's check and for a station, then ends in the error view, the main scene or the
 * weather app. The settingUp flag is raised while it works and keeps a focus change from starting
 * another run.
 */
#include "location/ui/LocationServiceScreen.h"

#include "core/assets/AssetManager.h"
#include "core/localization/LocalizationManager.h"
#include "core/startup/GameLoaderManager.h"
#include "engine/core/GameObject.h"
#include "engine/device/Application.h"
#include "engine/device/DeviceLocationService.h"
#include "engine/device/Permissions.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Text.h"
#include "location/LocationManager.h"

namespace skyvane {

namespace {

bool IsAndroid() {
    return engine::Application::platform() == "android";
}

void Show(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

bool DeviceInitializing() {
    return engine::DeviceLocationService::Current().status() ==
           engine::LocationServiceStatus::Initializing;
}

// A wait on the wall clock, so a slow frame rate does not stretch it.
bool Before(const engine::DateTime& deadline) {
    return engine::DateTime::UtcNow() < deadline;
}

// True once all three sprites are there; a missing AssetManager counts as not yet.
bool CelebrityPicturesIn() {
    AssetManager* assets = AssetManager::Instance();
    return assets != nullptr && assets->celebritySpriteSplash && assets->celebritySpriteMini &&
           assets->celebritySprite;
}

}  // namespace

void LocationServiceScreen::Start() {
    CheckAgain();
}

// The player may come back from the settings page with location switched on, so a regained focus
// checks again unless a check is still running.
void LocationServiceScreen::OnApplicationFocus(bool hasFocus) {
    if (hasFocus && !settingUp) {
        CheckAgain();
    }
}

void LocationServiceScreen::Btn_RestartClick() {
    CheckAgain();
}

void LocationServiceScreen::Btn_GoToAppSettings() {
    // Cleared so that the focus regained on the way back from the settings page starts a new
    // check.
    settingUp = false;
    if (IsAndroid()) {
        engine::Permissions::Current().OpenApplicationSettings();
    }
}

void LocationServiceScreen::CheckAgain() {
    if (LocationManager* location = LocationManager::Instance()) {
        location->InitializeLocationService();
    }
    StartRoutine(Setup());
}

engine::Routine LocationServiceScreen::Setup() {
    settingUp = true;
    Show(restartButton, false);
    Show(goToSettingsButton, false);
    Show(messageText, false);
    Show(loadingIndicator, true);
    if (titleText != nullptr) {
        titleText->SetText(LocalizationManager::GetLocalizedValue("waiting.for.location"));
    }

    // Gives the device up to 2 seconds. The wait ends early only when location is enabled and no
    // longer initializing; if it stays switched off, the full 2 seconds pass and the station waits
    // below are skipped.
    const engine::DateTime serviceDeadline = engine::DateTime::UtcNow().AddSeconds(2);
    engine::WaitUntil serviceWait{[serviceDeadline] {
        const auto& device = engine::DeviceLocationService::Current();
        return (device.isEnabledByUser() && !DeviceInitializing()) || !Before(serviceDeadline);
    }};
    co_await std::move(serviceWait);

    if (engine::DeviceLocationService::Current().isEnabledByUser()) {
        // This wait and the next have no deadline: first the manager must exist, then its check
        // must be done. A manager that disappears ends the second wait, and the null tests further
        // down deal with that.
        co_await engine::WaitUntil{[] { return LocationManager::Instance() != nullptr; }};
        co_await engine::WaitUntil{[] {
            LocationManager* location = LocationManager::Instance();
            return location == nullptr || location->LocationServiceCheckDone();
        }};
        // The 10 seconds count from the end of the location check, not from the start of the
        // screen.
        const engine::DateTime stationDeadline = engine::DateTime::UtcNow().AddSeconds(10);
        engine::WaitUntil stationWait{[stationDeadline] {
            LocationManager* location = LocationManager::Instance();
            bool ready = location != nullptr && !DeviceInitializing() &&
                         location->IsLocationServiceEnabled() &&
                         location->WeatherStationLocation().has_value();
            return ready || !Before(stationDeadline);
        }};
        co_await std::move(stationWait);
    }

    // Looked up and tested afresh, because the waits above can also end by running out of time, or
    // be skipped, without a usable station.
    LocationManager* location = LocationManager::Instance();
    const auto* station = location != nullptr && location->WeatherStationLocation()
                              ? &*location->WeatherStationLocation()
                              : nullptr;
    // One zero coordinate is enough to refuse a station: latitude 0 with longitude 32.5 leads to
    // the error as well.
    if (location == nullptr || !location->IsLocationServiceEnabled() || station == nullptr ||
        station->coord.lat == 0.0f || station->coord.lon == 0.0f) {
        ShowError();
    } else if (location->IsCountryWithoutWeatherApp()) {
        GameLoaderManager* loader = GameLoaderManager::Instance();
        if (loader != nullptr) {
            StartRoutine(loader->PreloadMainSceneAsync());
        }
        // Preloading goes on while the pictures come in. This wait has no deadline either, and
        // settingUp stays true through it, so a regained focus does not start a second check.
        co_await engine::WaitUntil{CelebrityPicturesIn};
        // Fetched again, since the loader found before the wait may be gone by now.
        if (GameLoaderManager* ready = GameLoaderManager::Instance()) {
            ready->LoadMainScene();
        }
    } else if (GameLoaderManager* loader = GameLoaderManager::Instance()) {
        loader->LoadWeatherApp();
    }
    // Reached after the error view too, so that the next regained focus can try again.
    settingUp = false;
}

// Turns round what Setup showed and hid at its start: the buttons and the message come back and
// the loading indicator goes. The settings button is left hidden off Android, where
// Btn_GoToAppSettings opens nothing.
void LocationServiceScreen::ShowError() {
    // The waiting title would read as if the game were still looking.
    if (titleText != nullptr) {
        titleText->SetText(LocalizationManager::GetLocalizedValue("location.not.available"));
    }
    Show(restartButton, true);
    Show(messageText, true);
    if (messageText) {
        if (auto* label = messageText->GetComponent<engine::Text>()) {
            label->SetText(LocalizationManager::GetLocalizedValue("location.error.not.available"));
        }
    }
    Show(loadingIndicator, false);
    if (IsAndroid()) {
        Show(goToSettingsButton, true);
    }
}

}  // namespace skyvane
