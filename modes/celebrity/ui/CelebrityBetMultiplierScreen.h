#pragma once
// The last step of joining a celebrity bet: a panel over the bet screen's bet area that shows
// the stake times the multiplier chosen on its carousel (every multiplier but x1 costs gems).
// Its OK checks the player's cash and gems, sends the vote and, once the backend took it,
// returns to the celebrity screen; a refused vote closes the panel with a popup.
//
// The vote goes to the bet the bet screen shows: the panel takes the manager's current bet
// each time it opens, and OK without one says so and sends nothing.
#include <any>
#include <cstdint>
#include <optional>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/celebrity/CelebrityBetObject.h"
#include "screens/navigation/ScreenController.h"
#include "screens/navigation/ScreenScriptBase.h"
#include "screens/tutorial/TutorialScreen.h"

namespace skyvane {

class CameraController;
class SwipeHorizontallyMultipliers;

class CelebrityBetMultiplierScreen : public ScreenScriptBase {
public:
    // Set in the scene.
    engine::Ref<engine::Text> wagerText;
    engine::Ref<engine::Button> buttonOk;
    engine::Ref<ScreenController> celebrityScreen;
    // The bet area the panel covers.
    engine::Ref<engine::GameObject> celebrityPlaceBetScreen;
    // Its trigger "WaveMessage" plays the confirmation.
    engine::Ref<engine::Animator> tableAnimator;
    engine::Ref<SwipeHorizontallyMultipliers> horizontalSwipe;
    engine::Ref<TutorialScreen> tutorialCelebrityScreen9;

    // The stake in cash before the multiplier, as the slider last set it.
    std::int64_t wagerValue = 0;
    std::int32_t multiplier = 1;
    // 0 agree, 1 disagree; the bet screen sets it.
    std::int32_t voteAgree = 0;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override;
    void OnExit() override;

    void SetWager(std::int64_t valueToSet);
    void SetMultiplier(std::int32_t setTo);
    void SetDecision(bool agree) { voteAgree = agree ? 0 : 1; }
    void Btn_Ok_Click(bool agree);
    void Btn_Back_Click() { ClosePanel(); }

    // The bet the vote goes to; none when no bet was held when the panel opened.
    const std::optional<CelebrityBetObject>& BetData() const { return m_betData; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override { StopAllRoutines(); }

private:
    engine::Routine AfterEnter();
    engine::Routine GoToMainCelebrityScreen();
    void OnVoteAnswer(const std::optional<CelebrityBetObject>& answer);
    void WriteWager();
    void ClosePanel();

    std::optional<CelebrityBetObject> m_betData;
    // The panel is no screen of the navigator's own, so it finds the navigator itself.
    engine::Ref<CameraController> m_cam;
};

}  // namespace skyvane
