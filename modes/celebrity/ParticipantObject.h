#pragma once
// One player's participation in a celebrity bet, and one entry of its history.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyvane {

struct ParticipantObject {
    ParticipantObject() = default;
    // Reads nothing unless "voted", "userID" and "history" are all there, and then logs which
    // of them were.
    explicit ParticipantObject(const nlohmann::json& json);

    // 0: agreed with the celebrity; any other value: disagreed.
    std::int32_t voted = 0;
    std::optional<std::string> userID;
    std::optional<std::string> _id;
    // Held as the backend sent them; the game reads none of them.
    std::vector<nlohmann::json> history;
};

// The shape of one history entry; the game builds none.
struct ParticipantHistoryObject {
    ParticipantHistoryObject() = default;
    explicit ParticipantHistoryObject(const nlohmann::json& json);

    std::int32_t multiplier = 0;
    std::int32_t value = 0;
    std::int32_t timestamp = 0;
    std::optional<std::string> actionType;
    std::optional<std::string> _id;
};

}  // namespace skyvane
