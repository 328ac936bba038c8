#include "account/UsersBasicData.h"

#include "account/RecordJson.h"
#include "core/requests/JsonFields.h"
#include "engine/log/Log.h"

namespace skyvane {

UsersBasicData::UsersBasicData(const nlohmann::json* tree) {
    const nlohmann::json* users = FieldOf(tree, "users");
    if (users == nullptr) {
        engine::Log::Warning("Cannot get users field in RequestGetUsersBasicData !");
        return;
    }
    if (!users->is_array() || users->empty()) {
        engine::Log::Warning("Cannot get users in RequestGetUsersBasicData - array count 0!");
        return;
    }
    usersTable.emplace();
    for (const nlohmann::json& entry : *users) {
        if (const nlohmann::json* id = FieldOf(&entry, "user_id")) {
            usersTable->push_back(std::make_shared<UserProfileDataObject>(TextOf(id), &entry));
        } else {
            engine::Log::Warning("Cannot get user id in RequestGetUsersBasicData!");
            usersTable->push_back(std::make_shared<UserProfileDataObject>(std::nullopt, &entry));
        }
    }
}

}  // namespace skyvane
