/*
 * Turns one element of the notifications reply into a typed record by running two key tables over
 * the JSON. The first table covers the record's own keys, and its outcome decides whether the
 * second is applied to the nested reward object, whose amounts land in the same flat struct.
 */
#include "modes/celebrity/ResolvedCelebrityBetNotificationServer.h"

#include "core/json/RecordReader.h"

namespace skyvane {

// Both tables are static and hold member pointers, not addresses, so they are built once and serve
// every record constructed here.
ResolvedCelebrityBetNotificationServer::ResolvedCelebrityBetNotificationServer(
    const nlohmann::json& json) {
    using R = ResolvedCelebrityBetNotificationServer;
    // "claimed" is required though nothing reads it: a reply without it is not a notification.
    static const wire::Field<R> kFields[] = {
        {"celebrityTemperatureCelsiusMin", &R::celebrityTemperatureCelsiusMin, wire::Required,
         wire::Int},
        {"celebrityTemperatureCelsiusMax", &R::celebrityTemperatureCelsiusMax, wire::Required,
         wire::Int},
        {"reward", wire::Required},
        {"celebrityWasCorrect", &R::celebrityWasCorrect, wire::Required, wire::Bool},
        {"jackpot", &R::jackpot, wire::Required, wire::Nested<CelebrityJackpotObject>},
        {"participant", &R::participant, wire::Required, wire::Nested<ParticipantObject>},
        {"actualWeather", &R::actualWeather, wire::Required, wire::Nested<CelebrityWeatherObject>},
        {"claimed", wire::Required},
        {"notification_id", &R::notification_id, wire::Required, wire::WrittenText},
        {"user_id", &R::user_id, wire::Optional, wire::WrittenText},
        {"betID", &R::betID, wire::Optional, wire::WrittenText},
        {"celebrityID", &R::celebrityID, wire::Optional, wire::WrittenText},
        {"cityName", &R::cityName, wire::Optional, wire::WrittenText},
        {"notificationType", &R::notificationType, wire::Optional, wire::Int},
        {"locationID", &R::locationID, wire::Optional, wire::Double},
        {"time_created", &R::time_created, wire::Optional, wire::Double},
        {"betEnded", &R::betEnded, wire::Optional, wire::Double},
        {"votes", &R::votes, wire::Optional, wire::Array{wire::Int}},
        {"celebrityOvercast", &R::celebrityOvercast, wire::Required, wire::Array{wire::Int}},
    };
    // The reward's parts are the record's own fields.
    static const wire::Field<R> kRewardFields[] = {
        {"cash", &R::rewardCash, wire::Optional, wire::Long},
        {"points", &R::rewardPoints, wire::Optional, wire::Long},
    };
    // A rejected reply never reaches the reward step, so rewardCash and rewardPoints then keep the
    // 0 of their initialisers.
    if (wire::ReadRecord(
            json, *this, kFields,
            "Not all required fields present in ResolvedCelebrityBetNotificationServer")) {
        // Needs no message, as both amounts are optional: a reward of {"cash": 50} gives
        // rewardCash 50 and leaves rewardPoints at 0.
        wire::ReadRecord(wire::FieldOf(json, "reward"), *this, kRewardFields);
    }
}

}  // namespace skyvane
