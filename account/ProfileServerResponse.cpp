/*
 * Finds a profile property by linear scan; the returned pointer leads into properties, so changing
 * that vector can invalidate it.
 */
#include "account/ProfileServerResponse.h"

namespace skyvane {

const ProfileServerResponse::ProfileServerProperty* ProfileServerResponse::GetPropertyByName(
    std::string_view name) const {
    for (const ProfileServerProperty& property : properties) {
        if (property.name == name) {
            return &property;
        }
    }
    return nullptr;
}

}  // namespace skyvane
