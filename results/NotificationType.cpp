/*
 * Gives a notification type its text; a value cast from an unlisted number, say 2, leaves the
 * switch and becomes "2".
 */
#include "results/NotificationType.h"

namespace skyvane {

std::string NotificationTypeName(NotificationType type) {
    switch (type) {
        case NotificationType::ResolvedBet:
            return "ResolvedBet";
        case NotificationType::ResolvedCelebrityBet:
            return "ResolvedCelebrityBet";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace skyvane
