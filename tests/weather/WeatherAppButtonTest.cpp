// The game's button back to the front scene follows the station's country: hidden where the
// country has no front scene, shown elsewhere, once a station is known.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "location/LocationFixture.h"
#include "weather/ui/WeatherAppPlayButton.h"

namespace {

using location_testing::kClosest;
using location_testing::StationJson;

class WeatherAppButtonTest : public location_testing::LocationTest {
protected:
    // The home screen's content with the button under it, as the game scene places them.
    engine::GameObject& Button() {
        engine::GameObject& content = engine::GameObject::Create("Content");
        engine::GameObject& button = engine::GameObject::Create("Btn_OnClickBackToWeatherApp");
        button.SetParent(&content);
        content.AddComponent<skyvane::WeatherButtonShowOnWeatherChange>().weatherAppButton =
            &button;
        return button;
    }
};

TEST_F(WeatherAppButtonTest, TheButtonHidesOnlyForACountryWithoutAFrontScene) {
    for (const char* country : {"it", "pl", "IT"}) {
        SCOPED_TRACE(country);
        transport.On(
            engine::HttpMethod::Get, kClosest,
            engine::FakeAnswer::Text(200, StationJson(7, "Somewhere", country, "41.9", "12.5")));
        DeviceRunningAt(41.9f, 12.5f);
        engine::GameObject& button = Button();
        skyvane::LocationManager& location = CreateManager();
        engine.StepSeconds(1.0);
        ASSERT_TRUE(location.WeatherStationLocation().has_value());
        EXPECT_EQ(button.activeSelf(), std::string(country) == "pl");
        engine::Destroy(location.gameObject());
        engine::Destroy(*button.parent());
        engine.StepFrames(1);
    }
}

}  // namespace
