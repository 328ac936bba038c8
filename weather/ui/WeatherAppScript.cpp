/*
 * Runs the front scene from start-up to the switch to "Main". Setup waits for the profile,
 * location and weather managers in turn, subscribes to weather changes, starts the preload and
 * draws the weather already there. Later changes go through the same two drawing methods. The play
 * button checks the login state and, if it allows, LoadAsyncMain shows the loading screen, waits
 * for the preloaded scene and hands over. Leaving the scene ends the subscriptions and routines.
 */
#include "weather/ui/WeatherAppScript.h"

#include <cmath>

#include "account/UserProfileManager.h"
#include "core/AuxiliaryMethods.h"
#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "core/requests/TokenStore.h"
#include "core/startup/GameLoaderManager.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/DateTime.h"
#include "engine/world/Camera.h"
#include "location/LocationManager.h"
#include "weather/WeatherDataManager.h"
#include "weather/ui/CurrentWeatherElement.h"
#include "weather/ui/ForecastLists.h"
#include "weather/ui/WeatherAppBackgroundScript.h"
#include "weather/ui/WeatherAppEffects.h"

namespace skyvane {

namespace {

void ShowOk(const std::string& title, const std::string& message, const std::string& button) {
    if (PopupManager* popup = PopupManager::Instance()) {
        popup->ShowPopupOk(title, message, button, nullptr);
    }
}

}  // namespace

void WeatherAppScript::Start() {
    m_mainSceneLoads = engine::PlayerPrefs::GetInt(mainSceneLoadsPrefsName, 0);
    StartRoutine(Setup());
}

void WeatherAppScript::OnDisable() {
    // Assigning empty subscriptions drops the old ones, so weather changes no longer call into a
    // disabled screen.
    m_currentWeatherChange = {};
    m_forecastWeatherChange = {};
    StopAllRoutines();
    CancelInvoke();
}

void WeatherAppScript::OnDestroy() {
    StopAllRoutines();
    CancelInvoke();
}

engine::Routine WeatherAppScript::Setup() {
    co_await engine::WaitUntil{[] { return UserProfileManager::Instance() != nullptr; }};
    // The routine goes no further until the location check is done and the service is enabled; no
    // weather is drawn and no scene is preloaded before that.
    co_await engine::WaitUntil{[] {
        LocationManager* location = LocationManager::Instance();
        return location != nullptr && location->LocationServiceCheckDone() &&
               location->IsLocationServiceEnabled();
    }};
    co_await engine::WaitUntil{[] { return LocationManager::Instance() != nullptr; }};
    co_await engine::WaitUntil{[] {
        LocationManager* location = LocationManager::Instance();
        return location != nullptr && location->WeatherStationLocation().has_value();
    }};
    m_locationData = LocationManager::Instance()->WeatherStationLocation();
    co_await engine::WaitUntil{[] { return WeatherDataManager::Instance() != nullptr; }};

    // The way on comes first: whatever the weather holds, and whatever drawing it does, the
    // screen hears of new weather and "Main" loads behind it.
    WeatherDataManager* weather = WeatherDataManager::Instance();
    m_currentWeatherChange = weather->OnCurrentWeatherChange.Subscribe(
        [this](const std::optional<CurrentWeatherServer>&) { HandleCurrentWeatherChange(); });
    m_forecastWeatherChange = weather->OnForecastWeatherChange.Subscribe(
        [this](const std::optional<HourlyWeatherFullForecast>&) { HandleForecastWeatherChange(); });
    if (GameLoaderManager* loader = GameLoaderManager::Instance()) {
        StartRoutine(loader->PreloadMainSceneAsync());
    }
    // Weather that arrived before the subscriptions above will not be announced to them, so what
    // is already held is drawn here. Both parts are optional and are checked separately.
    if (weather->CurrentWeather()) {
        GetCurrentWeather();
    }
    if (weather->ForecastWeather()) {
        GetWeatherForecast();
    }
}

void WeatherAppScript::HandleCurrentWeatherChange() {
    GetCurrentWeather();
}

void WeatherAppScript::HandleForecastWeatherChange() {
    GetWeatherForecast();
}

void WeatherAppScript::GetCurrentWeather() {
    WeatherDataManager* weather = WeatherDataManager::Instance();
    if (weather == nullptr || !weather->CurrentWeather()) {
        return;
    }
    const CurrentWeatherServer& current = *weather->CurrentWeather();
    if (currentWeatherElement != nullptr) {
        // The element gets a null station when none is stored, so it is set up with the weather
        // alone.
        currentWeatherElement->Setup(m_locationData ? &*m_locationData : nullptr, &current);
    }
    const bool isNight = AuxiliaryMethods::IsThisTimeNight(engine::DateTime::Now(), false);
    if (weatherAppBackground != nullptr) {
        weatherAppBackground->Setup(current.overcastType(), isNight);
    }
    // The condition and the night flag are passed by value, as the routine goes on after this
    // method has returned and must not depend on the reference to the manager's data.
    StartRoutine(DelayedWeatherEffects(current.overcastType(), isNight, 0.0f));
}

engine::Routine WeatherAppScript::DelayedWeatherEffects(WeatherOvercast overcast, bool isNight,
                                                        float delaySeconds) {
    if (delaySeconds > 0.0f) {
        co_await engine::WaitForSecondsRealtime{delaySeconds};
    }
    // Even with a delay of 0, the effect is spawned at the end of the frame, after the element and
    // background have been set up.
    co_await engine::WaitForEndOfFrame{};
    if (weatherEffectsSpawner != nullptr) {
        weatherEffectsSpawner->Setup(overcast, isNight);
    }
}

void WeatherAppScript::GetWeatherForecast() {
    WeatherDataManager* weather = WeatherDataManager::Instance();
    // Three things can be absent: the forecast, its list, or the entries in it. In each case both
    // areas keep what they show.
    if (weather == nullptr || !weather->ForecastWeather() ||
        !weather->ForecastWeather()->forecasts || weather->ForecastWeather()->forecasts->empty()) {
        return;
    }
    if (hourlyForecastArea != nullptr) {
        hourlyForecastArea->Setup(*weather->ForecastWeather());
    }
    if (dailyForecastArea != nullptr) {
        dailyForecastArea->Setup(*weather->ForecastWeather());
    }
}

// Without a token the game loads at once. With one, a profile and no error loads it, neither of
// them means the login is still running and asks for patience, and any error code asks for a
// restart, with or without a profile.
void WeatherAppScript::Btn_Play_Load_Game_OnClick() {
    if (!TokenStore::HasToken()) {
        StartRoutine(LoadAsyncMain());
        return;
    }
    UserProfileManager* profile = UserProfileManager::Instance();
    const bool hasProfile = profile != nullptr && profile->CurrentUserProfile() != nullptr;
    // A missing manager counts as no error, so together with hasProfile being false it leads to
    // the message that the login is still running.
    const auto error =
        profile != nullptr ? profile->LoginErrorCode : LoginServerResponse::ErrorCode::None;
    if (!hasProfile && error == LoginServerResponse::ErrorCode::None) {
        ShowOk(LocalizationManager::GetLocalizedValue("title.oops"),
               LocalizationManager::GetLocalizedValue("logging.user"),
               LocalizationManager::GetLocalizedValue("ok"));
    } else if (error == LoginServerResponse::ErrorCode::None) {
        StartRoutine(LoadAsyncMain());
    } else {
        ShowOk(LocalizationManager::GetLocalizedValue("title.oops"),
               LocalizationManager::GetLocalizedValue("login.error.restart"),
               LocalizationManager::GetLocalizedValue("ok"));
    }
}

engine::Routine WeatherAppScript::LoadAsyncMain() {
    GameLoaderManager* loader = GameLoaderManager::Instance();
    // The operation comes from the preload that Setup starts. Without it there is no progress to
    // follow, so the player gets a message and can press again.
    if (loader == nullptr || loader->mainSceneLoadAsync() == nullptr) {
        ShowOk("Loading", "Plese wait for weather data to load!", "OK");
        co_return;
    }
    // Counted and stored once the load is accepted; presses that end in a message do not count.
    ++m_mainSceneLoads;
    engine::PlayerPrefs::SetInt(mainSceneLoadsPrefsName, m_mainSceneLoads);
    // The loading screen stays for at least 1.5 seconds. The deadline is set before the load wait,
    // so the two overlap: a load of 0.5 seconds is held for one more, a load of 2 seconds for
    // none.
    const engine::DateTime deadline = engine::DateTime::UtcNow().AddSeconds(1.5);
    loader->ShowLoadingScreen();
    // The shared pointer lives in the routine across the waits and keeps the operation alive for
    // the raw pointer that the condition below captures.
    std::shared_ptr<engine::SceneOperation> operation = loader->mainSceneLoadAsync();
    engine::SceneOperation* pending = operation.get();
    engine::WaitUntil loaded{[pending] {
        if (PopupManager* popup = PopupManager::Instance()) {
            // Rounded down to a whole percentage: a progress of 0.456 shows as 45.
            popup->SetPopupLoadingVerticallPercentage(
                static_cast<int>(std::floor(pending->progress() * 100.0f)));
        }
        // A progress of 0.9 is enough to go on; the scene itself is brought in by LoadMainScene
        // below.
        return pending->progress() >= 0.9f || pending->isDone();
    }};
    co_await std::move(loaded);
    engine::WaitUntil held{
        [deadline] { return (deadline - engine::DateTime::UtcNow()).TotalSeconds() <= 0.0; }};
    co_await std::move(held);

    // "Main" brings its own camera; the front scene's steps aside first.
    if (engine::Camera* camera = engine::Camera::main()) {
        camera->gameObject().tag = "Untagged";
    }
    // Add no co_await after this: disabling the object runs OnDisable, which stops its routines,
    // this one included. The hand-over below works because it follows in the same step.
    gameObject().SetActive(false);
    // The manager is fetched again because the waits above span many frames, in which the earlier
    // pointer may have gone stale.
    if (GameLoaderManager* ready = GameLoaderManager::Instance()) {
        ready->LoadMainScene();
    }
}

}  // namespace skyvane
