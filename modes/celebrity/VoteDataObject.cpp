/*
 * Holds a vote and converts it between a struct and JSON, using the same four keys in both
 * directions, so a renamed key must change in the table and in the writer.
 */
#include "modes/celebrity/VoteDataObject.h"

#include <utility>

#include "core/json/RecordReader.h"

namespace skyvane {

VoteDataObject::VoteDataObject(std::string userID, std::int64_t cashIn, std::int32_t multiplier,
                               std::int32_t vote)
    : userID(std::move(userID)), cashIn(cashIn), multiplier(multiplier), vote(vote) {}

VoteDataObject::VoteDataObject(const nlohmann::json& json) {
    using R = VoteDataObject;
    static const wire::Field<R> kFields[] = {
        {"userID", &R::userID, wire::Required, wire::WrittenText},
        {"cashIn", &R::cashIn, wire::Required, wire::Long},
        {"multiplier", &R::multiplier, wire::Required, wire::Int},
        {"vote", &R::vote, wire::Required, wire::Int},
    };
    wire::ReadRecord(json, *this, kFields, "Cannot create user vote data object!");
}

std::string VoteDataObject::ToJson() const {
    // ordered_json keeps insertion order, while plain nlohmann::json would sort "cashIn" ahead of
    // "userID"; the assignments below fix the order of the text.
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["userID"] = userID;
    body["cashIn"] = cashIn;
    body["multiplier"] = multiplier;
    body["vote"] = vote;
    return wire::CompactText(body);
}

}  // namespace skyvane
