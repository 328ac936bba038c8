#include "modes/quick/QuickModeRecords.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"
#include "core/sky/WeatherOvercast.h"

namespace skyvane {

using Aux = AuxiliaryMethods;

QuickModeBetServerObject::QuickModeBetServerObject(const nlohmann::json& json) {
    if (!HasKeys(json, {"locationID", "timeends", "betType", "rewardCash"}) &&
        !HasKey(json, "notificationID")) {
        engine::Log::Warning("Not all required fields in ClickerBetObject are provided!");
        return;
    }
    Aux::JSONObjectGetField(json, "locationID", locationID);
    Aux::JSONObjectGetField(json, "temperatureMin", temperatureMin);
    Aux::JSONObjectGetField(json, "temperatureMax", temperatureMax);
    Aux::JSONObjectGetField(json, "overcast", overcast);
    // No sky condition lies outside Clear to Fog; the card would find no picture for it.
    if (overcast < 0 || overcast > static_cast<std::int32_t>(WeatherOvercast::Fog)) {
        overcast = static_cast<std::int32_t>(WeatherOvercast::Clear);
    }
    Aux::JSONObjectGetField(json, "windSpeedMax", windSpeedMax);
    Aux::JSONObjectGetField(json, "windSpeedMin", windSpeedMin);
    Aux::JSONObjectGetField(json, "actualTemperature", actualTemperature);
    Aux::JSONObjectGetField(json, "actualWindSpeed", actualWindSpeed);
    Aux::JSONObjectGetField(json, "actualOvercast", actualOvercast);
    Aux::JSONObjectGetField(json, "roundNumber", roundNumber);
    Aux::JSONObjectGetField(json, "timeends", timeends);
    Aux::JSONObjectGetField(json, "betType", betType);
    Aux::JSONObjectGetField(json, "betID", betID);
    Aux::JSONObjectGetField(json, "playerID", playerID);
    Aux::JSONObjectGetField(json, "temperatureUnits", temperatureUnits);
    Aux::JSONObjectGetField(json, "windSpeedUnits", windSpeedUnits);
    Aux::JSONObjectGetField(json, "templateID", templateID);
    Aux::JSONObjectGetField(json, "rewardCash", rewardCash);
    Aux::JSONObjectGetField(json, "resolved", resolved);
    Aux::JSONObjectGetField(json, "playerAgreed", playerAgreed);
    if (HasKey(json, "hasPlayerAgreed")) {
        Aux::JSONObjectGetField(json, "hasPlayerAgreed", playerAgreed);
    }
    Aux::JSONObjectGetField(json, "claimed", claimed);
    Aux::JSONObjectGetField(json, "wasBetTemplateCorrect", wasBetTemplateCorrect);
    Aux::JSONObjectGetField(json, "hasPlayerWon", hasPlayerWon);
    Aux::JSONObjectGetField(json, "notificationID", notificationID);
    Aux::JSONObjectGetField(json, "timeCreated", timeCreated);
}

QuickModeRoundServerObject::QuickModeRoundServerObject(const nlohmann::json& json) {
    const nlohmann::json* round = FieldOf(json, "round");
    if (round == nullptr || !HasKeys(*round, {"roundNumber", "timeStart", "timeEnds"})) {
        engine::Log::Warning("Not all required fields in QuickModeRoundServerObject are provided!");
        return;
    }
    Aux::JSONObjectGetField(*round, "roundNumber", roundNumber);
    Aux::JSONObjectGetField(*round, "timeStart", timeStart);
    Aux::JSONObjectGetField(*round, "timeEnds", timeEnds);
}

QuickModeRefillServerObject::QuickModeRefillServerObject(const nlohmann::json& json) {
    const nlohmann::json* refill = FieldOf(json, "refill");
    if (refill != nullptr && HasKey(*refill, "activeBetsLimit")) {
        Aux::JSONObjectGetField(*refill, "activeBetsLimit", activeBetsLimit);
    } else {
        engine::Log::Warning(
            "Not all required fields are present in refill of QuickModeRefillServerObject");
    }
    const nlohmann::json* upgrade = FieldOf(json, "refillUpgrade");
    if (upgrade != nullptr && HasKeys(*upgrade, {"activeBetsLimitAfterUpgrade", "price"})) {
        Aux::JSONObjectGetField(*upgrade, "activeBetsLimitAfterUpgrade",
                                activeBetsLimitAfterUpgrade);
        Aux::JSONObjectGetField(*upgrade, "price", price);
    } else {
        engine::Log::Warning(
            "Not all required fields are present in refillUpgrade of QuickModeRefillServerObject");
    }
}

}  // namespace skyvane
