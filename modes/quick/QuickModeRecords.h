#pragma once
// The quick mode's backend records: one quick bet (an offered template, a placed bet or a
// resolved one waiting to be claimed), the current round, and the player's cap on bets per
// round with the upgrade on offer. Missing keys read as 0, false or no text; the records log
// a warning naming themselves when their required keys are missing and are made all the same.
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace skyvane {

struct QuickModeBetServerObject {
    std::int32_t locationID = 0;
    std::int32_t temperatureMin = 0;
    std::int32_t temperatureMax = 0;
    // A WeatherOvercast code; negative codes and codes beyond Fog read as Clear.
    std::int32_t overcast = 0;
    std::int32_t windSpeedMax = 0;
    std::int32_t windSpeedMin = 0;
    std::int32_t actualTemperature = 0;
    std::int32_t actualWindSpeed = 0;
    std::int32_t actualOvercast = 0;
    std::int64_t roundNumber = 0;
    // Unix seconds: the moment the forecast is for.
    double timeends = 0.0;
    // "temperature", "overcast" or "wind".
    std::optional<std::string> betType;
    std::optional<std::string> betID;
    std::optional<std::string> playerID;
    std::optional<std::string> temperatureUnits;
    std::optional<std::string> windSpeedUnits;
    // Placing a bet names the template.
    std::optional<std::string> templateID;
    std::int64_t rewardCash = 0;
    bool resolved = false;
    // From "playerAgreed", replaced by "hasPlayerAgreed" (the key of resolved bets).
    bool playerAgreed = false;
    bool claimed = false;
    bool wasBetTemplateCorrect = false;
    bool hasPlayerWon = false;
    // Resolved bets only.
    std::optional<std::string> notificationID;
    double timeCreated = 0.0;

    QuickModeBetServerObject() = default;
    // Requires "locationID", "timeends", "betType" and "rewardCash", or else "notificationID".
    explicit QuickModeBetServerObject(const nlohmann::json& json);
};

// The current round, from the reply's "round" object; all three keys or nothing.
struct QuickModeRoundServerObject {
    std::int64_t roundNumber = 0;
    double timeStart = 0.0;
    double timeEnds = 0.0;

    QuickModeRoundServerObject() = default;
    explicit QuickModeRoundServerObject(const nlohmann::json& json);
};

// The cap ("refill") and the upgrade on offer ("refillUpgrade"), read independently.
struct QuickModeRefillServerObject {
    std::int32_t activeBetsLimit = 0;
    std::int32_t activeBetsLimitAfterUpgrade = 0;
    // In gems.
    double price = 0.0;

    QuickModeRefillServerObject() = default;
    explicit QuickModeRefillServerObject(const nlohmann::json& json);

    // The upgrade is shown only when it has a price and a cap.
    bool IsUpgradeOffered() const { return price != 0.0 && activeBetsLimitAfterUpgrade != 0; }
};

}  // namespace skyvane
