/*
 * Gives the mode screens small helpers that tolerate absent scene objects and managers, so callers
 * can use them without checks of their own. The display helpers do nothing for an unset object,
 * and the popup and bonus helpers look up their manager on each call. The subscription helper
 * connects handlers only to managers that exist at that moment and hands the resulting
 * subscriptions to the caller, who has to keep them.
 */
#include "modes/ui/ModeScreenSupport.h"

#include "core/AuxiliaryMethods.h"
#include "engagement/announcements/AnnouncementManager.h"
#include "engagement/dailybonus/DailyBonusManager.h"
#include "engine/log/Log.h"
#include "screens/navigation/CameraController.h"

namespace skyvane {

double NowUnixSeconds() {
    return AuxiliaryMethods::DateTimeToUnixTimestamp(engine::DateTime::Now());
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

void DestroyChildren(const engine::Ref<engine::GameObject>& object) {
    if (!object) {
        return;
    }
    // The loop walks the live child list, which works because the children go only at the end of
    // the frame. Cards added right after this call therefore share the parent with the old ones
    // until then.
    for (const std::unique_ptr<engine::GameObject>& child : object->children()) {
        engine::Destroy(*child);
    }
}

void ShowOopsPopup(const std::string& message, PopupIcon icon, TextSizeChange okCase,
                   PopupManager::Action actionOk) {
    PopupManager* popups = PopupManager::Instance();
    // Without a popup manager the message is dropped and actionOk does not run, so nothing
    // essential should depend on it alone.
    if (popups == nullptr) {
        return;
    }
    popups->ShowPopupOk(LocalizationManager::GetLocalizedValue("title.oops"), message,
                        LocalizationManager::GetLocalizedValue("ok", okCase), std::move(actionOk));
    // The icon is set on the popup just opened, so this has to follow ShowPopupOk. None leaves the
    // popup as it was opened.
    if (icon == PopupIcon::Information) {
        popups->isInformation();
    } else if (icon == PopupIcon::Error) {
        popups->IsError();
    }
}

std::string LocalizedWithReason(const char* key, const std::string& reason) {
    // A text "Try again" with the reason "timeout" becomes "Try again (timeout)".
    return LocalizationManager::GetLocalizedValue(key) + " (" + reason + ")";
}

bool JumpToWaitingDailyBonus(CameraController* cam, ScreenController* dailyBonusScreen) {
    DailyBonusManager* bonuses = DailyBonusManager::Instance();
    const DailyBonusServer* bonus = bonuses != nullptr ? bonuses->DailyBonus() : nullptr;
    if (bonus == nullptr || !bonus->IsBonusAvailable()) {
        return false;
    }
    const std::string& name = *bonus->bonus->name;
    engine::Log::Warning("There is daily bonus " + name +
                         " to claim, going to daily bonus screen, bonus is: " + name);
    if (cam != nullptr) {
        cam->TeleportToScreen(dailyBonusScreen);
    }
    // True means that a bonus waits, even when there was no camera to make the jump.
    return true;
}

// A manager that appears after this call is not picked up later. The handlers are taken by value,
// so each can be moved into its subscription.
std::vector<engine::Subscription> SubscribeToManagerNews(ManagerNewsHandlers handlers) {
    std::vector<engine::Subscription> subscriptions;
    if (NotificationsManager* notifications = NotificationsManager::Instance()) {
        if (handlers.notifications) {
            subscriptions.push_back(notifications->OnCurrentNotificationsUpdate.Subscribe(
                std::move(handlers.notifications)));
        }
        if (handlers.celebrityNotifications) {
            subscriptions.push_back(notifications->OnCurrentCelebrityNotificationsUpdate.Subscribe(
                std::move(handlers.celebrityNotifications)));
        }
    }
    if (DailyBonusManager* bonuses = DailyBonusManager::Instance();
        bonuses && handlers.dailyBonus) {
        subscriptions.push_back(
            bonuses->OnDailyBonusChange.Subscribe(std::move(handlers.dailyBonus)));
    }
    if (AnnouncementManager* announcements = AnnouncementManager::Instance();
        announcements && handlers.announcements) {
        subscriptions.push_back(
            announcements->OnAnnouncementsUpdate.Subscribe(std::move(handlers.announcements)));
    }
    return subscriptions;
}

}  // namespace skyvane
