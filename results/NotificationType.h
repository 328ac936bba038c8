#pragma once
// What a claimable notification resolves: a bet of the main mode or a celebrity bet.
#include <cstdint>
#include <string>

namespace skyvane {

enum class NotificationType : std::int32_t {
    ResolvedBet = 0,
    ResolvedCelebrityBet = 1,
};

// "ResolvedBet" or "ResolvedCelebrityBet"; the number of any other value.
std::string NotificationTypeName(NotificationType type);

}  // namespace skyvane
