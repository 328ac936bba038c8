#pragma once
// The base of the game's entry forms: what an e-mail address and a password must look like.
#include <string_view>

#include "engine/core/Component.h"

namespace skyvane {

class Form : public engine::Component {
public:
    // True when the text contains both "@" and ".".
    static bool ValidateEmail(std::string_view email);
    // True for a password of 8 to 16 characters.
    static bool ValidatePassword(std::string_view pass);
};

}  // namespace skyvane
