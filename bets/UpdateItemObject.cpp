/*
 * Fills an added item from its JSON through one static field table that pairs each key with a
 * member and a reader.
 */
#include "bets/UpdateItemObject.h"

#include "core/json/RecordReader.h"

namespace skyvane {

UpdateItemObject::UpdateItemObject(const nlohmann::json& json) {
    using R = UpdateItemObject;
    static const wire::Field<R> kFields[] = {
        {"itemID", &R::itemID, wire::Required, wire::WrittenText},
        {"quantity", &R::quantity, wire::Required, wire::Int},
    };
    wire::ReadRecord(json, *this, kFields);
}

}  // namespace skyvane
