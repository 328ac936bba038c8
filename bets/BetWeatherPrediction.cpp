#include "bets/BetWeatherPrediction.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"

namespace skyvane {

BetWeatherPrediction::BetWeatherPrediction(const nlohmann::json& json) {
    using A = AuxiliaryMethods;
    A::JSONObjectGetField(json, "error", error);
    A::JSONObjectGetField(json, "errorDescription", errorDescription);
    if (!HasKey(json, "prediction")) {
        engine::Log::Warning("BetWeatherPrediction not containing prediction!");
        return;
    }
    const nlohmann::json& prediction = json["prediction"];
    if (!HasKeys(prediction, {"temperature", "windspeed", "overcast"})) {
        return;
    }
    A::JSONObjectGetField(prediction, "temperature", temperature);
    A::JSONObjectGetField(prediction, "windspeed", windspeed);
    A::JSONObjectGetField(prediction, "overcast", overcast);
    A::JSONObjectGetField(prediction, "timestamp", timestamp);
    A::JSONObjectGetField(prediction, "temperatureUnits", temperatureUnits);
    A::JSONObjectGetField(prediction, "betID", betID);
    A::JSONObjectGetField(prediction, "locationID", locationID);
    A::JSONObjectGetField(prediction, "windSpeedUnits", windSpeedUnits);
}

}  // namespace skyvane
