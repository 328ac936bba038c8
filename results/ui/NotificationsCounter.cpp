/*
 * Adds up three sources into one total and draws it as a badge that stays hidden at zero. The
 * first enable starts a routine that counts once the bet and announcement managers are ready, then
 * waits for the quick-mode list before it subscribes to bet updates. Each update recounts, and a
 * recount redraws only when the total differs from the stored one.
 */
#include "results/ui/NotificationsCounter.h"

#include <string>

#include "engagement/announcements/AnnouncementManager.h"
#include "modes/quick/QuickModeManager.h"
#include "results/NotificationsManager.h"

namespace skyvane {

void NotificationsCounter::Awake() {
    ResetUI();
}

void NotificationsCounter::OnEnable() {
    // OnEnable can run again when the object is switched back on; the flag keeps it to one routine
    // and so one subscription.
    if (m_waitStarted) {
        return;
    }
    m_waitStarted = true;
    StartRoutine(WaitForManagers());
}

engine::Routine NotificationsCounter::WaitForManagers() {
    co_await engine::WaitUntil{[] {
        AnnouncementManager* announcements = AnnouncementManager::Instance();
        return NotificationsManager::Instance() != nullptr && announcements != nullptr &&
               announcements->CurrentAnnouncements() != nullptr;
    }};
    GetCurrentNotifications();
    co_await engine::WaitUntil{[] {
        QuickModeManager* quick = QuickModeManager::Instance();
        return quick != nullptr && quick->Notifications.has_value();
    }};
    if (NotificationsManager* notifications = NotificationsManager::Instance()) {
        m_notificationsSubscription = notifications->OnCurrentNotificationsUpdate.Subscribe(
            [this](const NotificationsManager::NotificationList&) { GetCurrentNotifications(); });
    }
}

void NotificationsCounter::GetCurrentNotifications() {
    NotificationsManager* notifications = NotificationsManager::Instance();
    // Without a list the last total and the badge stay as they are.
    if (notifications == nullptr || !notifications->CurrentNotifications()) {
        return;
    }
    AnnouncementManager* announcements = AnnouncementManager::Instance();
    std::int32_t total =
        announcements != nullptr && announcements->IsNewAnnouncementAvailable() ? 1 : 0;
    total += static_cast<std::int32_t>(notifications->CurrentNotifications()->size());
    QuickModeManager* quick = QuickModeManager::Instance();
    if (quick != nullptr && quick->Notifications) {
        // An unseen announcement, 3 bets and 2 quick results give 1 + 3 + 2 = 6; before the
        // quick-mode list is in, the same state gives 4.
        total += static_cast<std::int32_t>(quick->Notifications->size());
    }
    // The stored total starts at -1, so even a first count of 0 differs and is drawn.
    if (total != m_activeNotificationsCount) {
        m_activeNotificationsCount = total;
        UpdateUI();
    }
}

void NotificationsCounter::UpdateUI() {
    ResetUI();
    if (m_activeNotificationsCount <= 0) {
        return;
    }
    if (activeNotificationsCounter) {
        activeNotificationsCounter->SetText(std::to_string(m_activeNotificationsCount));
    }
    if (backgroundImg) {
        backgroundImg->SetEnabled(true);
    }
}

void NotificationsCounter::ResetUI() {
    if (backgroundImg) {
        backgroundImg->SetEnabled(false);
    }
    if (activeNotificationsCounter) {
        activeNotificationsCounter->SetText("");
    }
}

}  // namespace skyvane
