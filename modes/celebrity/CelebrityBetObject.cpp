/*
 * Reads a celebrity bet from JSON through a table that gives each key its target member, its
 * reader and how strictly it is needed. ReadRecord works through the table, and when required keys
 * are missing it logs a warning whose detail comes from MissingKeysDetail. A participation that
 * arrives alone is not stored in a member of its own but joins the participants list.
 */
#include "modes/celebrity/CelebrityBetObject.h"

#include "core/json/RecordReader.h"
#include "modes/celebrity/CelebrityWarnings.h"

namespace skyvane {

namespace {

using R = CelebrityBetObject;

// With three keys of which the second is missing, the text starts "True, False, True", then a
// comma and a line break, then the whole object indented.
std::string MissingKeysDetail(const nlohmann::json& tree, std::span<const wire::KeyPresence> keys) {
    return celebrity_warnings::PresenceFlags(keys, ", ") + ", \n" + wire::PrettyText(tree);
}

// A reply may name the player's participation alone; it comes after the list.
void AddParticipant(R& bet, std::optional<ParticipantObject> participant) {
    // Appends and does not replace, so it relies on the list having been read before: a list of
    // two and a single participation give three entries.
    if (participant) {
        bet.participants.push_back(std::move(*participant));
    }
}

}  // namespace

CelebrityBetObject::CelebrityBetObject(const nlohmann::json& json) {
    // Leaves before ReadRecord, because a null has none of the required keys and would set off the
    // warning.
    if (json.is_null()) {
        return;
    }
    // The warning's flags name "participants" too, though a bet the player has not joined lacks
    // it; they follow the order of this table.
    static const wire::Field<R> kFields[] = {
        {"celebrityID", &R::celebrityID, wire::Required, wire::WrittenText},
        {"locationID", &R::locationID, wire::Required, wire::Int},
        {"timeslotHours", &R::timeslotHours, wire::Required, wire::Int},
        {"celebrityTemperatureCelsiusMin", &R::celebrityTemperatureCelsiusMin, wire::Required,
         wire::Int},
        {"celebrityTemperatureCelsiusMax", &R::celebrityTemperatureCelsiusMax, wire::Required,
         wire::Int},
        {"betID", &R::betID, wire::Required, wire::WrittenText},
        {"resolved", &R::resolved, wire::Required, wire::Bool},
        {"timeCreated", &R::timeCreated, wire::Required, wire::Double},
        {"timeEnds", &R::timeEnds, wire::Required, wire::Double},
        {"betFreeze", &R::betFreeze, wire::Required, wire::Double},
        {"jackpot", &R::jackpot, wire::Required, wire::Nested<CelebrityJackpotObject>},
        {"votes", &R::votes, wire::Required, wire::Array{wire::Int}},
        {"participants", &R::participants, wire::Flagged,
         wire::Array{wire::Nested<ParticipantObject>}},
        {"celebrityOvercast", &R::celebrityOvercast, wire::Required, wire::Array{wire::Int}},
        {"participant", &AddParticipant, wire::Optional, wire::OptionalObject<ParticipantObject>},
        {"_id", &R::_id, wire::Optional, wire::WrittenText},
        {"__v", &R::__v, wire::Optional, wire::Int},
        {"cityName", &R::cityName, wire::Optional, wire::WrittenText},
    };
    wire::ReadRecord(json, *this, kFields,
                     {"CelebrityServer - Not all required fields are present in "
                      "CelebrityBetServerElement! ",
                      &MissingKeysDetail});
}

}  // namespace skyvane
