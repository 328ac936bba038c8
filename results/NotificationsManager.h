#pragma once
// The player's claimable notifications, one object of the "Managers" scene: the resolved bets of
// the main mode and the resolved celebrity bets. It fetches both lists once a profile is held,
// and again whenever one of its two schedulers falls due (the bets manager and the celebrity
// manager set them 10 s after their earliest bet ends); every list reply replaces both caches
// and raises both events, the bets first. It also fronts the claim, the celebrity claim and the
// preview and purchase of mistake fixes.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "engine/time/DateTime.h"
#include "modes/celebrity/CelebrityBetObject.h"
#include "modes/celebrity/ResolvedCelebrityBetNotificationServer.h"
#include "results/INotification.h"
#include "results/NotificationFetchScheduler.h"
#include "results/NotificationsServerResponse.h"

namespace skyvane {

class NotificationsManager : public engine::Component {
public:
    using NotificationList = std::vector<std::shared_ptr<INotification>>;
    using CelebrityNotificationList = std::vector<ResolvedCelebrityBetNotificationServer>;
    using CurrentNotificationsUpdate = engine::Event<const NotificationList&>;
    using CurrentCelebrityNotificationsUpdate = engine::Event<const CelebrityNotificationList&>;

    // Gets the bet notifications then held; none when no profile was held.
    using NotificationsCallback = std::function<void(const std::optional<NotificationList>&)>;
    using ClaimCallback =
        std::function<void(ClaimNotificationServerResponse::ErrorCode, bool,
                           const std::optional<ClaimNotificationServerResponse>&)>;
    using CelebrityClaimCallback = std::function<void(const std::optional<CelebrityBetObject>&)>;
    using SimulatedCallback = std::function<void(const std::optional<SimulatedBetNotification>&)>;

    // The backend host and "/skyvane/notifications".
    static std::string NotificationsConn();

    // The manager of the loaded scenes, cached; null while no loaded scene holds one.
    static NotificationsManager* Instance();

    // Absent until the first list reply, then always a list (possibly empty).
    const std::optional<NotificationList>& CurrentNotifications() const { return m_notifications; }
    void SetCurrentNotifications(NotificationList notifications);
    const std::optional<CelebrityNotificationList>& CurrentCelebrityNotifications() const {
        return m_celebrityNotifications;
    }
    void SetCurrentCelebrityNotifications(CelebrityNotificationList notifications);

    CurrentNotificationsUpdate OnCurrentNotificationsUpdate;
    CurrentCelebrityNotificationsUpdate OnCurrentCelebrityNotificationsUpdate;

    // The local time of the last list reply.
    engine::DateTime LastCurrentNotificationsCheck;
    // Main-mode bets and celebrity bets; each due one starts one list fetch and is reset.
    NotificationFetchScheduler NextNotificationFetch;
    NotificationFetchScheduler NextCelebrityNotificationFetch;

    // Fetches both lists; without a profile cb gets none at once and nothing is sent.
    void GetCurrentNotifications(NotificationsCallback cb = nullptr);
    // Claims one bet notification. Whatever the backend answers, it leaves the cache and a list
    // fetch follows when the cache is then empty; a claim that never reached the backend leaves
    // the cache as it was. cb comes last.
    void ClaimNotification(const INotification& notification, ClaimCallback cb = nullptr);
    // Without a profile these call back with none at once.
    void ClaimCelebrityNotificationForUser(std::string notificationId, CelebrityClaimCallback cb);
    void SimulateNotificationRecalculate(std::int32_t fixOnTemperature, std::int32_t fixOnOvercast,
                                         std::int32_t fixOnWind, std::string notificationID,
                                         SimulatedCallback cb);
    void ApplyItemsToNotification(std::int32_t fixOnTemperature, std::int32_t fixOnOvercast,
                                  std::int32_t fixOnWind, std::string notificationID,
                                  SimulatedCallback cb);

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Routine FetchOnceProfileExists();
    void CheckScheduler(NotificationFetchScheduler& scheduler);
    // Raises the bet event with the cache less that notification, and fetches the lists when
    // nothing is left.
    void DropFromCache(const std::optional<std::string>& notificationID);

    static engine::Ref<NotificationsManager> m_instance;
    std::optional<NotificationList> m_notifications;
    std::optional<CelebrityNotificationList> m_celebrityNotifications;
};

}  // namespace skyvane
