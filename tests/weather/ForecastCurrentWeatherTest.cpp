// The second current-weather widget, fed a raw answer body.
#include "weather/ui/ForecastCurrentWeather.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/RectTransform.h"
#include "location/LocationFixture.h"

namespace {

using engine::GameObject;
using engine::Text;
using location_testing::LocationTest;
using skyvane::ForecastCurrentWeather;

// Builds the widget by hand, with a label for each text it fills, and gives it an empty settings
// store, so the defaults hold until a test sets something. The waiting area and the animation are
// kept as pointers so that the tests can see what the widget did to them.
class ForecastCurrentWeatherTest : public LocationTest {
protected:
    ForecastCurrentWeatherTest() {
        engine::PlayerPrefs::SetStore(&store);
        GameObject& root = GameObject::Create("ForecastCurrentWeather");
        widget = &root.AddComponent<ForecastCurrentWeather>();
        widget->locationText = &engine::AddWidget<Text>(root, "Location");
        widget->temperatureText = &engine::AddWidget<Text>(root, "Temperature");
        widget->windspdText = &engine::AddWidget<Text>(root, "Wind");
        widget->windspeedUnitsText = &engine::AddWidget<Text>(root, "WindUnits");
        widget->windLabelText = &engine::AddWidget<Text>(root, "WindLabel");
        widget->overcastImage = &engine::AddWidget<engine::Image>(root, "Overcast");
        busy = &GameObject::Create("Waiting");
        widget->waitingForResponseArea = busy;
        animation = &GameObject::Create("Animation");
        animation->SetParent(&root);
        widget->overcastAnimation = animation;
    }
    // The settings keep a pointer to a member of this fixture, so it is taken back before that
    // member is destroyed.
    ~ForecastCurrentWeatherTest() override { engine::PlayerPrefs::SetStore(nullptr); }

    // In the order location, temperature, wind speed, wind units, wind label; the expected lists
    // below rely on it.
    std::vector<std::string> Texts() const {
        return {widget->locationText->text(), widget->temperatureText->text(),
                widget->windspdText->text(), widget->windspeedUnitsText->text(),
                widget->windLabelText->text()};
    }

    engine::MemoryKeyValueStore store;
    ForecastCurrentWeather* widget = nullptr;
    GameObject* busy = nullptr;
    GameObject* animation = nullptr;
};

TEST_F(ForecastCurrentWeatherTest, ABodyShowsCelsiusAndKilometresAndTheStationAndIsLogged) {
    store.SetInt("settings_windspeed_units", 2);  // mph: only the units label follows it
    // The station must be known before the body arrives, because the location label gets its text
    // from it and not from the body.
    DeviceRunningAt(52.2297f, 21.0122f);
    CreateManager();
    engine.StepFrames(3);
    widget->ConsumeCurrentWeather(
        R"({"overcast":"drizzle","windspd_kph":14,"windspd_mph":9,"temp_c":-3,"temp_f":27,)"
        R"("timestamp":1715353200,"location_code":"3"})");
    // The wind stays at 14, the value in kilometres, although the label says mph; the body's 9 is
    // not shown.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Now @ pl, Warsaw", "-3°", "14", "mph", "wind"}));
    EXPECT_FLOAT_EQ(widget->overcastImage->color().a, 1.0f);
    EXPECT_FALSE(busy->activeSelf());
    // Fahrenheit is kept in the data even though the label shows Celsius.
    EXPECT_EQ(widget->CurrentWeather().Temperature_F, 27);
    EXPECT_EQ(widget->CurrentWeather().LocationCode, "3");
    EXPECT_TRUE(log.Has(engine::LogLevel::Info,
                        "Current weather:\nOvercast: drizzle, windspd_kph: 14, temp_c: -3, "
                        "location code: 3, timestamp: 1715353200"));
    // Without a picture catalog the animation stays as it is.
    EXPECT_EQ(widget->overcastAnimation.Get(), animation);
}

TEST_F(ForecastCurrentWeatherTest, ClearingEmptiesTheLabelsAndHidesThePicture) {
    // A body that cannot be read is shown as a weather of zeros. The units are km/h because the
    // store holds no setting.
    widget->ConsumeCurrentWeather("not json");
    // No station: the location label keeps what it had.
    EXPECT_EQ(Texts(), (std::vector<std::string>{"", "0°", "0", "km/h", "wind"}));
    widget->BeginCurrentWeatherUpdate();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"", "", "", "", ""}));
    EXPECT_EQ(widget->overcastImage->sprite(), nullptr);
    // The picture is hidden by its alpha alone; red stays at 1.
    EXPECT_FLOAT_EQ(widget->overcastImage->color().a, 0.0f);
    EXPECT_FLOAT_EQ(widget->overcastImage->color().r, 1.0f);
    // Ready-made data can be shown without a body. It fills the label again, so that the next step
    // has something to clear.
    ForecastCurrentWeather::CurrentWeatherData data;
    data.Temperature_C = 25;
    widget->SetCurrentWeather(data);
    EXPECT_EQ(widget->temperatureText->text(), "25°");
    // Setup clears the labels as the start of an update does, so the 25° is gone.
    widget->Setup();
    EXPECT_EQ(widget->temperatureText->text(), "");
}

}  // namespace
