// A vertical scroll view on a slider screen, the double back press and the quiz-cloud tap, on
// the test floor with the pointer and the back key on the manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/popup/PopupScreen.h"
#include "engagement/quiz/ui/QuizCloud.h"
#include "engine/ui/ScrollRect.h"
#include "engine/world/BoxCollider2D.h"
#include "engine/world/LayerMask.h"
#include "screens/navigation/ScrollRectEventsTrigger.h"
#include "screens/navigation/TestFloor.h"

namespace {

using skyvane::ScrollRectEventsTrigger;
using skyvane::VerticalSliderScreenController;
using Journal = std::vector<std::string>;

// Feeds pointer and back-key input to the floor and checks who reacts to it. In the drag tests a
// scroll list and the camera compete for the same finger: the first move decides, the screen's
// canDragSliders carries the decision, and the release resets it. In the back-key tests the length
// of each stepped frame sets the time between presses. The cloud test taps world objects, which
// are picked by the layer of their collider.
const engine::Vector2 kCentre{540, 960};

class DragCoordinationTest : public navtest::FloorFixture {
protected:
    // The decorate hook has to be assigned before Load, which builds the screens it is applied to.
    DragCoordinationTest() {
        // Screen B gets a vertical list over its middle.
        decorate = [this](engine::GameObject& screen, const std::string& letter) {
            if (letter != "B") {
                return;
            }
            engine::GameObject& list = screen.AddChild("List");
            engine::GetRectTransform(list).SetSizeDelta({800, 1200});
            list.AddComponent<engine::Image>();
            auto& scroll = list.AddComponent<engine::ScrollRect>();
            scroll.horizontal = false;
            // Without inertia the content stops with the finger, so the sounds counted later come
            // from the moves alone.
            scroll.inertia = false;
            engine::GameObject& content = list.AddChild("Content");
            engine::RectTransform& contentRect = engine::GetRectTransform(content);
            // The content is 3000 high in a list of 1200, which leaves 1800 to scroll. Pivot and
            // anchors at the top make the list start at its upper end.
            contentRect.SetSizeDelta({800, 3000});
            contentRect.SetPivot({0.5f, 1});
            contentRect.SetAnchors({0.5f, 1}, {0.5f, 1});
            scroll.SetContent(&contentRect);
            auto& trigger = list.AddComponent<ScrollRectEventsTrigger>();
            // Two references to the same screen serve different ends: this one receives the scroll
            // messages, the next decides whether the sound may play. A later test changes only the
            // second.
            trigger.screenToSendDragEvent = screen.GetComponent<navtest::RecordingScreen>();
            trigger.screenToPlayScrollAudioIn = screen.GetComponent<skyvane::ScreenController>();
            screen.GetComponent<VerticalSliderScreenController>()->scrollRect.emplace_back(
                &trigger);
        };
        Load();
    }

    // Screen B has to be a vertical slider screen, because the result of the cast is dereferenced
    // without a check.
    VerticalSliderScreenController& SliderB() {
        return *dynamic_cast<VerticalSliderScreenController*>(Screen("Screen B"));
    }
    ScrollRectEventsTrigger& Trigger() {
        return *engine::GameObject::Find("List")->GetComponent<ScrollRectEventsTrigger>();
    }
    std::vector<std::string> Sounds() { return engine::Audio::Recorder()->PlayedClips(); }
};

TEST_F(DragCoordinationTest, AFirstMoveTenAcrossAndFourUpIsLeftToTheCamera) {
    Press(kCentre);
    MoveTo({kCentre.x + 10, kCentre.y + 4});
    EXPECT_TRUE(SliderB().canDragSliders);
    EXPECT_EQ(TakeJournal(), Journal{});
    MoveTo({kCentre.x + 60, kCentre.y + 4});
    EXPECT_TRUE(navigator->IsDragging());
}

// Together with the test before, this brackets the limit: for 10 across, 4 up still belongs to the
// camera and 5 up to the list.
TEST_F(DragCoordinationTest, AFirstMoveTenAcrossAndFiveUpIsClaimedAndHoldsTheCameraBack) {
    Press(kCentre);
    MoveTo({kCentre.x + 10, kCentre.y + 5});
    EXPECT_FALSE(SliderB().canDragSliders);
    EXPECT_EQ(TakeJournal(), Journal{"B begin scroll List"});
    // However far the finger then goes sideways, the camera stays.
    MoveTo({kCentre.x + 300, kCentre.y + 5});
    MoveTo({kCentre.x + 500, kCentre.y + 5});
    EXPECT_FALSE(navigator->IsDragging());
    EXPECT_EQ(CameraX(), 0.0f);
    Release();
    EXPECT_TRUE(SliderB().canDragSliders);
    // A new press is needed for a camera drag.
    Press(kCentre);
    // The release has reset the claim, so this purely sideways first move goes to the camera.
    MoveTo({kCentre.x - 60, kCentre.y});
    EXPECT_TRUE(navigator->IsDragging());
}

TEST_F(DragCoordinationTest, TheScrollSoundPlaysOnlyWhileItsScreenIsActive) {
    Press(kCentre);
    MoveTo({kCentre.x, kCentre.y + 40});
    MoveTo({kCentre.x, kCentre.y + 80});
    EXPECT_EQ(Sounds(), (Journal{"wager", "wager"})) << "once for each move of the content";
    Release();

    // Clearing the recorder keeps the two sounds of the first drag out of the second check. The
    // list still scrolls on B, but its sound now depends on Screen C, which is not active.
    engine::Audio::Recorder()->Clear();
    Trigger().screenToPlayScrollAudioIn = Screen("Screen C");
    Press(kCentre);
    MoveTo({kCentre.x, kCentre.y + 40});
    MoveTo({kCentre.x, kCentre.y + 80});
    EXPECT_EQ(Sounds(), Journal{});
}

class BackKeyTest : public navtest::FloorFixture {
protected:
    BackKeyTest() {
        Load();
        back = Screen("Screen B")->onBackButtonPressed.Subscribe([this] { ++backPresses; });
    }
    // The argument is the length of the frame that handles this press, and so the time since the
    // press before it. It does not add a wait afterwards.
    void PressBack(double afterSeconds) {
        engine::Input::SimulateBackKey();
        engine.Step(afterSeconds);
    }
    // A frame of a whole number of clock ticks, so that the presses lie exactly as far apart as
    // the steps say.
    static constexpr double kFrame = 1.0 / 64.0;

    skyvane::PopupScreen* Popup() const {
        return skyvane::PopupManager::Instance()->popupScreen.Get();
    }

    engine::Subscription back;
    int backPresses = 0;
};

TEST_F(BackKeyTest, TheFirstPressOnlyReachesTheActiveScreen) {
    PressBack(kFrame);
    EXPECT_EQ(backPresses, 1);
    EXPECT_EQ(Popup(), nullptr);
}

TEST_F(BackKeyTest, ASecondPressWithin450MillisecondsAsksWhetherToQuit) {
    PressBack(kFrame);
    PressBack(0.450);
    // Stops the test when no popup is open, as the lines below dereference it.
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Popup()->textTitle->text(), "Quit");
    EXPECT_EQ(Popup()->textMessage->text(), "Do you really want to quit the game?");
    EXPECT_EQ(skyvane::PopupButtonLabel(*Popup()->buttonYes)->text(), "Yes");
    EXPECT_EQ(skyvane::PopupButtonLabel(*Popup()->buttonNo)->text(), "No");
    EXPECT_EQ(Popup()->smallImage->GetComponent<engine::Image>()->sprite(),
              Popup()->spriteQuestion);
    EXPECT_EQ(backPresses, 2) << "the screen's back handler runs on both presses";
}

// With the 450 millisecond case this fixes the limit as inclusive: 450 still counts as a double
// press, 451 does not.
TEST_F(BackKeyTest, ASecondPressAfter451MillisecondsDoesNot) {
    PressBack(kFrame);
    PressBack(0.451);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(backPresses, 2);
}

// A press that completes a pair is used up. The third comes only 300 milliseconds after the second
// yet starts a new pair, which the fourth completes with another popup.
TEST_F(BackKeyTest, OfThreePresses300MillisecondsApartOnlyTheSecondAsks) {
    PressBack(kFrame);
    PressBack(0.3);
    skyvane::PopupScreen* asked = Popup();
    ASSERT_NE(asked, nullptr);
    PressBack(0.3);
    EXPECT_EQ(Popup(), asked) << "the third press only arms a new double press";
    PressBack(0.3);
    EXPECT_NE(Popup(), asked);
}

TEST_F(BackKeyTest, ATapOnAQuizCloudRunsItsActionAndRemovesIt) {
    // The layer needs its name before GetMask can look it up by that name.
    engine::LayerMask::SetLayerName(8, "QuizClouds");
    engine::GameObject::Find("TouchHandler")
        ->GetComponent<skyvane::TouchHandlerScript>()
        ->quizzCloudLayerMask = engine::LayerMask::GetMask("QuizClouds");
    // The written return type matters: without it the lambda would return by value, and the
    // subscriptions would not be made on the cloud in the scene.
    auto makeCloud = [](const char* name, engine::Vector3 at, int layer) -> skyvane::QuizCloud& {
        engine::GameObject& root = engine::GameObject::Create(name);
        engine::GetTransform(root).SetPosition(at);
        engine::GameObject& puff = root.AddChild("Puff");
        puff.layer = layer;
        puff.AddComponent<engine::BoxCollider2D>().size = {200, 200};
        return puff.AddComponent<skyvane::QuizCloud>();
    };
    // The view is centred on the world origin at one pixel per unit, so this cloud at (0, 500)
    // lies under pixel (540, 1460) and the other at (300, -500) under (840, 460).
    skyvane::QuizCloud& cloud = makeCloud("Cloud", {0, 500, 0}, 8);
    skyvane::QuizCloud& other = makeCloud("Elsewhere", {300, -500, 0}, 0);
    int taps = 0;
    // Both clouds raise the same counter, so 0 after the first tap and 1 after the second show
    // that only the masked layer reacts.
    engine::Subscription tap = cloud.OnTap.Subscribe([&] { ++taps; });
    engine::Subscription otherTap = other.OnTap.Subscribe([&] { ++taps; });

    Press({840, 460});  // over the cloud of another layer
    Release();
    EXPECT_EQ(taps, 0);
    Press({540, 1460});
    Release();
    EXPECT_EQ(taps, 1);
    // The collider sits on the child, but the tap removes the whole cloud with its root.
    EXPECT_EQ(engine::GameObject::Find("Cloud"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Elsewhere"), nullptr);
}

}  // namespace
