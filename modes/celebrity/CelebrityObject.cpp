/*
 * Fills a celebrity record from JSON by handing the shared record reader a table that pairs each
 * key with a member, a need and a conversion.
 */
#include "modes/celebrity/CelebrityObject.h"

#include "core/json/RecordReader.h"

namespace skyvane {

CelebrityObject::CelebrityObject(const nlohmann::json& json) {
    using R = CelebrityObject;
    // Built once and shared by all objects, since it holds member pointers and not values.
    static const wire::Field<R> kFields[] = {
        {"celebrityID", &R::celebrityID, wire::Required, wire::WrittenText},
        {"locationID", &R::locationID, wire::Required, wire::Int},
        {"name", &R::name, wire::Required, wire::WrittenText},
        {"_id", &R::_id, wire::Optional, wire::WrittenText},
        {"imageID", &R::imageID, wire::Optional, wire::WrittenText},
        {"country", &R::country, wire::Optional, wire::PresentElements{wire::WrittenText}},
    };
    wire::ReadRecord(json, *this, kFields);
}

}  // namespace skyvane
