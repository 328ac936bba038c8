#pragma once
// What the screens of the celebrity and quick modes share: showing scene objects that the scene
// may have left unset, the failure popup with its "Oops!" title, the jump to a waiting daily
// bonus, and the subscriptions to the managers whose news light the screens' indicators.
#include <functional>
#include <string>
#include <vector>

#include "core/localization/LocalizationManager.h"
#include "core/popup/PopupManager.h"
#include "engagement/dailybonus/DailyBonusData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "results/NotificationsManager.h"

namespace skyvane {

class CameraController;
class ScreenController;

// The current time in whole Unix seconds, as the modes compare it with their bets' times.
double NowUnixSeconds();

// Shows or hides the object when the scene set it.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown);

// Destroys the object's children (at the end of the frame), when the scene set it.
void DestroyChildren(const engine::Ref<engine::GameObject>& object);

enum class PopupIcon { None, Information, Error };

// The popup "title.oops" with the message and the localized "ok" in the given case.
void ShowOopsPopup(const std::string& message, PopupIcon icon, TextSizeChange okCase,
                   PopupManager::Action actionOk = nullptr);
// The localized text of the key with the reason after it: "... (reason)".
std::string LocalizedWithReason(const char* key, const std::string& reason);

// When the daily-bonus manager holds a bonus that can be claimed, logs it and jumps to the
// daily-bonus screen; false when none waits.
bool JumpToWaitingDailyBonus(CameraController* cam, ScreenController* dailyBonusScreen);

// Handlers of the managers' news; those left empty are not subscribed.
struct ManagerNewsHandlers {
    std::function<void(const NotificationsManager::NotificationList&)> notifications;
    std::function<void(const NotificationsManager::CelebrityNotificationList&)>
        celebrityNotifications;
    std::function<void(const DailyBonusServer*)> dailyBonus;
    std::function<void()> announcements;
};
// Subscribes the handlers to the managers that exist now; the subscriptions end with the list.
std::vector<engine::Subscription> SubscribeToManagerNews(ManagerNewsHandlers handlers);

}  // namespace skyvane
