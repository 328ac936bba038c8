#pragma once
// The game's main screen: the current weather at the player's station, the play button, claim
// mode while resolved bets wait, the badges of the other modes, the first tutorials, and once per
// entry the rating prompt or the daily-bonus jump. It fetches nothing; it waits for what the
// managers fetch.
//
// The loading popup of an entry is shown only while home is the active screen, and hidden once
// the entry's waits are met or the screen is left; a focus change re-runs the entry only while
// home is the active screen.
#include <any>
#include <memory>
#include <vector>

#include "core/shell/LoadingScript.h"
#include "engagement/dailybonus/DailyBonusData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/events/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/celebrity/ResolvedCelebrityBetNotificationServer.h"
#include "results/INotification.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenScriptBase.h"
#include "screens/tutorial/TutorialScreen.h"
#include "weather/ui/CurrentWeatherElement.h"

namespace skyvane {

class HomeScreen : public ScreenScriptBase {
public:
    // The load of the main scene from which the rating prompt may come.
    static constexpr int kLoadsBeforeRating = 26;

    // Set in the scene.
    engine::Ref<ScreenController> dailyBonusScreen;
    engine::Ref<ScreenController> claimBetsScreen;
    engine::Ref<ScreenController> loginScreen;
    engine::Ref<ScreenController> betTimeSlotScreen;
    engine::Ref<CurrentWeatherElement> currentWeatherArea;
    engine::Ref<engine::Button> betButton;
    engine::Ref<LoadingScript> loading;
    engine::Ref<engine::GameObject> resultsButton;
    engine::Ref<engine::GameObject> notificationsCounter;
    engine::Ref<engine::Text> notificationsCounterText;
    engine::Ref<engine::GameObject> notificationsIndicator;
    engine::Ref<engine::GameObject> celebrityNotificationsIndicator;
    engine::Ref<engine::GameObject> announcementsNotificationsIndicator;
    engine::Ref<engine::GameObject> notificationsNotificationsIndicator;
    engine::Ref<TutorialScreen> tutorialScreenToShow;
    engine::Ref<TutorialScreen> tutorialScreenToShow1;
    engine::Ref<TutorialScreen> tutorialCelebrityScreen0;
    engine::Template ratingScreenTemplate;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override;
    void OnExit() override;

    NavbarScreen NavbarSlot() const override { return NavbarScreen::Home; }
    // Home is where the back key would lead; on home itself it does nothing.
    bool IsBackKeyBlocked() const override { return true; }

    void Btn_OnPlayClick(int changeCameraFloorTo);
    void Btn_Results(int changeCameraFloorTo);
    void Btn_OnClickBackToWeatherApp();

    void HandleNotificationsTrigger(
        const std::vector<std::shared_ptr<INotification>>& notifications);
    void HandleCelebrityNotificationsTrigger(
        const std::vector<ResolvedCelebrityBetNotificationServer>& notifications);
    void HandleAnnouncementsTrigger();
    void HandleDailyBonusTrigger(const DailyBonusServer* dailyBonus);
    void HandleQuickModeTrigger();

    void SetPlayButtonToClaimBetMode(bool showClaimInsteadOfPlay);
    bool WillShowRatingScreen();

    int GameLoadedTimes() const { return gameLoadedTimes; }
    engine::GameObject* AskForReviewPopup() const { return askForReviewPopup.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    engine::Routine AfterEnter();
    void Enter();
    void UpdateWeatherWidget();
    void HideLoadingPopup();
    bool IsShownAndEnabled() const;
    std::string FirstTutorialText() const;

    engine::Ref<ScreenController> m_screenCtrl;
    int gameLoadedTimes = 0;
    engine::Ref<engine::GameObject> askForReviewPopup;
    bool isAskForReviewPopupShown = false;
    // Whether home is the active screen: between the navigator's OnEnter and OnExit.
    bool m_isActiveScreen = false;
    engine::Ref<engine::GameObject> m_loadingPopup;

    engine::Subscription m_weatherSubscription;
    engine::Subscription m_notificationsSubscription;
    engine::Subscription m_celebrityNotificationsSubscription;
    engine::Subscription m_dailyBonusSubscription;
    engine::Subscription m_announcementsSubscription;
};

}  // namespace skyvane
