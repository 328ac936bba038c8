// The front scene's weather views: the current-weather widget, the hourly and daily lists with
// their rows, the temperature line, and the sky gradient and weather effect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AuxiliaryMethods.h"
#include "core/CoreSources.h"
#include "core/settings/SettingsManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/world/LineRenderer.h"
#include "weather/ui/CurrentWeatherElement.h"
#include "weather/ui/ForecastElements.h"
#include "weather/ui/ForecastLists.h"
#include "weather/ui/TemperatureChart.h"
#include "weather/ui/WeatherAppBackgroundScript.h"
#include "weather/ui/WeatherAppEffects.h"

namespace {

using engine::GameObject;
using skyvane::HourlyWeatherForecast;
using skyvane::HourlyWeatherFullForecast;
using skyvane::WeatherOvercast;

// 2024-05-10 00:00:00 UTC.
constexpr double kMay10 = 1715299200;

// Each test gets its own engine, preference store and hand-set clock, so units stored by one test
// are not in the store of the next. The tests wire a view by hand, giving it labels, an area or
// templates, then call its Setup and read back the texts, points or colours it produced.
class WeatherViews : public ::testing::Test {
protected:
    // The members are already built when this body runs, so the address of the store is valid
    // here. The clock stands at 14:20, between two full hours: an entry for 14:00 is past and
    // 15:00 is the next one. Tests that expect their lists to start at 15:00 depend on this.
    WeatherViews() {
        engine::PlayerPrefs::SetStore(&store);
        skyvane::InstallCoreSources();
        SetNow(kMay10 + 14 * 3600 + 20 * 60);
    }
    // A destructor body runs before the members are destroyed, so PlayerPrefs lets go of the store
    // while it still exists.
    ~WeatherViews() override { engine::PlayerPrefs::SetStore(nullptr); }

    void SetNow(double unixSeconds) { engine.clock().Manual()->SetUtcNowUnixSeconds(unixSeconds); }
    // Stores the units and wakes a settings manager that reads them.
    void Units(int temperature, int wind) {
        // The values must be in the store before the settings manager is created below, because it
        // reads them as it wakes. The tests rely on temperature 2 giving Fahrenheit and wind 1
        // giving metres per second.
        store.SetInt("settings_temperature_units", temperature);
        store.SetInt("settings_windspeed_units", wind);
        store.SetInt("settings_sound_enabled", 0);
        GameObject::Create("SettingsManager").AddComponent<skyvane::SettingsManager>();
        // A frame passes before the caller builds its views, so the manager is running by then.
        engine.Step();
    }
    // An entry of the hour that starts at the Unix time, read in UTC (the tests' zone).
    static HourlyWeatherForecast Hour(double unixSeconds, int celsius, int fahrenheit = 0) {
        // The calendar fields are taken from the timestamp, so the two cannot disagree: 36 hours
        // after kMay10 gives day 11, hour 12. The Fahrenheit value is not converted from the
        // Celsius one; a test that shows Fahrenheit has to pass it, or it stays 0.
        HourlyWeatherForecast entry;
        engine::DateTime time =
            engine::DateTime::FromUnixSeconds(static_cast<std::int64_t>(unixSeconds));
        entry.timestamp = unixSeconds;
        entry.year = time.Year();
        entry.mon = time.Month();
        entry.mday = time.Day();
        entry.hour = time.Hour();
        entry.temp_c = celsius;
        entry.temp_f = fahrenheit;
        entry.overcast_name = "clear";
        return entry;
    }
    // The vector is taken by value and moved on, so callers can pass a braced list or the result
    // of Hours directly.
    static HourlyWeatherFullForecast Forecast(std::vector<HourlyWeatherForecast> entries) {
        HourlyWeatherFullForecast forecast;
        forecast.forecasts = std::move(entries);
        return forecast;
    }
    // A row template with its two labels and icon.
    template <typename Row>
    static engine::Template RowTemplate() {
        // The lambda builds a fresh row on each call and points the element at the children of
        // that same row, so rows made from one template do not share labels. It captures nothing
        // and can therefore outlive this function.
        return engine::Template("Row", []() -> GameObject& {
            GameObject& row = GameObject::Create("Row");
            engine::GetRectTransform(row);
            auto& element = row.AddComponent<Row>();
            GameObject& date = row.AddChild("Date");
            engine::GetRectTransform(date);
            element.dateText = &date.AddComponent<engine::Text>();
            GameObject& temperature = row.AddChild("Temperature");
            engine::GetRectTransform(temperature);
            element.temperatureText = &temperature.AddComponent<engine::Text>();
            GameObject& icon = row.AddChild("Icon");
            engine::GetRectTransform(icon);
            element.overcastImage = &icon.AddComponent<engine::Image>();
            return row;
        });
    }
    static engine::RectTransform& Area(float width, float height) {
        GameObject& area = GameObject::Create("Contents");
        engine::RectTransform& rect = engine::GetRectTransform(area);
        // The size matters to the lists: the chart test starts with 0 by 0 to hold the drawing
        // back, then enlarges the area.
        rect.SetSizeDelta(engine::Vector2(width, height));
        return rect;
    }
    // Collects one label per row, the date when `dates` is true and the temperature otherwise. The
    // texts keep the order of the rows, so comparing the result also checks sorting and count.
    template <typename Row>
    static std::vector<std::string> Texts(const std::vector<engine::Ref<Row>>& rows, bool dates) {
        std::vector<std::string> texts;
        for (const auto& row : rows) {
            texts.push_back((dates ? row->dateText : row->temperatureText)->text());
        }
        return texts;
    }

    // Declared before the store, so it is destroyed after it; by then the destructor body has
    // already cleared the pointer in PlayerPrefs.
    engine::Engine engine;
    engine::MemoryKeyValueStore store;
};

// Hourly entries from `fromHour` of May 10 on, for `count` hours, 10 degrees and up.
std::vector<HourlyWeatherForecast> Hours(int fromHour, int count) {
    std::vector<HourlyWeatherForecast> entries;
    for (int i = 0; i < count; ++i) {
        HourlyWeatherForecast entry;
        // Hours past 23 roll over into the next day because the date fields come from the
        // timestamp. Hours(14, 30) ends at hour 43, which is May 11, 19:00.
        double at = kMay10 + (fromHour + i) * 3600.0;
        engine::DateTime time = engine::DateTime::FromUnixSeconds(static_cast<std::int64_t>(at));
        entry.timestamp = at;
        entry.year = time.Year();
        entry.mon = time.Month();
        entry.mday = time.Day();
        entry.hour = time.Hour();
        // Both scales rise by one per entry, so a temperature tells which hour a row came from: 10
        // or 50 is the first entry, 11 or 51 the second. They are plain markers and not
        // conversions of each other.
        entry.temp_c = 10 + i;
        entry.temp_f = 50 + i;
        entries.push_back(entry);
    }
    return entries;
}

// One clock setting, in seconds after midnight of May 10, with the number of entries that should
// pass and the hours of the first and last.
struct HourlyFilterCase {
    const char* name;
    double nowAfterMidnight;
    std::size_t rows;
    int firstHour;
    int lastHour;
};

class HourlyFilter : public WeatherViews, public ::testing::WithParamInterface<HourlyFilterCase> {};

// The entries run from May 10, 14:00 to May 11, 19:00, well past the expected end, so it is the
// filter and not a lack of data that ends the list.
TEST_P(HourlyFilter, TheListRunsFromTheNextFullHourToTheSameHourOfTheNextDay) {
    const HourlyFilterCase& c = GetParam();
    SetNow(kMay10 + c.nowAfterMidnight);
    auto passing = skyvane::HourlyForecast::FilterForecasts(Hours(14, 30));
    // An assertion that stops the test, because front() and back() below are undefined on an empty
    // vector.
    ASSERT_EQ(passing.size(), c.rows);
    EXPECT_EQ(passing.front().hour, c.firstHour);
    EXPECT_EQ(passing.back().hour, c.lastHour);
    // The hour alone does not tell the days apart, since 14:00 occurs on both of them.
    EXPECT_EQ(passing.back().mday, 11);
}

// Both ends of the range are inclusive. At exactly 14:00 the current hour passes along with 14:00
// of the next day, giving 25 rows; one second later the first of them drops out and 24 remain,
// from 15:00 to 14:00. The last argument builds the test names, which must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ends, HourlyFilter,
    ::testing::Values(HourlyFilterCase{"TwentyPastTwo", 14 * 3600 + 20 * 60, 24, 15, 14},
                      HourlyFilterCase{"ExactlyTwo", 14 * 3600, 25, 14, 14},
                      HourlyFilterCase{"OneSecondPastTwo", 14 * 3600 + 1, 24, 15, 14}),
    [](const auto& info) { return std::string(info.param.name); });

// Units is not called here, so nothing is stored and the default applies. Of the entries for 14:00
// to 17:00 the first is past at 14:20, which is why the rows begin at 15:00 with 11 degrees.
TEST_F(WeatherViews, HourlyRowsShowTheHourAndTheCelsiusTemperatureByDefault) {
    auto& list = GameObject::Create("Hourly").AddComponent<skyvane::HourlyForecast>();
    list.contentsArea = &Area(1000, 300);
    list.forecastElementTemplate = RowTemplate<skyvane::HourlyForecastElement>();
    list.Setup(Forecast(Hours(14, 4)));
    EXPECT_EQ(Texts(list.forecastElements(), true),
              (std::vector<std::string>{"15:00", "16:00", "17:00"}));
    EXPECT_EQ(Texts(list.forecastElements(), false),
              (std::vector<std::string>{"11°C", "12°C", "13°C"}));
}

// Runs the three views against the same stored setting. The hourly list drops 14:00 with its 50
// degrees and keeps 51 and 52.
TEST_F(WeatherViews, WithFahrenheitStoredEveryViewShowsTheFahrenheitValues) {
    Units(2, 3);
    auto& hourly = GameObject::Create("Hourly").AddComponent<skyvane::HourlyForecast>();
    hourly.contentsArea = &Area(1000, 300);
    hourly.forecastElementTemplate = RowTemplate<skyvane::HourlyForecastElement>();
    hourly.Setup(Forecast(Hours(14, 3)));
    EXPECT_EQ(Texts(hourly.forecastElements(), false), (std::vector<std::string>{"51°F", "52°F"}));

    auto& daily = GameObject::Create("Daily").AddComponent<skyvane::DailyForecast>();
    daily.contentsArea = &Area(1000, 600);
    daily.forecastElementTemplate = RowTemplate<skyvane::DailyForecastElement>();
    // These are noon of May 11 and midnight of May 12, which form one row with the day before the
    // slash and the night after it.
    daily.Setup(Forecast({Hour(kMay10 + 36 * 3600, 14, 57), Hour(kMay10 + 48 * 3600, 6, 43)}));
    EXPECT_EQ(Texts(daily.forecastElements(), false), (std::vector<std::string>{"57°F / 43°F"}));

    GameObject& widget = GameObject::Create("Current");
    auto& current = widget.AddComponent<skyvane::CurrentWeatherElement>();
    current.temperatureText = &widget.AddChild("T").AddComponent<engine::Text>();
    skyvane::CurrentWeatherServer weather;
    weather.temp_c = 21;
    weather.temp_f = 70;
    // There is no station, and the temperature label is the only one assigned, so Setup has to
    // work with the rest left empty. The widget shows a bare degree sign, unlike the rows, which
    // add the letter of the unit.
    current.Setup(nullptr, &weather);
    EXPECT_EQ(current.temperatureText->text(), "70°");
}

// With the clock at 14:20, six entries make five rows and three make two. The children of the area
// are counted rather than the list's own rows, so an old row left behind in the scene would show
// up. A frame runs before each count to give the destruction time to finish.
TEST_F(WeatherViews, ANewSetupReplacesTheRowsAndDestroysTheOldOnes) {
    auto& list = GameObject::Create("Hourly").AddComponent<skyvane::HourlyForecast>();
    engine::RectTransform& area = Area(1000, 300);
    list.contentsArea = &area;
    list.forecastElementTemplate = RowTemplate<skyvane::HourlyForecastElement>();
    list.Setup(Forecast(Hours(14, 6)));
    engine.Step();
    list.Setup(Forecast(Hours(14, 3)));
    engine.Step();
    EXPECT_EQ(area.gameObject().childCount(), 2u);
    // An empty forecast is valid input and clears the list.
    list.Setup(Forecast({}));
    engine.Step();
    EXPECT_EQ(area.gameObject().childCount(), 0u);
}

// Today's noon, with 30 degrees, gives no row either. May 11 pairs 14 with 6 and May 12 pairs 15
// with 7; the noon of May 13, with 16, has no midnight after it and is left out. Every temperature
// is different, so a wrong pairing cannot pass unnoticed.
TEST_F(WeatherViews, TheDailyListPairsEachNoonWithTheMidnightAfterIt) {
    auto& list = GameObject::Create("Daily").AddComponent<skyvane::DailyForecast>();
    list.contentsArea = &Area(1000, 600);
    list.forecastElementTemplate = RowTemplate<skyvane::DailyForecastElement>();
    // May 11 00:00 starts tomorrow and is dropped; the nights are May 12 and 13 00:00.
    list.Setup(Forecast({Hour(kMay10 + 12 * 3600, 30), Hour(kMay10 + 24 * 3600, 1),
                         Hour(kMay10 + 36 * 3600, 14), Hour(kMay10 + 48 * 3600, 6),
                         Hour(kMay10 + 60 * 3600, 15), Hour(kMay10 + 72 * 3600, 7),
                         Hour(kMay10 + 84 * 3600, 16)}));
    EXPECT_EQ(Texts(list.forecastElements(), false),
              (std::vector<std::string>{"14°C / 6°C", "15°C / 7°C"}));
    // Without a night there is no row.
    list.Setup(Forecast({Hour(kMay10 + 36 * 3600, 14)}));
    // The two rows of the first Setup have to be gone as well.
    EXPECT_TRUE(list.forecastElements().empty());
}

// Three equal temperatures leave no spread to scale by, so the chart needs a fixed height: 0.4 x
// 300 - 150 = -30. Three values become five points because the first and last are repeated.
TEST_F(WeatherViews, TheFlatChartLiesAtFourTenthsOfTheBoxWithItsEndsRepeated) {
    GameObject& chartObject = GameObject::Create("Chart");
    engine::GetRectTransform(chartObject).SetSizeDelta(engine::Vector2(900, 200));
    auto& chart = chartObject.AddComponent<skyvane::TemperatureChart>();
    chart.line = &chartObject.AddComponent<engine::LineRenderer>();
    chart.Setup({7, 7, 7}, 1000, 300);
    const auto& points = chart.line->positions();
    ASSERT_EQ(points.size(), 5u);
    // 900 is the chart's own width, while the 500 subtracted below is half the width passed to
    // Setup. The step is about 192.86, so point 1 lies at -400 and the repeated point 0 one step
    // to its left, at about -592.86.
    const float step = 1.5f * 900.0f / 7.0f;
    for (std::size_t k = 0; k < points.size(); ++k) {
        EXPECT_FLOAT_EQ(points[k].y, -30.0f) << k;
        EXPECT_NEAR(points[k].x, step * (static_cast<float>(k) - 1.0f) - 500.0f + 100.0f, 1e-3)
            << k;
    }
    // Equal widths at both ends show that the line does not taper.
    EXPECT_FLOAT_EQ(chart.line->WidthAt(0.0f), 0.5f);
    EXPECT_FLOAT_EQ(chart.line->WidthAt(1.0f), 0.5f);
}

// The coldest value maps to 0.2 of the height and the warmest to 0.4, with the others in
// proportion: 15 is halfway between 10 and 20 and gets 0.3. The order of the temperatures is kept
// along the line, and the repeated ends take the height of their neighbours.
TEST_F(WeatherViews, TheSpreadChartPutsTheWarmestHourHighAndTheColdestLow) {
    GameObject& chartObject = GameObject::Create("Chart");
    engine::GetRectTransform(chartObject).SetSizeDelta(engine::Vector2(900, 200));
    auto& chart = chartObject.AddComponent<skyvane::TemperatureChart>();
    chart.line = &chartObject.AddComponent<engine::LineRenderer>();
    chart.Setup({10, 20, 15}, 1000, 100);
    std::vector<float> heights;
    for (const auto& point : chart.line->positions()) {
        heights.push_back(point.y);
    }
    // 100 x h - 50 with h = 0.2, 0.2, 0.4, 0.3, 0.3.
    ASSERT_EQ(heights.size(), 5u);
    EXPECT_NEAR(heights[0], -30.0f, 1e-4);
    EXPECT_NEAR(heights[1], -30.0f, 1e-4);
    EXPECT_NEAR(heights[2], -10.0f, 1e-4);
    EXPECT_NEAR(heights[3], -20.0f, 1e-4);
    EXPECT_NEAR(heights[4], -20.0f, 1e-4);
}

TEST_F(WeatherViews, TheHourlyChartIsDrawnOnceTheAreaHasASize) {
    auto& list = GameObject::Create("Hourly").AddComponent<skyvane::HourlyForecast>();
    // An area without a size stands for a layout that has not been worked out yet.
    engine::RectTransform& area = Area(0, 0);
    list.contentsArea = &area;
    list.forecastElementTemplate = RowTemplate<skyvane::HourlyForecastElement>();
    list.temperatureChartTemplate = engine::Template("Chart", []() -> GameObject& {
        GameObject& chart = GameObject::Create("Chart");
        engine::GetRectTransform(chart).SetSizeDelta(engine::Vector2(800, 100));
        chart.AddComponent<skyvane::TemperatureChart>().line =
            &chart.AddComponent<engine::LineRenderer>();
        return chart;
    });
    list.Setup(Forecast(Hours(14, 4)));
    // Several frames pass to show that the list keeps waiting instead of drawing a chart with no
    // extent.
    engine.StepFrames(3);
    EXPECT_EQ(list.temperatureChart(), nullptr);
    // Setup is not called again after the resize; the list has to notice the new size by itself
    // within the next frames.
    area.SetSizeDelta(engine::Vector2(1000, 300));
    engine.StepFrames(2);
    ASSERT_NE(list.temperatureChart(), nullptr);
    // Three of the four hours pass the filter at 14:20, and the repeated ends make five points.
    EXPECT_EQ(list.temperatureChart()->line->positionCount(), 5);
}

TEST_F(WeatherViews, TheWidgetShowsCountryAndNameAndTheWindInTheStoredUnit) {
    Units(1, 1);
    GameObject& widget = GameObject::Create("Current");
    auto& current = widget.AddComponent<skyvane::CurrentWeatherElement>();
    current.locationText = &widget.AddChild("L").AddComponent<engine::Text>();
    current.windText = &widget.AddChild("W").AddComponent<engine::Text>();
    GameObject& indicator = widget.AddChild("Loading");
    current.loadingIndicatorGO = &indicator;
    skyvane::WeatherStationData station;
    station.country = "pl";
    station.name = "Warsaw";
    skyvane::CurrentWeatherServer weather;
    weather.windspd_kph = 13;
    current.Setup(&station, &weather);
    EXPECT_EQ(current.locationText->text(), "pl, Warsaw");
    EXPECT_EQ(current.windText->text(), "3.6\n<size=5>m/s</size>");
    EXPECT_FALSE(indicator.activeSelf());

    // Without a country the comma goes too, leaving the bare name. Weather may be null at the same
    // time, and the location is still updated.
    station.country.clear();
    current.Setup(&station, nullptr);
    EXPECT_EQ(current.locationText->text(), "Warsaw");
    // A missing station brings back the dots even though a name was shown before.
    current.Setup(nullptr, &weather);
    EXPECT_EQ(current.locationText->text(), "...");
}

// The widget is inactive while its fields are assigned, so the blank state written on activation
// finds its label and indicator in place. The indicator starts switched off, which proves that the
// widget itself turns it on.
TEST_F(WeatherViews, AWidgetThatWasNeverSetUpShowsItsBlankState) {
    GameObject& widget = GameObject::Create("Current");
    widget.SetActive(false);
    auto& current = widget.AddComponent<skyvane::CurrentWeatherElement>();
    current.locationText = &widget.AddChild("L").AddComponent<engine::Text>();
    GameObject& indicator = widget.AddChild("Loading");
    indicator.SetActive(false);
    current.loadingIndicatorGO = &indicator;
    widget.SetActive(true);
    EXPECT_EQ(current.locationText->text(), "...");
    EXPECT_TRUE(indicator.activeSelf());
    // Setup without any data counts as still loading, so the indicator stays on.
    current.Setup(nullptr, nullptr);
    EXPECT_TRUE(indicator.activeSelf());
}

// A condition and time of day with the two expected colours, written as six hex digits without a
// leading sign.
struct GradientCase {
    WeatherOvercast overcast;
    bool night;
    const char* top;
    const char* bottom;
};

class Gradient : public WeatherViews, public ::testing::WithParamInterface<GradientCase> {};

TEST_P(Gradient, TheSkyTakesTheColoursOfItsConditionAndTimeOfDay) {
    const GradientCase& c = GetParam();
    GameObject& sky = GameObject::Create("Sky");
    engine::GetRectTransform(sky);
    auto& image = sky.AddComponent<engine::Image>();
    auto& background = sky.AddComponent<skyvane::WeatherAppBackgroundScript>();
    background.gradientShader = engine::MakeShader(std::string(engine::kVerticalGradientShader));
    // A frame runs before the material is read, so the background has had the chance to create it
    // and put it on the image.
    engine.Step();
    // The image has to draw with the very material that Setup recolours; otherwise the colours
    // checked below would not reach the screen.
    ASSERT_EQ(image.material(), background.material());
    background.Setup(c.overcast, c.night);
    EXPECT_EQ(background.material()->GetColor("_TopColor"), ::AuxiliaryMethods::HexToColor(c.top));
    EXPECT_EQ(background.material()->GetColor("_BottomColor"),
              ::AuxiliaryMethods::HexToColor(c.bottom));
}

// Clear is listed for both day and night. Undefined and the unlisted value 42 expect the same pair
// of colours, one by day and one at night, so an unknown condition falls back to a neutral sky
// whatever the hour.
INSTANTIATE_TEST_SUITE_P(
    Table, Gradient,
    ::testing::Values(GradientCase{WeatherOvercast::Clear, false, "0778C3", "3ABAFF"},
                      GradientCase{WeatherOvercast::Clear, true, "213067", "B74B63"},
                      GradientCase{WeatherOvercast::FewClouds, true, "1F2437", "654C8B"},
                      GradientCase{WeatherOvercast::Clouds, true, "164783", "35ACF1"},
                      GradientCase{WeatherOvercast::Rain, false, "3074A5", "8BC6EA"},
                      GradientCase{WeatherOvercast::Snow, true, "9199BA", "4B54B7"},
                      GradientCase{WeatherOvercast::Thunderstorm, false, "132C4B", "82A8C0"},
                      GradientCase{WeatherOvercast::Fog, true, "47818B", "95C1C9"},
                      GradientCase{WeatherOvercast::Undefined, false, "4867C3", "5D8EBD"},
                      GradientCase{static_cast<WeatherOvercast>(42), true, "4867C3", "5D8EBD"}));

// Neither a shader nor a Setup call is given, and the background still has to provide a material,
// coloured as for a clear day.
TEST_F(WeatherViews, ABackgroundNeverSetUpShowsTheClearGradient) {
    GameObject& sky = GameObject::Create("Sky");
    sky.AddComponent<engine::Image>();
    auto& background = sky.AddComponent<skyvane::WeatherAppBackgroundScript>();
    engine.Step();
    EXPECT_EQ(background.material()->GetColor("_TopColor"),
              ::AuxiliaryMethods::HexToColor("0778C3"));
}

struct EffectCase {
    WeatherOvercast overcast;
    bool night;
    skyvane::WeatherAppEffects::WeatherType type;
};

class Effects : public WeatherViews, public ::testing::WithParamInterface<EffectCase> {};

// The mapping is a static function, so no effect object or scene is needed.
TEST_P(Effects, TheEffectFollowsItsConditionAndTimeOfDay) {
    const EffectCase& c = GetParam();
    EXPECT_EQ(skyvane::WeatherAppEffects::WeatherOvercastToType(c.overcast, c.night), c.type);
}

using Type = skyvane::WeatherAppEffects::WeatherType;
// Clear and FewClouds change at night. Undefined gives the daytime Clear even at night, and so
// does the unlisted value 9 by day, so an unknown condition still yields a usable type.
INSTANTIATE_TEST_SUITE_P(
    Table, Effects,
    ::testing::Values(EffectCase{WeatherOvercast::Clear, false, Type::Clear},
                      EffectCase{WeatherOvercast::Clear, true, Type::ClearNight},
                      EffectCase{WeatherOvercast::FewClouds, false, Type::PartlyCloudy},
                      EffectCase{WeatherOvercast::FewClouds, true, Type::PartlyCloudyNight},
                      EffectCase{WeatherOvercast::Clouds, true, Type::Cloudy},
                      EffectCase{WeatherOvercast::Rain, true, Type::Rain},
                      EffectCase{WeatherOvercast::Snow, false, Type::Snow},
                      EffectCase{WeatherOvercast::Thunderstorm, true, Type::Storm},
                      EffectCase{WeatherOvercast::Fog, false, Type::Fog},
                      EffectCase{WeatherOvercast::Undefined, true, Type::Clear},
                      EffectCase{static_cast<WeatherOvercast>(9), false, Type::Clear}));

// The name is captured by copy because the template runs the lambda later, when the argument may
// be gone.
engine::Template Named(const std::string& name) {
    return engine::Template(name, [name]() -> GameObject& { return GameObject::Create(name); });
}

// The holder stays inactive until its templates are assigned, so the component does not start up
// half filled. Only two effects are given; the final step uses one that is missing.
TEST_F(WeatherViews, EverySetupReplacesTheEffectEvenForTheSameSky) {
    GameObject& holder = GameObject::Create("Effects");
    holder.SetActive(false);
    auto& effects = holder.AddComponent<skyvane::WeatherAppEffects>();
    effects.rain = Named("rain");
    effects.clearNight = Named("clear night");
    holder.SetActive(true);

    effects.Setup(WeatherOvercast::Rain, false);
    engine::GameObject* first = effects.effectInstance.Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->name, "rain");
    EXPECT_EQ(first->parent(), &holder);
    // Night does not change the type for rain, so this asks for the same effect again and still
    // expects a new instance. The single child after the frame shows that the old one was removed.
    effects.Setup(WeatherOvercast::Rain, true);
    engine.Step();
    ASSERT_TRUE(effects.effectInstance);
    EXPECT_NE(effects.effectInstance.Get(), first);
    EXPECT_EQ(holder.childCount(), 1u);

    effects.Setup(WeatherOvercast::Clear, true);
    // Type and instance are read without a frame in between, so Setup has to switch both at once.
    EXPECT_EQ(effects.Type(), Type::ClearNight);
    EXPECT_EQ(effects.effectInstance->name, "clear night");
    // An effect left empty in the scene shows nothing for its type.
    effects.Setup(WeatherOvercast::Fog, false);
    engine.Step();
    // The previous effect must go even though nothing takes its place, or a clear night would hang
    // over the fog.
    EXPECT_FALSE(effects.effectInstance);
    EXPECT_EQ(holder.childCount(), 0u);
}

}  // namespace
