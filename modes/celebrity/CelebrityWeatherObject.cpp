/*
 * Reads the three weather values through the shared record reader and supplies the text that
 * explains a refused record.
 */
#include "modes/celebrity/CelebrityWeatherObject.h"

#include "core/json/RecordReader.h"
#include "modes/celebrity/CelebrityWarnings.h"

namespace skyvane {

namespace {

// The JSON parameter is unused but belongs to the signature the reader calls. With only "overcast"
// missing, the detail is: temp_c True, overcast False, windspeedKPH True.
std::string MissingKeysDetail(const nlohmann::json&, std::span<const wire::KeyPresence> keys) {
    return celebrity_warnings::NamedPresenceFlags(keys) + ".";
}

}  // namespace

CelebrityWeatherObject::CelebrityWeatherObject(const nlohmann::json& json) {
    using R = CelebrityWeatherObject;
    static const wire::Field<R> kFields[] = {
        {"temp_c", &R::temp_c, wire::Required, wire::Int},
        {"overcast", &R::overcast, wire::Required, wire::Int},
        {"windspeedKPH", &R::windspeedKPH, wire::Required, wire::Int},
    };
    wire::ReadRecord(
        json, *this, kFields,
        {"Not all required fields present in CelebrityWeatherObject: ", &MissingKeysDetail});
}

}  // namespace skyvane
