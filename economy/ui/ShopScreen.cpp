/*
 * Keeps the shop's indicators and its jump to the daily bonus in step with the managers behind
 * them. Start subscribes to the notification and daily-bonus managers, and OnEnter reads what
 * those managers already hold, so the same notification handlers serve both live events and the
 * catch-up on entry. The handlers of the subscribed events act only while IsShownAndEnabled holds,
 * which keeps an event from moving the player or lighting anything while another screen is up. A
 * claimable daily bonus takes precedence over every indicator on entry.
 */
#include "economy/ui/ShopScreen.h"

#include "engagement/announcements/AnnouncementManager.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "results/NotificationsManager.h"

namespace skyvane {

void ShopScreen::Awake() {
    if (!m_cam) {
        m_cam = engine::FindObjectOfType<CameraController>();
    }
}

void ShopScreen::Start() {
    // A manager that does not exist at this point gives no live updates, since the subscription is
    // tried only here; OnEnter looks each manager up again for itself.
    if (NotificationsManager* notifications = NotificationsManager::Instance()) {
        m_notificationsSubscription = notifications->OnCurrentNotificationsUpdate.Subscribe(
            [this](const NotificationsManager::NotificationList& list) {
                HandleNotificationsTrigger(list);
            });
        m_celebrityNotificationsSubscription =
            notifications->OnCurrentCelebrityNotificationsUpdate.Subscribe(
                [this](const NotificationsManager::CelebrityNotificationList& list) {
                    HandleCelebrityNotificationsTrigger(list);
                });
    }
    if (DailyBonusManager* bonus = DailyBonusManager::Instance()) {
        m_dailyBonusSubscription = bonus->OnDailyBonusChange.Subscribe(
            [this](const DailyBonusServer* dailyBonus) { HandleDailyBonusTrigger(dailyBonus); });
    }
}

void ShopScreen::OnEnter() {
    // TabNone means no tab has been chosen yet, so any other value leaves the grid untouched.
    if (shopGrid && shopGrid->selectedTab == SelectedTab::TabNone) {
        Btn_ShowItemBundles();
    }
    DailyBonusManager* bonus = DailyBonusManager::Instance();
    const DailyBonusServer* dailyBonus = bonus != nullptr ? bonus->DailyBonus() : nullptr;
    if (dailyBonus != nullptr && dailyBonus->IsBonusAvailable()) {
        const std::string& name = *dailyBonus->bonus->name;
        engine::Log::Warning("There is daily bonus " + name +
                             " to claim, going to daily bonus screen, bonus is: " + name);
        if (m_cam && dailyBonusScreen) {
            m_cam->TeleportToScreen(dailyBonusScreen.Get());
        }
        // Ends the entry before the indicators are looked at; they get their turn on an entry
        // without a claimable bonus.
        return;
    }
    if (NotificationsManager* notifications = NotificationsManager::Instance()) {
        const auto& current = notifications->CurrentNotifications();
        // A list that is not set and an empty list are treated alike: the indicator stays as it
        // is.
        if (current && !current->empty()) {
            HandleNotificationsTrigger(*current);
        }
        const auto& celebrity = notifications->CurrentCelebrityNotifications();
        if (celebrity && !celebrity->empty()) {
            HandleCelebrityNotificationsTrigger(*celebrity);
        }
    }
    AnnouncementManager* announcements = AnnouncementManager::Instance();
    if (announcements != nullptr && announcements->IsNewAnnouncementAvailable()) {
        HandleAnnouncementsTrigger();
    }
}

// The event subscriptions outlive the exit, so their handlers can still be called afterwards and
// rely on their own shown check. The grid is a separate component, so its routines are stopped
// through it as well as the screen's own.
void ShopScreen::OnExit() {
    if (loading) {
        loading->FinishLoading();
    }
    if (shopGrid) {
        shopGrid->StopAllRoutines();
    }
    StopAllRoutines();
}

void ShopScreen::Btn_ShowItemBundles() {
    if (shopGrid) {
        shopGrid->Btn_ShowItemBundles();
    }
}

void ShopScreen::Btn_ShowSoftCurrencyBundles() {
    if (shopGrid) {
        shopGrid->Btn_ShowSoftCurrencyBundles();
    }
}

bool ShopScreen::IsShownAndEnabled() const {
    // The controller is looked up on the screen's own object; without one the screen counts as not
    // shown.
    auto* controller = GetComponent<ScreenController>();
    return isActiveAndEnabled() && controller != nullptr && controller->enabled();
}

void ShopScreen::Show(const engine::Ref<engine::GameObject>& indicator) {
    if (indicator) {
        indicator->SetActive(true);
    }
}

void ShopScreen::HandleNotificationsTrigger(
    const std::vector<std::shared_ptr<INotification>>& notifications) {
    if (IsShownAndEnabled() && !notifications.empty()) {
        Show(notificationsIndicator);
    }
}

void ShopScreen::HandleCelebrityNotificationsTrigger(
    const std::vector<ResolvedCelebrityBetNotificationServer>& notifications) {
    if (IsShownAndEnabled() && !notifications.empty()) {
        Show(celebrityNotificationsIndicator);
    }
}

void ShopScreen::HandleAnnouncementsTrigger() {
    AnnouncementManager* announcements = AnnouncementManager::Instance();
    if (announcements != nullptr && announcements->IsNewAnnouncementAvailable()) {
        Show(announcementsNotificationsIndicator);
    }
}

void ShopScreen::HandleDailyBonusTrigger(const DailyBonusServer* dailyBonus) {
    // The shown check keeps a bonus that becomes available elsewhere from pulling the player off
    // another screen.
    if (dailyBonus == nullptr || !IsShownAndEnabled() || !dailyBonus->IsBonusAvailable()) {
        return;
    }
    if (m_cam && dailyBonusScreen) {
        m_cam->TeleportToScreen(dailyBonusScreen.Get());
    }
}

}  // namespace skyvane
