#pragma once
// The first step of placing a bet: the coming time slots that the backend offers, one button
// each in time order, and a banner with the player's next wager-limit level. Every entry fetches
// the slots and the wager limit again; leaving the screen destroys the buttons. The back key
// slides home and makes the main floor current, unless a tutorial step shows.
#include <any>
#include <optional>
#include <vector>

#include "bets/BetTimeSlots.h"
#include "core/shell/LoadingScript.h"
#include "economy/WagerLimitDetails.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/navigation/ScreenController.h"
#include "screens/navigation/ScreenScriptBase.h"
#include "screens/tutorial/TutorialScreen.h"

namespace skyvane {

class ChooseBetTimeScreen : public ScreenScriptBase {
public:
    // Set in the scene.
    engine::Ref<ScreenController> placeBetScreen;
    engine::Ref<LoadingScript> loading;
    engine::Template timeslotTemplate;
    // The grid the slot buttons are laid out in, in child order.
    engine::Ref<engine::RectTransform> gridWithElements;
    engine::Ref<TutorialScreen> tutorialScreenToShow;
    engine::Ref<TutorialScreen> tutorialScreenToShow8;
    engine::Ref<TutorialScreen> tutorialScreenToShow9;
    engine::Ref<ScreenController> homeScreen;
    engine::Ref<engine::Text> wagerText;
    // Its flag "showWager" shows the banner.
    engine::Ref<engine::Animator> wagerAnimatorController;

    void PassAdditionalData(std::any /*data*/) override {}
    void OnEnter() override;
    void OnExit() override { ClearUI(); }

    bool IsBackKeyBlocked() const override;

    // Destroys the slot buttons this screen made.
    void ClearUI();
    engine::Routine FetchBetSlotsAndBets();
    const std::vector<engine::Ref<engine::GameObject>>& SpawnedTimeslots() const {
        return spawnedTimeslots;
    }

    // The slots ascending by timestamp; slots of equal timestamps keep their order.
    static void SortByTimestamp(std::vector<BetTimeSlotData>& slots);

protected:
    ScreenController* BackTarget() const override { return homeScreen.Get(); }
    void GoBack(CameraController& cam, ScreenController& target) override;

private:
    void OnSlots(const std::optional<BetTimeSlots>& reply);
    void OnWagerLimit(const WagerLimitDetails* details);

    std::vector<engine::Ref<engine::GameObject>> spawnedTimeslots;
};

}  // namespace skyvane
