/*
 * Reads the slot-cost reply through one table of keys; since the gem price is the required one, a
 * reply that carries just "error" leaves both texts absent and both prices at 0.
 */
#include "bets/AdditionalBetSlotCost.h"

#include "core/json/RecordReader.h"

namespace skyvane {

AdditionalBetSlotCost::AdditionalBetSlotCost(const nlohmann::json& json) {
    using R = AdditionalBetSlotCost;
    static const wire::Field<R> kFields[] = {
        {"additionalBetSlotCost", &R::additionalBetSlotCost, wire::Required, wire::Int},
        {"additionalBetSlotSoftCurrencyCost", &R::additionalBetSlotSoftCurrencyCost, wire::Optional,
         wire::Int},
        {"error", &R::error, wire::Optional, wire::WrittenText},
        {"errorDescription", &R::errorDescription, wire::Optional, wire::WrittenText},
    };
    wire::ReadRecord(json, *this, kFields);
}

}  // namespace skyvane
