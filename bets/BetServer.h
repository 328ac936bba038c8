#pragma once
// The player's bets as the bets service sends them: one bet, and the list of active bets of the
// active-bets reply, ordered by the moment each resolves.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyvane {

struct BetServerElement {
    BetServerElement() = default;
    // Reads nothing, silently, unless every required key is there.
    explicit BetServerElement(const nlohmann::json& json);

    std::optional<std::string> user_id;
    std::optional<std::string> bet_id;
    // "celsius" or "fahrenheit"; absent when not sent.
    std::optional<std::string> tempunits;
    // "mps", "mph", "kph" or "bft"; absent when not sent.
    std::optional<std::string> windSpeedUnits;
    // The weather station's id.
    std::int32_t locationID = 0;
    // A WeatherOvercast value.
    std::int32_t overcast = 0;
    std::int32_t tempmin = 0;
    std::int32_t tempmax = 0;
    std::int32_t windspdmin = 0;
    std::int32_t windspdmax = 0;
    std::int64_t cashonbet = 0;
    std::int64_t cashonwin = 0;
    std::int64_t timeslotHours = 0;
    // Unix seconds.
    double timecreated = 0.0;
    // Unix seconds at which the bet resolves.
    double timeends = 0.0;
    double odds = 0.0;
    double temperatureOddsModifier = 0.0;
    double overcastOddsModifier = 0.0;
    double windSpeedOddsModifier = 0.0;
    bool resolved = false;
    // Ids of the items played on the bet. Absent only when a bet under construction without
    // items was converted.
    std::optional<std::vector<std::string>> items = std::vector<std::string>{};
};

struct BetServer {
    BetServer() = default;
    // Without "bets" the list stays absent.
    explicit BetServer(const nlohmann::json& json);

    // Ascending by timeends; bets that end together come in no defined order.
    std::optional<std::vector<BetServerElement>> bets;
};

}  // namespace skyvane
