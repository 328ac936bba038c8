/*
 * Reads the slots reply from the outside in: the list hands each entry to the slot's own
 * constructor, and nothing reorders the result.
 */
#include "bets/BetTimeSlots.h"

#include "core/json/RecordReader.h"

namespace skyvane {

BetTimeSlotData::BetTimeSlotData(const nlohmann::json& json) {
    using R = BetTimeSlotData;
    // Without "timeslotHours" the slot is still read and keeps 0 hours.
    static const wire::Field<R> kFields[] = {
        {"timestamp", &R::timestamp, wire::Required, wire::Double},
        {"timeslotHours", &R::timeslotHours, wire::Optional, wire::Long},
    };
    wire::ReadRecord(json, *this, kFields);
}

BetTimeSlots::BetTimeSlots(const nlohmann::json& json) {
    using R = BetTimeSlots;
    static const wire::Field<R> kFields[] = {
        {"slots", &R::slots, wire::Optional, wire::OptionalArray{wire::Nested<BetTimeSlotData>}},
    };
    wire::ReadRecord(json, *this, kFields);
}

}  // namespace skyvane
