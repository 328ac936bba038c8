#pragma once
// What the slider screens of the side features share: their indicators of waiting bet results,
// celebrity results, quick-mode results and a new announcement, fed by the managers' events,
// and the jump to the daily-bonus screen once a bonus is ready. The indicators only ever light
// up here; whatever hides them again is the scene's.
//
// A screen subscribes once it has started (SubscribeIndicators) and is unsubscribed when it is
// destroyed; LightIndicators lights them from what the managers hold, as a screen does when it
// is entered.
#include "engagement/dailybonus/DailyBonusData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "results/NotificationsManager.h"
#include "screens/navigation/ScreenController.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

class IndicatorScreen : public ScreenScriptBase {
public:
    // Set in the scene.
    engine::Ref<ScreenController> dailyBonusScreen;
    engine::Ref<engine::GameObject> notificationsIndicator;
    engine::Ref<engine::GameObject> celebrityNotificationsIndicator;
    engine::Ref<engine::GameObject> announcementsNotificationsIndicator;
    engine::Ref<engine::GameObject> notificationsNotificationsIndicator;

    // Each only lights its indicator (or jumps) while the screen's object is active and the
    // screen enabled. A screen that does more on the results' news overrides the first two.
    virtual void HandleNotificationsTrigger(
        const NotificationsManager::NotificationList& notifications);
    virtual void HandleCelebrityNotificationsTrigger(
        const NotificationsManager::CelebrityNotificationList& notifications);
    void HandleDailyBonusTrigger(const DailyBonusServer* dailyBonus);
    void HandleAnnouncementsTrigger();
    void HandleQuickModeTrigger();

protected:
    enum class AnnouncementNews { Followed, Ignored };
    // Subscribes the handlers to the managers that exist; a screen that lights no announcement
    // indicator on the news leaves the announcements alone.
    void SubscribeIndicators(AnnouncementNews announcementNews = AnnouncementNews::Followed);
    // The indicators of what the managers hold now.
    void LightIndicators();

private:
    engine::Subscription m_notifications;
    engine::Subscription m_celebrityNotifications;
    engine::Subscription m_dailyBonus;
    engine::Subscription m_announcements;
};

}  // namespace skyvane
