#pragma once
// One celebrity bet: the celebrity's forecast for a time slot, its times, the pot and the
// player's own participation. It is also the reply of a vote and of a celebrity claim.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "modes/celebrity/CelebrityJackpotObject.h"
#include "modes/celebrity/ParticipantObject.h"

namespace skyvane {

struct CelebrityBetObject {
    enum class ErrorCode {
        None = 0,
        UnknownError = 1,
        InvalidBetData = 2,
        NotEnoughCash = 3,
        WagerLimitTooLow = 4,
        MaxActiveBets = 5,
        NoFreeBetSlots = 6,
    };

    CelebrityBetObject() = default;
    // Reads nothing unless every required key is there, and then logs which keys were, with the
    // object's text; a null value (no object at all) keeps the defaults silently.
    explicit CelebrityBetObject(const nlohmann::json& json);

    std::optional<std::string> _id;
    std::optional<std::string> celebrityID;
    std::optional<std::string> betID;
    std::optional<std::string> cityName;
    // The weather station's id.
    std::int32_t locationID = 0;
    std::int32_t timeslotHours = 0;
    std::int32_t celebrityTemperatureCelsiusMin = 0;
    std::int32_t celebrityTemperatureCelsiusMax = 0;
    std::int32_t __v = 0;
    // Unix seconds.
    double timeCreated = 0.0;
    // The end of the forecast's slot: the bet is active while it lies ahead.
    double timeEnds = 0.0;
    // From this moment nobody may join.
    double betFreeze = 0.0;
    bool resolved = false;
    std::vector<std::int32_t> votes;
    // WeatherOvercast codes of the forecast.
    std::vector<std::int32_t> celebrityOvercast;
    // The player's own participation, when the player joined; empty otherwise.
    std::vector<ParticipantObject> participants;
    CelebrityJackpotObject jackpot;
    // Set by the claim request, never read from the bet itself.
    std::optional<std::string> error;
    std::optional<std::string> errorDescription;
};

}  // namespace skyvane
