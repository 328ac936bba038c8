/*
 * Checks the lookups that turn backend overcast names into conditions and conditions into resource
 * and sprite names. Text goes in through GetOvercastFromString, and the resulting value selects a
 * name through OvercastToString or an index into the two name lists. Anything unknown ends as
 * Undefined or "undefined" and raises no error. The lists must stay in step with the numeric
 * values, because the sprites are found by position.
 */
#include "core/sky/WeatherOvercastObject.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using skyvane::WeatherOvercast;
using skyvane::WeatherOvercastObject;

// The whole text must match apart from letter case: nothing is trimmed and prefixes do not count.
// Several names share a condition, such as "extreme" and "Additional" for Clouds. Fog is reached
// through "atmosphere", while "fog" itself is Undefined.
TEST(WeatherOvercastObject, BackendNamesMapToTheirConditionsInAnyLetterCase) {
    struct Case {
        std::optional<std::string> name;
        WeatherOvercast expected;
    };
    const Case cases[] = {
        {"clear", WeatherOvercast::Clear},       {"FewClouds", WeatherOvercast::FewClouds},
        {"clouds", WeatherOvercast::Clouds},     {"extreme", WeatherOvercast::Clouds},
        {"Additional", WeatherOvercast::Clouds}, {"rain", WeatherOvercast::Rain},
        {"dRiZzLe", WeatherOvercast::Rain},      {"DRIZZLE", WeatherOvercast::Rain},
        {"snow", WeatherOvercast::Snow},         {"thunderstorm", WeatherOvercast::Thunderstorm},
        {"ATMOSPHERE", WeatherOvercast::Fog},    {"fog", WeatherOvercast::Undefined},
        {" clear", WeatherOvercast::Undefined},  {"clear ", WeatherOvercast::Undefined},
        {"clea", WeatherOvercast::Undefined},    {"undefined", WeatherOvercast::Undefined},
        {"", WeatherOvercast::Undefined},        {std::nullopt, WeatherOvercast::Undefined},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeatherOvercastObject::GetOvercastFromString(c.name), c.expected)
            << c.name.value_or("<none>");
    }
}

// Values outside 0 to 6 give "undefined", on both sides of the range.
TEST(WeatherOvercastObject, ValuesGiveTheirResourceNamesAndEverythingElseIsUndefined) {
    struct Case {
        int value;
        const char* expected;
    };
    const Case cases[] = {
        {-1, "undefined"}, {0, "clear"},      {1, "fewclouds"},    {2, "clouds"},
        {3, "rain"},       {4, "snow"},       {5, "thunderstorm"}, {6, "atmosphere"},
        {7, "undefined"},  {-2, "undefined"}, {1000, "undefined"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WeatherOvercastObject::OvercastToString(static_cast<WeatherOvercast>(c.value)),
                  c.expected)
            << c.value;
    }
}

// Undefined is -1, so adding one puts it at index 0 and moves Fog from 6 to 7.
TEST(WeatherOvercastObject, SpriteNamesAreIndexedByTheValuePlusOne) {
    const auto& sprites = WeatherOvercastObject::spriteNames();
    ASSERT_EQ(sprites.size(), 8u);
    EXPECT_EQ(sprites[static_cast<int>(WeatherOvercast::Undefined) + 1], "undefined");
    EXPECT_EQ(sprites[static_cast<int>(WeatherOvercast::Fog) + 1], "atmosphere");
    const auto& names = WeatherOvercastObject::overcastNames();
    ASSERT_EQ(names.size(), 7u);
    // Ties the three sources together: a condition added to one list but not the others breaks
    // this loop or the size checks.
    for (int value = 0; value < 7; ++value) {
        EXPECT_EQ(sprites[value + 1], names[value]);
        EXPECT_EQ(names[value],
                  WeatherOvercastObject::OvercastToString(static_cast<WeatherOvercast>(value)));
    }
}

}  // namespace
