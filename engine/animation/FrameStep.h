#pragma once
// The state of a piece of per-frame work of the running engine (the animation step, the
// tweens), made when it is first needed. The engine's frame hook holds the only strong
// reference, so the state goes with the engine that runs it and a new engine starts afresh.
#include <memory>

#include "engine/core/Engine.h"

namespace engine::detail {

template <typename State>
struct FrameStepSlot {
    std::weak_ptr<State> state;
    Engine* engine = nullptr;
};

template <typename State>
FrameStepSlot<State>& SlotOf() {
    static FrameStepSlot<State> slot;
    return slot;
}

// The current engine's state, or null when it has none yet.
template <typename State>
State* FindFrameStep() {
    FrameStepSlot<State>& slot = SlotOf<State>();
    std::shared_ptr<State> state = slot.state.lock();
    return state && slot.engine == Engine::CurrentOrNull() ? state.get() : nullptr;
}

// The current engine's state; the first call installs the hook that runs State::Run.
template <typename State>
State& FrameStep(FramePhase phase) {
    if (State* found = FindFrameStep<State>()) {
        return *found;
    }
    FrameStepSlot<State>& slot = SlotOf<State>();
    auto state = std::make_shared<State>();
    slot.state = state;
    slot.engine = &Engine::Current();
    slot.engine->AddFrameHook(phase, [state] { state->Run(); });
    return *state;
}

}  // namespace engine::detail
