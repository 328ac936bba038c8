#include "modes/celebrity/CelebritiesServerObject.h"

#include "core/json/RecordReader.h"

namespace skyvane {

CelebritiesServerObject::CelebritiesServerObject(const nlohmann::json& json) {
    // The backend lists the closest first; the others are of no use to the game.
    using R = CelebritiesServerObject;
    static const wire::Field<R> kFields[] = {
        {"celebrities", &R::celebrity, wire::Required,
         wire::FirstElement{wire::Nested<CelebrityObject>}},
    };
    wire::ReadRecord(json, *this, kFields, "Cannot download celebrity near user location!");
}

}  // namespace skyvane
