// What the back key does on a screen by the handling every screen gets from its base: the jump
// to the screen set as its way back, the warning without one, and nothing while the screen
// blocks the key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "screens/navigation/TestFloor.h"

namespace {

using Journal = std::vector<std::string>;

constexpr const char* kNoWayBack = "Mcam null or slideToThisScreenOnBack not assigned";

class ScreenBackKeyTest : public navtest::FloorFixture {
protected:
    ScreenBackKeyTest() { Load(); }

    navtest::RecordingScreen& LogicOf(const std::string& name) const {
        return *Screen(name)->GetComponent<navtest::RecordingScreen>();
    }
    void PressBack() {
        engine::Input::SimulateBackKey();
        engine.Step();
    }
};

TEST_F(ScreenBackKeyTest, TheBackKeyJumpsToTheScreenSetAsTheWayBackOnTheNextFrame) {
    LogicOf("Screen B").slideToThisScreenOnBack = Screen("Isolated");
    engine::LogCapture log;
    PressBack();
    EXPECT_EQ(ActiveName(), "Screen B");
    engine.Step();
    EXPECT_EQ(ActiveName(), "Isolated");
    EXPECT_EQ(TakeJournal(), (Journal{"B exit", "I enter"}));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(ScreenBackKeyTest, WithoutAWayBackTheBackKeyWarnsOnceAndTheScreenStays) {
    engine::LogCapture log;
    PressBack();
    engine.Step();
    EXPECT_EQ(ActiveName(), "Screen B");
    EXPECT_EQ(TakeJournal(), Journal{});
    EXPECT_TRUE(log.Has(engine::LogLevel::Warning, kNoWayBack));
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(ScreenBackKeyTest, AScreenSetUpAgainStillHandlesEachPressOnce) {
    Screen("Screen B")->Setup(navigator->ScreenSize(), 1, 4);
    engine::LogCapture log;
    PressBack();
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(ScreenBackKeyTest, WhileAScreenBlocksTheBackKeyItNeitherLeavesNorWarns) {
    navtest::RecordingScreen& b = LogicOf("Screen B");
    b.slideToThisScreenOnBack = Screen("Screen C");
    b.backKeyBlocked = true;
    engine::LogCapture log;
    PressBack();
    engine.Step();
    EXPECT_EQ(ActiveName(), "Screen B");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);

    // The block is asked at each press, so a screen may hold the key only for a while.
    b.backKeyBlocked = false;
    PressBack();
    engine.Step();
    EXPECT_EQ(ActiveName(), "Screen C");
}

TEST_F(ScreenBackKeyTest, AScreensNavigatorIsTheOneThatSetItUp) {
    EXPECT_EQ(LogicOf("Screen A").Navigator(), navigator);
    EXPECT_EQ(LogicOf("Isolated").Navigator(), navigator);

    engine::GameObject& opened = scenes::game::IsolatedScreen("Opened", {0, -6000, 0});
    auto& logic = opened.AddComponent<navtest::RecordingScreen>();
    logic.journal = &journal;
    logic.letter = "O";
    EXPECT_EQ(logic.Navigator(), nullptr);
    navigator->AddIsolatedScreen(opened.GetComponent<skyvane::IsolatedScreenController>());
    EXPECT_EQ(logic.Navigator(), navigator);

    // Its back handling comes with the set-up.
    logic.slideToThisScreenOnBack = Screen("Screen B");
    navigator->TeleportToScreen(opened.GetComponent<skyvane::ScreenController>());
    engine.Step();
    ASSERT_EQ(ActiveName(), "Opened");
    PressBack();
    engine.Step();
    EXPECT_EQ(ActiveName(), "Screen B");
}

}  // namespace
