#pragma once
// The public profiles of other players: {"users": [{"user_id", "properties": [...]}, ...]}.
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "account/UserProfileDataObject.h"

namespace skyvane {

class UsersBasicData {
public:
    UsersBasicData() = default;
    // Without "users", or with none in it, the table stays absent (with a warning each).
    // Each entry is read as a profile of its "user_id".
    explicit UsersBasicData(const nlohmann::json* tree);

    std::optional<std::vector<UserProfilePtr>> usersTable;
};

using UsersBasicDataPtr = std::shared_ptr<const UsersBasicData>;

}  // namespace skyvane
