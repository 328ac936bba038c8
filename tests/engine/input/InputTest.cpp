/*
 * Drives pointer, touch and back-key input through the engine's frame step. Simulated calls and
 * SDL events are queued, and each Engine::Step takes up what belongs to one frame, so every test
 * follows the pattern of injecting, stepping and reading. Input is read through static functions,
 * which is why each test creates its own Engine and one test checks that a new Engine clears what
 * the last one left.
 */
#include "engine/input/Input.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

namespace {

using engine::Engine;
using engine::Input;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

// The pointer as one frame shows it: the two edges, the held state, and the number of touches that
// mirrors them.
struct PointerFrame {
    bool down;
    bool held;
    bool up;
    int touches;
};

PointerFrame Read() {
    return {Input::GetMouseButtonDown(0), Input::GetMouseButton(0), Input::GetMouseButtonUp(0),
            Input::touchCount()};
}

// Reads the state once and compares field by field; the label tells which frame of a sequence
// failed.
void ExpectFrame(const PointerFrame& expected, const char* label) {
    PointerFrame actual = Read();
    EXPECT_EQ(actual.down, expected.down) << label;
    EXPECT_EQ(actual.held, expected.held) << label;
    EXPECT_EQ(actual.up, expected.up) << label;
    EXPECT_EQ(actual.touches, expected.touches) << label;
}

class InputTest : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(InputTest, InjectedInputIsSeenFromTheNextFrameAndPressAndReleaseLastOneFrameEach) {
    Input::SimulatePointerDown({100, 200});
    ExpectFrame({false, false, false, 0}, "before any frame");
    engine.Step();
    ExpectFrame({true, true, false, 1}, "press frame");
    EXPECT_EQ(Input::mousePosition(), Vector3(100, 200, 0));
    engine.Step();
    ExpectFrame({false, true, false, 1}, "held");
    Input::SimulatePointerUp({100, 200});
    engine.Step();
    // On the release frame the button is no longer held, but the touch still counts, so that its
    // Ended phase can be read. It disappears one frame later.
    ExpectFrame({false, false, true, 1}, "release frame");
    engine.Step();
    ExpectFrame({false, false, false, 0}, "after release");
}

TEST_F(InputTest, ATapWithinOneFrameIsSpreadOverTwoFramesSoNeitherEdgeIsLost) {
    // Two full taps are queued before any step. Each step stops after one edge, so the four events
    // take four frames.
    Input::SimulatePointerDown({10, 10});
    Input::SimulatePointerUp({12, 10});
    Input::SimulatePointerDown({50, 50});
    // No position is given, so the release happens where the pointer was last queued, (50, 50),
    // and not where it is at the time of the call.
    Input::SimulatePointerUp();
    engine.Step();
    ExpectFrame({true, true, false, 1}, "first press");
    EXPECT_EQ(Input::mousePosition(), Vector3(10, 10, 0));
    engine.Step();
    ExpectFrame({false, false, true, 1}, "first release");
    EXPECT_EQ(Input::mousePosition(), Vector3(12, 10, 0));
    engine.Step();
    ExpectFrame({true, true, false, 1}, "second press");
    engine.Step();
    ExpectFrame({false, false, true, 1}, "second release at the last queued position");
    EXPECT_EQ(Input::mousePosition(), Vector3(50, 50, 0));
    engine.Step();
    ExpectFrame({false, false, false, 0}, "queue drained");
}

TEST_F(InputTest, MovesAreLatchedPerFrameWithTheDeltaSinceThePreviousFrame) {
    Input::SimulatePointerDown({100, 100});
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // Both moves fall into one frame: the last position wins, and the delta runs from the previous
    // frame's (100, 100) to (130, 95), giving (30, -5).
    Input::SimulatePointerMove({110, 100});
    Input::SimulatePointerMove({130, 95});
    engine.Step();
    EXPECT_EQ(Input::mousePosition(), Vector3(130, 95, 0));
    EXPECT_EQ(Input::pointerDelta(), Vector2(30, -5));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -5));
    // A frame without a move resets the delta to zero; otherwise a drag would go on after the
    // finger stops.
    engine.Step();
    EXPECT_EQ(Input::pointerDelta(), Vector2(0, 0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    Input::SimulatePointerUp();
    engine.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(130, 95));
}

TEST_F(InputTest, OnlyButtonZeroIsThePointer) {
    Input::SimulatePointerDown({1, 1});
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(1));
    EXPECT_FALSE(Input::GetMouseButton(1));
    // There is just one touch, so index 1 is out of range and yields a default touch at the
    // origin.
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(0, 0));
}

TEST_F(InputTest, TheBackKeyGoesDownInOneFrameAndTwoPressesTakeTwoFrames) {
    // Two presses before one step are not merged: each gets a frame of its own, and the third
    // frame shows the key as no longer going down.
    Input::SimulateBackKey();
    Input::SimulateBackKey();
    engine.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    engine.Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    engine.Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

TEST_F(InputTest, WindowEventsMapToScreenPixelsFromTheBottomLeft) {
    // A 540 x 960 window showing a 1080 x 1920 screen.
    engine::WindowToScreen mapping{2.0f, {0, 0}, 1920.0f};
    SDL_Event event{};
    event.type = SDL_MOUSEBUTTONDOWN;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = 100;
    event.button.y = 60;
    Input::HandleSdlEvent(event, mapping);
    // SDL_Event is a union, so it is cleared before reuse; otherwise bytes of the mouse event
    // would remain in the key event.
    event = SDL_Event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = SDLK_ESCAPE;
    Input::HandleSdlEvent(event, mapping);
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(200, 1800, 0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    event = SDL_Event{};
    event.type = SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_RIGHT;
    Input::HandleSdlEvent(event, mapping);
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButton(0)) << "the right button does not release the pointer";
}

TEST(InputEngineTest, ANewEngineStartsFromAClearState) {
    {
        Engine first;
        Input::SimulatePointerDown({5, 5});
        first.Step();
        ASSERT_TRUE(Input::GetMouseButton(0));
        // Queued after the step, so it is still waiting when the first engine is destroyed. The
        // second engine must drop this as well as the held pointer.
        Input::SimulateBackKey();
    }
    Engine second;
    second.Step();
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::mousePosition(), Vector3(0, 0, 0));
}

}  // namespace
