// The road into the game on the real "Managers" scene: the first-run settings, the permission
// and location screens and the front scene's play button, on the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "account/UserProfileManager.h"
#include "core/popup/PopupScreen.h"
#include "core/requests/TokenStore.h"
#include "core/startup/StartupFixture.h"
#include "engine/device/Permissions.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/LineRenderer.h"
#include "location/LocationManager.h"
#include "location/ui/InitialSettingsScreen.h"
#include "location/ui/LocationServiceScreen.h"
#include "location/ui/PermissionsScreen.h"
#include "scenes/FirstRunScenes.h"
#include "weather/ui/ForecastElements.h"
#include "weather/ui/ForecastLists.h"
#include "weather/ui/TemperatureChart.h"
#include "weather/ui/WeatherAppPlayButton.h"
#include "weather/ui/WeatherAppScript.h"

namespace {

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;
using startup_testing::StartupTest;
using Scenes = std::vector<std::string>;

// The tests append "*" to this when they register an answer, so the pattern is open after the
// path.
const std::string kClosest = "http://127.0.0.1:8080/skyvane/location/closest-location";
// Only the country varies, because it decides whether the front scene or "Main" follows. The id 3
// is also the last part of the weather paths stubbed further down, so the two must change
// together.
std::string StationJson(const std::string& country) {
    return R"({"location":{"id":3,"name":"Warsaw","country":")" + country +
           R"(","coord":{"lat":52.2297,"lon":21.0122}}})";
}

// Gives "none" when the popup object, its screen component or its title text is missing, so a test
// that expects a title fails on a readable value and not on a null pointer.
std::string PopupTitle() {
    GameObject* popup = GameObject::Find("Popup");
    auto* screen = popup != nullptr ? popup->GetComponent<skyvane::PopupScreen>() : nullptr;
    return screen != nullptr && screen->textTitle ? screen->textTitle->text() : "none";
}
std::string PopupMessage() {
    GameObject* popup = GameObject::Find("Popup");
    auto* screen = popup != nullptr ? popup->GetComponent<skyvane::PopupScreen>() : nullptr;
    return screen != nullptr && screen->textMessage ? screen->textMessage->text() : "none";
}

// --- First-run settings ------------------------------------------------------------------------

class InitialSettings : public StartupTest {
protected:
    // Builds the screen by hand in its opening state, with only the language area showing. The
    // areas are wired up after the component is added, so callers must not step a frame in
    // between; here that holds because the method steps none.
    skyvane::InitialSettingsScreen& Screen() {
        GameObject& object = GameObject::Create("InitialSettingsScreen");
        auto& screen = object.AddComponent<skyvane::InitialSettingsScreen>();
        screen.languageArea = &object.AddChild("LanguageArea");
        screen.temperatureArea = &object.AddChild("TemperatureArea");
        screen.windspeedArea = &object.AddChild("WindspeedArea");
        screen.backBtn = &object.AddChild("Back");
        screen.temperatureArea->SetActive(false);
        screen.windspeedArea->SetActive(false);
        screen.backBtn->SetActive(false);
        GameObject& picture = object.AddChild("ImageUnits");
        engine::GetRectTransform(picture);
        screen.imageUnits = &picture.AddComponent<engine::Image>();
        return screen;
    }
};

TEST_F(InitialSettings, ChoosingFahrenheitGoingBackThenCelsiusAndKphStoresOneAndThree) {
    Launch();
    // No units are stored yet, so the launch ends in the settings scene by itself.
    ASSERT_EQ(LoadedScenes(), (Scenes{"InitialSettings"}));
    skyvane::InitialSettingsScreen& screen = Screen();
    engine::LogCapture log;
    screen.Btn_SetLanguage("polish");
    EXPECT_TRUE(screen.temperatureArea->activeSelf());
    EXPECT_FALSE(screen.languageArea->activeSelf());
    screen.Toggle_TemperatureFahrenheit(true);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Temp fahrenheit is: True"));
    // The change to the wind area comes half a second after the choice: not yet at 0.45 seconds,
    // done at 0.55.
    engine.StepSeconds(0.45);
    EXPECT_FALSE(screen.windspeedArea->activeSelf());
    engine.StepSeconds(0.1);
    EXPECT_TRUE(screen.windspeedArea->activeSelf());
    EXPECT_FALSE(screen.temperatureArea->activeSelf());
    // Going back raises the flag at once, but the areas swap only after the delay passed in.
    screen.GoToTemperatureArea(0.5f);
    EXPECT_TRUE(screen.temperatureIsActive);
    engine.StepSeconds(0.6);
    EXPECT_TRUE(screen.temperatureArea->activeSelf());
    EXPECT_FALSE(screen.backBtn->activeSelf());
    // Switching a toggle off reaches the same handler with false. It is logged, and the stored
    // result below shows that it does not stand in the way of the Celsius choice that follows.
    screen.Toggle_TemperatureFahrenheit(false);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Temp fahrenheit is: False"));
    screen.Toggle_TemperatureCelsius(true);
    // A missing key and a stored zero both count as no wind choice yet, so the check fails only on
    // a real unit.
    EXPECT_FALSE(store.HasKey("settings_windspeed_units") &&
                 store.GetInt("settings_windspeed_units") != 0);
    // The wind choice completes the settings. Fahrenheit was picked first, yet 1 is stored for the
    // temperature, so the later Celsius choice is the one that counts.
    screen.Toggle_WindspeedKPH(true);
    EXPECT_EQ(store.GetInt("settings_temperature_units"), 1);
    EXPECT_EQ(store.GetInt("settings_windspeed_units"), 3);
    // Half a second later "Managers" comes back alone and goes on to the permission scene.
    engine.StepSeconds(0.4);
    EXPECT_EQ(LoadedScenes(), (Scenes{"InitialSettings"}));
    engine.StepSeconds(0.2);
    engine.StepFrames(3);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "AskPermissionsScene"}));
    // "Managers" has now been loaded a second time, and its loader object must not have been
    // doubled by that.
    EXPECT_EQ(ObjectsNamed("GameLoaderManager"), 1);
}

TEST_F(InitialSettings, TheSoundSwitchIsKeptWhenStoredAndBecomesZeroWhenMissing) {
    struct Case {
        int stored;  // -1: none
        int expected;
    };
    // Clearing the store keeps one case from leaking into the next. The toggles write at once, so
    // no frame is stepped, and the read default of -1 tells a key that is still missing from a
    // stored zero.
    for (Case c : {Case{-1, 0}, Case{0, 0}, Case{1, 1}}) {
        store.DeleteAll();
        if (c.stored >= 0) {
            store.SetInt("settings_sound_enabled", c.stored);
        }
        skyvane::InitialSettingsScreen& screen = Screen();
        screen.Toggle_TemperatureCelsius(true);
        screen.Toggle_WindspeedBft(true);
        EXPECT_EQ(store.GetInt("settings_sound_enabled", -1), c.expected) << c.stored;
        EXPECT_EQ(store.GetInt("settings_windspeed_units"), 4);
    }
}

TEST_F(InitialSettings, AWindChoiceBeforeATemperatureStoresZeroAndTheScreenComesBack) {
    Launch();
    skyvane::InitialSettingsScreen& screen = Screen();
    // The wind choice writes the temperature key as well, with 0 when none was chosen. A zero does
    // not count as a finished setting, so the reloaded "Managers" leads back to this scene and not
    // to the permission scene.
    screen.Toggle_WindspeedMPS(true);
    EXPECT_EQ(store.GetInt("settings_temperature_units", -1), 0);
    EXPECT_EQ(store.GetInt("settings_windspeed_units"), 1);
    engine.StepSeconds(0.6);
    engine.StepFrames(3);
    EXPECT_EQ(LoadedScenes(), (Scenes{"InitialSettings"}));
}

TEST_F(InitialSettings, TheUnitsPictureFadesInOverTwoHundredFramesOnceATemperatureIsChosen) {
    skyvane::InitialSettingsScreen& screen = Screen();
    // Frames that pass before a temperature is chosen must not count towards the fade.
    engine.StepFrames(50);
    EXPECT_FLOAT_EQ(screen.imageUnits->color().a, 0.0f);
    screen.Toggle_TemperatureCelsius(true);
    // Two hundred frames for the full range come to 0.005 of alpha a frame. The checks at 199 and
    // 201 frames leave one frame of room on either side of the end.
    engine.StepFrames(199);
    EXPECT_LT(screen.imageUnits->color().a, 1.0f);
    engine.StepFrames(2);
    EXPECT_FLOAT_EQ(screen.imageUnits->color().a, 1.0f);
}

// --- Permission screen -------------------------------------------------------------------------

class PermissionScreen : public StartupTest {
protected:
    // Stored units make the launch skip the first-run settings and go on to the permission scene.
    // The base set-up runs first, and the permissions object becomes the current one before a test
    // builds a screen.
    void SetUp() override {
        StartupTest::SetUp();
        SetUnits(1, 1);
        engine::Permissions::SetCurrent(&permissions);
    }
    // The current pointer refers to a member of this fixture, so it is cleared before the fixture
    // goes away.
    void TearDown() override {
        engine::Permissions::SetCurrent(nullptr);
        StartupTest::TearDown();
    }
    // Sets the platform and leaves the other device settings at their defaults. The tests call it
    // before they build a screen.
    void OnPlatform(const char* platform) {
        engine::DeviceSettings settings;
        settings.platform = platform;
        engine::Application::Configure(settings);
    }
    skyvane::PermissionsScreen& Screen() {
        return GameObject::Create("PermissionsScreen").AddComponent<skyvane::PermissionsScreen>();
    }
    engine::Permissions permissions;
};

TEST_F(PermissionScreen, OnAnIphoneTheLocationSceneFollowsAtTheFirstFrameWithoutAsking) {
    OnPlatform("ios");
    permissions.SetScripted(true);
    Launch();
    Screen();
    engine.StepFrames(3);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "LocationServiceScene"}));
    // The permissions are scripted here too, so a request would have been recorded; the empty list
    // shows that none was made.
    EXPECT_TRUE(permissions.requests().empty());
}

TEST_F(PermissionScreen, OnAndroidARefusedPermissionOpensTheSettingsPageAndAGrantMovesOn) {
    OnPlatform("android");
    permissions.SetScripted(true);
    permissions.SetState(skyvane::PermissionsScreen::locationPermissionString,
                         engine::PermissionState::RefusedForGood);
    Launch();
    skyvane::PermissionsScreen& screen = Screen();
    engine.StepFrames(5);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "AskPermissionsScene"}));
    // The argument has no effect: the request recorded below names the fine location permission
    // and not this text. After a final refusal the button opens the settings page and makes no
    // request.
    screen.Btn_AskForPermission("ignored");
    EXPECT_EQ(permissions.settingsPageOpenings(), 1);
    EXPECT_TRUE(permissions.requests().empty());

    permissions.SetState(skyvane::PermissionsScreen::locationPermissionString,
                         engine::PermissionState::MayAsk);
    screen.Btn_AskForPermission("ignored");
    EXPECT_EQ(permissions.requests(),
              (std::vector<std::string>{"android.permission.ACCESS_FINE_LOCATION"}));

    permissions.SetState(skyvane::PermissionsScreen::locationPermissionString,
                         engine::PermissionState::Granted);
    // The button is not pressed again after the grant. The screen notices the new state by itself
    // within a few frames and moves on.
    engine.StepFrames(3);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "LocationServiceScene"}));
    EXPECT_TRUE(screen.loadedScene);
}

// --- Location screen ---------------------------------------------------------------------------

class LocationScreen : public PermissionScreen {
protected:
    // Hides the base fixture's method of the same name, so the tests of this fixture get the
    // location screen. The message is held as a game object, since it is shown and hidden as a
    // whole, while the title is held as its text component.
    skyvane::LocationServiceScreen& Screen() {
        GameObject& object = GameObject::Create("LocationServiceScreen");
        auto& screen = object.AddComponent<skyvane::LocationServiceScreen>();
        screen.restartButton = &object.AddChild("Btn_RestartClick");
        screen.goToSettingsButton = &object.AddChild("Btn_GoToAppSettings");
        GameObject& message = object.AddChild("Message");
        message.AddComponent<engine::Text>();
        screen.messageText = &message;
        screen.loadingIndicator = &object.AddChild("Loading");
        screen.titleText = &object.AddChild("Title").AddComponent<engine::Text>();
        return screen;
    }
    // The error state is three things together: restart button on, message on, loading indicator
    // off. The settings button is left out because it depends on the platform.
    bool ErrorShown(const skyvane::LocationServiceScreen& screen) const {
        return screen.restartButton->activeSelf() && screen.messageText->activeSelf() &&
               !screen.loadingIndicator->activeSelf();
    }
};

TEST_F(LocationScreen, WithLocationOffTheErrorShowsAfterTwoSecondsAndTheSettingsButtonOnAndroid) {
    for (const char* platform : {"android", "linux"}) {
        OnPlatform(platform);
        location.SetEnabledByUser(false);
        skyvane::LocationServiceScreen& screen = Screen();
        engine.Step();
        EXPECT_TRUE(screen.settingUp);
        EXPECT_TRUE(screen.loadingIndicator->activeSelf());
        // Together with the first step this stays just under the two seconds, and the next 0.2
        // seconds cross them.
        engine.StepSeconds(1.9);
        EXPECT_FALSE(ErrorShown(screen)) << platform;
        engine.StepSeconds(0.2);
        EXPECT_TRUE(ErrorShown(screen)) << platform;
        EXPECT_EQ(screen.goToSettingsButton->activeSelf(), std::string(platform) == "android");
        EXPECT_FALSE(screen.settingUp);
        // The old screen is destroyed and a frame is stepped before the next platform builds its
        // own, so the second pass does not start beside a screen from the first.
        engine::Destroy(screen.gameObject());
        engine.Step();
    }
}

TEST_F(LocationScreen, WithTheBackendUnreachableTheErrorShowsTenSecondsAfterTheCheck) {
    // No answer is registered for the station request in this test, and that is what makes the
    // backend unreachable.
    Launch();
    skyvane::LocationServiceScreen& screen = Screen();
    engine.StepSeconds(1.0);
    auto* manager = skyvane::LocationManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->LocationServiceCheckDone());
    // The check finished at some point in the first second, so the error is due between 10 and 11
    // seconds. The two looks at 9.8 and 11.2 seconds lie on either side of that span.
    engine.StepSeconds(8.8);
    EXPECT_FALSE(ErrorShown(screen));
    engine.StepSeconds(1.4);
    EXPECT_TRUE(ErrorShown(screen));
    EXPECT_EQ(screen.titleText->text(), "Location not available");
    EXPECT_EQ(screen.messageText->GetComponent<engine::Text>()->text(),
              "Your location is not available. Please turn on the location service and try "
              "again.");
}

TEST_F(LocationScreen, AFoundStationAddsTheFrontScene) {
    transport.On(engine::HttpMethod::Get, kClosest + "*",
                 engine::FakeAnswer::Text(200, StationJson("pl")));
    Launch();
    Screen();
    engine.StepSeconds(1.0);
    // A Polish station leads to the front scene, and "Main" is not preloaded from here.
    EXPECT_EQ(ValidScenesNamed("WeatherApp"), 1);
    EXPECT_EQ(ValidScenesNamed("Main"), 0);
}

TEST_F(LocationScreen, AnItalianStationPreloadsMainAndShowsItOnceThePicturesAreIn) {
    transport.On(engine::HttpMethod::Get, kClosest + "*",
                 engine::FakeAnswer::Text(200, StationJson("IT")));
    Launch();
    Screen();
    engine.StepSeconds(1.0);
    EXPECT_EQ(ValidScenesNamed("WeatherApp"), 0);
    // The preloaded "Main" already counts as a valid scene but is missing from the loaded ones: it
    // is held back until the pictures arrive. The front scene is skipped for this country.
    EXPECT_EQ(ValidScenesNamed("Main"), 1);
    EXPECT_EQ(LoadedScenes(), (Scenes{"Managers", "AskPermissionsScene"}));
    CelebrityPicturesIn();
    engine.StepSeconds(3.0);
    EXPECT_EQ(LoadedScenes().back(), "Main");
}

TEST_F(LocationScreen, FocusChangesWhileSettingUpStartNoSecondRoutine) {
    location.SetEnabledByUser(false);
    skyvane::LocationServiceScreen& screen = Screen();
    engine.Step();
    // The focus event comes one frame after the start, well inside the two-second wait, while the
    // first routine is still running.
    engine.SendApplicationFocus(true);
    engine.StepSeconds(2.1);
    EXPECT_TRUE(ErrorShown(screen));
    // A single routine ended it; a second one would have cleared the error again.
    engine.StepSeconds(0.5);
    EXPECT_TRUE(ErrorShown(screen));
}

// --- Front scene -------------------------------------------------------------------------------

class FrontScene : public StartupTest {
protected:
    // Units are stored so that the launch passes the settings, and the station is Polish, so the
    // tests follow the road through the front scene and not the direct one to "Main".
    void SetUp() override {
        StartupTest::SetUp();
        SetUnits(1, 1);
        transport.On(engine::HttpMethod::Get, kClosest + "*",
                     engine::FakeAnswer::Text(200, StationJson("pl")));
    }
    // The button component is added before the play script on the same object, and Interactable
    // relies on it being there. Indicator and label are wired up before a frame is stepped.
    skyvane::WeatherAppPlayButton& PlayButton() {
        GameObject& object = GameObject::Create("Btn_Play_Load_Game_OnClick");
        engine::GetRectTransform(object);
        object.AddComponent<engine::Button>();
        auto& play = object.AddComponent<skyvane::WeatherAppPlayButton>();
        play.loadingIndicator = &object.AddChild("Loading");
        play.statusLabel = &object.AddChild("Status").AddComponent<engine::Text>();
        return play;
    }
    static bool Interactable(const skyvane::WeatherAppPlayButton& play) {
        return play.GetComponent<engine::Button>()->interactable();
    }
};

TEST_F(FrontScene, WithoutATokenPlayOpensOnceTheCelebrityPicturesAreIn) {
    Launch();
    skyvane::WeatherAppPlayButton& play = PlayButton();
    engine.StepFrames(5);
    EXPECT_FALSE(Interactable(play));
    EXPECT_TRUE(play.loadingIndicator->activeSelf());
    // Without a token there is no login to wait for, so the pictures alone keep the button closed.
    EXPECT_EQ(play.statusLabel->text(), "Downloading pictures...");
    CelebrityPicturesIn();
    engine.StepFrames(2);
    EXPECT_TRUE(Interactable(play));
    EXPECT_FALSE(play.loadingIndicator->activeSelf());
}

TEST_F(FrontScene, WithATokenAFailedLoginLeavesPlayClosedBehindTheRestartPopup) {
    // The token is stored before the launch, so the startup already sees a player with an account.
    ASSERT_TRUE(skyvane::TokenStore::SetToken("token"));
    Launch();
    skyvane::WeatherAppPlayButton& play = PlayButton();
    CelebrityPicturesIn();
    engine.StepFrames(2);
    // The pictures are in, but with a token the login must finish as well, so the button stays
    // closed.
    EXPECT_FALSE(Interactable(play));
    EXPECT_EQ(play.statusLabel->text(), "Logging in...");
    // The failure is set directly on the manager, since no login answer is registered. The button
    // reads it in the following frames: the indicator goes off and the popup appears, but play
    // does not open.
    skyvane::UserProfileManager::Instance()->LoginErrorCode =
        skyvane::LoginServerResponse::ErrorCode::UnknownError;
    engine.StepFrames(2);
    EXPECT_FALSE(Interactable(play));
    EXPECT_FALSE(play.loadingIndicator->activeSelf());
    EXPECT_EQ(PopupTitle(), "Oops!");
    // Removed at the end so that the token does not carry over into a later test.
    skyvane::TokenStore::DeleteToken();
}

TEST_F(FrontScene, AnEmptyStoredTokenCountsAsNoneForTheLoginAndForPlay) {
    ASSERT_TRUE(skyvane::TokenStore::SetToken(""));
    // The capture starts before the launch, because the warning is logged on the way up.
    engine::LogCapture log;
    Launch();
    skyvane::WeatherAppPlayButton& play = PlayButton();
    CelebrityPicturesIn();
    engine.StepSeconds(3.0);
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, "no saved credentials found"));
    // The warning alone would not rule out a login attempt, so the recorded requests are searched
    // as well.
    for (const engine::RecordedRequest& request : transport.requests()) {
        EXPECT_FALSE(request.url.ends_with("/login")) << request.url;
    }
    EXPECT_TRUE(Interactable(play));
    EXPECT_NE(play.statusLabel->text(), "Logging in...");
    // Play takes the road of a player without an account, not the wait for a login.
    auto& front = GameObject::Create("WeatherAppScreen").AddComponent<skyvane::WeatherAppScript>();
    front.Btn_Play_Load_Game_OnClick();
    engine.Step();
    EXPECT_EQ(PopupMessage(), "Plese wait for weather data to load!");
    skyvane::TokenStore::DeleteToken();
}

TEST_F(FrontScene, PlayBeforeThePreloadAsksToWaitAndAfterItHoldsOneAndAHalfSeconds) {
    Launch();
    GameObject& object = GameObject::Create("WeatherAppScreen");
    auto& front = object.AddComponent<skyvane::WeatherAppScript>();
    front.Btn_Play_Load_Game_OnClick();
    engine.Step();
    EXPECT_EQ(PopupTitle(), "Loading");
    EXPECT_EQ(PopupMessage(), "Plese wait for weather data to load!");
    // A press that is turned away must not count as a load of the main scene.
    EXPECT_EQ(store.GetInt("MainSceneLoads", 0), 0);

    // The station and the weather manager are there: the preload starts.
    engine.StepSeconds(1.0);
    // "Main" is valid but still held back, which is the state in which a press is accepted.
    ASSERT_EQ(ValidScenesNamed("Main"), 1);
    CelebrityPicturesIn();
    front.Btn_Play_Load_Game_OnClick();
    // The counter goes up during the press itself, with no frame stepped in between.
    EXPECT_EQ(store.GetInt("MainSceneLoads", 0), 1);
    // The press holds the front screen for 1.5 seconds: at 1.4 it is still active and "Main" is
    // not shown, at 1.6 the screen is off. The further three seconds let "Main" come up.
    engine.StepSeconds(1.4);
    EXPECT_FALSE(LoadedScenes().back() == "Main");
    EXPECT_TRUE(object.activeSelf());
    engine.StepSeconds(0.2);
    EXPECT_FALSE(object.activeSelf());
    engine.StepSeconds(3.0);
    EXPECT_EQ(LoadedScenes().back(), "Main");
}

const std::string kWeather = "http://127.0.0.1:8080/skyvane/weather-data";

// One forecast entry of the hour `hoursAhead` from now, `temperature` degrees.
std::string ForecastEntry(int hoursAhead, int temperature) {
    // The stamp is in Unix seconds counted from the engine's present time, so an entry stays ahead
    // of the clock whenever the test runs: two hours ahead is now + 7200.
    const std::string stamp =
        std::to_string(engine::DateTime::UtcNow().ToUnixSeconds() + hoursAhead * 3600);
    // Only the Celsius value and the stamp vary. The Fahrenheit value stays 37 whatever the
    // temperature, so a test must not compare the two scales.
    return R"({"overcast_desc":"fog","overcast_id":741,"overcast":6,"overcast_name":"fog",)"
           R"("temp_c":)" +
           std::to_string(temperature) + R"(,"temp_f":37,"timestamp":)" + stamp +
           R"(,"windspd_kph":4,"windspd_mph":2})";
}

// The hourly line follows its columns: one point over each hour's row, scrolling with them.
TEST_F(FrontScene, TheTemperatureLineHasAPointOverEveryHoursRow) {
    std::string entries;
    for (int hour = 1; hour <= 24; ++hour) {
        // The comma goes in front of each entry but the first, which keeps the joined list valid
        // JSON. The remainder by 7 makes the temperatures rise from 0 to 6 and drop again, so the
        // line is not flat.
        entries += (hour > 1 ? "," : "") + ForecastEntry(hour, hour % 7);
    }
    transport.On(engine::HttpMethod::Get, kWeather + "/cached/forecast/3",
                 engine::FakeAnswer::Text(200, R"({"forecasts":[)" + entries + "]}"));
    // The scene is built by its real builder here, so the list, its rows and the chart are wired
    // as in the game. It is then loaded directly, with no location screen in front of it.
    SceneManager::Register("WeatherApp", scenes::BuildWeatherAppScene);
    Launch();
    SceneManager::LoadScene("WeatherApp", LoadSceneMode::Additive);
    engine.StepSeconds(2.0);
    auto* hourly = engine::FindObjectOfType<skyvane::HourlyForecast>();
    ASSERT_NE(hourly, nullptr);
    ASSERT_EQ(hourly->forecastElements().size(), 24u);
    ASSERT_NE(hourly->temperatureChart(), nullptr);
    // Both helpers read the live positions at each call, so they can be used again after the
    // scroll.
    auto points = [&] { return hourly->temperatureChart()->line->WorldPositions(); };
    auto rowX = [&](std::size_t row) {
        return engine::GetTransform(hourly->forecastElements()[row]->gameObject()).position().x;
    };
    // The drawn hours stand between one extra point at each end.
    ASSERT_EQ(points().size(), 26u);
    // The distance between two rows serves as the yardstick: a point may be off by one hundredth
    // of a column, whatever the size of the layout. It must be positive, or the tolerance would
    // mean nothing.
    const float column = rowX(1) - rowX(0);
    ASSERT_GT(column, 0.0f);
    for (std::size_t row = 0; row < 24; ++row) {
        // The extra point at the front shifts the index by one: row 0 belongs to point 1 and row
        // 23 to point 24.
        EXPECT_NEAR(points()[row + 1].x, rowX(row), column * 0.01f) << row;
    }
    // Scrolled by twelve hours, the line goes with the rows.
    engine::RectTransform* contents = hourly->contentsArea;
    // Twelve hours make 1800 units, so a column is 150 wide. Moving the contents left brings row
    // 12, with point 13, to where row 0 stood.
    contents->SetAnchoredPosition(contents->anchoredPosition() - engine::Vector2(1800.0f, 0.0f));
    engine.Step();
    EXPECT_NEAR(points()[13].x, rowX(12), column * 0.01f);
}

// One forecast entry without its keys is left out of the lists; the front scene still hears of
// the weather, preloads "Main" and lets the player in.
TEST_F(FrontScene, AForecastWithAKeylessEntryStillReachesMain) {
    transport.On(engine::HttpMethod::Get, kWeather + "/current/3",
                 engine::FakeAnswer::Text(
                     200, R"({"timestamp":1715353200,"temp_c":21,"temp_f":70,"windspd_kph":14,)"
                          R"("windspd_mph":9,"overcast_id":800,"overcast":0,)"
                          R"("overcast_name":"clear","overcast_desc":"clear sky"})"));
    // The first entry has a temperature but no timestamp or other keys, and the second is
    // complete. One of the two is left, which is the size checked below.
    transport.On(engine::HttpMethod::Get, kWeather + "/cached/forecast/3",
                 engine::FakeAnswer::Text(
                     200, R"({"forecasts":[{"temp_c":4},)" + ForecastEntry(2, 3) + "]}"));
    SceneManager::Register("WeatherApp", scenes::BuildWeatherAppScene);
    Launch();
    SceneManager::LoadScene("WeatherApp", LoadSceneMode::Additive);
    engine.StepSeconds(2.0);
    // The preload has to be under way before play is pressed, since an earlier press would only
    // bring up the popup that asks to wait.
    ASSERT_EQ(ValidScenesNamed("Main"), 1);
    auto* hourly = engine::FindObjectOfType<skyvane::HourlyForecast>();
    ASSERT_NE(hourly, nullptr);
    EXPECT_EQ(hourly->forecastData().size(), 1u);

    CelebrityPicturesIn();
    engine::FindObjectOfType<skyvane::WeatherAppScript>()->Btn_Play_Load_Game_OnClick();
    // Four seconds cover the hold of 1.5 seconds after the press and leave time for "Main" to come
    // up.
    engine.StepSeconds(4.0);
    EXPECT_EQ(LoadedScenes().back(), "Main");
}

}  // namespace
