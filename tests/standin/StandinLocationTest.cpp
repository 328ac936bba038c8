// The stand-in's location service, read back by the game's own manager and records.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "location/LocationManager.h"
#include "standin/StandinFixture.h"

namespace {

using skyvane::LocationManager;
using skyvane::WeatherStationData;
using standin_testing::StandinTest;

TEST_F(StandinTest, ThePositionFindsItsNearestStationInEachCountry) {
    struct Case {
        float lat;
        float lon;
        int id;
        const char* name;
        const char* country;
    };
    const Case cases[] = {
        {52.2297f, 21.0122f, 3, "Warsaw", "pl"},
        {41.89f, 12.49f, 11, "Rome", "it"},
        {-33.8f, 151.0f, 71, "Sydney", "au"},
        {40.7f, -74.0f, 51, "New York", "us"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeviceAt(c.lat, c.lon);
        auto& manager =
            engine::GameObject::Create("LocationManager").AddComponent<LocationManager>();
        ASSERT_TRUE(RunUntil([&] { return manager.WeatherStationLocation().has_value(); }));
        // The reference points into the manager, so it must not be used after the Destroy below.
        const WeatherStationData& station = *manager.WeatherStationLocation();
        EXPECT_EQ(station.id, c.id);
        EXPECT_EQ(station.name, c.name);
        EXPECT_EQ(station.country, c.country);
        // None of these stations lies on the equator or the zero meridian, so a zero would mean
        // the coordinate was not read.
        EXPECT_NE(station.coord.lat, 0.0f);
        EXPECT_NE(station.coord.lon, 0.0f);
        // Of the four countries only Italy counts as one without the weather app.
        EXPECT_EQ(manager.IsCountryWithoutWeatherApp(), std::string(c.country) == "it");
        engine::Destroy(manager.gameObject());
        engine.Step();
    }
}

TEST_F(StandinTest, AStationIsLookedUpByIdAndAnUnknownIdGivesNone) {
    DeviceAt(52.2297f, 21.0122f);
    auto& manager = engine::GameObject::Create("LocationManager").AddComponent<LocationManager>();
    // The last id must be taken as one piece of text. Were it resolved as a path, it would lead to
    // station 3 and find Warsaw.
    for (const auto& [id, expected] :
         {std::pair<std::string, std::optional<std::string>>{"12", "Milan"},
          {"999", std::nullopt},
          {"12/../3", std::nullopt}}) {
        SCOPED_TRACE(id);
        // A separate flag is needed because an empty station is both the starting value and a
        // valid answer.
        bool called = false;
        std::optional<WeatherStationData> got;
        manager.GetWeatherStationDetails(id, [&](std::optional<WeatherStationData> station) {
            called = true;
            got = station;
        });
        ASSERT_TRUE(RunUntil([&] { return called; }));
        // The station is read only when one was expected, and this line makes sure it is there.
        ASSERT_EQ(got.has_value(), expected.has_value());
        if (expected) {
            EXPECT_EQ(got->name, *expected);
            EXPECT_EQ(got->country, "it");
        }
    }
}

}  // namespace
