#pragma once
// A resolved celebrity bet waiting to be claimed: one element of the celebrity list of the
// notifications reply, with the forecast, the final pot, the observed weather, the player's
// participation and the reward.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "modes/celebrity/CelebrityJackpotObject.h"
#include "modes/celebrity/CelebrityWeatherObject.h"
#include "modes/celebrity/ParticipantObject.h"

namespace skyvane {

struct ResolvedCelebrityBetNotificationServer {
    ResolvedCelebrityBetNotificationServer() = default;
    // Reads nothing unless every required key is there, and then logs a warning.
    explicit ResolvedCelebrityBetNotificationServer(const nlohmann::json& json);

    // The id the claim request names.
    std::optional<std::string> notification_id;
    std::optional<std::string> user_id;
    std::optional<std::string> betID;
    std::optional<std::string> celebrityID;
    std::optional<std::string> cityName;
    std::int32_t notificationType = 0;
    std::int32_t celebrityTemperatureCelsiusMin = 0;
    std::int32_t celebrityTemperatureCelsiusMax = 0;
    double locationID = 0.0;
    // Unix seconds.
    double time_created = 0.0;
    double betEnded = 0.0;
    std::vector<std::int32_t> celebrityOvercast;
    CelebrityJackpotObject jackpot;
    std::vector<std::int32_t> votes;
    CelebrityWeatherObject actualWeather;
    bool celebrityWasCorrect = false;
    ParticipantObject participant;
    std::int64_t rewardCash = 0;
    std::int64_t rewardPoints = 0;
};

}  // namespace skyvane
