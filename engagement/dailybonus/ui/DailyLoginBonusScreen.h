#pragma once
// The screen on which the daily bonus is claimed. Entering it claims the bonus the manager holds
// (or, without one, reads the available bonus first) while the cash and gem rollers spin; the
// day column shows the bonus day between its neighbours. No earlier than
// timeFromEnterBeforeRollsStop after entering, and once the claim has succeeded, the rollers stop
// on the symbols of the claimed multipliers, the reward line shows what was paid and the exit
// button appears. A failed claim (or a bonus table that cannot be read) says so in a popup and
// shows the exit button.
//
// The claim and the reads run on the manager, so their replies can come back after the player
// has left: they then change nothing here (a successful claim still re-reads the profile).
#include <any>
#include <optional>

#include "engagement/dailybonus/DailyBonusData.h"
#include "engagement/dailybonus/ui/DailyBonusRoller.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenController.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

class DailyLoginBonusScreen : public ScreenScriptBase {
public:
    // How long the exit waits when there is nothing to claim.
    static constexpr double kDelayBeforeHome = 1.15;

    // Set in the scene.
    engine::Ref<ScreenController> homeScreen;
    engine::Ref<engine::GameObject> dailyBonusRoller;
    engine::Ref<engine::GameObject> RewardInfo;
    engine::Ref<engine::GameObject> buttonExit;
    engine::Ref<engine::Text> rewardText;
    engine::Ref<engine::Text> dayText;
    engine::Ref<DailyBonusRoller> cashRoller;
    engine::Ref<DailyBonusRoller> coinsRoller;
    // The shortest time the rollers spin, in seconds.
    float timeFromEnterBeforeRollsStop = 2.0f;
    bool shouldShowClaimedData = false;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override;
    void OnExit() override;

    // The balances hide behind the rollers, and the bonus is left only by its own exit.
    Balances BalancesOnScreen() const override { return Balances::Hidden; }
    bool IsBackKeyBlocked() const override { return true; }

    void ClaimBonus();
    void Btn_Exit();
    // For the scene to bind: home after kDelayBeforeHome.
    void OnBonusClaimed();
    engine::Routine DelayedSlideToHome(double delayTime);

private:
    engine::Routine SetUp();
    engine::Routine SpinTimer();
    engine::Routine Reveal(DailyBonusClaimedSever claim);
    engine::Routine ReadTableThenClaim();
    void ShowClaimFailure();
    void ShowDays(int day);
    void GoHome();

    std::optional<DailyBonusData> m_currentClaimableBonus;
    // Counts the entries; a reply that comes back to an entry that has ended is dropped.
    int m_visit = 0;
    bool m_isActiveScreen = false;
};

}  // namespace skyvane
