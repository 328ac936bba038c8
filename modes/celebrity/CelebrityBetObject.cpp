#include "modes/celebrity/CelebrityBetObject.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"
#include "modes/celebrity/CelebrityJson.h"

namespace skyvane {

namespace {

void ReadIntList(const nlohmann::json& json, const char* key, std::vector<std::int32_t>& list) {
    const nlohmann::json& elements = json[key];
    if (elements.is_array()) {
        for (const nlohmann::json& element : elements) {
            list.push_back(celebrity_json::ElementInt(element));
        }
    }
}

}  // namespace

CelebrityBetObject::CelebrityBetObject(const nlohmann::json& json) {
    if (json.is_null()) {
        return;
    }
    if (!HasKeys(json,
                 {"celebrityID", "locationID", "timeslotHours", "celebrityTemperatureCelsiusMin",
                  "celebrityTemperatureCelsiusMax", "betID", "resolved", "timeCreated", "timeEnds",
                  "betFreeze", "jackpot", "votes", "celebrityOvercast"})) {
        // The flags name "participants" too, though a bet the player has not joined lacks it.
        engine::Log::Warning(
            "CelebrityServer - Not all required fields are present in "
            "CelebrityBetServerElement! " +
            celebrity_json::PresenceFlags(
                json,
                {"celebrityID", "locationID", "timeslotHours", "celebrityTemperatureCelsiusMin",
                 "celebrityTemperatureCelsiusMax", "betID", "resolved", "timeCreated", "timeEnds",
                 "betFreeze", "jackpot", "votes", "participants", "celebrityOvercast"},
                ", ") +
            ", \n" + celebrity_json::PrettyText(json));
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "_id", _id);
    AuxiliaryMethods::JSONObjectGetField(json, "betID", betID);
    AuxiliaryMethods::JSONObjectGetField(json, "celebrityID", celebrityID);
    AuxiliaryMethods::JSONObjectGetField(json, "locationID", locationID);
    AuxiliaryMethods::JSONObjectGetField(json, "timeslotHours", timeslotHours);
    AuxiliaryMethods::JSONObjectGetField(json, "celebrityTemperatureCelsiusMin",
                                         celebrityTemperatureCelsiusMin);
    AuxiliaryMethods::JSONObjectGetField(json, "celebrityTemperatureCelsiusMax",
                                         celebrityTemperatureCelsiusMax);
    AuxiliaryMethods::JSONObjectGetField(json, "__v", __v);
    AuxiliaryMethods::JSONObjectGetField(json, "timeCreated", timeCreated);
    AuxiliaryMethods::JSONObjectGetField(json, "timeEnds", timeEnds);
    AuxiliaryMethods::JSONObjectGetField(json, "betFreeze", betFreeze);
    AuxiliaryMethods::JSONObjectGetField(json, "resolved", resolved);
    jackpot = CelebrityJackpotObject(json["jackpot"]);
    ReadIntList(json, "celebrityOvercast", celebrityOvercast);
    ReadIntList(json, "votes", votes);
    auto list = json.find("participants");
    if (list != json.end() && list->is_array()) {
        for (const nlohmann::json& element : *list) {
            participants.emplace_back(element);
        }
    }
    // A reply may name the player's participation alone; it comes after the list.
    auto single = json.find("participant");
    if (single != json.end() && single->is_object()) {
        participants.emplace_back(*single);
    }
    AuxiliaryMethods::JSONObjectGetField(json, "cityName", cityName);
}

}  // namespace skyvane
