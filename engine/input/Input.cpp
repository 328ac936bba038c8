/*
 * Collects pointer, wheel and back-key events in a queue and turns them, once per frame, into one
 * state that all the getters read. SDL events are translated into the same Simulate calls that
 * scripted input uses, so both take one path through Enqueue. BeginFrame then consumes the queue
 * from the front and stops early when an event has to wait for a later frame. Getters and Enqueue
 * first call EnsureAttached, which ties the shared g_state to the current engine.
 */
#include "engine/input/Input.h"

#include <SDL2/SDL_events.h>

#include <deque>
#include <memory>

#include "engine/core/Engine.h"

namespace engine {

namespace {

struct QueuedInput {
    enum class Kind { Down, Move, Up, Back, Scroll } kind;
    Vector2 position;  // the wheel's movement for Scroll
};

// held and position carry over from one frame to the next; BeginFrame resets the three flags and
// scroll, and recomputes delta.
struct FrameState {
    bool pressed = false;   // went down this frame
    bool released = false;  // went up this frame
    bool held = false;
    bool backPressed = false;
    Vector2 position;
    Vector2 delta;
    Vector2 scroll;
};

struct InputState {
    std::deque<QueuedInput> queue;
    FrameState frame;
    Vector2 lastPosition;  // where the pointer was last latched
};

InputState g_state;

// Lives in the engine's hook list; when the engine goes, the token expires and the next use of
// Input attaches to the new engine with a clear state.
struct AttachToken {};
std::weak_ptr<AttachToken> g_attached;
Engine* g_attachedEngine = nullptr;

void EnsureAttached() {
    Engine* engine = Engine::CurrentOrNull();
    // Without an engine, events still enter the queue, but the next attachment replaces g_state
    // and drops them.
    if (engine == nullptr) {
        return;
    }
    // Both tests are needed: the token catches a new engine created at the old one's address, the
    // pointer a change of engine while the old one still lives.
    if (!g_attached.expired() && g_attachedEngine == engine) {
        return;
    }
    g_state = InputState{};
    auto token = std::make_shared<AttachToken>();
    g_attached = token;
    g_attachedEngine = engine;
    // The captured token is the only owner left after this function returns, so its life is that
    // of the hook.
    engine->AddFrameHook(FramePhase::Input, [token] { Input::BeginFrame(); });
}

void Enqueue(QueuedInput::Kind kind, Vector2 position) {
    EnsureAttached();
    g_state.queue.push_back({kind, position});
}

const FrameState& Frame() {
    EnsureAttached();
    return g_state.frame;
}

}  // namespace

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && Frame().pressed;
}
bool Input::GetMouseButton(int button) {
    return button == 0 && Frame().held;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Frame().released;
}
Vector3 Input::mousePosition() {
    return Vector3(Frame().position);
}
Vector2 Input::pointerDelta() {
    return Frame().delta;
}
Vector2 Input::mouseScrollDelta() {
    return Frame().scroll;
}

int Input::touchCount() {
    const FrameState& frame = Frame();
    // held is already false in the frame of the release, so released keeps the touch visible
    // there: Down, then Up, gives 1, 1, 0 over three frames.
    return frame.held || frame.pressed || frame.released ? 1 : 0;
}

Touch Input::GetTouch(int index) {
    const FrameState& frame = Frame();
    Touch touch;
    if (index != 0 || touchCount() == 0) {
        // This default Touch has the phase Began, so the phase alone doesn't tell that a touch
        // exists.
        return touch;
    }
    touch.position = frame.position;
    touch.deltaPosition = frame.delta;
    // Press and release are tested before movement: a press that jumps the pointer by 50 pixels is
    // Began, with the jump in deltaPosition.
    if (frame.pressed) {
        touch.phase = TouchPhase::Began;
    } else if (frame.released) {
        touch.phase = TouchPhase::Ended;
    } else if (frame.delta == Vector2::zero) {
        touch.phase = TouchPhase::Stationary;
    } else {
        touch.phase = TouchPhase::Moved;
    }
    return touch;
}

bool Input::GetKeyDown(KeyCode key) {
    return key == KeyCode::Escape && Frame().backPressed;
}

void Input::SimulatePointerDown(Vector2 position) {
    Enqueue(QueuedInput::Kind::Down, position);
}
void Input::SimulatePointerMove(Vector2 position) {
    Enqueue(QueuedInput::Kind::Move, position);
}
void Input::SimulatePointerUp(Vector2 position) {
    Enqueue(QueuedInput::Kind::Up, position);
}
void Input::SimulatePointerUp() {
    // Attaching has to come before lastPosition is read, or the release could use a position from
    // the previous engine.
    EnsureAttached();
    Vector2 position = g_state.lastPosition;
    // The newest queued position wins over the latched one: with Down at (10, 10) and Move to (40,
    // 10) waiting, the release goes to (40, 10).
    for (const QueuedInput& queued : g_state.queue) {
        if (queued.kind != QueuedInput::Kind::Back && queued.kind != QueuedInput::Kind::Scroll) {
            position = queued.position;
        }
    }
    Enqueue(QueuedInput::Kind::Up, position);
}
void Input::SimulateBackKey() {
    Enqueue(QueuedInput::Kind::Back, {});
}
void Input::SimulateScroll(Vector2 delta) {
    Enqueue(QueuedInput::Kind::Scroll, delta);
}

void Input::HandleSdlEvent(const SDL_Event& event, const WindowToScreen& mapping) {
    // SDL counts y downwards, so it is flipped after scaling: with scale 2, no offset and
    // screenHeight 1000, window (100, 50) becomes (200, 900).
    auto toScreen = [&](int x, int y) {
        return Vector2(
            mapping.offset.x + static_cast<float>(x) * mapping.scale,
            mapping.screenHeight - (mapping.offset.y + static_cast<float>(y) * mapping.scale));
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                SimulatePointerDown(toScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                SimulatePointerUp(toScreen(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            SimulatePointerMove(toScreen(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            SimulateScroll(Vector2(static_cast<float>(event.wheel.x) * sign,
                                   static_cast<float>(event.wheel.y) * sign));
            break;
        }
        case SDL_KEYDOWN:
            // Auto-repeat is ignored, so holding the key down queues one press instead of a run of
            // them.
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                SimulateBackKey();
            }
            break;
        default:
            break;
    }
}

void Input::Attach() {
    EnsureAttached();
}

void Input::BeginFrame() {
    EnsureAttached();
    InputState& state = g_state;
    FrameState& frame = state.frame;
    // Saved before the queue moves the pointer, so delta spans all the moves latched in this
    // frame.
    Vector2 previous = frame.position;
    frame.pressed = false;
    frame.released = false;
    frame.backPressed = false;
    frame.scroll = Vector2::zero;
    bool buttonChanged = false;
    while (!state.queue.empty()) {
        // A reference into the queue, so pop_front must stay the last step of the loop.
        const QueuedInput& next = state.queue.front();
        // A Down while held or an Up while not held changes no flag, but its position is still
        // taken below.
        bool changesButton = (next.kind == QueuedInput::Kind::Down && !frame.held) ||
                             (next.kind == QueuedInput::Kind::Up && frame.held);
        // Stopping leaves this event and all behind it queued, which keeps their order. Down, Up,
        // Down waiting together read as pressed, released, pressed in three successive frames.
        if ((changesButton && buttonChanged) ||
            (next.kind == QueuedInput::Kind::Back && frame.backPressed)) {
            break;  // the next frame takes it
        }
        switch (next.kind) {
            case QueuedInput::Kind::Down:
                if (changesButton) {
                    frame.pressed = true;
                    frame.held = true;
                    buttonChanged = true;
                }
                break;
            case QueuedInput::Kind::Up:
                if (changesButton) {
                    frame.released = true;
                    frame.held = false;
                    buttonChanged = true;
                }
                break;
            case QueuedInput::Kind::Back:
                frame.backPressed = true;
                break;
            case QueuedInput::Kind::Scroll:
                frame.scroll += next.position;
                break;
            case QueuedInput::Kind::Move:
                break;
        }
        if (next.kind != QueuedInput::Kind::Back && next.kind != QueuedInput::Kind::Scroll) {
            frame.position = next.position;
            state.lastPosition = next.position;
        }
        state.queue.pop_front();
    }
    frame.delta = frame.position - previous;
}

}  // namespace engine
