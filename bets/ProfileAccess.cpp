#include "bets/ProfileAccess.h"

#include "account/UserProfileManager.h"

namespace skyvane {

namespace {

// Reads the profile manager through its Instance accessor on every call, so that one that is
// gone (or not yet made) is never reached.
class ManagerProfile final : public ProfileAccess {
public:
    std::optional<ProfileSnapshot> CurrentUserProfile() const override {
        UserProfileManager* manager = UserProfileManager::Instance();
        if (manager == nullptr || !manager->CurrentUserProfile()) {
            return std::nullopt;
        }
        return ProfileSnapshot{manager->CurrentUserProfile()->UserID};
    }
    void UpdateUserProfile() override {
        if (UserProfileManager* manager = UserProfileManager::Instance()) {
            manager->UpdateUserProfile();
        }
    }
};

ManagerProfile g_managerProfile;
ProfileAccess* g_current = nullptr;

}  // namespace

ProfileAccess& ProfileAccess::Current() {
    return g_current != nullptr ? *g_current : g_managerProfile;
}

void ProfileAccess::SetCurrent(ProfileAccess* access) {
    g_current = access;
}

}  // namespace skyvane
