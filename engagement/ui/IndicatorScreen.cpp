/*
 * Turns news from the managers into lit indicators and, for an available daily bonus, into a
 * camera jump. SubscribeIndicators routes later changes to the handlers, while LightIndicators
 * passes them what the managers already hold. Quick-mode results have no subscription here, and
 * the daily bonus is handled on its event but not in LightIndicators. Absent managers and unset
 * indicators are skipped.
 */
#include "engagement/ui/IndicatorScreen.h"

#include "engagement/announcements/AnnouncementManager.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "modes/quick/QuickModeManager.h"
#include "screens/navigation/CameraController.h"

namespace skyvane {

namespace {

void Light(const engine::Ref<engine::GameObject>& indicator) {
    if (indicator) {
        indicator->SetActive(true);
    }
}

}  // namespace

// A manager that does not exist at this moment is not tried again later, so the managers must be
// there before a screen subscribes. The lambdas capture this, which is why the subscriptions are
// kept as members of the screen.
void IndicatorScreen::SubscribeIndicators(AnnouncementNews announcementNews) {
    if (NotificationsManager* notifications = NotificationsManager::Instance()) {
        m_notifications = notifications->OnCurrentNotificationsUpdate.Subscribe(
            [this](const NotificationsManager::NotificationList& list) {
                // Goes through the virtual handler, so a derived screen's override receives the
                // news too.
                HandleNotificationsTrigger(list);
            });
        m_celebrityNotifications = notifications->OnCurrentCelebrityNotificationsUpdate.Subscribe(
            [this](const NotificationsManager::CelebrityNotificationList& list) {
                HandleCelebrityNotificationsTrigger(list);
            });
    }
    if (DailyBonusManager* bonus = DailyBonusManager::Instance()) {
        m_dailyBonus = bonus->OnDailyBonusChange.Subscribe(
            [this](const DailyBonusServer* dailyBonus) { HandleDailyBonusTrigger(dailyBonus); });
    }
    if (AnnouncementManager* announcements = AnnouncementManager::Instance();
        announcements != nullptr && announcementNews == AnnouncementNews::Followed) {
        m_announcements = announcements->OnAnnouncementsUpdate.Subscribe(
            [this] { HandleAnnouncementsTrigger(); });
    }
}

void IndicatorScreen::LightIndicators() {
    if (NotificationsManager* notifications = NotificationsManager::Instance()) {
        // No list yet and an empty list both leave the indicator as it is.
        if (const auto& list = notifications->CurrentNotifications(); list && !list->empty()) {
            HandleNotificationsTrigger(*list);
        }
        if (const auto& list = notifications->CurrentCelebrityNotifications();
            list && !list->empty()) {
            HandleCelebrityNotificationsTrigger(*list);
        }
    }
    if (AnnouncementManager* announcements = AnnouncementManager::Instance();
        announcements != nullptr && announcements->IsNewAnnouncementAvailable()) {
        HandleAnnouncementsTrigger();
    }
    // Needs no test here, because the handler itself checks for the manager and for waiting
    // results.
    HandleQuickModeTrigger();
}

void IndicatorScreen::HandleNotificationsTrigger(
    const NotificationsManager::NotificationList& notifications) {
    if (isActiveAndEnabled() && !notifications.empty()) {
        Light(notificationsIndicator);
    }
}

void IndicatorScreen::HandleCelebrityNotificationsTrigger(
    const NotificationsManager::CelebrityNotificationList& notifications) {
    if (isActiveAndEnabled() && !notifications.empty()) {
        Light(celebrityNotificationsIndicator);
    }
}

void IndicatorScreen::HandleDailyBonusTrigger(const DailyBonusServer* dailyBonus) {
    // The event may pass null, so the pointer is tested before the bonus is asked whether it is
    // available.
    if (!isActiveAndEnabled() || dailyBonus == nullptr || !dailyBonus->IsBonusAvailable()) {
        return;
    }
    CameraController* cam = Navigator();
    if (cam != nullptr && dailyBonusScreen) {
        cam->TeleportToScreen(dailyBonusScreen.Get());
    }
}

void IndicatorScreen::HandleAnnouncementsTrigger() {
    // The event carries no data, so the manager is asked again whether the announcement is still
    // new.
    AnnouncementManager* announcements = AnnouncementManager::Instance();
    if (announcements != nullptr && announcements->IsNewAnnouncementAvailable()) {
        Light(announcementsNotificationsIndicator);
    }
}

void IndicatorScreen::HandleQuickModeTrigger() {
    QuickModeManager* quick = QuickModeManager::Instance();
    if (quick != nullptr && quick->Notifications.has_value() && !quick->Notifications->empty()) {
        Light(notificationsNotificationsIndicator);
    }
}

}  // namespace skyvane
