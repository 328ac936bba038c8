/*
 * Fills one record in two passes: the error texts come from the top level of the reply, the
 * weather values from the object under "prediction". With separate tables, a reply that brings an
 * error and no prediction still delivers its texts.
 */
#include "bets/BetWeatherPrediction.h"

#include "core/json/RecordReader.h"
#include "engine/log/Log.h"

namespace skyvane {

BetWeatherPrediction::BetWeatherPrediction(const nlohmann::json& json) {
    using R = BetWeatherPrediction;
    static const wire::Field<R> kErrorFields[] = {
        {"error", &R::error, wire::Optional, wire::WrittenText},
        {"errorDescription", &R::errorDescription, wire::Optional, wire::WrittenText},
    };
    // A prediction without its temperature, wind speed or overcast leaves all of these members
    // unread, while the error texts stay.
    static const wire::Field<R> kPredictionFields[] = {
        {"temperature", &R::temperature, wire::Required, wire::Int},
        {"windspeed", &R::windspeed, wire::Required, wire::Int},
        {"overcast", &R::overcast, wire::Required, wire::Int},
        {"timestamp", &R::timestamp, wire::Optional, wire::Long},
        {"temperatureUnits", &R::temperatureUnits, wire::Optional, wire::WrittenText},
        {"betID", &R::betID, wire::Optional, wire::WrittenText},
        {"locationID", &R::locationID, wire::Optional, wire::WrittenText},
        {"windSpeedUnits", &R::windSpeedUnits, wire::Optional, wire::WrittenText},
    };
    // This pass has to come before the early return below, or an error reply would lose its texts.
    wire::ReadRecord(json, *this, kErrorFields);
    const nlohmann::json* prediction = wire::FieldOf(json, "prediction");
    if (prediction == nullptr) {
        engine::Log::Warning("BetWeatherPrediction not containing prediction!");
        return;
    }
    wire::ReadRecord(prediction, *this, kPredictionFields);
}

}  // namespace skyvane
