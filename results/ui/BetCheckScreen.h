#pragma once
// The player's active bets, one row each with its countdown, under the count of bet slots in use
// (the count turns yellow past the five free slots). Arriving re-reads the active bets, which
// also re-arms the results fetch for the earliest end; a row whose countdown runs out has the
// results fetched at once. Rows stay, counting down, until the next arrival, also while the
// player is elsewhere. Two indicators light up when bet or celebrity results wait, and a waiting
// daily bonus sends the player to its screen.
#include <any>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/shell/LoadingScript.h"
#include "engagement/dailybonus/DailyBonusData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/events/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "results/INotification.h"
#include "results/ui/BetDetailsElement.h"
#include "screens/navigation/ScreenScriptBase.h"
#include "screens/tutorial/TutorialScreen.h"

namespace skyvane {

struct BetServer;

class BetCheckScreen : public ScreenScriptBase {
public:
    using BetResolved = engine::Event<>;

    // The free bet slots; beyond them a bet costs an extra slot.
    static constexpr int kFreeBetSlots = 5;

    // Set in the scene.
    // One row; it carries a BetDetailsElement.
    engine::Template betDetailsElementTemplate;
    engine::Ref<engine::RectTransform> betElementsArea;
    engine::Ref<engine::Text> betSlotsText;
    engine::Ref<ScreenController> dailyBonusScreen;
    engine::Ref<ScreenController> claimBetsScreen;
    engine::Ref<LoadingScript> loading;
    engine::Ref<engine::GameObject> notificationsIndicator;
    engine::Ref<engine::GameObject> celebrityNotificationsIndicator;
    engine::Ref<TutorialScreen> tutorialScreenToShow6;
    engine::Ref<TutorialScreen> tutorialScreenToShow7;

    // The rows of the current visit.
    std::vector<engine::Ref<BetDetailsElement>> betDetailsElements;
    // Raised after a row ran out and the results fetch was started.
    BetResolved OnBetResolved;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override;
    void OnExit() override;

    // Nothing while one of the screen's tutorial steps shows.
    bool IsBackKeyBlocked() const override;

    // The slot line: the localized "bet.slots", the count (yellow past the free slots) and "/5".
    static std::string SlotsText(int bets);

protected:
    void Start() override;
    void GoBack(CameraController& cam, ScreenController& target) override;

private:
    void ClearUI();
    void ShowBets(const std::optional<BetServer>& bets);
    engine::Routine AfterEnter();
    void HandleNotificationsTrigger(const std::vector<std::shared_ptr<INotification>>& list);
    void HandleCelebrityNotificationsTrigger(std::size_t count);
    void HandleDailyBonusTrigger(const DailyBonusServer* dailyBonus);
    void BetResolvedPollServer();
    void JumpToDailyBonus();

    engine::Subscription m_notificationsSubscription;
    engine::Subscription m_celebrityNotificationsSubscription;
    engine::Subscription m_dailyBonusSubscription;
    std::vector<engine::Subscription> m_rowSubscriptions;
};

}  // namespace skyvane
