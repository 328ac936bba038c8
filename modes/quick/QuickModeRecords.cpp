/*
 * Turns the JSON of the quick-mode service into records by way of tables, each row pairing a key
 * with a member, how much the key is needed, and the reader for its value. A constructor hands its
 * table to wire::ReadRecord, which writes into the object under construction, whose members start
 * from the defaults in the header. The bet reads the object it is given, while the round and the
 * refill first step down into a named object inside the reply.
 */
#include "modes/quick/QuickModeRecords.h"

#include "core/json/RecordReader.h"
#include "core/sky/WeatherOvercast.h"

namespace skyvane {

// One table serves offers, placed bets and resolved bets, which is why most keys are Optional: a
// key that only one kind carries must not raise the warning for the others. The third value of
// kOvercast is the fallback, so a code of -1 is stored as Clear.
QuickModeBetServerObject::QuickModeBetServerObject(const nlohmann::json& json) {
    using R = QuickModeBetServerObject;
    // No sky condition lies outside Clear to Fog; the card would find no picture for it.
    constexpr wire::IntWithin kOvercast{static_cast<std::int32_t>(WeatherOvercast::Clear),
                                        static_cast<std::int32_t>(WeatherOvercast::Fog),
                                        static_cast<std::int32_t>(WeatherOvercast::Clear)};
    // A resolved bet carries its notification's id in place of the offer's keys.
    static const wire::Field<R> kFields[] = {
        {"locationID", &R::locationID, wire::Required, wire::Int},
        {"temperatureMin", &R::temperatureMin, wire::Optional, wire::Int},
        {"temperatureMax", &R::temperatureMax, wire::Optional, wire::Int},
        {"overcast", &R::overcast, wire::Optional, kOvercast},
        {"windSpeedMax", &R::windSpeedMax, wire::Optional, wire::Int},
        {"windSpeedMin", &R::windSpeedMin, wire::Optional, wire::Int},
        {"actualTemperature", &R::actualTemperature, wire::Optional, wire::Int},
        {"actualWindSpeed", &R::actualWindSpeed, wire::Optional, wire::Int},
        {"actualOvercast", &R::actualOvercast, wire::Optional, wire::Int},
        {"roundNumber", &R::roundNumber, wire::Optional, wire::Long},
        {"timeends", &R::timeends, wire::Required, wire::Double},
        {"betType", &R::betType, wire::Required, wire::WrittenText},
        {"betID", &R::betID, wire::Optional, wire::WrittenText},
        {"playerID", &R::playerID, wire::Optional, wire::WrittenText},
        {"temperatureUnits", &R::temperatureUnits, wire::Optional, wire::WrittenText},
        {"windSpeedUnits", &R::windSpeedUnits, wire::Optional, wire::WrittenText},
        {"templateID", &R::templateID, wire::Optional, wire::WrittenText},
        {"rewardCash", &R::rewardCash, wire::Required, wire::Long},
        {"resolved", &R::resolved, wire::Optional, wire::Bool},
        // Resolved bets say "hasPlayerAgreed", which wins.
        {"playerAgreed", &R::playerAgreed, wire::Optional, wire::Bool},
        {"hasPlayerAgreed", &R::playerAgreed, wire::Optional, wire::Bool},
        {"claimed", &R::claimed, wire::Optional, wire::Bool},
        {"wasBetTemplateCorrect", &R::wasBetTemplateCorrect, wire::Optional, wire::Bool},
        {"hasPlayerWon", &R::hasPlayerWon, wire::Optional, wire::Bool},
        {"notificationID", &R::notificationID, wire::Sufficient, wire::WrittenText},
        {"timeCreated", &R::timeCreated, wire::Optional, wire::Double},
    };
    // The warning says ClickerBetObject rather than this type's name, so that is the text to look
    // for in a log. The record is usable either way, with defaults for what was absent.
    wire::ReadRecord(json, *this, kFields,
                     "Not all required fields in ClickerBetObject are provided!");
}

QuickModeRoundServerObject::QuickModeRoundServerObject(const nlohmann::json& json) {
    using R = QuickModeRoundServerObject;
    // Built on the first call and shared by later ones; it holds member pointers and no data of a
    // particular round.
    static const wire::Field<R> kFields[] = {
        {"roundNumber", &R::roundNumber, wire::Required, wire::Long},
        {"timeStart", &R::timeStart, wire::Required, wire::Double},
        {"timeEnds", &R::timeEnds, wire::Required, wire::Double},
    };
    // RequestRecord wraps whatever this makes in a filled optional, so a reply without "round"
    // shows up as zeros and a warning, not as an absent record.
    wire::ReadRecord(wire::FieldOf(json, "round"), *this, kFields,
                     "Not all required fields in QuickModeRoundServerObject are provided!");
}

QuickModeRefillServerObject::QuickModeRefillServerObject(const nlohmann::json& json) {
    // The cap and the upgrade are read independently, each with its own warning.
    using R = QuickModeRefillServerObject;
    // Kept apart from the upgrade's table so that a reply of {"refill": {"activeBetsLimit": 5}}
    // still gives a cap of 5, while the price stays 0 and IsUpgradeOffered() answers false.
    static const wire::Field<R> kRefillFields[] = {
        {"activeBetsLimit", &R::activeBetsLimit, wire::Required, wire::Int},
    };
    // IsUpgradeOffered() needs both values to be non-zero, so a reply with just one of them offers
    // no upgrade.
    static const wire::Field<R> kUpgradeFields[] = {
        {"activeBetsLimitAfterUpgrade", &R::activeBetsLimitAfterUpgrade, wire::Required, wire::Int},
        {"price", &R::price, wire::Required, wire::Double},
    };
    // The two reads fill different members, so swapping them would change the order of the
    // warnings and nothing else.
    wire::ReadRecord(
        wire::FieldOf(json, "refill"), *this, kRefillFields,
        "Not all required fields are present in refill of QuickModeRefillServerObject");
    wire::ReadRecord(
        wire::FieldOf(json, "refillUpgrade"), *this, kUpgradeFields,
        "Not all required fields are present in refillUpgrade of QuickModeRefillServerObject");
}

}  // namespace skyvane
