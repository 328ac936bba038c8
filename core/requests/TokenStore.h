#pragma once
// The player's session token, "jwt". It is a secret, so it lives in the engine's credential
// store and never among the settings of the key-value store; every part of the game that reads
// or writes the token does so here and nowhere else, and nothing here logs it.
#include <optional>
#include <string>
#include <string_view>

namespace skyvane {

class TokenStore {
public:
    // The name the token is kept under.
    static constexpr std::string_view kTokenName = "jwt";

    // Whether a token is stored; an empty one counts as none, as it does for the login.
    static bool HasToken();
    // The stored token, possibly empty, or nothing.
    static std::optional<std::string> GetToken();
    // Stores the token; true once it is durable.
    static bool SetToken(std::string_view token);
    // Forgets the token; true when none is left.
    static bool DeleteToken();
};

}  // namespace skyvane
