#pragma once
// The time slots a bet can be placed for, in the backend's order.
#include <cstdint>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyvane {

struct BetTimeSlotData {
    BetTimeSlotData() = default;
    // Reads nothing without "timestamp".
    explicit BetTimeSlotData(const nlohmann::json& json);

    // Unix seconds of the slot.
    double timestamp = 0.0;
    // The slot's hours as the backend counts them.
    std::int64_t timeslotHours = 0;
};

struct BetTimeSlots {
    BetTimeSlots() = default;
    // Without a "slots" array the slots stay absent.
    explicit BetTimeSlots(const nlohmann::json& json);

    std::optional<std::vector<BetTimeSlotData>> slots;
};

}  // namespace skyvane
