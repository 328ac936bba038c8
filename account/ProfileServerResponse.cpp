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

bool Form::ValidateEmail(std::string_view email) {
    return email.find('@') != std::string_view::npos && email.find('.') != std::string_view::npos;
}

bool Form::ValidatePassword(std::string_view pass) {
    return pass.size() >= 8 && pass.size() <= 16;
}

}  // namespace skyvane
