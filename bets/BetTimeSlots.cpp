#include "bets/BetTimeSlots.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"

namespace skyvane {

BetTimeSlotData::BetTimeSlotData(const nlohmann::json& json) {
    if (!HasKey(json, "timestamp")) {
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "timestamp", timestamp);
    if (json.contains("timeslotHours")) {
        AuxiliaryMethods::JSONObjectGetField(json, "timeslotHours", timeslotHours);
    }
}

BetTimeSlots::BetTimeSlots(const nlohmann::json& json) {
    const nlohmann::json* elements = FieldOf(json, "slots");
    if (elements == nullptr || !elements->is_array()) {
        return;
    }
    slots.emplace();
    slots->reserve(elements->size());
    for (const nlohmann::json& element : *elements) {
        slots->emplace_back(element);
    }
}

}  // namespace skyvane
