#pragma once
// The claim of a resolved celebrity bet, the first that waits, in three views: the weather it
// was (the observed temperature and sky at the bet's end, the time and the place), the results
// (the celebrity's forecast on cards the player turns, the player's decision and whether the
// player was right), and the win or loss with the reward. The claim refreshes the notifications
// and the profile and returns to the celebrity screen, which brings the player back here while
// more results wait. A waiting daily bonus comes first; with nothing to claim the screen goes
// back to the celebrity screen.
//
// The back key steps back through the views and leaves from the first. The balances hide here.
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/events/Event.h"
#include "engine/graphics/Texture.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/celebrity/ResolvedCelebrityBetNotificationServer.h"
#include "screens/navigation/CameraController.h"
#include "screens/navigation/ScreenScriptBase.h"

namespace skyvane {

class SwipeVerticallyToTurn;
struct DailyBonusServer;

class CelebrityClaimBetScreen : public ScreenScriptBase {
public:
    using Labels = std::vector<engine::Ref<engine::Text>>;
    using Images = std::vector<engine::Ref<engine::Image>>;

    // The three views.
    enum View { WeatherWas = 0, Results = 1, WinLoose = 2 };

    // Set in the scene. The animator's flag "presentFunctionality" presents the results view;
    // when unset, the animator on the screen's own object is taken.
    engine::Ref<engine::Animator> m_animator;
    engine::Ref<SwipeVerticallyToTurn> verticalSwipeScript;
    engine::Ref<engine::Text> textRightWrong;
    engine::Ref<ScreenController> dailyBonusScreen;
    engine::Ref<ScreenController> celebrityScreen;
    engine::Ref<engine::GameObject> weatherWasScreen;
    engine::Ref<engine::GameObject> resultsScreen;
    engine::Ref<engine::GameObject> winLooseCanvas;
    Labels textTime;
    Labels textCity;
    Labels weatherWasTemperatureText;
    Images weatherWasOvercast;
    Images overcast0;
    Images overcast1;
    Labels textTemperaturePrediction;
    // The backs of the celebrity's cards: index 0 when the celebrity was right, 1 when wrong.
    std::vector<engine::SpritePtr> celebrityBackSprite;
    Images celebrityBackImages;
    Labels celebBoardPlayerDecisionText;
    Images celebBoardPlayerDecisionImage;
    engine::SpritePtr playerDecisionAgreedBack;
    engine::SpritePtr playerDecisionDisagreedBack;
    engine::Ref<engine::Text> rewardPointsText;
    engine::Ref<engine::Text> rewardCashText;

    // The result shown, the head of the celebrity results at the last entry.
    std::optional<ResolvedCelebrityBetNotificationServer> betToClaim;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override;
    void OnExit() override;

    Balances BalancesOnScreen() const override { return Balances::Hidden; }

    void Btn_ShowResultsScreen();
    void Btn_ShowWinLooseScreen() { SetActiveScreen(WinLoose); }
    void Btn_BackToWeatherWasScreen() { ClearUI(); }
    void Btn_ClaimNotification();

    void HandleDailyBonusTrigger(const DailyBonusServer* dailyBonus);

    // The view shown now.
    View ActiveView() const;
    // Whether the player was right: agreeing with a celebrity who was right, or disagreeing
    // with one who was wrong.
    static bool PlayerWasRight(bool celebrityWasCorrect, std::int32_t voted);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override { StopAllRoutines(); }
    void GoBack(CameraController& cam, ScreenController& target) override;

private:
    void ClearUI();
    void SetActiveScreen(int whichOne);
    engine::Routine AfterEnter();
    void Fill(const ResolvedCelebrityBetNotificationServer& bet);
    void FillForecast(const ResolvedCelebrityBetNotificationServer& bet,
                      const engine::DateTime& ended);
    void FillDecision(const ResolvedCelebrityBetNotificationServer& bet);
    void ClaimNotification(std::string notificationId);
    engine::Routine TurnSwipeOnAfterAnim();
    CameraController* Cam() const;

    engine::Ref<CameraController> m_cam;
    std::vector<engine::Subscription> m_subscriptions;
};

}  // namespace skyvane
