#include "modes/celebrity/ResolvedCelebrityBetNotificationServer.h"

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"
#include "modes/celebrity/CelebrityJson.h"

namespace skyvane {

namespace {

void ReadIntList(const nlohmann::json& json, const char* key, std::vector<std::int32_t>& list) {
    auto elements = json.find(key);
    if (elements == json.end() || !elements->is_array()) {
        return;
    }
    list.clear();
    for (const nlohmann::json& element : *elements) {
        list.push_back(celebrity_json::ElementInt(element));
    }
}

}  // namespace

ResolvedCelebrityBetNotificationServer::ResolvedCelebrityBetNotificationServer(
    const nlohmann::json& json) {
    // "claimed" is required though nothing reads it: a reply without it is not a notification.
    if (!HasKeys(json, {"celebrityTemperatureCelsiusMin", "celebrityTemperatureCelsiusMax",
                        "celebrityOvercast", "jackpot", "actualWeather", "celebrityWasCorrect",
                        "participant", "reward", "claimed", "notification_id"})) {
        engine::Log::Warning(
            "Not all required fields present in ResolvedCelebrityBetNotificationServer");
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "celebrityTemperatureCelsiusMin",
                                         celebrityTemperatureCelsiusMin);
    AuxiliaryMethods::JSONObjectGetField(json, "celebrityTemperatureCelsiusMax",
                                         celebrityTemperatureCelsiusMax);
    const nlohmann::json& reward = json["reward"];
    AuxiliaryMethods::JSONObjectGetField(reward, "cash", rewardCash);
    AuxiliaryMethods::JSONObjectGetField(reward, "points", rewardPoints);
    AuxiliaryMethods::JSONObjectGetField(json, "celebrityWasCorrect", celebrityWasCorrect);
    jackpot = CelebrityJackpotObject(json["jackpot"]);
    participant = ParticipantObject(json["participant"]);
    actualWeather = CelebrityWeatherObject(json["actualWeather"]);
    AuxiliaryMethods::JSONObjectGetField(json, "notification_id", notification_id);
    AuxiliaryMethods::JSONObjectGetField(json, "user_id", user_id);
    AuxiliaryMethods::JSONObjectGetField(json, "betID", betID);
    AuxiliaryMethods::JSONObjectGetField(json, "celebrityID", celebrityID);
    AuxiliaryMethods::JSONObjectGetField(json, "cityName", cityName);
    AuxiliaryMethods::JSONObjectGetField(json, "notificationType", notificationType);
    AuxiliaryMethods::JSONObjectGetField(json, "locationID", locationID);
    AuxiliaryMethods::JSONObjectGetField(json, "time_created", time_created);
    AuxiliaryMethods::JSONObjectGetField(json, "betEnded", betEnded);
    ReadIntList(json, "votes", votes);
    ReadIntList(json, "celebrityOvercast", celebrityOvercast);
}

}  // namespace skyvane
