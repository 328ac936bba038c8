#include "bets/BetTimeSlots.h"

#include "core/AuxiliaryMethods.h"

namespace skyvane {

BetTimeSlotData::BetTimeSlotData(const nlohmann::json& json) {
    if (!json.is_object() || !json.contains("timestamp")) {
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "timestamp", timestamp);
    if (json.contains("timeslotHours")) {
        AuxiliaryMethods::JSONObjectGetField(json, "timeslotHours", timeslotHours);
    }
}

BetTimeSlots::BetTimeSlots(const nlohmann::json& json) {
    if (!json.is_object()) {
        return;
    }
    auto elements = json.find("slots");
    if (elements == json.end() || !elements->is_array()) {
        return;
    }
    slots.emplace();
    slots->reserve(elements->size());
    for (const nlohmann::json& element : *elements) {
        slots->emplace_back(element);
    }
}

}  // namespace skyvane
