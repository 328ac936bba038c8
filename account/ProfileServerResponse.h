#pragma once
// Small account classes that no login flow uses: the typed form of a profile's property list,
// the body of a password login, and the validity checks of a registration form.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace skyvane {

struct ProfileServerResponse {
    struct ProfileServerProperty {
        std::string name;
        std::string type;
        nlohmann::json value;
    };

    // The first property whose name is exactly this one.
    const ProfileServerProperty* GetPropertyByName(std::string_view name) const;

    std::vector<ProfileServerProperty> properties;
};

struct LoginBody {
    LoginBody(std::string username, std::string password)
        : username(std::move(username)), password(std::move(password)) {}

    bool success = false;
    std::string username;
    std::string password;
};

// The checks of a registration form's fields.
struct Form {
    // True when the text holds both "@" and ".".
    static bool ValidateEmail(std::string_view email);
    // True for 8 to 16 characters.
    static bool ValidatePassword(std::string_view pass);
};

}  // namespace skyvane
