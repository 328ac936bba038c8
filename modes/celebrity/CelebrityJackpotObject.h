#pragma once
// The pot of one celebrity bet, in cash: the whole and each side's part.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyvane {

struct CelebrityJackpotObject {
    CelebrityJackpotObject() = default;
    // Reads nothing, silently, unless both "total" and "voteSum" are there.
    explicit CelebrityJackpotObject(const nlohmann::json& json);

    std::int32_t total = 0;
    // Index 0: the stakes of those who agreed; index 1: of those who disagreed.
    std::vector<std::int64_t> voteSum;
};

}  // namespace skyvane
