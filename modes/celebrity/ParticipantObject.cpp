/*
 * Reads a bet participant and, as a separate record, one entry of a participant's history, each
 * through its own field table. The participant's constructor doesn't build history records: it
 * keeps the entries as JSON.
 */
#include "modes/celebrity/ParticipantObject.h"

#include "core/json/RecordReader.h"
#include "modes/celebrity/CelebrityWarnings.h"

namespace skyvane {

namespace {

// The flags run together without names, in the order of the keys given: present, present, missing
// reads "TrueTrueFalse".
std::string MissingKeysDetail(const nlohmann::json&, std::span<const wire::KeyPresence> keys) {
    return celebrity_warnings::PresenceFlags(keys, "");
}

}  // namespace

ParticipantObject::ParticipantObject(const nlohmann::json& json) {
    using R = ParticipantObject;
    // Because the entries stay raw, one that lacks a key of ParticipantHistoryObject doesn't keep
    // the participant from being read.
    static const wire::Field<R> kFields[] = {
        {"voted", &R::voted, wire::Required, wire::Int},
        {"userID", &R::userID, wire::Required, wire::WrittenText},
        {"history", &R::history, wire::Required, wire::Array{wire::Raw}},
        {"_id", &R::_id, wire::Optional, wire::WrittenText},
    };
    wire::ReadRecord(json, *this, kFields,
                     {"Cannot convert participants object (celebrity bet)", &MissingKeysDetail});
}

ParticipantHistoryObject::ParticipantHistoryObject(const nlohmann::json& json) {
    using R = ParticipantHistoryObject;
    static const wire::Field<R> kFields[] = {
        {"multiplier", &R::multiplier, wire::Required, wire::Int},
        {"value", &R::value, wire::Required, wire::Int},
        {"timestamp", &R::timestamp, wire::Required, wire::Int},
        {"actionType", &R::actionType, wire::Required, wire::WrittenText},
        {"_id", &R::_id, wire::Optional, wire::WrittenText},
    };
    // The warning here is a fixed text with no detail function, so it doesn't tell which key was
    // missing.
    wire::ReadRecord(json, *this, kFields,
                     "Cannot convert history object of participants objects (celebrity bet)");
}

}  // namespace skyvane
