/*
 * Turns the backend's array of users into a list of shared profiles, one for each element and in
 * the array's order. A value that is missing, not an array or empty leaves the table absent, so a
 * table that is present has at least one entry.
 */
#include "account/UsersBasicData.h"

#include "core/json/RecordReader.h"
#include "engine/log/Log.h"

namespace skyvane {

namespace {

// The id of one entry; the entry is a profile of its own.
struct UserEntry {
    std::optional<std::string> user_id;
};

}  // namespace

UsersBasicData::UsersBasicData(const nlohmann::json* tree) {
    const nlohmann::json* users = wire::FieldOf(tree, "users");
    if (users == nullptr) {
        engine::Log::Warning("Cannot get users field in RequestGetUsersBasicData !");
        return;
    }
    if (!users->is_array() || users->empty()) {
        engine::Log::Warning("Cannot get users in RequestGetUsersBasicData - array count 0!");
        return;
    }
    static const wire::Field<UserEntry> kFields[] = {
        {"user_id", &UserEntry::user_id, wire::Required, wire::Text},
    };
    usersTable.emplace();
    for (const nlohmann::json& element : *users) {
        UserEntry entry;
        // The result is not checked: an entry whose id cannot be read still gets its profile.
        wire::ReadRecord(element, entry, kFields,
                         "Cannot get user id in RequestGetUsersBasicData!");
        usersTable->push_back(std::make_shared<UserProfileDataObject>(entry.user_id, &element));
    }
}

}  // namespace skyvane
