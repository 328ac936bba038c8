#pragma once
// The shop: the item bundles and the soft-currency bundles in the two tabs of one grid (the
// ShopGrid beside it), the confirmation of a purchase and the not-enough-gems popup. The first
// visit shows the item bundles; later visits keep the tab and the grid as they were. Like the
// home screen it lights the indicators of new results, celebrity results and announcements, and
// jumps to the daily-bonus screen when a bonus can be claimed. No handler ever hides an
// indicator.
#include <any>
#include <memory>
#include <vector>

#include "core/shell/LoadingScript.h"
#include "economy/ui/ShopGrid.h"
#include "engagement/dailybonus/DailyBonusData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "modes/celebrity/ResolvedCelebrityBetNotificationServer.h"
#include "results/INotification.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenController.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

class ShopScreen : public ScreenScriptBase {
public:
    using SelectedTab = ShopGrid::SelectedTab;

    // Set in the scene.
    engine::Ref<engine::GameObject> notificationsIndicator;
    engine::Ref<engine::GameObject> celebrityNotificationsIndicator;
    engine::Ref<engine::GameObject> announcementsNotificationsIndicator;
    // The tabs, the cells and the clicks.
    engine::Ref<ShopGrid> shopGrid;
    engine::Ref<ScreenController> dailyBonusScreen;
    engine::Ref<LoadingScript> loading;
    // Found by type when the scene leaves it unset.
    engine::Ref<CameraController> m_cam;

    void PassAdditionalData(std::any /*data*/) override {}
    // Shows the item bundles on the first visit, then runs the entry checks.
    void OnEnter() override;
    void OnExit() override;

    void Btn_ShowItemBundles();
    void Btn_ShowSoftCurrencyBundles();

    void HandleNotificationsTrigger(
        const std::vector<std::shared_ptr<INotification>>& notifications);
    void HandleCelebrityNotificationsTrigger(
        const std::vector<ResolvedCelebrityBetNotificationServer>& notifications);
    void HandleAnnouncementsTrigger();
    void HandleDailyBonusTrigger(const DailyBonusServer* dailyBonus);

protected:
    void Awake() override;
    void Start() override;

private:
    // The screen is the one showing: its logic enabled and its controller switched on.
    bool IsShownAndEnabled() const;
    static void Show(const engine::Ref<engine::GameObject>& indicator);

    engine::Subscription m_notificationsSubscription;
    engine::Subscription m_celebrityNotificationsSubscription;
    engine::Subscription m_dailyBonusSubscription;
};

}  // namespace skyvane
