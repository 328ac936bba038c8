#pragma once
// The quick mode's screen, with two tabs. The bets tab counts down the current round, shows the
// one template on offer with its agree and disagree buttons, a card for each bet placed in this
// round with their count against the cap, and the refill button that buys a higher cap for
// gems; when the cap is reached the screen says how long until the next round. The results tab
// lists the resolved bets not yet claimed with their number and the cash they won, and claims
// them all at once.
//
// Everything comes from the quick-mode manager. A refresh asks it in turn for the round, the
// refill, the templates on offer and the bets placed; a failure of one of the first three ends
// the refresh with a popup whose OK leads home. A new round clears the round's cards and
// starts the countdown; at the round's end the screen refreshes six seconds later. Like the
// other slider screens it lights the other modes' badges and jumps to a waiting daily bonus.
//
// Sections of the source: QuickModeScreen.cpp the bets tab, QuickModeResultsTab.cpp the results.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engagement/ui/IndicatorScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "modes/quick/QuickModeRecords.h"
#include "results/NotificationsManager.h"
#include "screens/navigation/CameraController.h"

namespace skyvane {

class QuickModeBetElement;

class QuickModeScreen : public IndicatorScreen {
public:
    using BetList = std::vector<QuickModeBetServerObject>;
    enum class SelectedTab { TabNone = 0, TabBets = 1, TabResolved = 2 };

    // Set in the scene; optional objects the scene leaves unset are skipped.
    engine::Ref<ScreenController> homeScreen;
    // A bet card (a QuickModeBetElement).
    engine::Template clickerBetTemplate;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::GameObject> betsScrollContents;
    engine::Ref<engine::GameObject> infoOnlyWindow;
    engine::Ref<engine::Text> infoOnlyText;
    engine::Ref<engine::Text> resolvingInText;
    engine::Ref<engine::Text> activeBetsCountAndLimitText;
    engine::Ref<engine::GameObject> buttonRefill;
    engine::Ref<engine::Text> buttonRefillText;
    // Holds the card of the template on offer and its agree and disagree buttons.
    engine::Ref<engine::GameObject> betActualDetails;
    engine::Ref<QuickModeBetElement> quickModeActualBetElement;
    engine::Ref<engine::GameObject> agreeDisagreeText;
    engine::Ref<engine::GameObject> loadingIndicator;
    // The results tab.
    engine::Ref<engine::ScrollRect> scrollRectNotifications;
    engine::Ref<engine::GameObject> notificationsScrollContents;
    engine::Ref<engine::GameObject> loadingIndicatorReward;
    engine::Ref<engine::GameObject> notificationInfo;
    engine::Ref<engine::GameObject> notificationClaimButton;
    engine::Ref<engine::GameObject> notificationInfoStatic;
    engine::Ref<engine::GameObject> buttonRefreshNotifications;
    SelectedTab selectedTab = SelectedTab::TabNone;

    // The templates on offer as last read, the one shown, and the round's bets shown as cards
    // (none from the start of a round until its first card).
    std::optional<BetList> quickModeAvailableBetsList;
    std::optional<QuickModeBetServerObject> visibleAvailableBet;
    std::optional<BetList> visibleActiveBets;
    // The round whose cards are shown, and the refill of the running refresh.
    std::optional<QuickModeRoundServerObject> lastKnownRoundDetails;
    std::optional<QuickModeRefillServerObject> lastKnownRefill;
    // A fetch of the results tab is under way.
    bool notificationsUIRefreshing = false;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override;
    void OnExit() override;

    NavbarScreen NavbarSlot() const override { return NavbarScreen::Clicker; }

    void Btn_ShowBets();
    void Btn_PlaceBet(bool agreed);
    void Btn_UpgradeRefill();
    void Btn_ShowNotifications() { RefreshNotificationsUI(0.0); }
    void Btn_ClaimNotifications();
    // The countdown, every second from a new round until its end.
    void UpdateTimer();
    // Fetches and shows the results; one fetch at a time. The argument is not used.
    void RefreshNotificationsUI(double secondsToWait);

    // Light their indicators only while the notifications manager holds results too.
    void HandleNotificationsTrigger(
        const NotificationsManager::NotificationList& notifications) override;
    void HandleCelebrityNotificationsTrigger(
        const NotificationsManager::CelebrityNotificationList& notifications) override;

    // Removes the first bet with the id from the list and gives the list back.
    static BetList& SearchAndRemoveBetWithID(BetList& list, const std::string& betID);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { StopAllRoutines(); }

private:
    void ClearUI();
    engine::Routine RefreshUI(double secondsToWait);
    void OnRound(const QuickModeRoundServerObject* round, const std::optional<std::string>& error);
    void OnRefill(QuickModeRoundServerObject round, const QuickModeRefillServerObject* refill,
                  const std::optional<std::string>& error);
    void OnBetsAvailable(const std::optional<std::string>& error);
    void OnBetsActive(const std::optional<std::string>& error);
    void EndRefreshWithError(const std::string& error);
    void RefreshRoundUI();
    engine::Routine RefreshAvailableBetUI();
    engine::Routine RefreshActiveBetsUI();
    void ShowRefillOffer();
    bool IsUpgradeOffered() const;
    void GoToHomeScreen();
    engine::Routine SlideHome();

    // A card of the bet made from the template under the contents, filled when it shows.
    void AddCard(const engine::Ref<engine::GameObject>& contents,
                 const QuickModeBetServerObject& bet);
    void ClearNotificationsUI();
    void FillNotificationsUIWithData(const BetList* notifications);

    engine::Ref<CameraController> m_cam;
};

}  // namespace skyvane
