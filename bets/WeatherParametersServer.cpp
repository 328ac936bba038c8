#include "bets/WeatherParametersServer.h"

#include "bets/BetsJson.h"
#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"
#include "modes/celebrity/CelebrityJson.h"

namespace skyvane {

WeatherParameterServerForecast::WeatherParameterServerForecast(const nlohmann::json& json) {
    if (!HasKeys(json, {"temperature", "windSpeed", "overcast"})) {
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "overcast", overcast);
    AuxiliaryMethods::JSONObjectGetField(json, "windSpeed", windSpeed);
    AuxiliaryMethods::JSONObjectGetField(json, "temperature", temperature);
}

WeatherParametersServer::WeatherParametersServer(const nlohmann::json& json) {
    if (json.is_null()) {
        return;
    }
    const nlohmann::json* inHand = &json;
    if (!HasKey(json, "weatherParameters")) {
        engine::Log::Warning("WeatherParametersServer json not containing weatherParameters!");
    } else {
        inHand = &json["weatherParameters"];
        const nlohmann::json& parameters = *inHand;
        if (!HasKeys(parameters, {"forecast", "overcast", "temperature", "wind", "locationID"})) {
            engine::Log::Warning(
                "WeatherParametersServer json not containing one of required fields!");
        } else {
            forecast = WeatherParameterServerForecast(parameters["forecast"]);
            overcast = bets_json::ReadTexts(parameters, "overcast");
            const nlohmann::json& temperatures = parameters["temperature"];
            if (temperatures.is_array()) {
                temperature.reserve(temperatures.size());
                for (const nlohmann::json& pair : temperatures) {
                    if (bets_json::IsNumberPair(pair)) {
                        temperature.emplace_back(Temperature(celebrity_json::ElementInt(pair[0]),
                                                             celebrity_json::ElementInt(pair[1])));
                    } else {
                        engine::Log::Warning("Temperature field not containing two degrees!");
                        temperature.emplace_back(std::nullopt);
                    }
                }
            }
            const nlohmann::json& winds = parameters["wind"];
            if (winds.is_array()) {
                wind.reserve(winds.size());
                for (const nlohmann::json& value : winds) {
                    wind.push_back(celebrity_json::ElementInt(value));
                }
            }
            AuxiliaryMethods::JSONObjectGetField(parameters, "locationID", locationID);
        }
    }
    if (HasKey(inHand, "error")) {
        AuxiliaryMethods::JSONObjectGetField(*inHand, "error", error);
    }
}

}  // namespace skyvane
