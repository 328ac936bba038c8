#include "bets/ProfileAccess.h"

namespace skyvane {

namespace {

class NoProfile final : public ProfileAccess {
public:
    std::optional<ProfileSnapshot> CurrentUserProfile() const override { return std::nullopt; }
    void UpdateUserProfile() override {}
};

NoProfile g_noProfile;
ProfileAccess* g_current = nullptr;

}  // namespace

ProfileAccess& ProfileAccess::Current() {
    return g_current != nullptr ? *g_current : g_noProfile;
}

void ProfileAccess::SetCurrent(ProfileAccess* access) {
    g_current = access;
}

}  // namespace skyvane
