/*
 * Reads a bet's pot through a two-row key table, the total as a 32-bit number and the vote sums as
 * 64-bit ones.
 */
#include "modes/celebrity/CelebrityJackpotObject.h"

#include "core/json/RecordReader.h"

namespace skyvane {

CelebrityJackpotObject::CelebrityJackpotObject(const nlohmann::json& json) {
    using R = CelebrityJackpotObject;
    static const wire::Field<R> kFields[] = {
        {"total", &R::total, wire::Required, wire::Int},
        {"voteSum", &R::voteSum, wire::Required, wire::Array{wire::Long}},
    };
    wire::ReadRecord(json, *this, kFields);
}

}  // namespace skyvane
