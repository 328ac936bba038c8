#pragma once
// The reply of the two bets requests: the celebrity bets, in the reply's order.
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "modes/celebrity/CelebrityBetObject.h"

namespace skyvane {

struct CelebrityBetsServer {
    // One slot that holds no bet.
    CelebrityBetsServer() : bets(std::vector<std::optional<CelebrityBetObject>>(1)) {}
    // Without a "bets" list the bets stay absent. An element that lacks keys still gives a bet,
    // with defaults, at its place.
    explicit CelebrityBetsServer(const nlohmann::json& json);

    std::optional<std::vector<std::optional<CelebrityBetObject>>> bets;
};

}  // namespace skyvane
