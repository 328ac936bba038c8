/*
 * Runs a tutorial step from hidden to shown to claimed, with the stored progress deciding which
 * step may appear. ShowTutorialIfShould checks the conditions, then dims the overlay, blocks
 * swipes and switches the scene objects listed for the start; CloseTutorial applies the finish
 * lists and lifts the blocks. The claim and skip buttons close the step first and only then write
 * its keys, an order they depend on because CloseTutorial ignores a claimed step. Claiming can
 * then hand over to the next window, which checks its own conditions.
 */
#include "screens/tutorial/TutorialScreen.h"

#include <utility>

#include "core/AuxiliaryMethods.h"
#include "core/Neighbours.h"
#include "core/assets/AssetManager.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/text/LetterCase.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"

namespace skyvane {

namespace {

using engine::PlayerPrefs;

void SetShown(const std::vector<engine::Ref<engine::GameObject>>& objects, bool shown) {
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(shown);
        }
    }
}

// An object may carry a canvas group, a button or both; whichever is there is switched, and an
// object with neither is left alone.
void SetInteractable(const std::vector<engine::Ref<engine::GameObject>>& objects,
                     bool interactable) {
    for (const auto& object : objects) {
        if (!object) {
            continue;
        }
        if (auto* group = object->GetComponent<engine::CanvasGroup>()) {
            group->SetInteractable(interactable);
        }
        if (auto* button = object->GetComponent<engine::Button>()) {
            button->SetInteractable(interactable);
        }
    }
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) {
        object->SetActive(shown);
    }
}

}  // namespace

std::optional<double> CurrentCelebrityBetFreeze() {
    return Neighbours::Current().CelebrityBetFreeze();
}

// Category "Bridge" and number 2 give "TutorialBridge2". The category's letter case is kept, so
// differently cased names have separate progress.
std::string TutorialScreen::StepKey(const std::string& category, int number) {
    return "Tutorial" + category + std::to_string(number);
}

std::string TutorialScreen::FinishedKey(const std::string& category) {
    return "Tutorial" + category + "Finished";
}

bool TutorialScreen::IsSetProperly() const {
    // The default number of -1 counts as not set. The overlay is checked here so that showing and
    // closing can use it without a further test.
    return tutorialNumber >= 0 && !tutorialCategory.empty() && tutorialContentObject &&
           tutorialSkipObject && tutorialOverlay;
}

bool TutorialScreen::IsClaimed() const {
    // A finished category makes all its steps count as claimed, including ones the player never
    // saw.
    return PlayerPrefs::GetInt(FinishedKey(tutorialCategory)) == 1 ||
           PlayerPrefs::GetInt(StepKey(tutorialCategory, tutorialNumber)) != 0;
}

bool TutorialScreen::IsPreviousClaimed() const {
    // Step 0 has no predecessor. Without this case its check would read the key of step -1.
    return tutorialNumber == 0 ||
           PlayerPrefs::GetInt(StepKey(tutorialCategory, tutorialNumber - 1)) != 0;
}

bool TutorialScreen::IsPrerequisiteFinished() const {
    return shouldFinishTutorial.empty() ||
           PlayerPrefs::GetInt(FinishedKey(shouldFinishTutorial)) == 1;
}

bool TutorialScreen::SpecialConditionHolds() const {
    // Compared in lower case, so "Celebrity" in the scene falls under the bet condition as well.
    std::string category = engine::ToLower(tutorialCategory);
    if (category != "celebrity" && category != "bridge") {
        return true;
    }
    std::optional<double> betFreeze = CurrentCelebrityBetFreeze();
    if (!betFreeze) {
        return false;
    }
    double soon = AuxiliaryMethods::DateTimeToUnixTimestamp(
        engine::DateTime::Now().AddSeconds(kCelebrityBetMargin));
    // If the present is second 1000, soon is 1300: a freeze at 1301 passes, while one at exactly
    // 1300 does not.
    return soon < *betFreeze;
}

bool TutorialScreen::CanThisTutorialBeShown() const {
    return IsSetProperly() && !IsClaimed() && IsPreviousClaimed() && IsPrerequisiteFinished() &&
           SpecialConditionHolds();
}

bool TutorialScreen::IsThisTutorialActive() const {
    // Reads each object's own active flag, so the buttons have to ask this before CloseTutorial
    // hides both objects.
    return (tutorialContentObject && tutorialContentObject->activeSelf()) ||
           (tutorialSkipObject && tutorialSkipObject->activeSelf());
}

void TutorialScreen::Start() {
    // The previous step is not asked here: a later step waits hidden for its turn.
    if (IsSetProperly() && !IsClaimed() && IsPrerequisiteFinished() && SpecialConditionHolds()) {
        SetShown(tutorialContentObject, false);
        SetShown(tutorialSkipObject, false);
    }
}

void TutorialScreen::ShowTutorialIfShould(const std::string& changeInfoTo) {
    if (!CanThisTutorialBeShown()) {
        return;
    }
    if (hideOverlayOnStart) {
        if (auto* group = tutorialOverlay->GetComponent<engine::CanvasGroup>()) {
            group->SetInteractable(false);
            group->SetAlpha(0.5f);
        }
    }
    SetShown(tutorialContentObject, true);
    SetShown(tutorialSkipObject, false);
    AssetManager* assets = AssetManager::Instance();
    if (!celebrityImages.empty() && assets != nullptr && assets->celebritySprite) {
        for (const auto& image : celebrityImages) {
            if (image) {
                image->SetSprite(assets->celebritySpriteMini);
            }
        }
    }
    if (!changeInfoTo.empty() && tutorialInfoText) {
        tutorialInfoText->SetText(changeInfoTo);
    }
    // Only a slider screen has directions to block; for no screen or another kind the cast gives
    // null and swiping stays as it is. The slider is remembered so that CloseTutorial can release
    // it.
    if (auto* slider = dynamic_cast<VerticalSliderScreenController*>(screenToBlockSwipe.Get())) {
        screenController = slider;
        slider->canGoLeft = false;
        slider->canGoRight = false;
    }
    // The order decides for objects in two lists: one in both activity lists ends up inactive, and
    // one in both interactivity lists ends up interactable.
    SetShown(makeActiveOnStart, true);
    SetShown(deactivateOnStart, false);
    SetInteractable(makeNotInteractibleOnStart, false);
    SetInteractable(makeInteractibleOnStart, true);
}

void TutorialScreen::Btn_ShowSkipConfirmation() {
    // Neither the earlier step nor the bet is asked here, so the skip question can still be opened
    // after the bet's freeze has come close.
    if (!IsSetProperly() || IsClaimed()) {
        return;
    }
    SetShown(tutorialContentObject, false);
    SetShown(tutorialSkipObject, true);
}

void TutorialScreen::Btn_ShowTutorialContent() {
    // Returns from the skip question to the bubble by switching just these two objects; the start
    // lists are not applied again.
    if (!IsSetProperly() || IsClaimed() || !IsPrerequisiteFinished() || !SpecialConditionHolds()) {
        return;
    }
    SetShown(tutorialContentObject, true);
    SetShown(tutorialSkipObject, false);
}

void TutorialScreen::CloseTutorial() {
    // The bet condition is left out, so a step can still be closed once the bet no longer
    // qualifies. The claimed check means a second close after claiming has no effect.
    if (!IsSetProperly() || IsClaimed() || !IsPreviousClaimed() || !IsPrerequisiteFinished()) {
        return;
    }
    // Empty when no slider was blocked on showing. Both directions are opened, whatever they were
    // before the step.
    if (screenController) {
        screenController->canGoLeft = true;
        screenController->canGoRight = true;
    }
    SetInteractable(makeNotInteractibleOnFinish, false);
    SetInteractable(makeInteractibleOnFinish, true);
    SetShown(makeActiveOnFinish, true);
    SetShown(deactivateOnFinish, false);
    SetShown(tutorialContentObject, false);
    SetShown(tutorialSkipObject, false);
    if (restoreOverlayOnFinish) {
        if (auto* group = tutorialOverlay->GetComponent<engine::CanvasGroup>()) {
            group->SetInteractable(true);
            group->SetAlpha(1.0f);
        }
    }
}

void TutorialScreen::Btn_SkipWholeTutorial() {
    // Has to precede the finished key, which would make IsClaimed true and the close return early.
    // The key is written even if the close did nothing.
    CloseTutorial();
    PlayerPrefs::SetInt(FinishedKey(tutorialCategory), 1);
    PlayerPrefs::Save();
}

void TutorialScreen::Btn_ClaimThisTutorialState() {
    if (!IsThisTutorialActive() || !IsSetProperly() || !IsPreviousClaimed() ||
        !IsPrerequisiteFinished() || !SpecialConditionHolds()) {
        return;
    }
    CloseTutorial();
    PlayerPrefs::SetInt(StepKey(tutorialCategory, tutorialNumber), 1);
    // The last step also finishes the category, which opens the tutorials that name it in
    // shouldFinishTutorial.
    if (isTutorialLastScreen) {
        PlayerPrefs::SetInt(FinishedKey(tutorialCategory), 1);
    }
    PlayerPrefs::Save();
}

void TutorialScreen::Btn_ClaimAndActivateNextScreen(float delayTime) {
    if (!IsThisTutorialActive()) {
        return;
    }
    // In both branches the claim is made before the next window is shown, since a following step
    // of the same category refuses to appear until this one is stored. The delayed routine may be
    // started first because it waits before showing anything.
    if (delayTime > 0.1f) {
        StartRoutine(ShowNextAfter(delayTime));
        Btn_ClaimThisTutorialState();
    } else {
        Btn_ClaimThisTutorialState();
        ShowNext();
    }
}

void TutorialScreen::ShowNext() {
    if (nextTutorialWindow) {
        // The empty text leaves the next step's own wording in place.
        nextTutorialWindow->ShowTutorialIfShould("");
    }
}

engine::Routine TutorialScreen::ShowNextAfter(float delayTime) {
    // The next window is read after the wait, and its conditions are checked at that moment rather
    // than when the button was pressed.
    co_await engine::WaitForSeconds{delayTime};
    ShowNext();
}

}  // namespace skyvane
