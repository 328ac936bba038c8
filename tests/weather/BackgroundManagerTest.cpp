// The game scene's landscape look on a test scene: which look and effect a sky takes, the
// three-minute rule, the night test and the layer sprite rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreSources.h"
#include "engine/world/SpriteRenderer.h"
#include "location/LocationFixture.h"
#include "weather/WeatherDataManager.h"
#include "weather/ui/BackgroundManager.h"

namespace {

using engine::Color;
using engine::FakeAnswer;
using engine::GameObject;
using engine::HttpMethod;
using skyvane::BackgroundManager;
using skyvane::BackgroundMode;
using skyvane::CurrentWeatherServer;
using skyvane::WeatherOvercast;

// 2024-05-10 00:00:00 UTC; the tests run in UTC.
constexpr double kMay10 = 1715299200;

// The 2 by 2 texture is only there to make a sprite; the tests tell pictures apart by name.
engine::SpritePtr Picture(const std::string& name) {
    auto sprite = engine::Sprite::Create(std::make_shared<engine::Texture>(2, 2));
    sprite->name = name;
    return sprite;
}

// A missing sprite becomes the text "none", so a failed check prints a name and no null pointer is
// followed.
std::string NameOf(const engine::SpritePtr& sprite) {
    return sprite ? sprite->name : "none";
}

// Only the overcast number and the sun times vary. The id, name and description stay those of a
// clear sky even when the number says rain.
std::string CurrentJson(int overcast, long sunrise, long sunset) {
    return R"({"timestamp":1715353200,"temp_c":12,"temp_f":54,"windspd_kph":14,"windspd_mph":9,)"
           R"("overcast_id":800,"overcast":)" +
           std::to_string(overcast) +
           R"(,"overcast_name":"clear","overcast_desc":"clear sky",)"
           R"("sunrise":)" +
           std::to_string(sunrise) + R"(,"sunset":)" + std::to_string(sunset) + "}";
}

// Sets up a sky in steps: At fixes the clock, WeatherWith fetches a first weather through the
// scripted transport, Manager builds the scene object, and Raise announces later changes. The
// results are read back from the gradient's colour and from the name of the effect object. The
// tests set the clock before they build anything, because both the three-minute rule and the night
// test depend on it.
class Backgrounds : public location_testing::LocationTest {
protected:
    Backgrounds() { skyvane::InstallCoreSources(); }

    void At(double unixSeconds) { engine.clock().Manual()->SetUtcNowUnixSeconds(unixSeconds); }

    // A look that names itself in its sky colour (red channel) and its sprites.
    static BackgroundMode Look(float red, const std::string& name) {
        BackgroundMode mode;
        // Red tells which look it is and green the time of day: 0 by day, 1 by night.
        mode.topColor = Color(red, 0, 0, 1);
        mode.nightTopColor = Color(red, 1, 0, 1);
        mode.buttonsOverflow = Picture(name + " day");
        mode.nightbuttonsOverflow = Picture(name + " night");
        // One layer with one picture, to match the single layer and single child that Manager
        // builds.
        mode.backgroundSprites = {{{Picture(name)}}};
        return mode;
    }
    static engine::Template Effect(const std::string& name) {
        // The name is captured by value because the template runs after this function has
        // returned. The object it makes carries the same name, which the other Effect reads back.
        return engine::Template(name, [name]() -> GameObject& { return GameObject::Create(name); });
    }

    // Each call builds a new object with its own looks, told apart by red: 0.1 sunny, 0.2 grey,
    // 0.3 snow. The fields are filled after AddComponent, so no frame may run before this returns.
    BackgroundManager& Manager() {
        GameObject& object = GameObject::Create("BackgroundManager");
        auto& manager = object.AddComponent<BackgroundManager>();
        manager.gradientShader = engine::MakeShader("UI/VerticalGradient");
        manager.sunnyBackground = Look(0.1f, "sunny");
        manager.greyBackground = Look(0.2f, "grey");
        manager.snowBackground = Look(0.3f, "snow");
        GameObject& layer = object.AddChild("Layer");
        layer.AddChild("Hill").AddComponent<engine::SpriteRenderer>();
        manager.backgroundsContainer = {&layer};
        GameObject& overflow = object.AddChild("Overflow");
        manager.buttonsOverflow = &overflow.AddComponent<engine::SpriteRenderer>();
        manager.tintedBackground = &object.AddChild("Sky").AddComponent<engine::SpriteRenderer>();
        manager.rainEffect = Effect("rain");
        manager.snowEffect = Effect("snow");
        manager.clearEffect = Effect("clear");
        manager.clearNightEffect = Effect("clear night");
        manager.cloudyEffect = Effect("cloudy");
        return manager;
    }

    // The weather manager holding a first current weather.
    skyvane::WeatherDataManager& WeatherWith(int overcast, long sunrise = -1, long sunset = -1) {
        // The answer is scripted before the weather manager exists, so its first request already
        // finds it.
        transport.On(HttpMethod::Get, "http://127.0.0.1:8080/skyvane/weather-data/current/3",
                     FakeAnswer::Text(200, CurrentJson(overcast, sunrise, sunset)));
        DeviceRunningAt(52.2297f, 21.0122f);
        CreateManager();
        auto& weather =
            GameObject::Create("WeatherDataManager").AddComponent<skyvane::WeatherDataManager>();
        // Steps frames of zero seconds until the answer has arrived, at most 20 of them, so a
        // weather that never comes fails the check below instead of hanging the test.
        for (int frame = 0; frame < 20 && !weather.CurrentWeather(); ++frame) {
            engine.Step(0.0);
        }
        EXPECT_TRUE(weather.CurrentWeather());
        return weather;
    }
    static void Raise(skyvane::WeatherDataManager& weather, WeatherOvercast overcast) {
        // Changes only the overcast in a copy of the held weather, so the sun times stay the same.
        // The event is raised directly, without a new request, and needs a weather to be there
        // already.
        CurrentWeatherServer current = *weather.CurrentWeather();
        current.overcast = static_cast<int>(overcast);
        weather.OnCurrentWeatherChange.Raise(current);
    }
    static float SkyRed(const BackgroundManager& manager) {
        return manager.material()->GetColor("_TopColor").r;
    }
    static std::string Effect(const BackgroundManager& manager) {
        return manager.effectInstance() != nullptr ? manager.effectInstance()->name : "none";
    }
};

TEST_F(Backgrounds, AChangeWithinThreeMinutesIsDroppedAndTheNextOneAfterThemApplies) {
    At(kMay10 + 12 * 3600);
    auto& weather = WeatherWith(3);  // rain
    BackgroundManager& manager = Manager();
    engine.StepFrames(3, 0.0);
    EXPECT_FLOAT_EQ(SkyRed(manager), 0.2f);
    EXPECT_EQ(Effect(manager), "rain");

    // 120 seconds after the first look is too early, so the clear sky is dropped.
    At(kMay10 + 12 * 3600 + 120);
    Raise(weather, WeatherOvercast::Clear);
    engine.Step(0.0);
    EXPECT_FLOAT_EQ(SkyRed(manager), 0.2f);
    // 181 seconds after the first look, but only 61 after the dropped change. That this one
    // applies shows that a dropped change does not start the three minutes again.
    At(kMay10 + 12 * 3600 + 181);
    Raise(weather, WeatherOvercast::Clear);
    engine.Step(0.0);
    EXPECT_FLOAT_EQ(SkyRed(manager), 0.1f);
    EXPECT_EQ(Effect(manager), "clear");
    // The old effect must be gone from the scene too, not just replaced as the current one.
    EXPECT_EQ(manager.gameObject().FindChild("rain"), nullptr);
}

TEST_F(Backgrounds, AnUndefinedSkyAndASnowyOneTakeTheSnowLookAndTheSnowEffect) {
    At(kMay10 + 12 * 3600);
    auto& weather = WeatherWith(3);
    BackgroundManager& manager = Manager();
    engine.StepFrames(3, 0.0);

    // The changes in this test are an hour apart, so the three-minute rule drops none of them.
    At(kMay10 + 13 * 3600);
    Raise(weather, WeatherOvercast::Undefined);
    engine.Step(0.0);
    EXPECT_FLOAT_EQ(SkyRed(manager), 0.3f);
    EXPECT_EQ(Effect(manager), "snow");

    At(kMay10 + 14 * 3600);
    // Rain comes in between to take the snow look away. Without it the last checks would pass even
    // if the snowy sky changed nothing.
    Raise(weather, WeatherOvercast::Rain);
    engine.Step(0.0);
    At(kMay10 + 15 * 3600);
    Raise(weather, WeatherOvercast::Snow);
    engine.Step(0.0);
    EXPECT_FLOAT_EQ(SkyRed(manager), 0.3f);
    EXPECT_EQ(Effect(manager), "snow");
    EXPECT_EQ(manager.gameObject().FindChild("rain"), nullptr);
}

TEST_F(Backgrounds, WithoutSunTimesNightEndsAtSixAndBeginsAfterEight) {
    struct Case {
        double at;
        bool night;
    };
    // The cases sit close to the edges: 5:59 is night and 6:00:01 is day, while 20:00:00 is still
    // day and 20:00:01 is night.
    for (Case c : {Case{5 * 3600 + 59 * 60, true}, Case{6 * 3600 + 1, false},
                   Case{20 * 3600, false}, Case{20 * 3600 + 1, true}}) {
        At(kMay10 + c.at);
        // The last two cases are one second apart, so each gets a manager of its own instead of
        // one that has just changed its look.
        BackgroundManager& manager = Manager();
        engine.Step(0.0);
        // There is no weather manager here to raise a change, or to give sun times, so the look is
        // set directly.
        manager.SetProperBackgroundForWeather(WeatherOvercast::Clear);
        // True means night.
        EXPECT_EQ(manager.IsInTimeInterval(), c.night) << c.at;
        EXPECT_EQ(NameOf(manager.buttonsOverflow->sprite), c.night ? "sunny night" : "sunny day");
        EXPECT_EQ(Effect(manager), c.night ? "clear night" : "clear") << c.at;
    }
}

TEST_F(Backgrounds, TheWeathersSunTimesDecideTheNight) {
    At(kMay10 + 12 * 3600);
    // With sunrise at 13:00 and sunset at 21:00, noon is night. The fixed hours of six and eight
    // would make it day, so only the sun times can give this result.
    WeatherWith(0, static_cast<long>(kMay10 + 13 * 3600), static_cast<long>(kMay10 + 21 * 3600));
    BackgroundManager& manager = Manager();
    engine.StepFrames(3, 0.0);
    EXPECT_TRUE(manager.IsInTimeInterval());
    EXPECT_EQ(Effect(manager), "clear night");
    // Green is what tells the night colour from the day colour; red is the same in both.
    EXPECT_FLOAT_EQ(manager.material()->GetColor("_TopColor").g, 1.0f);
    EXPECT_EQ(manager.tintedBackground->material, manager.material());
}

TEST_F(Backgrounds, ExtraChildrenOfALayerRepeatTheFirstAndLastPictures) {
    GameObject& layer = GameObject::Create("Layer");
    for (int i = 0; i < 8; ++i) {
        layer.AddChild("Child " + std::to_string(i)).AddComponent<engine::SpriteRenderer>().sprite =
            Picture("old " + std::to_string(i));
    }
    // Eight children and four pictures: children 0 to 3 take a to d in order, 4 and 5 keep theirs,
    // the second-to-last takes the first picture and the last takes the last one.
    BackgroundManager::setSpritesForLayer(
        layer, {{Picture("a"), Picture("b"), Picture("c"), Picture("d")}});
    std::vector<std::string> names;
    for (const auto& child : layer.children()) {
        names.push_back(NameOf(child->GetComponent<engine::SpriteRenderer>()->sprite));
    }
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b", "c", "d", "old 4", "old 5", "a", "d"}));

    // Up to five children the second-to-last keeps its picture.
    GameObject& small = GameObject::Create("Small");
    for (int i = 0; i < 4; ++i) {
        small.AddChild("Child").AddComponent<engine::SpriteRenderer>().sprite = Picture("old");
    }
    // Children 0 and 1 take a and b, child 2 keeps "old", and child 3, the last, takes b.
    BackgroundManager::setSpritesForLayer(small, {{Picture("a"), Picture("b")}});
    EXPECT_EQ(NameOf(small.GetChild(2).GetComponent<engine::SpriteRenderer>()->sprite), "old");
    EXPECT_EQ(NameOf(small.GetChild(3).GetComponent<engine::SpriteRenderer>()->sprite), "b");
}

}  // namespace
