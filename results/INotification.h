#pragma once
// A notification the player can claim. The badges and screens that show claimable results take
// them through this interface, whatever record stands behind it.
#include <optional>
#include <string>

#include "engine/time/DateTime.h"
#include "results/NotificationType.h"

namespace skyvane {

class INotification {
public:
    virtual ~INotification() = default;

    virtual NotificationType Type() const = 0;
    virtual std::optional<std::string> UserID() const = 0;
    virtual void SetUserID(std::optional<std::string> userID) = 0;
    // A local reading.
    virtual engine::DateTime DateTime() const = 0;
    virtual void SetDateTime(const engine::DateTime& dateTime) = 0;
    // The backend's id of the notification, which the claim request names.
    virtual std::optional<std::string> NotificationID() const = 0;
    virtual void SetNotificationID(std::optional<std::string> notificationID) = 0;
};

}  // namespace skyvane
