#pragma once
// The body of the participate request: the player's vote on a celebrity's forecast and stake.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace skyvane {

struct VoteDataObject {
    VoteDataObject() = default;
    VoteDataObject(std::string userID, std::int64_t cashIn, std::int32_t multiplier,
                   std::int32_t vote);
    // Reads the four keys, all required; the game itself never reads a vote.
    explicit VoteDataObject(const nlohmann::json& json);

    // {"userID", "cashIn", "multiplier", "vote"} in this order, compact.
    std::string ToJson() const;

    std::string userID;
    // The stake in cash, before the multiplier.
    std::int64_t cashIn = 0;
    // 1 when none was bought.
    std::int32_t multiplier = 0;
    // 0 agree, 1 disagree.
    std::int32_t vote = 0;
};

}  // namespace skyvane
