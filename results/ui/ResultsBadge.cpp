/*
 * Shows the badge while the notification list has entries and hides it when the list is empty,
 * through a subscription.
 */
#include "results/ui/ResultsBadge.h"

#include "results/NotificationsManager.h"
#include "results/ui/Labels.h"

namespace skyvane {

void ResultsBadge::Start() {
    StartRoutine(WaitForNotifications());
}

engine::Routine ResultsBadge::WaitForNotifications() {
    // Start may run before the manager exists, and subscribing then would go through a null
    // pointer.
    co_await engine::WaitUntil{[] { return NotificationsManager::Instance() != nullptr; }};
    m_notificationsSubscription =
        NotificationsManager::Instance()->OnCurrentNotificationsUpdate.Subscribe(
            [this](const NotificationsManager::NotificationList& notifications) {
                SetShown(badge, !notifications.empty());
            });
}

}  // namespace skyvane
