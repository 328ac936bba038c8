#include "modes/celebrity/CelebrityWeatherObject.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"
#include "modes/celebrity/CelebrityJson.h"

namespace skyvane {

CelebrityWeatherObject::CelebrityWeatherObject(const nlohmann::json& json) {
    if (!HasKeys(json, {"temp_c", "overcast", "windspeedKPH"})) {
        engine::Log::Warning("Not all required fields present in CelebrityWeatherObject: temp_c " +
                             celebrity_json::PresenceFlags(json, {"temp_c"}, "") + ", overcast " +
                             celebrity_json::PresenceFlags(json, {"overcast"}, "") +
                             ", windspeedKPH " +
                             celebrity_json::PresenceFlags(json, {"windspeedKPH"}, "") + ".");
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "temp_c", temp_c);
    AuxiliaryMethods::JSONObjectGetField(json, "overcast", overcast);
    AuxiliaryMethods::JSONObjectGetField(json, "windspeedKPH", windspeedKPH);
}

}  // namespace skyvane
