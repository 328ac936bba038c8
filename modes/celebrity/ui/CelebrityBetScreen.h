#pragma once
// The active celebrity bet and the way to join it. Its cards, turned with the card flipper,
// show the celebrity's forecast (a temperature range and two skies), the end of the bet and the
// place, the share of the pot on each side and, once the player joined, the player's decision.
// A player who has not joined and has the least stake votes with or against the celebrity,
// sets the stake on the slider and opens the multiplier panel; joining closes at the bet's
// freeze, and a screen still open when the bet has also ended goes back to the celebrity
// screen.
//
// Every entry first plays the cards' presentation, slower with the first tutorial steps, and
// turns the flipper on when it is over. The back key does nothing while one of the screen's
// tutorial steps shows.
#include <any>
#include <optional>
#include <vector>

#include "engagement/ui/IndicatorScreen.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/graphics/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/celebrity/CelebrityBetObject.h"
#include "modes/celebrity/ResolvedCelebrityBetNotificationServer.h"
#include "results/NotificationsManager.h"
#include "screens/navigation/CameraController.h"
#include "screens/tutorial/TutorialScreen.h"

namespace skyvane {

class CelebrityBetMultiplierScreen;
class CelebrityBetSliderController;
class SwipeHorizontallyMultipliers;
class SwipeVerticallyToTurn;
struct DailyBonusServer;

class CelebrityBetScreen : public IndicatorScreen {
public:
    // Set in the scene.
    engine::Ref<engine::Text> timeEndsText;
    engine::Ref<engine::Text> cityNameText;
    engine::Ref<engine::GameObject> buttonsAgreeDisgaree;
    engine::Ref<engine::GameObject> sliderArea;
    engine::Ref<SwipeVerticallyToTurn> verticalSwipeScript;
    engine::SpritePtr playerDecisionAgreedBack;
    engine::SpritePtr playerDecisionDisagreedBack;
    engine::Ref<engine::GameObject> minimumWager;
    engine::Ref<engine::Text> minimumWagerText;
    engine::Ref<ScreenController> celebrityScreen;
    engine::Ref<engine::Image> celebrityImage;
    engine::Ref<CelebrityBetMultiplierScreen> celebrityBetMultiplierScreen;
    // The bet area that the multiplier panel covers.
    engine::Ref<engine::GameObject> celebrityBetScreen;
    // The two pot bars, agree and disagree: their horizontal scale is the side's share.
    engine::Ref<engine::GameObject> votebarPositive;
    engine::Ref<engine::GameObject> votebarNegative;
    engine::Ref<engine::Text> votebarPositiveText;
    engine::Ref<engine::Text> votebarNegativeText;
    engine::Ref<engine::Text> agreeBoardTitleText;
    engine::Ref<engine::Text> agreeBoardPlayerDecisionText;
    engine::Ref<engine::Image> agreeBoardPlayerDecisionImage;
    engine::Ref<engine::Image> overcast0;
    engine::Ref<engine::Image> overcast1;
    engine::Ref<engine::Text> textTemperaturePrediction;
    engine::Ref<engine::Text> celebBoardPlayerDecisionText;
    engine::Ref<engine::Image> celebBoardPlayerDecisionImage;
    engine::Ref<CelebrityBetSliderController> betSlider;
    engine::Ref<TutorialScreen> tutorialCelebrityScreen2;
    engine::Ref<TutorialScreen> tutorialCelebrityScreen3;
    engine::Ref<TutorialScreen> tutorialCelebrityScreen4;
    engine::Ref<TutorialScreen> tutorialCelebrityScreen5;
    engine::Ref<TutorialScreen> tutorialCelebrityScreen6;
    engine::Ref<TutorialScreen> tutorialCelebrityScreen7;
    engine::Ref<TutorialScreen> tutorialCelebrityScreen8;
    engine::Ref<TutorialScreen> tutorialCelebrityScreen9;
    engine::Ref<SwipeHorizontallyMultipliers> horizontalSwipe;

    // The vote chosen on this screen: true agrees with the celebrity.
    bool playerDecisionAgree = false;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override;
    void OnExit() override;

    bool IsBackKeyBlocked() const override;

    void Btn_Vote_Click(bool agree);
    void Btn_Challenge_Click();

    // Lights the indicator and, while this is the navigator's screen, jumps to the celebrity
    // screen, which leads on to the results.
    void HandleCelebrityNotificationsTrigger(
        const NotificationsManager::CelebrityNotificationList& notifications) override;

    // The share of the pot on a side, in per cent as the bars show it: 0 for an empty pot.
    static float PotShare(const CelebrityJackpotObject& jackpot, std::size_t side);

    const std::optional<CelebrityBetObject>& BetData() const { return m_betData; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { StopAllRoutines(); }
    void GoBack(CameraController& cam, ScreenController& target) override;

private:
    void ClearUI();
    engine::Routine AfterEnter();
    void Present();
    void ShowBet(const CelebrityBetObject& bet);
    void ShowPot(const CelebrityBetObject& bet);
    void ShowForecast(const CelebrityBetObject& bet);
    void ShowDecision(const CelebrityBetObject& bet);
    engine::Routine TurnSwipeAfterTutorial();
    engine::Routine TurnSwipeOnAfterAnim();
    void TurnFlipperOn();
    void UpdateTimer();
    CameraController* Cam() const;

    engine::Ref<engine::Animator> m_animator;
    engine::Ref<CameraController> m_cam;
    std::optional<CelebrityBetObject> m_betData;
};

}  // namespace skyvane
