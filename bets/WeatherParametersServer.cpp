/*
 * Turns the backend's weather choices into records through static field tables that pair each key
 * with a member and a reader. The outer constructor picks the object to read, fills the five
 * required members from it, then reads the optional error in a second pass. Nested readers build
 * the forecast and the temperature ranges on the way.
 */
#include "bets/WeatherParametersServer.h"

#include "core/json/RecordReader.h"
#include "engine/log/Log.h"

namespace skyvane {

namespace {

// One temperature range of the picker: a pair of numbers read as whole degrees; anything else
// is no range, and says so.
struct DegreesKind {
    using Value = std::optional<Temperature>;
    Value Read(const nlohmann::json& pair) const {
        // Both elements are checked before either is read, so [12, 18] becomes Temperature(12,
        // 18), while [12] or [12, "18"] warns and yields an empty entry.
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number()) {
            engine::Log::Warning("Temperature field not containing two degrees!");
            return std::nullopt;
        }
        return Temperature(wire::Int.Read(pair[0]), wire::Int.Read(pair[1]));
    }
};

}  // namespace

WeatherParameterServerForecast::WeatherParameterServerForecast(const nlohmann::json& json) {
    using R = WeatherParameterServerForecast;
    static const wire::Field<R> kFields[] = {
        {"temperature", &R::temperature, wire::Required, wire::Int},
        {"windSpeed", &R::windSpeed, wire::Required, wire::Int},
        {"overcast", &R::overcast, wire::Required, wire::Int},
    };
    wire::ReadRecord(json, *this, kFields);
}

WeatherParametersServer::WeatherParametersServer(const nlohmann::json& json) {
    // A null reply leaves the members at their defaults and returns ahead of the warnings below.
    if (json.is_null()) {
        return;
    }
    using R = WeatherParametersServer;
    static const wire::Field<R> kParameterFields[] = {
        {"forecast", &R::forecast, wire::Required, wire::Nested<WeatherParameterServerForecast>},
        {"overcast", &R::overcast, wire::Required, wire::Array{wire::WrittenText}},
        {"temperature", &R::temperature, wire::Required, wire::Array{DegreesKind()}},
        {"wind", &R::wind, wire::Required, wire::Array{wire::Int}},
        {"locationID", &R::locationID, wire::Required, wire::Int},
    };
    // The error has its own table because it is optional and is read even when there is no
    // parameters object.
    static const wire::Field<R> kErrorFields[] = {
        {"error", &R::error, wire::Optional, wire::WrittenText},
    };
    // The error is read from the parameters when there are any, else from the top level.
    const nlohmann::json* inHand = wire::FieldOf(json, "weatherParameters");
    if (inHand == nullptr) {
        engine::Log::Warning("WeatherParametersServer json not containing weatherParameters!");
        inHand = &json;
    } else {
        wire::ReadRecord(inHand, *this, kParameterFields,
                         "WeatherParametersServer json not containing one of required fields!");
    }
    wire::ReadRecord(inHand, *this, kErrorFields);
}

}  // namespace skyvane
