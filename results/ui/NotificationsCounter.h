#pragma once
// The badge beside a results button: how many things wait for the player, counted from the
// claimable bet notifications, the unclaimed quick-mode results and one for an unseen
// announcement. It waits for the managers it counts, then redraws on every change of the bet
// notifications; the quick-mode list and the announcements alone show at the next such change.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace skyvane {

class NotificationsCounter : public engine::Component {
public:
    // Set in the scene; either may be absent.
    engine::Ref<engine::Text> activeNotificationsCounter;
    engine::Ref<engine::Image> backgroundImg;

    // Counts, and redraws when the total changed; nothing until the bet notifications are in.
    void GetCurrentNotifications();
    // Draws the stored total: hidden at 0.
    void UpdateUI();
    // Hides the badge.
    void ResetUI();

    // The last total; -1 before the first count.
    std::int32_t ActiveNotificationsCount() const { return m_activeNotificationsCount; }

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine WaitForManagers();

    std::int32_t m_activeNotificationsCount = -1;
    bool m_waitStarted = false;
    engine::Subscription m_notificationsSubscription;
};

}  // namespace skyvane
