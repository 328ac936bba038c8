#pragma once
// The requests of the notifications service: the claimable lists, a claim, a celebrity claim,
// and the preview and purchase of mistake fixes. Each sends with up to six repeats 0.5 s apart
// and calls back exactly once (when a callback is given); a status of 400 or more whose body
// carries no "error" text counts as a failure. Ids in paths are percent-encoded.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Routine.h"
#include "modes/celebrity/CelebrityBetObject.h"
#include "results/NotificationsServerResponse.h"

namespace skyvane {

class NotificationsService {
public:
    using ListCallback = std::function<void(NotificationsServerResponse)>;
    // The error code, whether the request reached the backend, and the reply.
    using ClaimCallback = std::function<void(ClaimNotificationServerResponse::ErrorCode, bool,
                                             std::optional<ClaimNotificationServerResponse>)>;
    using CelebrityClaimCallback = std::function<void(std::optional<CelebrityBetObject>)>;
    using SimulatedCallback = std::function<void(std::optional<SimulatedBetNotification>)>;

    NotificationsService() = delete;

    // An empty response after a failure or a body that is no JSON.
    static engine::Routine RequestNotificationsForUser(std::string userid, std::string servicePath,
                                                       ListCallback cb);
    static engine::Routine RequestClaimNotification(std::optional<std::string> notificationID,
                                                    std::string servicePath, ClaimCallback cb);
    static engine::Routine RequestClaimCelebrityNotificationForUser(std::string notificationId,
                                                                    std::string servicePath,
                                                                    CelebrityClaimCallback cb);
    // Nothing unless the reply holds "notification".
    static engine::Routine ApplyItemsToNotification(
        std::int32_t fixOnTemperature, std::int32_t fixOnOvercast, std::int32_t fixOnWindSpeed,
        std::string notificationID, std::string notificationsConn, SimulatedCallback cb);
    static engine::Routine SimulateNotificationRecalculate(
        std::int32_t fixOnTemperature, std::int32_t fixOnOvercast, std::int32_t fixOnWindSpeed,
        std::string notificationID, std::string notificationsConn, SimulatedCallback cb);

    // {"temperature", "overcast", "windSpeed"}: the mistakes of each parameter to fix.
    static nlohmann::ordered_json FixBody(std::int32_t fixOnTemperature, std::int32_t fixOnOvercast,
                                          std::int32_t fixOnWindSpeed);
};

}  // namespace skyvane
