#pragma once
// A widget that counts down to the next daily bonus and switches its claim button between an
// unavailable and an available look. It shows the manager's available-bonus replies, the first
// once it has come and then every new one: the unavailable look, then "Fetching..." for a reply
// without a bonus (a failed read), or the countdown, refreshed every second, that ends in
// "Available!" and the available look.
#include <optional>

#include "engagement/dailybonus/DailyBonusData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/ui/Text.h"
#include "screens/navigation/ScreenController.h"

namespace skyvane {

class DailyBonusController : public engine::Component {
public:
    // Set in the scene.
    engine::Ref<engine::Text> timerTextField;
    engine::Ref<engine::GameObject> unavailableGO;
    engine::Ref<engine::GameObject> availableGO;
    // The screen the scene's claim button leads to.
    engine::Ref<ScreenController> dailyBonusScreen;

    // Shows the reply; a null reply leaves the text as it was.
    void SetDailyBonusData(const DailyBonusServer* bonusData);
    void HandleDailyBonusChange(const DailyBonusServer* dailyBonus);
    void UpdateUI();
    void EnableClaimButton(bool isEnabled);
    void ClearUI();

    const std::optional<DailyBonusServer>& ShownBonusData() const { return m_dailyBonusData; }

protected:
    void OnEnable() override;

private:
    engine::Routine WaitForFirstBonus();

    std::optional<DailyBonusServer> m_dailyBonusData;
    engine::Subscription m_dailyBonusSubscription;
    bool m_wasEnabled = false;
};

}  // namespace skyvane
