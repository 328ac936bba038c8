#include "modes/celebrity/VoteDataObject.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"

namespace skyvane {

VoteDataObject::VoteDataObject(std::string userID, std::int64_t cashIn, std::int32_t multiplier,
                               std::int32_t vote)
    : userID(std::move(userID)), cashIn(cashIn), multiplier(multiplier), vote(vote) {}

VoteDataObject::VoteDataObject(const nlohmann::json& json) {
    if (!HasKeys(json, {"userID", "cashIn", "multiplier", "vote"})) {
        engine::Log::Warning("Cannot create user vote data object!");
        return;
    }
    AuxiliaryMethods::JSONObjectGetField(json, "userID", userID);
    AuxiliaryMethods::JSONObjectGetField(json, "cashIn", cashIn);
    AuxiliaryMethods::JSONObjectGetField(json, "multiplier", multiplier);
    AuxiliaryMethods::JSONObjectGetField(json, "vote", vote);
}

std::string VoteDataObject::ToJson() const {
    nlohmann::ordered_json body = nlohmann::ordered_json::object();
    body["userID"] = userID;
    body["cashIn"] = cashIn;
    body["multiplier"] = multiplier;
    body["vote"] = vote;
    return body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace skyvane
