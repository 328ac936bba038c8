#pragma once
// One step of a tutorial: a bubble over the screen it explains, a skip question and a dimmed
// overlay. A tutorial is a category (a name set in the scene) of steps numbered from 0. A step
// shows once, only after the previous step of its category was claimed and after the category
// it names in shouldFinishTutorial was finished; the categories "celebrity" and "bridge" also
// need a celebrity bet that still takes stakes for more than five minutes. Progress is kept in
// the key-value store:
//   "Tutorial" + category + number     non-zero: the step was claimed (the game writes 1)
//   "Tutorial" + category + "Finished" 1: the category was finished (skipped or last step claimed)
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/navigation/ScreenController.h"
#include "screens/navigation/VerticalSliderScreenController.h"

namespace skyvane {

class TutorialScreen : public engine::Component {
public:
    // How far ahead a celebrity bet's freeze has to lie for its tutorials to show, in seconds.
    static constexpr double kCelebrityBetMargin = 5 * 60;

    // Set in the scene.
    engine::Ref<ScreenController> screenToBlockSwipe;
    std::string tutorialCategory;
    int tutorialNumber = -1;
    bool isTutorialLastScreen = false;
    engine::Ref<engine::Text> tutorialInfoText;
    engine::Ref<engine::GameObject> tutorialContentObject;
    engine::Ref<engine::GameObject> tutorialSkipObject;
    // The overlay dimmed while the step shows; it carries a canvas group.
    engine::Ref<engine::GameObject> tutorialOverlay;
    engine::Ref<TutorialScreen> nextTutorialWindow;
    std::vector<engine::Ref<engine::Image>> celebrityImages;
    std::vector<engine::Ref<engine::GameObject>> makeActiveOnStart;
    std::vector<engine::Ref<engine::GameObject>> deactivateOnStart;
    std::vector<engine::Ref<engine::GameObject>> makeNotInteractibleOnStart;
    std::vector<engine::Ref<engine::GameObject>> makeInteractibleOnStart;
    bool hideOverlayOnStart = true;
    std::vector<engine::Ref<engine::GameObject>> makeNotInteractibleOnFinish;
    std::vector<engine::Ref<engine::GameObject>> makeInteractibleOnFinish;
    std::vector<engine::Ref<engine::GameObject>> makeActiveOnFinish;
    std::vector<engine::Ref<engine::GameObject>> deactivateOnFinish;
    bool restoreOverlayOnFinish = true;
    // A category that must be finished first; empty for none.
    std::string shouldFinishTutorial;
    // The slider screen whose slides are blocked, taken when the step shows.
    engine::Ref<VerticalSliderScreenController> screenController;

    // A non-empty text replaces the step's own.
    void ShowTutorialIfShould(const std::string& changeInfoTo);
    bool CanThisTutorialBeShown() const;
    // The bubble or the skip question is visible.
    bool IsThisTutorialActive() const;
    void Btn_ShowSkipConfirmation();
    void Btn_ShowTutorialContent();
    void Btn_SkipWholeTutorial();
    void Btn_ClaimThisTutorialState();
    // Claims the step and shows the next one, after delayTime seconds when that is above 0.1.
    void Btn_ClaimAndActivateNextScreen(float delayTime);
    // Closes the step without claiming it.
    void CloseTutorial();

    // The stored keys of a step and of a category.
    static std::string StepKey(const std::string& category, int number);
    static std::string FinishedKey(const std::string& category);

protected:
    void Start() override;

private:
    bool IsSetProperly() const;
    bool IsClaimed() const;
    bool IsPreviousClaimed() const;
    bool IsPrerequisiteFinished() const;
    bool SpecialConditionHolds() const;
    void ShowNext();
    engine::Routine ShowNextAfter(float delayTime);
};

// When the current celebrity bet stops taking stakes (Unix seconds); nothing while there is no
// celebrity manager or no bet.
std::optional<double> CurrentCelebrityBetFreeze();

}  // namespace skyvane
