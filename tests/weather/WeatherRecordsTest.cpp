// The weather records as the backend's answers build them, and the helpers that read them.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "core/AuxiliaryMethods.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/Clock.h"
#include "support/Corpus.h"
#include "support/NeighboursOverlay.h"
#include "weather/CurrentWeatherServer.h"
#include "weather/HourlyWeatherFullForecast.h"
#include "weather/Temperature.h"

namespace {

using engine::DateTime;
using nlohmann::json;
using skyvane::CurrentWeatherServer;
using skyvane::HourlyWeatherForecast;
using skyvane::HourlyWeatherFullForecast;
using skyvane::WeatherOvercast;

// A device on the manual clock in a chosen zone.
class DeviceClock {
public:
    // The raw pointer is taken before the source moves into the clock, so a test can still drive
    // the time afterwards. The clock is then installed as the global current one, so two of these
    // must not be alive at once.
    explicit DeviceClock(std::int32_t offsetSeconds) {
        auto source = std::make_unique<engine::ManualClockSource>();
        m_source = source.get();
        m_clock = std::make_unique<engine::Clock>(std::move(source));
        engine::Clock::SetCurrent(m_clock.get());
        m_source->SetUtcOffsetSeconds(offsetSeconds);
    }
    // Runs before m_clock is destroyed, so the global pointer never refers to a dead clock.
    ~DeviceClock() { engine::Clock::SetCurrent(nullptr); }
    engine::ManualClockSource& source() { return *m_source; }

private:
    // Not owned: m_clock holds the source, and this pointer is valid as long as that clock is.
    engine::ManualClockSource* m_source;
    std::unique_ptr<engine::Clock> m_clock;
};

// Eleven keys: the nine that are required together and the two sun times. Tests change a copy of
// it, one key or a few at a time.
json CurrentBody() {
    return json::parse(R"({"timestamp":1715353200,"temp_c":21,"temp_f":70,"windspd_kph":14,
        "windspd_mph":9,"overcast_id":801,"overcast":1,"overcast_name":"fewclouds",
        "overcast_desc":"few clouds","sunrise":1715309400,"sunset":1715364000})");
}

// One missing required key discards the whole record, including a sunrise that was present. A
// missing sun time costs just its own field, which stays -1. A required key with the wrong type
// still counts as present: overcast_name set to 5 becomes nullopt and the rest is read.
TEST(CurrentWeatherServer, NineKeysAreRequiredTogetherAndTheSunTimesAreOptional) {
    struct Case {
        const char* name;
        // Edits a fresh body for its case, so no change carries over into the next one.
        std::function<void(json&)> change;
        int temp_c;
        WeatherOvercast overcast;
        std::int64_t sunrise;
        std::int64_t sunset;
        std::optional<std::string> overcastName;
    };
    const Case cases[] = {
        {"every key", [](json&) {}, 21, WeatherOvercast::FewClouds, 1715309400, 1715364000,
         "fewclouds"},
        {"no description leaves every default, sunrise too",
         [](json& j) { j.erase("overcast_desc"); }, 0, WeatherOvercast::Clear, -1, -1,
         std::nullopt},
        {"no timestamp leaves every default", [](json& j) { j.erase("timestamp"); }, 0,
         WeatherOvercast::Clear, -1, -1, std::nullopt},
        {"no sunset", [](json& j) { j.erase("sunset"); }, 21, WeatherOvercast::FewClouds,
         1715309400, -1, "fewclouds"},
        {"no sun times", [](json& j) { j.erase("sunset"), j.erase("sunrise"); }, 21,
         WeatherOvercast::FewClouds, -1, -1, "fewclouds"},
        {"a name that is no text is none", [](json& j) { j["overcast_name"] = 5; }, 21,
         WeatherOvercast::FewClouds, 1715309400, 1715364000, std::nullopt},
        {"a temperature with a fraction reads rounded", [](json& j) { j["temp_c"] = 21.5; }, 22,
         WeatherOvercast::FewClouds, 1715309400, 1715364000, "fewclouds"},
        {"a thunderstorm", [](json& j) { j["overcast"] = 5; }, 21, WeatherOvercast::Thunderstorm,
         1715309400, 1715364000, "fewclouds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json body = CurrentBody();
        c.change(body);
        CurrentWeatherServer weather(body);
        EXPECT_EQ(weather.temp_c, c.temp_c);
        // The condition comes from the number and not from the name: the thunderstorm case sets
        // overcast to 5 while overcast_name still says "fewclouds".
        EXPECT_EQ(weather.overcastType(), c.overcast);
        EXPECT_EQ(weather.sunrise, c.sunrise);
        EXPECT_EQ(weather.sunset, c.sunset);
        EXPECT_EQ(weather.overcast_name, c.overcastName);
    }
}

// The sun times are left out of the text. A missing name or description prints as nothing after
// its label, so a default record can be printed too.
TEST(CurrentWeatherServer, TheTextFormListsTheFieldsInTheBackendsOrder) {
    EXPECT_EQ(CurrentWeatherServer(CurrentBody()).ToString(),
              "overcast_name: fewclouds, overcast: 1, temp_c: 21, temp_f: 70, windspd_kph: 14, "
              "windspd_mph: 9, overcast_desc: few clouds, overcast_id: 801, timestamp: "
              "1715353200");
    EXPECT_EQ(CurrentWeatherServer().ToString(),
              "overcast_name: , overcast: 0, temp_c: 0, temp_f: 0, windspd_kph: 0, "
              "windspd_mph: 0, overcast_desc: , overcast_id: 0, timestamp: 0");
}

// Nine keys, of which overcast_name is the optional one. The timestamp goes in as a floating-point
// number, which lets a caller pass values far outside the integer range.
json HourBody(double timestamp) {
    return {{"overcast_name", "drizzle"},
            {"overcast_desc", "light drizzle"},
            {"overcast_id", 300},
            {"overcast", 3},
            {"temp_c", -4},
            {"temp_f", 25},
            {"timestamp", timestamp},
            {"windspd_kph", 30},
            {"windspd_mph", 19}};
}

// 01:00 UTC on 1 January is 02:00 at +3600. At -18000 it is 20:00 on 31 December 2023, so day,
// month and year all change with the zone. Months count from 1.
TEST(HourlyWeatherForecast, TheLocalHourAndDateComeFromTheDevicesZone) {
    struct Case {
        std::int32_t offset;
        int hour, mday, mon, year;
    };
    // 2024-01-01 01:00 UTC.
    const double stamp = 1704070800;
    for (const Case& c :
         {Case{3600, 2, 1, 1, 2024}, Case{-18000, 20, 31, 12, 2023}, Case{0, 1, 1, 1, 2024}}) {
        SCOPED_TRACE(c.offset);
        // The clock has to be installed before the record is built, because the record's local
        // hour and date depend on its zone. It goes out of scope at the end of each pass, before
        // the next one is made.
        DeviceClock clock(c.offset);
        HourlyWeatherForecast hour(HourBody(stamp));
        EXPECT_EQ(hour.hour, c.hour);
        EXPECT_EQ(hour.mday, c.mday);
        EXPECT_EQ(hour.mon, c.mon);
        EXPECT_EQ(hour.year, c.year);
        EXPECT_DOUBLE_EQ(hour.timestamp, stamp);
        EXPECT_EQ(hour.temp_c, -4);
        EXPECT_EQ(hour.overcast_name, "drizzle");
    }
}

// Losing the name leaves the other fields filled. Losing one of the eight others gives a default
// entry whose hour and year are 0, so no date is worked out from the default timestamp of 0, which
// would have given 1970 here.
TEST(HourlyWeatherForecast, EightKeysAreRequiredTogetherAndTheNameIsOptional) {
    DeviceClock clock(3600);
    json noName = HourBody(1704070800);
    noName.erase("overcast_name");
    HourlyWeatherForecast named(noName);
    EXPECT_EQ(named.overcast_name, std::nullopt);
    EXPECT_EQ(named.overcast_desc, "light drizzle");
    EXPECT_EQ(named.hour, 2);

    for (const char* key : {"overcast_desc", "overcast_id", "overcast", "temp_c", "temp_f",
                            "timestamp", "windspd_kph", "windspd_mph"}) {
        SCOPED_TRACE(key);
        json body = HourBody(1704070800);
        body.erase(key);
        HourlyWeatherForecast hour(body);
        EXPECT_EQ(hour.overcast_name, std::nullopt);
        EXPECT_EQ(hour.temp_c, 0);
        EXPECT_DOUBLE_EQ(hour.timestamp, 0.0);
        EXPECT_EQ(hour.hour, 0);
        EXPECT_EQ(hour.year, 0);
    }
}

// A reading with a fraction shows rounded, halves away from zero, never as 0 degrees.
TEST(WeatherRecords, TemperaturesAndWindsWithAFractionReadRoundedHalvesAwayFromZero) {
    DeviceClock clock(0);
    json current = CurrentBody();
    // 3.5 becomes 4 and 12.5 becomes 13. Rounding halves to the even neighbour would give 12 for
    // the second, so that value tells the two rules apart.
    current["temp_c"] = 3.5;
    current["temp_f"] = 38.3;
    current["windspd_kph"] = 12.5;
    current["windspd_mph"] = 7.77;
    CurrentWeatherServer now(current);
    EXPECT_EQ(now.temp_c, 4);
    EXPECT_EQ(now.temp_f, 38);
    EXPECT_EQ(now.windspd_kph, 13);
    EXPECT_EQ(now.windspd_mph, 8);

    json hour = HourBody(1704070800);
    // Away from zero means -3.5 becomes -4, not -3.
    hour["temp_c"] = -3.5;
    hour["temp_f"] = 25.7;
    hour["windspd_kph"] = 0.5;
    // Far above what 32 bits can hold. The reading is held at the largest int32 value and does not
    // wrap or turn negative.
    hour["windspd_mph"] = 1e12;
    HourlyWeatherForecast entry(hour);
    EXPECT_EQ(entry.temp_c, -4);
    EXPECT_EQ(entry.temp_f, 26);
    EXPECT_EQ(entry.windspd_kph, 1);
    EXPECT_EQ(entry.windspd_mph, std::numeric_limits<std::int32_t>::max());
}

// A missing key, a value that is not an array and a root that is an array all give nullopt, which
// is distinct from an empty list. An element that is no object keeps its place as a default entry,
// so the entries after it do not shift.
TEST(HourlyWeatherFullForecast, EveryElementIsAnEntryAndNoArrayIsNoForecast) {
    DeviceClock clock(0);
    EXPECT_EQ(HourlyWeatherFullForecast(json::parse("{}")).forecasts, std::nullopt);
    EXPECT_EQ(HourlyWeatherFullForecast(json::parse(R"({"forecasts":{}})")).forecasts,
              std::nullopt);
    EXPECT_EQ(HourlyWeatherFullForecast(json::parse("[1]")).forecasts, std::nullopt);
    auto empty = HourlyWeatherFullForecast(json::parse(R"({"forecasts":[]})")).forecasts;
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
    // The inner braces make a JSON array, as its elements are not pairs that begin with a text.
    // The 5 in the middle is the odd element, and the last stamp is one hour after the first,
    // hence hours 1 and 2.
    json body = {{"forecasts", {HourBody(1704070800), 5, HourBody(1704074400)}}};
    auto forecasts = HourlyWeatherFullForecast(body).forecasts;
    ASSERT_TRUE(forecasts);
    ASSERT_EQ(forecasts->size(), 3u);
    EXPECT_EQ((*forecasts)[0].hour, 1);
    EXPECT_EQ((*forecasts)[1].overcast_desc, std::nullopt);
    EXPECT_EQ((*forecasts)[2].hour, 2);
}

TEST(Temperature, TheConstructorTakesTheLowerBoundFirst) {
    skyvane::Temperature range(-3, 7);
    EXPECT_EQ(range.tempmin, -3);
    EXPECT_EQ(range.tempmax, 7);
}

// Every file of the parsing corpus as a whole body, as a forecast list and as one field.
TEST(WeatherRecords, NoFileOfTheParsingCorpusBreaksTheRecords) {
    DeviceClock clock(3600);
    // No field is checked for these inputs: the test passes when no constructor or ToString throws
    // or crashes, whatever the shape of the tree.
    int files = test::ForEachCorpusTree([](const std::string&, const json& tree) {
        CurrentWeatherServer whole(tree);
        (void)whole.ToString();
        HourlyWeatherFullForecast list(json{{"forecasts", tree}});
        HourlyWeatherFullForecast forecast(tree);
        json current = CurrentBody();
        json hour = HourBody(0);
        // Puts the tree in place of one key at a time and leaves the others valid. The required
        // keys are then all present, so the reading of each field meets the odd value.
        for (const auto& [key, value] : current.items()) {
            json changed = current;
            changed[key] = tree;
            (void)CurrentWeatherServer(changed).ToString();
        }
        for (const auto& [key, value] : hour.items()) {
            json changed = hour;
            changed[key] = tree;
            HourlyWeatherForecast entry(changed);
            (void)entry;
        }
    });
    // The call returns how many files it visited. Without this check a missing or empty corpus
    // folder would let the test pass without testing anything.
    EXPECT_GT(files, 300);
}

// 1e300 and 9.3e18 are both beyond a signed 64-bit integer, the second just barely, and converting
// such a double directly is undefined in C++. The year must stay within 1 to 9999, also when the
// negative zone offset pulls the lowest stamp further down.
TEST(WeatherRecords, HugeAndOddStampsAreHeldAtTheCalendarsEnds) {
    DeviceClock clock(-18000);
    for (double stamp : {1e300, -1e300, 9.3e18, -9.3e18}) {
        HourlyWeatherForecast hour(HourBody(stamp));
        EXPECT_GE(hour.year, 1);
        EXPECT_LE(hour.year, 9999);
    }
}

// --- The helpers that read the current weather ---------------------------------------------

// The weather manager's current weather as the test holds it.
class HeldWeather final : public test::NeighboursOverlay {
public:
    // Reads the member at each call, so a test can swap the weather between two checks. A default
    // record gives sun times of -1 and -1, not nullopt, and the helper has to treat both as
    // unknown.
    std::optional<SunTimes> CurrentSunTimes() const override {
        return weather ? std::optional<SunTimes>(SunTimes{weather->sunrise, weather->sunset})
                       : std::nullopt;
    }

    std::optional<CurrentWeatherServer> weather;
};

class WeatherHelpers : public ::testing::Test {
protected:
    // Installs the store and the clock for the test. Noon on 10 May fixes which day counts as
    // today when sun times from 9 May are used.
    WeatherHelpers() : m_clock(0) {
        engine::PlayerPrefs::SetStore(&store);
        // 2024-05-10 12:00 UTC.
        m_clock.source().SetUtcNowUnixSeconds(1715342400);
    }
    // Clears the global unit source and store pointer while the members still exist, so nothing
    // set here reaches a later test or outlives the store.
    ~WeatherHelpers() override {
        AuxiliaryMethods::SetTemperatureUnitsSource(nullptr);
        engine::PlayerPrefs::SetStore(nullptr);
    }
    void Zone(std::int32_t offset) { m_clock.source().SetUtcOffsetSeconds(offset); }
    void Weather(std::optional<CurrentWeatherServer> held) { m_weather.weather = std::move(held); }

    engine::MemoryKeyValueStore store;

private:
    DeviceClock m_clock;
    HeldWeather m_weather;
};

// Both ends belong to the day: 06:00:00 and 20:00:00 are not night, one second before or after
// them is. The time passed in is taken as local already, so the same limits hold in all three
// zones.
TEST_F(WeatherHelpers, WithoutSunTimesNightIsBeforeSixAndAfterEightLocally) {
    for (bool withRecord : {false, true}) {
        SCOPED_TRACE(withRecord);
        // A record without sun times counts as none.
        Weather(withRecord ? std::optional<CurrentWeatherServer>(CurrentWeatherServer())
                           : std::nullopt);
        for (std::int32_t zone : {0, 3600, -18000}) {
            SCOPED_TRACE(zone);
            Zone(zone);
            EXPECT_TRUE(AuxiliaryMethods::IsThisTimeNight(DateTime(2024, 5, 10, 5, 59, 59), false));
            EXPECT_FALSE(AuxiliaryMethods::IsThisTimeNight(DateTime(2024, 5, 10, 6, 0, 0), false));
            EXPECT_FALSE(AuxiliaryMethods::IsThisTimeNight(DateTime(2024, 5, 10, 20, 0, 0), false));
            EXPECT_TRUE(AuxiliaryMethods::IsThisTimeNight(DateTime(2024, 5, 10, 20, 0, 1), false));
        }
    }
}

TEST_F(WeatherHelpers, YesterdaysSunTimesStandForTodaysAndTheZoneChoosesTheirReading) {
    CurrentWeatherServer weather;
    // 2024-05-09 05:10 and 20:40 UTC.
    weather.sunrise = 1715231400;
    // These lie a day before the times asked about. Compared as full dates, noon on 10 May would
    // come after sunset and count as night, so the time of day has to decide.
    weather.sunset = 1715287200;
    Weather(weather);
    // The isUTC flag tells how `at` is to be read, and so which reading of the sun times it is
    // compared with. At +3600, 21:30 is before the local sunset of 21:40 and counts as day, but
    // after the UTC sunset of 20:40 and counts as night. Sunrise and sunset themselves are day.
    struct Case {
        std::int32_t zone;
        bool isUTC;
        DateTime at;
        bool night;
    };
    const Case cases[] = {
        {0, false, DateTime(2024, 5, 10, 4, 0, 0), true},
        {0, false, DateTime(2024, 5, 10, 5, 10, 0), false},
        {0, false, DateTime(2024, 5, 10, 12, 0, 0), false},
        {0, false, DateTime(2024, 5, 10, 20, 40, 0), false},
        {0, false, DateTime(2024, 5, 10, 21, 0, 0), true},
        // At UTC+01:00 the local reading of sunrise is 06:10, the UTC reading 05:10.
        {3600, false, DateTime(2024, 5, 10, 6, 0, 0), true},
        {3600, true, DateTime(2024, 5, 10, 6, 0, 0), false},
        {3600, false, DateTime(2024, 5, 10, 21, 30, 0), false},
        {3600, true, DateTime(2024, 5, 10, 21, 30, 0), true},
        // At UTC-05:00 the local sunset is 15:40.
        {-18000, false, DateTime(2024, 5, 10, 16, 0, 0), true},
        {-18000, true, DateTime(2024, 5, 10, 16, 0, 0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.zone << " " << c.isUTC << " " << c.at);
        Zone(c.zone);
        EXPECT_EQ(AuxiliaryMethods::IsThisTimeNight(c.at, c.isUTC), c.night);
    }
}

// Fahrenheit is returned in one case alone: a unit source is set and the stored value is 2. A
// stored 1 or 0, no stored value, or no source all give the Celsius reading of 21.
TEST_F(WeatherHelpers, TheRecordsTemperatureFollowsTheStoredUnitWhileASettingsManagerExists) {
    CurrentWeatherServer weather(CurrentBody());
    struct Case {
        bool settingsManager;
        std::optional<int> stored;
        float expected;
    };
    const Case cases[] = {
        {true, 2, 70.0f},  {true, 1, 21.0f}, {true, std::nullopt, 21.0f},
        {false, 2, 21.0f}, {true, 0, 21.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.settingsManager << " " << c.stored.value_or(-1));
        // Without this, the case with no stored value would read the unit left by the case before
        // it.
        store.DeleteAll();
        if (c.stored) {
            store.SetInt("settings_temperature_units", *c.stored);
        }
        // The manager's own unit says Celsius: the stored key decides.
        AuxiliaryMethods::SetTemperatureUnitsSource(
            c.settingsManager ? AuxiliaryMethods::UnitSource([] { return std::optional<int>(1); })
                              : AuxiliaryMethods::UnitSource(nullptr));
        EXPECT_FLOAT_EQ(AuxiliaryMethods::GetSetUnitsTemperature(weather), c.expected);
    }
}

}  // namespace
