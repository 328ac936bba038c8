#pragma once
// The button that writes to support: the mail handler opens with the subject naming the
// player's id, so support can find the account.
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"

namespace skyvane {

class MailToSupportScript : public engine::Component {
public:
    // The support address, a setting.
    static std::string supportMailAddress;

    // The logged-in player's UserID, none while nobody is logged in. The account's profile
    // manager installs it.
    using PlayerIdSource = std::function<std::optional<std::string>()>;
    static void SetPlayerIdSource(PlayerIdSource source);

    // The mail link for the current player.
    static std::string SupportMailLink();
    void Btn_Ask_OnClick();
};

}  // namespace skyvane
