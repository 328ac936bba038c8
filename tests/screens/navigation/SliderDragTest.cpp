// Camera drags between the slider screens of the test floor, driven by the pointer on the
// manual clock: the threshold, the follow, the clamps, the snap bands on release, the blocked
// directions, popups, the neighbour slides, and a scripted drag as the program runs it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Script.h"
#include "engine/ui/Button.h"
#include "screens/navigation/TestFloor.h"

namespace {

using skyvane::VerticalSliderScreenController;
using Journal = std::vector<std::string>;

// Where screen B's centre is on the screen: the camera starts on it, one pixel a world unit.
const engine::Vector2 kCentre{540, 960};

class SliderDragTest : public navtest::FloorFixture {
protected:
    SliderDragTest() { Load(); }

    VerticalSliderScreenController* Slider(const std::string& name) {
        return dynamic_cast<VerticalSliderScreenController*>(Screen(name));
    }
    // Presses at the centre and moves sideways far enough for the camera drag to begin, which
    // leaves the camera where it was.
    void BeginDrag(float towards) {
        Press(kCentre);
        MoveTo({kCentre.x + towards, kCentre.y});
        ASSERT_TRUE(navigator->IsDragging());
    }
    void Settle() { engine.StepSeconds(1.0); }
};

TEST_F(SliderDragTest, TheCameraMovesAgainstTheFingerAtDragSpeedTimesTheFrameTime) {
    BeginDrag(-40);
    EXPECT_EQ(CameraX(), 0.0f);
    // 100 pixels to the left in a frame of 1/60 s: 100 x 300 / 60 units to the right.
    MoveTo({kCentre.x - 140, kCentre.y});
    EXPECT_NEAR(CameraX(), 500.0f, 0.01f);
    MoveTo({kCentre.x - 150, kCentre.y}, 0.02);
    EXPECT_NEAR(CameraX(), 560.0f, 0.01f);
    EXPECT_FALSE(Screen("Screen B")->ScreenCanvasGroup()->interactable())
        << "the dragged screen's controls take no input";
}

struct SnapCase {
    float cameraOffset;
    const char* target;
    Journal atStart;
};

TEST_F(SliderDragTest, AReleaseSnapsByTheBandsOfATenthOfHalfAScreen) {
    const SnapCase cases[] = {
        {54.0f, "Screen B", {"B exit", "B enter"}},  // the band's right end is included
        {54.5f, "Screen C", {"B exit", "C enter"}},   {-54.0f, "Screen B", {"B exit", "B enter"}},
        {-54.5f, "Screen A", {"B exit", "A enter"}},  {400.0f, "Screen C", {"B exit", "C enter"}},
        {-700.0f, "Screen A", {"B exit", "A enter"}},
    };
    for (const SnapCase& c : cases) {
        SCOPED_TRACE(c.cameraOffset);
        BeginDrag(c.cameraOffset < 0 ? 40.0f : -40.0f);
        SetCameraX(c.cameraOffset);
        Release();
        EXPECT_EQ(TakeJournal(), Journal{"B exit"}) << "the screen is left on release";
        engine.Step();
        EXPECT_EQ(TakeJournal(), c.atStart);
        Settle();
        EXPECT_EQ(ActiveName(), c.target);
        EXPECT_EQ(CameraX(), engine::GetTransform(Screen(c.target)->gameObject()).position().x);
        navigator->TeleportToScreen(Screen("Screen B"));
        Settle();
        TakeJournal();
    }
}

TEST_F(SliderDragTest, OnTheFirstScreenTheCameraStopsAtItsCentreAndSnapsBack) {
    navigator->TeleportToScreen(Screen("Screen A"));
    Settle();
    TakeJournal();
    Press(kCentre);
    MoveTo({kCentre.x + 40, kCentre.y});
    MoveTo({kCentre.x + 300, kCentre.y});
    EXPECT_EQ(CameraX(), -1080.0f);
    Release();
    Settle();
    EXPECT_EQ(TakeJournal(), (Journal{"A exit", "A exit", "A enter"}));
    EXPECT_EQ(ActiveName(), "Screen A");
}

TEST_F(SliderDragTest, ABlockedDirectionNeverStartsADrag) {
    Slider("Screen B")->SetSlideToRight(false);
    Press(kCentre);
    MoveTo({kCentre.x - 100, kCentre.y});
    MoveTo({kCentre.x - 300, kCentre.y});
    EXPECT_FALSE(navigator->IsDragging());
    EXPECT_EQ(CameraX(), 0.0f);
    Release();
    Settle();
    EXPECT_EQ(TakeJournal(), Journal{});
    EXPECT_EQ(ActiveName(), "Screen B");
}

TEST_F(SliderDragTest, TurningBackPastThePressIntoABlockedDirectionReturnsToTheStart) {
    Slider("Screen B")->SetSlideToLeft(false);
    BeginDrag(-40);
    MoveTo({kCentre.x - 90, kCentre.y});
    EXPECT_GT(CameraX(), 0.0f);
    MoveTo({kCentre.x + 30, kCentre.y});
    EXPECT_FALSE(navigator->IsDragging());
    Settle();
    EXPECT_EQ(TakeJournal(), (Journal{"B exit", "B enter"}));
    EXPECT_EQ(CameraX(), 0.0f);
}

TEST_F(SliderDragTest, ASmallSidewaysMoveIsStillATapOnTheScreensButton) {
    int clicks = 0;
    engine::GameObject& buttonObject = Screen("Screen B")->gameObject().AddChild("Button");
    engine::GetRectTransform(buttonObject).SetSizeDelta({400, 200});
    buttonObject.AddComponent<engine::Image>();
    buttonObject.AddComponent<engine::Button>().onClick.AddListener([&] { ++clicks; });
    Press(kCentre);
    MoveTo({kCentre.x - 20, kCentre.y});
    Release();
    EXPECT_FALSE(navigator->IsDragging());
    EXPECT_EQ(CameraX(), 0.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SliderDragTest, NoDragStartsWhileAPopupShows) {
    ShowPopup();
    engine.Step();
    Press(kCentre);
    MoveTo({kCentre.x - 200, kCentre.y});
    MoveTo({kCentre.x - 400, kCentre.y});
    EXPECT_FALSE(navigator->IsDragging());
    EXPECT_EQ(CameraX(), 0.0f);
}

// A popup that shows up during a drag ends it: the camera goes back to where the drag began
// instead of following a finger under the popup.
TEST_F(SliderDragTest, APopupDuringADragSendsTheCameraBackToTheStartingScreen) {
    BeginDrag(-40);
    MoveTo({kCentre.x - 90, kCentre.y});
    EXPECT_GT(CameraX(), 0.0f);
    ShowPopup();
    MoveTo({kCentre.x - 300, kCentre.y});
    EXPECT_FALSE(navigator->IsDragging());
    MoveTo({kCentre.x - 500, kCentre.y});
    Settle();
    EXPECT_EQ(CameraX(), 0.0f);
    EXPECT_EQ(TakeJournal(), (Journal{"B exit", "B enter"}));
    EXPECT_TRUE(Screen("Screen B")->ScreenCanvasGroup()->interactable());
    Release();
    Settle();
    EXPECT_EQ(ActiveName(), "Screen B");
}

// A jump during a drag (the daily bonus may come at any moment) ends the drag: the screen it
// began on is left and never sees the release, and the back key and the pointer work again.
TEST_F(SliderDragTest, AMoveDuringADragEndsTheDrag) {
    BeginDrag(-40);
    MoveTo({kCentre.x - 90, kCentre.y});
    navigator->TeleportToScreen(Screen("Isolated"));
    MoveTo({kCentre.x - 200, kCentre.y});
    EXPECT_FALSE(navigator->IsDragging());
    EXPECT_EQ(ActiveName(), "Isolated");
    const float cameraX = CameraX();
    MoveTo({kCentre.x - 600, kCentre.y});
    Release();
    Settle();
    EXPECT_EQ(CameraX(), cameraX) << "a pointer without a drag moves no camera";
    int backs = 0;
    engine::Subscription back = Screen("Isolated")->onBackButtonPressed.Subscribe([&] { ++backs; });
    engine::Input::SimulateBackKey();
    engine.Step();
    EXPECT_EQ(backs, 1);
}

// A jump during an animated slide is where the camera ends: the older slide's tween is ended,
// so it cannot carry the camera back to its own target while the new screen has the input.
TEST_F(SliderDragTest, AJumpDuringASlideIsNotUndoneByTheSlide) {
    navigator->SlideToScreen(Screen("Screen C"));
    engine.StepSeconds(0.2);
    ASSERT_GT(CameraX(), 0.0f);
    ASSERT_LT(CameraX(), kWidth);
    navigator->TeleportToScreen(Screen("Isolated"));
    Settle();
    EXPECT_EQ(ActiveName(), "Isolated");
    EXPECT_EQ(CameraX(), 0.0f);
    EXPECT_EQ(engine::GetTransform(navigator->gameObject()).position().y, -3000.0f);
    EXPECT_EQ(TakeJournal(), (Journal{"B exit", "C enter", "C exit", "I enter"}));
}

TEST_F(SliderDragTest, ANeighbourSlideTakesTheNextIndexAtOnceAndSwitchesOnTheNextFrame) {
    navigator->SlideCameraRight();
    EXPECT_EQ(ActiveName(), "Screen C");
    EXPECT_TRUE(navigator->isSliding);
    navigator->SlideCameraRight();  // ignored while the first has not begun
    EXPECT_EQ(TakeJournal(), Journal{});
    engine.Step();
    EXPECT_EQ(TakeJournal(), (Journal{"B exit", "C enter"}));
    EXPECT_FALSE(navigator->isSliding);
    Settle();
    EXPECT_EQ(CameraX(), 1080.0f);
    EXPECT_TRUE(engine::Audio::Recorder()->Played().empty()) << "neighbour slides are silent";

    navigator->SlideCameraRight();  // C is the floor's last screen
    engine.Step();
    EXPECT_EQ(TakeJournal(), Journal{});

    Slider("Screen C")->SlideToTheLeft();
    Settle();
    EXPECT_EQ(TakeJournal(), (Journal{"C exit", "B enter"}));
    EXPECT_EQ(CameraX(), 0.0f);
}

TEST_F(SliderDragTest, AButtonSlideRespectsTheBlockedDirection) {
    Slider("Screen B")->SetSlideToLeft(false);
    Slider("Screen B")->SlideToTheLeft();
    Settle();
    EXPECT_EQ(ActiveName(), "Screen B");
    Slider("Screen B")->SlideToTheRight();
    Settle();
    EXPECT_EQ(ActiveName(), "Screen C");
}

TEST_F(SliderDragTest, AScriptedDragWalksTheFloorAsTheProgramRunsIt) {
    app::ParsedScript script = app::ParseScript("drag Screen B -300 0 0.1\n");
    ASSERT_EQ(script.error, "");
    app::ScriptRunner runner(engine, script.lines);
    engine.StepSeconds(2.0);
    EXPECT_FALSE(runner.failed());
    EXPECT_TRUE(runner.finished());
    EXPECT_EQ(ActiveName(), "Screen C");
    EXPECT_EQ(CameraX(), 1080.0f);
}

}  // namespace
