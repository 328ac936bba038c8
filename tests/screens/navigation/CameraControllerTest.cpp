// The navigator's moves on the test floor: what each screen is told, in which order and on
// which frame, and which screen is active afterwards.
#include "screens/navigation/CameraController.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "screens/navigation/TestFloor.h"

namespace {

using skyvane::CameraController;
using skyvane::ScreenController;
using Journal = std::vector<std::string>;

// Drives the navigator on a loaded floor whose engine advances only when a test steps it. The
// recording screens and the fixture's change subscription write into one journal, so the order of
// exits, entries, data and change notices can be compared as a whole. Taking the journal also
// empties it, which is why tests read it after the call, after the first step and after the
// arrival. Most moves run through one table and one shared protocol, while moves that leave the
// navigator in an unusual state have tests of their own.
ScreenController* Named(const char* name) {
    engine::GameObject* object = engine::GameObject::Find(name);
    return object != nullptr ? object->GetComponent<ScreenController>() : nullptr;
}

class CameraControllerTest : public navtest::FloorFixture {
protected:
    // Load has to run first, because it provides the navigator subscribed to here. Change notices
    // sent while the floor loads therefore never reach the journal.
    CameraControllerTest() {
        Load();
        change = navigator->OnScreenChange.Subscribe([this](ScreenController* screen) {
            journal.push_back(
                "change " + (screen != nullptr ? screen->gameObject().name : std::string("none")));
        });
    }
    // Being a member of the derived fixture, this handle is destroyed before the base's journal,
    // which its callback writes to.
    engine::Subscription change;
};

TEST_F(CameraControllerTest, TheStartLeavesOnlyTheStartingScreenEnabled) {
    EXPECT_EQ(ActiveName(), "Screen B");
    EXPECT_TRUE(Screen("Screen B")->enabled());
    EXPECT_TRUE(Screen("Screen B")->ScreenCanvasGroup()->interactable());
    // An inactive screen has to be off in four places: the controller, both flags of its canvas
    // group and its raycaster. The name is streamed into each failure because the loop alone would
    // not show which screen it was.
    for (const char* name : {"Screen A", "Screen C", "Screen D", "Isolated"}) {
        EXPECT_FALSE(Screen(name)->enabled()) << name;
        EXPECT_FALSE(Screen(name)->ScreenCanvasGroup()->interactable()) << name;
        EXPECT_FALSE(Screen(name)->ScreenCanvasGroup()->blocksRaycasts()) << name;
        EXPECT_FALSE(Screen(name)->GetComponent<engine::GraphicRaycaster>()->enabled()) << name;
    }
    EXPECT_TRUE(navigator->IsCameraControllerReady());
}

struct MoveCase {
    const char* name;
    std::function<void(CameraController&)> move;
    // The exact journal of the frame after the call. Empty means that the move is refused, and the
    // protocol then also expects the camera to stay where it was.
    Journal nextFrame;
    const char* activeAfter;
    bool withPopup = false;
};

// GoogleTest finds this overload by the argument's namespace and prints the case's name in
// failures. Without it the parameter would appear as raw bytes, since the struct has no stream
// operator.
void PrintTo(const MoveCase& c, std::ostream* out) {
    *out << c.name;
}

class MoveProtocolTest : public CameraControllerTest,
                         public ::testing::WithParamInterface<MoveCase> {};

TEST_P(MoveProtocolTest, SwitchesOnTheNextFrameWithExitEntryDataAndChangeInThatOrder) {
    const MoveCase& c = GetParam();
    if (c.withPopup) {
        ShowPopup();
    }
    float cameraBefore = CameraX();
    c.move(*navigator);
    EXPECT_EQ(TakeJournal(), Journal{}) << "nothing switches inside the call";
    // This holds for every row, even the slide to another floor: all start on Screen B, which has
    // index 1, and a call alone does not change the index.
    EXPECT_EQ(navigator->CurrentScreenIndex(), 1) << "the index stays until the tween starts";
    engine.Step();
    EXPECT_EQ(TakeJournal(), c.nextFrame);
    EXPECT_EQ(ActiveName(), c.activeAfter);
    // One second is enough for the table's slides to finish, so the camera can be compared with
    // its final position below.
    engine.StepSeconds(1.0);
    EXPECT_EQ(TakeJournal(), Journal{}) << "the arrival tells nobody";
    if (c.nextFrame.empty()) {
        EXPECT_EQ(CameraX(), cameraBefore);
    } else {
        // The comparison is exact, so a tween has to end on the target's position itself and not
        // merely close to it.
        EXPECT_EQ(CameraX(), engine::GetTransform(Named(c.activeAfter)->gameObject()).position().x);
    }
}

// Screens are looked up inside the lambdas because this table is built before any test has loaded
// a floor. A pointer taken while building it could not refer to the floor of the running test.
const MoveCase kMoves[] = {
    {"a slide to the neighbour",
     [](CameraController& nav) { nav.SlideToScreen(Named("Screen C")); },
     {"B exit", "C enter", "change Screen C"},
     "Screen C"},
    {"a slide with data hands it over after the entry",
     [](CameraController& nav) {
         nav.SlideToScreen(Named("Screen A"), 7, CameraController::slideSpeed, false);
     },
     {"B exit", "A enter", "A data 7", "change Screen A"},
     "Screen A"},
    {"a slide to the active screen re-enters it",
     [](CameraController& nav) { nav.SlideToScreen(Named("Screen B")); },
     {"B exit", "B enter", "change Screen B"},
     "Screen B"},
    {"a teleport to the active screen does nothing",
     [](CameraController& nav) { nav.TeleportToScreen(Named("Screen B")); },
     {},
     "Screen B"},
    {"a teleport with data to the active screen re-enters it",
     [](CameraController& nav) { nav.TeleportToScreen(Named("Screen B"), 5, false); },
     {"B exit", "B enter", "B data 5", "change Screen B"},
     "Screen B"},
    {"a second teleport in the frame to the screen a move goes to enters it once",
     [](CameraController& nav) {
         // No step lies between the two calls, so the second one meets a move that has not started
         // yet. One exit and one entry in the journal show that it adds nothing.
         nav.TeleportToScreen(Named("Isolated"));
         nav.TeleportToScreen(Named("Isolated"));
     },
     {"B exit", "I enter", "change Isolated"},
     "Isolated"},
    {"a teleport to the isolated screen",
     [](CameraController& nav) { nav.TeleportToScreen(Named("Isolated")); },
     {"B exit", "I enter", "change Isolated"},
     "Isolated"},
    {"a slide of duration 0 still waits for the next frame",
     [](CameraController& nav) { nav.SlideToScreen(Named("Screen C"), 1, 0.0f, false); },
     {"B exit", "C enter", "C data 1", "change Screen C"},
     "Screen C"},
    {"a null target is ignored",
     [](CameraController& nav) { nav.SlideToScreen(nullptr); },
     {},
     "Screen B"},
    {"a slide while a popup shows is refused",
     [](CameraController& nav) { nav.SlideToScreen(Named("Screen C")); },
     {},
     "Screen B",
     true},
    {"a jump while a popup shows goes through",
     [](CameraController& nav) { nav.TeleportToScreen(Named("Screen C"), 3, false); },
     {"B exit", "C enter", "C data 3", "change Screen C"},
     "Screen C",
     true},
    {"a slide to another floor",
     [](CameraController& nav) { nav.SlideToScreen(Named("Screen D")); },
     {"B exit", "D enter", "change Screen D"},
     "Screen D"},
};

// Without a name generator the cases are numbered from 0 in table order; the null target is number
// 8, for example. A row inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Moves, MoveProtocolTest, ::testing::ValuesIn(kMoves));

// A move to another floor takes effect in two stages. The call sets floor 1 but keeps index 1, a
// pair that names no screen; the next frame sets index 0, which is Screen D.
TEST_F(CameraControllerTest, TheFloorOfTheTargetIsCurrentFromTheCallOn) {
    navigator->SlideToScreen(Screen("Screen D"));
    EXPECT_EQ(navigator->currentCameraFloor, 1);
    // Until the tween starts the index is B's, which floor 1 does not have.
    EXPECT_EQ(navigator->CurrentScreenIndex(), 1);
    EXPECT_EQ(ActiveName(), "none");
    engine.Step();
    EXPECT_EQ(ActiveName(), "Screen D");
    EXPECT_EQ(navigator->CurrentScreenIndex(), 0);
}

TEST_F(CameraControllerTest, AMoveWithoutAnActiveScreenLogsAndStillEntersTheTarget) {
    navigator->SetCurrentScreenType(skyvane::ScreenListType::IsolatedScreens);
    // The floor has a single isolated screen, so index 4 points past the list and the navigator
    // has no active screen to leave. That is why the expected journal has an entry but no exit.
    navigator->SetCurrentScreenIndex(4);
    engine::LogCapture log;
    navigator->TeleportToScreen(Screen("Screen A"));
    engine.Step();
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "NULL ACTIVE SCRN"));
    EXPECT_EQ(TakeJournal(), (Journal{"A enter", "change Screen A"}));
    EXPECT_EQ(ActiveName(), "Screen A");
}

TEST_F(CameraControllerTest, ChangingTheFloorTakesItsStartingIndexWithoutMovingTheCamera) {
    // No step follows: the new floor and its active screen are in place when the call returns, and
    // no screen is told to exit or enter.
    navigator->ChangeCameraFloorTo(1);
    EXPECT_EQ(navigator->currentCameraFloor, 1);
    EXPECT_EQ(ActiveName(), "Screen D");
    EXPECT_EQ(CameraX(), 0.0f);
    EXPECT_EQ(TakeJournal(), Journal{});
}

TEST_F(CameraControllerTest, SwitchAndTeleportSwapsThePlacesOfTheTwoScreens) {
    // Taken before the call, since afterwards this place belongs to Screen B. The camera can stay
    // at 0 because the isolated screen moves to where B was.
    engine::Vector3 isolatedAt = engine::GetTransform(Screen("Isolated")->gameObject()).position();
    navigator->SwitchAndTeleportToScreen(Screen("Isolated"));
    engine.Step();
    EXPECT_EQ(ActiveName(), "Isolated");
    EXPECT_EQ(engine::GetTransform(Screen("Isolated")->gameObject()).position(),
              engine::Vector3(0, 0, 0));
    EXPECT_EQ(engine::GetTransform(Screen("Screen B")->gameObject()).position(), isolatedAt);
    EXPECT_EQ(CameraX(), 0.0f);
}

TEST_F(CameraControllerTest, TheBackKeyReachesOnlyTheActiveScreensHandlers) {
    int backOnB = 0;
    int backOnC = 0;
    engine::Subscription b = Screen("Screen B")->onBackButtonPressed.Subscribe([&] { ++backOnB; });
    engine::Subscription c = Screen("Screen C")->onBackButtonPressed.Subscribe([&] { ++backOnC; });
    engine::Input::SimulateBackKey();
    engine.Step();
    EXPECT_EQ(backOnB, 1);
    EXPECT_EQ(backOnC, 0);
    // The flag that disables sliding also holds back the back key, so the count stays at 1 after a
    // second press.
    navigator->disableSliding = true;
    engine::Input::SimulateBackKey();
    engine.Step();
    EXPECT_EQ(backOnB, 1) << "the bank overlay turns the back key off";
}

// A screen opened on top of the active one jumps back with what it was handed and removes
// itself, as the key-legend and rating screens do.
TEST_F(CameraControllerTest, AnOpenedScreenReturnsItsDataToTheCallerAndGoesAway) {
    engine::GameObject& legend = engine::GameObject::Create("Legend");
    engine::GetRectTransform(legend).SetPosition({0, -6000, 0});
    legend.AddComponent<engine::Canvas>().SetRenderMode(engine::RenderMode::WorldSpace);
    auto& opened = legend.AddComponent<skyvane::IsolatedScreenController>();
    auto& script = legend.AddComponent<navtest::RecordingScreen>();
    script.journal = &journal;
    script.letter = "L";
    navigator->AddIsolatedScreen(&opened);
    EXPECT_EQ(navigator->screensCombined.size(), 6u);
    EXPECT_EQ(engine::GetRectTransform(legend).sizeDelta(), engine::Vector2(1080, 1920));

    // The data is itself a pair: the screen to return to and the 42 to hand it. The journal shows
    // the outer value on the way in and the 42 only on the way back.
    navigator->TeleportToScreen(&opened, skyvane::ScreenWithData{Screen("Screen B"), 42}, false);
    engine.Step();
    EXPECT_EQ(TakeJournal(),
              (Journal{"B exit", "L enter", "L data back to Screen B", "change Legend"}));

    // Its back handler jumps back with what it holds and removes itself; it is gone by the
    // time the jump starts.
    engine::Subscription back = opened.onBackButtonPressed.Subscribe([&] {
        // The cast throws if the screen holds data of another type. The reference points into the
        // script, so it has to be used before the object is destroyed below.
        const auto& held = std::any_cast<const skyvane::ScreenWithData&>(script.lastData);
        navigator->TeleportToScreen(held.screen.Get(), held.data, false);
        navigator->RemoveIsolatedScreen(&opened);
        engine::Destroy(legend);
    });
    // The first step runs the handler, which only requests the jump, so the journal stays empty.
    // The second step starts it, and by then the legend is gone, so no exit is recorded for it.
    engine::Input::SimulateBackKey();
    engine.Step();
    EXPECT_EQ(TakeJournal(), Journal{});
    engine.Step();
    EXPECT_EQ(TakeJournal(), (Journal{"B enter", "B data 42", "change Screen B"}));
    EXPECT_EQ(ActiveName(), "Screen B");
    EXPECT_EQ(navigator->isolatedScreens.size(), 1u);
    EXPECT_EQ(navigator->screensCombined.size(), 5u);
}

TEST_F(CameraControllerTest, ScreensAreToldApartByName) {
    Screen("Screen C")->gameObject().name = "Screen A";
    // The target is taken by its position in the list, because after the renaming a search for
    // "Screen A" could return either screen.
    navigator->SlideToScreen(navigator->sliderScreens[0].screenList[2].Get());
    engine.Step();
    // The index lookup finds the first screen of that name.
    EXPECT_EQ(navigator->CurrentScreenIndex(), 0);
    EXPECT_EQ(navigator->GetActiveScreen(), navigator->sliderScreens[0].screenList[0].Get());
}

TEST_F(CameraControllerTest, AnyMovePlaysTheSlideSound) {
    navigator->TeleportToScreen(Screen("Isolated"));
    // The assertion ends the test on a wrong count, so the next line never indexes an empty list.
    ASSERT_EQ(engine::Audio::Recorder()->Played().size(), 1u);
    EXPECT_EQ(engine::Audio::Recorder()->Played()[0].clip, "windowSlideSides");
}

struct SizeCase {
    float safeWidth, safeHeight, size;
};

// A width-to-height ratio of 0.6 or more gives 900. Below that the size is half the safe height,
// kept between 960 and 1200: 2250 gives 1125, 2600 gives 1300 and is cut to 1200, and 1800 gives
// 900 and is raised to 960.
TEST(CameraSizeTest, TheCameraSizeFollowsTheSafeArea) {
    const SizeCase cases[] = {
        {1080, 1920, 960},   // the reference phone
        {1080, 2250, 1125},  // a tall phone with a notch
        {1536, 2048, 900},   // a tablet
        {1440, 2600, 1200},  // clamped from 1300
        {1200, 2000, 900},   // a ratio of exactly 0.6 counts as wide
        {1199, 2000, 1000},  // just below it
        {1000, 1800, 960},   // never below 960
    };
    for (const SizeCase& c : cases) {
        EXPECT_EQ(CameraController::OrthographicSizeFor(c.safeWidth, c.safeHeight), c.size)
            << c.safeWidth << " x " << c.safeHeight;
    }
}

// Unlike the fixture above, this one does not load the floor in its constructor, because the test
// has to set the screen and its safe area first.
class TallPhoneTest : public navtest::FloorFixture {};

TEST_F(TallPhoneTest, TheNavigatorSizesTheCameraAndLogsTheScreenAtWakeUp) {
    engine::Screen::SetSize(1080, 2340);
    engine::Screen::SetSafeArea(engine::Rect(0, 40, 1080, 2250));
    // Capturing starts before Load, since the lines checked below are written while the floor
    // wakes up.
    engine::LogCapture log;
    Load();
    // Half of the safe height of 2250. The full height of 2340 would give 1170.
    EXPECT_EQ(navigator->CameraComponent()->orthographicSize, 1125.0f);
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Screen height x width: 2340, 1080"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Safe height x width: 2250, 1080"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Screen size: (1080, 1920)"));
    EXPECT_TRUE(log.Has(engine::LogLevel::Info, "Initial screen index: (0, 1)"));
    EXPECT_EQ(engine::GetRectTransform(Screen("Screen A")->gameObject()).sizeDelta(),
              engine::Vector2(1080, 1920));
}

}  // namespace
