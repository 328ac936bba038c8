#include "modes/celebrity/ParticipantObject.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"
#include "modes/celebrity/CelebrityJson.h"

namespace skyvane {

ParticipantObject::ParticipantObject(const nlohmann::json& json) {
    if (!HasKeys(json, {"voted", "userID", "history"})) {
        engine::Log::Warning(
            "Cannot convert participants object (celebrity bet)" +
            celebrity_json::PresenceFlags(json, {"voted", "userID", "history"}, ""));
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "voted", voted);
    AuxiliaryMethods::JSONObjectGetField(json, "userID", userID);
    AuxiliaryMethods::JSONObjectGetField(json, "_id", _id);
    const nlohmann::json& entries = json["history"];
    if (entries.is_array()) {
        for (const nlohmann::json& entry : entries) {
            history.push_back(entry);
        }
    }
}

ParticipantHistoryObject::ParticipantHistoryObject(const nlohmann::json& json) {
    if (!HasKeys(json, {"multiplier", "value", "timestamp", "actionType"})) {
        engine::Log::Warning(
            "Cannot convert history object of participants objects (celebrity bet)");
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "multiplier", multiplier);
    AuxiliaryMethods::JSONObjectGetField(json, "value", value);
    AuxiliaryMethods::JSONObjectGetField(json, "timestamp", timestamp);
    AuxiliaryMethods::JSONObjectGetField(json, "actionType", actionType);
    AuxiliaryMethods::JSONObjectGetField(json, "_id", _id);
}

}  // namespace skyvane
