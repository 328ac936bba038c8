/*
 * Feeds hand-built SDL events to WindowEvents and checks where each one arrives: in a component's
 * focus and pause callbacks, in Input, or in the engine's quit request. Callbacks and the quit
 * request are checked straight after Handle, while mouse and key state is read only after a
 * further engine.Step().
 */
#include "engine/render/WindowEvents.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/render/DesktopWindow.h"
#include "engine/world/Screen.h"

namespace {

using engine::Input;

struct Recorder : engine::Component {
    std::vector<std::string> calls;
    void OnApplicationFocus(bool hasFocus) override {
        calls.push_back(hasFocus ? "focus" : "blur");
    }
    void OnApplicationPause(bool paused) override { calls.push_back(paused ? "pause" : "resume"); }
};

SDL_Event WindowEvent(SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    return event;
}

SDL_Event MouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
}

class WindowEventsTest : public ::testing::Test {
protected:
    WindowEventsTest()
        : events(engine),
          recorder(engine::GameObject::Create("Recorder").AddComponent<Recorder>()) {
        engine::Screen::Reset();
        Input::Attach();
        // One frame runs before the test body, so the events meet an engine that has already
        // stepped with the recorder in it.
        engine.Step();
    }

    // Members are built in this order: events takes engine in its constructor, so engine must stay
    // declared before it.
    engine::Engine engine;
    engine::WindowEvents events;
    Recorder& recorder;
};

TEST_F(WindowEventsTest, FocusAndMinimizingReachTheComponentsOnceEach) {
    events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    events.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    // The repeated minimize and the repeated restore must add no call, so six events leave just
    // four entries in the recorder.
    events.Handle(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(events.minimized());
    events.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    events.Handle(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    events.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(events.minimized());
}

TEST_F(WindowEventsTest, TheMouseIsThePointerInScreenPixelsFromTheBottom) {
    // SDL counts y downwards from the top, the expected position upwards from the bottom: 1820
    // down comes out as 100 up, as on a screen 1920 high.
    events.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 1820));
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(100, 100, 0));
    events.Handle(MouseButton(SDL_MOUSEBUTTONUP, 100, 1820));
    engine.Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST_F(WindowEventsTest, EscapeIsTheBackKeyAndClosingTheWindowQuits) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    events.Handle(key);
    engine.Step();
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    EXPECT_FALSE(engine.QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    events.Handle(quit);
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(WindowEventsTest, WithoutADisplayNoWindowOpens) {
    const char* previous = SDL_getenv("SDL_VIDEODRIVER");
    // Copied before the variable is overwritten, because the pointer from SDL_getenv need not
    // outlast the SDL_setenv below.
    std::string kept = previous != nullptr ? previous : "";
    SDL_setenv("SDL_VIDEODRIVER", "dummy", 1);
    EXPECT_EQ(engine::DesktopWindow::Open(engine), nullptr);
    // The environment belongs to the whole process, so it is put back for later tests; a variable
    // that was unset is removed again, not left empty.
    if (previous != nullptr) {
        SDL_setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
}

}  // namespace
