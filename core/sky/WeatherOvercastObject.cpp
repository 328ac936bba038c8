/*
 * Translates sky conditions in both directions through separate tables: a map from backend names
 * to values, and a list of names indexed by value. The map is many-to-one, so a round trip can
 * change the name: "drizzle" becomes Rain, which turns back into "rain". Input outside the tables
 * gives Undefined or "undefined", not an error.
 */
#include "core/sky/WeatherOvercastObject.h"

#include <cstdint>
#include <unordered_map>

#include "engine/text/LetterCase.h"

namespace skyvane {
namespace {

// "extreme" and "additional" are the backend's groups of unusual conditions; the game shows
// them as clouds. "drizzle" is light rain.
const std::unordered_map<std::string, WeatherOvercast>& NameTable() {
    // Keys must be lower case, because the name is lower-cased before the search.
    static const std::unordered_map<std::string, WeatherOvercast> table = {
        {"clear", WeatherOvercast::Clear},
        {"fewclouds", WeatherOvercast::FewClouds},
        {"clouds", WeatherOvercast::Clouds},
        {"extreme", WeatherOvercast::Clouds},
        {"additional", WeatherOvercast::Clouds},
        {"rain", WeatherOvercast::Rain},
        {"drizzle", WeatherOvercast::Rain},
        {"snow", WeatherOvercast::Snow},
        {"thunderstorm", WeatherOvercast::Thunderstorm},
        {"atmosphere", WeatherOvercast::Fog},
    };
    return table;
}

}  // namespace

const std::vector<std::string>& WeatherOvercastObject::overcastNames() {
    // The order must follow the enum from Clear (0) to Fog (6), since OvercastToString uses the
    // value as the index.
    static const std::vector<std::string> names = {"clear", "fewclouds",    "clouds",    "rain",
                                                   "snow",  "thunderstorm", "atmosphere"};
    return names;
}

const std::vector<std::string>& WeatherOvercastObject::spriteNames() {
    // Built from overcastNames, so the two lists can't drift apart; the extra first entry puts
    // Undefined (-1) at index 0 and Fog (6) at 7.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all = {"undefined"};
        all.insert(all.end(), overcastNames().begin(), overcastNames().end());
        return all;
    }();
    return names;
}

WeatherOvercast WeatherOvercastObject::GetOvercastFromString(
    std::optional<std::string_view> overcastName) {
    if (!overcastName) {
        return WeatherOvercast::Undefined;
    }
    const auto& table = NameTable();
    auto found = table.find(engine::ToLower(*overcastName));
    return found == table.end() ? WeatherOvercast::Undefined : found->second;
}

std::string WeatherOvercastObject::OvercastToString(WeatherOvercast overcast) {
    auto value = static_cast<std::int32_t>(overcast);
    const auto& names = overcastNames();
    // Compared while still signed: Undefined is -1 and would become a huge index as std::size_t.
    if (value < 0 || value >= static_cast<std::int32_t>(names.size())) {
        return "undefined";
    }
    return names[static_cast<std::size_t>(value)];
}

}  // namespace skyvane
