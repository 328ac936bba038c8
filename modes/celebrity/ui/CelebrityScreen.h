#pragma once
// The celebrity mode's entry screen: the celebrity's picture and name, a short message, a
// status line and one play button whose label and target follow the mode's state. Results
// waiting win over everything and lead to the claim screen; otherwise the screen asks the
// backend for the celebrity's active bet and counts down to its freeze ("play" until the player
// joins, "check" after), and the button leads to the bet screen. Without a celebrity, or when
// the backend does not answer, the player is asked to come back later.
//
// It also lights the badges of the other modes and jumps to the daily-bonus screen when a bonus
// waits.
#include <any>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/shell/LoadingScript.h"
#include "engagement/ui/IndicatorScreen.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/celebrity/CelebrityBetObject.h"
#include "results/NotificationsManager.h"
#include "screens/navigation/CameraController.h"
#include "screens/tutorial/TutorialScreen.h"

namespace skyvane {

class CelebrityScreen : public IndicatorScreen {
public:
    // Set in the scene.
    // Its flag "showCelebrityOverlay" shows the celebrity overlay.
    engine::Ref<engine::Animator> celebrityOverlayAnimator;
    engine::Ref<engine::Button> playButton;
    engine::Ref<engine::Text> timerText;
    engine::Ref<engine::Text> buttonPlayText;
    engine::Ref<engine::Text> celebrityShortMessageText;
    std::vector<engine::Ref<engine::Text>> celebrityNameText;
    engine::Ref<engine::GameObject> celebrityNotificationsCounter;
    engine::Ref<engine::GameObject> imageWithCelebrityName;
    engine::Ref<engine::Text> celebrityNotificationsCounterText;
    engine::Ref<LoadingScript> loading;
    engine::Ref<engine::Image> celebrityImage;
    engine::Ref<ScreenController> celebrityBetScreen;
    engine::Ref<ScreenController> celebrityClaimBetScreen;
    engine::Ref<ScreenController> claimBetsScreen;
    engine::Ref<TutorialScreen> tutorialCelebrityScreen1;
    engine::Ref<TutorialScreen> tutorialCelebrityScreen10;
    // While it shows, the celebrity overlay stays off.
    engine::Ref<engine::GameObject> bankOverlay;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override;
    void OnExit() override;

    NavbarScreen NavbarSlot() const override { return NavbarScreen::Celebrity; }

    void Btn_Play_Click();

    // Lights the indicator and, while this is the navigator's screen, refreshes it.
    void HandleCelebrityNotificationsTrigger(
        const NotificationsManager::CelebrityNotificationList& notifications) override;

    // The bet the countdown follows.
    const std::optional<CelebrityBetObject>& BetData() const { return m_betData; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { StopAllRoutines(); }

private:
    void ClearUI();
    void AfterEnter();
    void UpdateUI();
    void OnBetsAnswer(bool answered);
    void UpdateTimer();
    void SetButton(const char* key, bool interactable);
    void SetTimer(const char* key);
    CameraController* Cam() const;

    engine::Ref<CameraController> m_cam;
    std::optional<CelebrityBetObject> m_betData;
    // Counts the entries; a bets answer that comes back to an entry that has ended is dropped.
    int m_visit = 0;
};

}  // namespace skyvane
