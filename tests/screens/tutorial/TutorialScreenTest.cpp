// Tutorial steps over a slider screen, with their markers in an in-memory store and the clock
// stepped by hand.
#include "screens/tutorial/TutorialScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "core/AuxiliaryMethods.h"
#include "engine/core/Engine.h"
#include "engine/storage/MemoryKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "modes/celebrity/CelebrityManager.h"
#include "screens/navigation/VerticalSliderScreenController.h"

namespace {

using engine::GameObject;
using skyvane::TutorialScreen;

// Each test gets a screen, a shared overlay and an empty marker store, and builds its steps with
// Step(). The member order matters: the store and the engine exist before the constructor body
// creates scene objects, and on the way out the engine is destroyed before the store.
class TutorialScreenTest : public ::testing::Test {
protected:
    TutorialScreenTest() {
        engine::PlayerPrefs::SetStore(&store);
        GameObject& screenObject = GameObject::Create("Home");
        screen = &screenObject.AddComponent<skyvane::VerticalSliderScreenController>();
        overlay = &GameObject::Create("Overlay").AddComponent<engine::CanvasGroup>();
    }
    // The store is set through a static call and would be left as a dangling pointer after the
    // fixture, so it is cleared here, while the member it points to is still alive.
    ~TutorialScreenTest() override { engine::PlayerPrefs::SetStore(nullptr); }

    // A step whose bubble and skip question are shown, as a scene leaves them.
    TutorialScreen& Step(const std::string& category, int number) {
        GameObject& object =
            screen->gameObject().AddChild("Tutorial " + category + std::to_string(number));
        auto& step = object.AddComponent<TutorialScreen>();
        // The fields are filled in after AddComponent but before any frame runs, so the
        // component's first frame already sees them. A test that wants that frame calls
        // engine.Step() itself.
        step.tutorialCategory = category;
        step.tutorialNumber = number;
        step.tutorialContentObject = &object.AddChild("Bubble");
        step.tutorialInfoText =
            &engine::AddWidget<engine::Text>(*step.tutorialContentObject, "Text");
        step.tutorialInfoText->SetText("Drag to the left");
        step.tutorialSkipObject = &object.AddChild("Skip");
        step.tutorialOverlay = &overlay->gameObject();
        step.screenToBlockSwipe = screen;
        return step;
    }
    static bool Bubble(const TutorialScreen& step) {
        return step.tutorialContentObject->activeSelf();
    }
    static bool Skip(const TutorialScreen& step) { return step.tutorialSkipObject->activeSelf(); }
    // The default of -7 is a number no test stores, so getting it back means the key was not
    // written at all, which a default of 0 could not tell from a marker reset to 0.
    int Stored(const std::string& key) { return engine::PlayerPrefs::GetInt(key, -7); }

    engine::MemoryKeyValueStore store;
    engine::Engine engine;
    skyvane::VerticalSliderScreenController* screen = nullptr;
    engine::CanvasGroup* overlay = nullptr;
};

// The markers in `stored` are written before the step is made, `prerequisite` becomes its
// shouldFinishTutorial, and `shown` is the answer expected from both the question and the attempt
// to show.
struct ConditionCase {
    const char* name;
    std::string category;
    int number;
    std::vector<std::pair<std::string, int>> stored;
    std::string prerequisite;
    bool shown;
};

TEST_F(TutorialScreenTest, AStepShowsOnlyInItsTurn) {
    // Markers are kept under "Tutorial" + category + number, and under "Tutorial" + category +
    // "Finished" for a whole category. Step 1 of intro is thus let through by Tutorialintro0 at 1,
    // while step 0 has no predecessor and is stopped by its own marker at 2 but not at 0. The
    // Bridge row would be shown like the first intro row if its capital letter kept it from
    // counting as a bridge step.
    const ConditionCase cases[] = {
        {"the first step", "intro", 0, {}, "", true},
        {"a step after an unclaimed one", "intro", 1, {}, "", false},
        {"a step after a claimed one", "intro", 1, {{"Tutorialintro0", 1}}, "", true},
        {"a step reset to 0 counts as unclaimed", "intro", 0, {{"Tutorialintro0", 0}}, "", true},
        {"a claimed step", "intro", 0, {{"Tutorialintro0", 2}}, "", false},
        {"a step of a finished category", "intro", 0, {{"TutorialintroFinished", 1}}, "", false},
        {"an unfinished prerequisite", "shop", 0, {}, "intro", false},
        {"a finished prerequisite", "shop", 0, {{"TutorialintroFinished", 1}}, "intro", true},
        {"a prerequisite counts only as exactly 1",
         "shop",
         0,
         {{"TutorialintroFinished", 2}},
         "intro",
         false},
        {"a step numbered -1", "intro", -1, {}, "", false},
        {"a step without a category", "", 0, {}, "", false},
        {"a celebrity step without a celebrity bet", "celebrity", 0, {}, "", false},
        {"a bridge step in any letter case", "Bridge", 0, {}, "", false},
    };
    for (const ConditionCase& c : cases) {
        SCOPED_TRACE(c.name);
        store.DeleteAll();
        for (const auto& [key, value] : c.stored) {
            store.SetInt(key, value);
        }
        TutorialScreen& step = Step(c.category, c.number);
        step.shouldFinishTutorial = c.prerequisite;
        // No frame has run for this step yet, so both the question and the showing have to work
        // before the component's first frame.
        EXPECT_EQ(step.CanThisTutorialBeShown(), c.shown);
        step.ShowTutorialIfShould("");
        EXPECT_EQ(step.IsThisTutorialActive() && overlay->alpha() == 0.5f, c.shown);
        step.CloseTutorial();
        // Alpha is put back to 1 by hand so that a 0.5 in the next row can come only from that
        // row's own step.
        overlay->SetAlpha(1);
        engine::Destroy(step.gameObject());
        engine.Step();
    }
}

TEST_F(TutorialScreenTest, AStepWithoutBubbleSkipOrOverlayNeverShows) {
    for (int missing = 0; missing < 3; ++missing) {
        // With number 0 and no markers stored this step would be eligible, so a refusal can come
        // only from the pointer cleared next. The nested conditional yields the member itself, not
        // a copy, and picks content, skip and overlay for 0, 1 and 2.
        TutorialScreen& step = Step("intro", 0);
        (missing == 0   ? step.tutorialContentObject
         : missing == 1 ? step.tutorialSkipObject
                        : step.tutorialOverlay) = nullptr;
        EXPECT_FALSE(step.CanThisTutorialBeShown()) << missing;
    }
}

TEST_F(TutorialScreenTest, AtItsFirstFrameAnEligibleStepHidesWhatTheSceneShowed) {
    // The hiding at the first frame asks less than CanThisTutorialBeShown does. The second step is
    // hidden although Tutorialintro0 is not stored, while the shop step fails on its unfinished
    // prerequisite and keeps its objects as they are.
    TutorialScreen& first = Step("intro", 0);
    TutorialScreen& second = Step("intro", 1);  // its previous step is not asked here
    TutorialScreen& waiting = Step("shop", 0);
    waiting.shouldFinishTutorial = "intro";
    engine.Step();
    EXPECT_FALSE(Bubble(first));
    EXPECT_FALSE(Skip(first));
    EXPECT_FALSE(Bubble(second));
    EXPECT_TRUE(Bubble(waiting));
    EXPECT_TRUE(Skip(waiting));
}

TEST_F(TutorialScreenTest, ShowingDimsTheOverlayBlocksTheSwipesAndAppliesTheLists) {
    TutorialScreen& step = Step("intro", 0);
    GameObject& shown = GameObject::Create("Arrow");
    shown.SetActive(false);
    GameObject& hidden = GameObject::Create("Navbar");
    GameObject& locked = GameObject::Create("Play");
    auto& lockedButton = locked.AddComponent<engine::Button>();
    step.makeActiveOnStart = {&shown};
    step.deactivateOnStart = {&hidden};
    step.makeNotInteractibleOnStart = {&locked};
    step.makeInteractibleOnFinish = {&locked};
    step.deactivateOnFinish = {&shown};
    step.makeActiveOnFinish = {&hidden};
    engine.Step();

    // The text passed in replaces "Drag to the left", which Step() had set. The first frame has
    // already hidden the bubble, so seeing it now is the work of this call.
    step.ShowTutorialIfShould("Welcome, Ada");
    EXPECT_TRUE(Bubble(step));
    EXPECT_FALSE(Skip(step));
    EXPECT_EQ(step.tutorialInfoText->text(), "Welcome, Ada");
    EXPECT_EQ(overlay->alpha(), 0.5f);
    EXPECT_FALSE(overlay->interactable());
    EXPECT_FALSE(screen->canGoLeft);
    EXPECT_FALSE(screen->canGoRight);
    EXPECT_TRUE(shown.activeSelf());
    EXPECT_FALSE(hidden.activeSelf());
    EXPECT_FALSE(lockedButton.interactable());

    step.CloseTutorial();
    EXPECT_FALSE(step.IsThisTutorialActive());
    EXPECT_EQ(overlay->alpha(), 1.0f);
    EXPECT_TRUE(overlay->interactable());
    EXPECT_TRUE(screen->canGoLeft);
    EXPECT_TRUE(screen->canGoRight);
    EXPECT_FALSE(shown.activeSelf());
    EXPECT_TRUE(hidden.activeSelf());
    EXPECT_TRUE(lockedButton.interactable());
    EXPECT_EQ(Stored("Tutorialintro0"), -7) << "closing claims nothing";
    EXPECT_TRUE(step.CanThisTutorialBeShown());
}

TEST_F(TutorialScreenTest, SkippingFinishesTheWholeCategoryAndOpensTheOnesThatWaitForIt) {
    TutorialScreen& first = Step("intro", 0);
    TutorialScreen& second = Step("intro", 1);
    TutorialScreen& shop = Step("shop", 0);
    shop.shouldFinishTutorial = "intro";
    engine.Step();
    first.ShowTutorialIfShould("");
    // Asking to skip swaps the bubble for the question without ending the step, which still counts
    // as active while the question is up, and the player can go back to the bubble.
    first.Btn_ShowSkipConfirmation();
    EXPECT_FALSE(Bubble(first));
    EXPECT_TRUE(Skip(first));
    EXPECT_TRUE(first.IsThisTutorialActive());
    first.Btn_ShowTutorialContent();
    EXPECT_TRUE(Bubble(first));
    first.Btn_ShowSkipConfirmation();
    first.Btn_SkipWholeTutorial();
    EXPECT_FALSE(first.IsThisTutorialActive());
    EXPECT_EQ(Stored("TutorialintroFinished"), 1);
    EXPECT_TRUE(screen->canGoRight);
    EXPECT_FALSE(first.CanThisTutorialBeShown());
    EXPECT_FALSE(second.CanThisTutorialBeShown());
    EXPECT_TRUE(shop.CanThisTutorialBeShown());
}

TEST_F(TutorialScreenTest, ClaimingStoresTheStepAndTheLastStepFinishesTheCategory) {
    TutorialScreen& first = Step("intro", 0);
    TutorialScreen& last = Step("intro", 1);
    last.isTutorialLastScreen = true;
    engine.Step();
    first.Btn_ClaimThisTutorialState();
    EXPECT_EQ(Stored("Tutorialintro0"), -7) << "a step that is not showing is not claimed";
    first.ShowTutorialIfShould("");
    first.Btn_ClaimThisTutorialState();
    EXPECT_EQ(Stored("Tutorialintro0"), 1);
    // A claim writes the step's own marker and closes the step. The category marker comes from a
    // step with isTutorialLastScreen, which is set on the second step here.
    EXPECT_EQ(Stored("TutorialintroFinished"), -7);
    EXPECT_FALSE(first.IsThisTutorialActive());
    last.ShowTutorialIfShould("");
    last.Btn_ClaimThisTutorialState();
    EXPECT_EQ(Stored("Tutorialintro1"), 1);
    EXPECT_EQ(Stored("TutorialintroFinished"), 1);
}

TEST_F(TutorialScreenTest, ClaimAndNextShowsTheNextStepAtOnceUpToATenthOfASecond) {
    TutorialScreen& first = Step("intro", 0);
    TutorialScreen& second = Step("intro", 1);
    first.nextTutorialWindow = &second;
    engine.Step();
    first.ShowTutorialIfShould("");
    // The claim has to be stored before the next step is asked, since that step checks
    // Tutorialintro0. No frame runs between this call and the checks, so a delay of 0.1 takes the
    // immediate path.
    first.Btn_ClaimAndActivateNextScreen(0.1f);
    EXPECT_EQ(Stored("Tutorialintro0"), 1);
    EXPECT_TRUE(second.IsThisTutorialActive());
}

TEST_F(TutorialScreenTest, ClaimAndNextWithADelayShowsTheNextStepThatMuchLater) {
    TutorialScreen& first = Step("intro", 0);
    TutorialScreen& second = Step("intro", 1);
    first.nextTutorialWindow = &second;
    engine.Step();
    first.ShowTutorialIfShould("");
    first.Btn_ClaimAndActivateNextScreen(0.5f);
    EXPECT_EQ(Stored("Tutorialintro0"), 1) << "claimed at once";
    EXPECT_FALSE(second.IsThisTutorialActive());
    // Time is checked one 0.05 frame either side of the delay: 0.45 s is too early, and 0.45 + 0.1
    // = 0.55 s is past 0.5. Rounding in the summed frame times therefore cannot decide the
    // outcome.
    engine.StepSeconds(0.45, 0.05);
    EXPECT_FALSE(second.IsThisTutorialActive());
    engine.StepSeconds(0.1, 0.05);
    EXPECT_TRUE(second.IsThisTutorialActive());
}

TEST_F(TutorialScreenTest, ABrokenStepChangesNothingOnScreenButItsSkipStillFinishesTheCategory) {
    TutorialScreen& broken = Step("intro", -1);
    engine.Step();
    EXPECT_TRUE(Bubble(broken)) << "left as the scene has it";
    broken.tutorialContentObject->SetActive(false);
    broken.tutorialSkipObject->SetActive(false);
    broken.ShowTutorialIfShould("text");
    broken.Btn_ShowSkipConfirmation();
    broken.Btn_ShowTutorialContent();
    broken.Btn_ClaimAndActivateNextScreen(0);
    EXPECT_FALSE(broken.IsThisTutorialActive());
    EXPECT_EQ(overlay->alpha(), 1.0f);
    EXPECT_TRUE(screen->canGoLeft);
    // Skipping asks neither whether the step is showing nor whether its number is valid, so the
    // category marker is written even from here, while no marker appears under -1.
    broken.Btn_SkipWholeTutorial();
    EXPECT_EQ(Stored("TutorialintroFinished"), 1);
    EXPECT_EQ(Stored("Tutorialintro-1"), -7);
}

TEST_F(TutorialScreenTest, ACelebrityStepNeedsABetThatTakesStakesForMoreThanFiveMinutes) {
    // The steps are given no reference to this manager, so they find it by themselves and read
    // CelebrityBet at the time of each question.
    auto& celebrities =
        GameObject::Create("CelebrityManager").AddComponent<skyvane::CelebrityManager>();
    // betFreeze is compared as Unix seconds, and strictly: 301 s ahead is enough, exactly 300 s is
    // not. Placing all rows relative to one `now` keeps that boundary independent of the actual
    // date.
    double now = AuxiliaryMethods::DateTimeToUnixTimestamp(engine::DateTime::Now());
    const std::pair<double, bool> cases[] = {
        {now + 6 * 60, true},
        {now + 5 * 60 + 1, true},
        {now + 5 * 60, false},
        {now + 4 * 60, false},
    };
    for (const std::string category : {"celebrity", "bridge"}) {
        TutorialScreen& step = Step(category, 0);
        EXPECT_FALSE(step.CanThisTutorialBeShown()) << "no bet yet";
        for (const auto& [betFreeze, shown] : cases) {
            skyvane::CelebrityBetObject bet;
            bet.betFreeze = betFreeze;
            celebrities.CelebrityBet = bet;
            EXPECT_EQ(step.CanThisTutorialBeShown(), shown) << category << " " << betFreeze - now;
        }
        celebrities.CelebrityBet.reset();
    }
    // Other categories do not ask.
    EXPECT_TRUE(Step("intro", 0).CanThisTutorialBeShown());
}

}  // namespace
