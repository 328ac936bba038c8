#pragma once
// Small account classes that no login flow uses: the typed form of a profile's property list and
// the body of a password login. The registration form's checks are the screens' (ui/Form.h).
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

}  // namespace skyvane
