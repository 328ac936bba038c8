/*
 * Plays a controller's states on a game object. Once a frame a shared step calls Advance on the
 * enabled animators; Advance picks a transition that fits in the step, fires the events up to that
 * moment, applies the pose, then exits and enters states until the frame's time is spent.
 * Parameters written by callers feed the transitions' conditions, and taking a transition clears
 * the triggers it tests. Event handlers and behaviours run inside this loop and may reset the
 * animator, so m_generation, raised by each reset, is compared after calling them and the step
 * stops if it moved.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/FrameStep.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/world/Transform.h"

namespace engine {

namespace {

// A bound on the transitions of one animator in one frame, so that states of no duration that
// lead to each other in a ring cannot hold the frame.
constexpr int kMaxTransitionsPerStep = 8;

// Every enabled animator on an active object, in the order they were enabled.
struct AnimationStep {
    std::vector<Ref<Animator>> animators;

    void Run() {
        float delta = static_cast<float>(Time::deltaTime());
        // A copy: animation events and behaviours may enable and disable animators.
        std::vector<Ref<Animator>> playing = animators;
        // An animator disabled or destroyed earlier in this pass is skipped; one enabled during
        // the pass is not in the copy and first advances in the next frame.
        for (const Ref<Animator>& ref : playing) {
            if (Animator* animator = ref.Get();
                animator != nullptr && animator->isActiveAndEnabled()) {
                animator->Advance(delta);
            }
        }
        std::erase_if(animators, [](const Ref<Animator>& ref) { return !ref; });
    }
};

const char* TypeWord(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Float:
            return "number";
        case AnimatorParameterType::Int:
            return "integer";
        case AnimatorParameterType::Bool:
            return "flag";
        case AnimatorParameterType::Trigger:
            return "trigger";
    }
    return "parameter";
}

// Goes down one child per segment: "Panel/Title" finds Panel under the root, then Title under
// Panel. An empty path is the root itself, and a missing child ends the walk with null.
GameObject* FindPath(GameObject& root, std::string_view path) {
    GameObject* at = &root;
    while (at != nullptr && !path.empty()) {
        std::size_t slash = path.find('/');
        at = at->FindChild(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at;
}

}  // namespace

// m_state points into the controller, so replacing the controller must go together with the reset
// that clears that pointer.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    ResetParameters();
}

bool Animator::isInitialized() const {
    return m_controller != nullptr && gameObject().activeInHierarchy();
}

// The list holds an animator once at most; a second entry would advance it twice in a frame.
void Animator::OnEnable() {
    auto& step = detail::FrameStep<AnimationStep>(FramePhase::Tweens);
    if (std::find(step.animators.begin(), step.animators.end(), this) == step.animators.end()) {
        step.animators.push_back(Ref<Animator>(this));
    }
}

void Animator::OnDisable() {
    if (auto* step = detail::FindFrameStep<AnimationStep>()) {
        std::erase_if(step->animators, [this](const Ref<Animator>& ref) { return ref == this; });
    }
    // A disabled animator only pauses; one whose object goes inactive starts over.
    if (enabled()) {
        ResetParameters();
    }
}

// Raising the generation tells a step in progress that its state is gone. With m_state null, the
// next Advance enters the default state. m_names and m_values run in parallel: index i is the same
// parameter in both. Triggers start unset, whatever their default value.
void Animator::ResetParameters() {
    ++m_generation;
    m_state = nullptr;
    m_time = 0.0f;
    m_names.clear();
    m_values.clear();
    if (!m_controller) {
        return;
    }
    for (const AnimatorParameter& parameter : m_controller->parameters) {
        Value value{parameter.type};
        if (parameter.type == AnimatorParameterType::Float) {
            value.number = parameter.defaultValue;
        } else if (parameter.type == AnimatorParameterType::Int) {
            // Integers live in the float slot, so a default of 2.7 becomes 2 and later comparisons
            // see a whole number.
            value.number = std::trunc(parameter.defaultValue);
        } else if (parameter.type == AnimatorParameterType::Bool) {
            value.set = parameter.defaultValue != 0.0f;
        }
        m_names.push_back(parameter.name);
        m_values.push_back(value);
    }
}

// Name and type must both match, so a flag is not found when a trigger is asked for. The result
// points into m_values and is valid only until the next reset.
const Animator::Value* Animator::FindParameter(std::string_view name,
                                               AnimatorParameterType type) const {
    for (std::size_t i = 0; i < m_names.size(); ++i) {
        if (m_names[i] == name && m_values[i].type == type) {
            return &m_values[i];
        }
    }
    return nullptr;
}

// Warns about an unknown parameter only when there is a controller; without one, reads quietly
// give the callers' defaults.
const Animator::Value* Animator::ReadParameter(std::string_view name,
                                               AnimatorParameterType type) const {
    const Value* value = FindParameter(name, type);
    if (value == nullptr && m_controller) {
        Log::Warning("Animator on \"" + gameObject().name + "\" has no " + TypeWord(type) + " \"" +
                     std::string(name) + "\"");
    }
    return value;
}

// Writes are refused while the object is inactive or has no controller; the value is lost, not
// kept for later. The const_cast is sound because this method is not const and the pointer leads
// into its own m_values.
Animator::Value* Animator::WriteParameter(std::string_view name, AnimatorParameterType type) {
    if (!isInitialized()) {
        Log::Warning("Animator on \"" + gameObject().name + "\" is not playing: " + TypeWord(type) +
                     " \"" + std::string(name) + "\" was not set");
        return nullptr;
    }
    return const_cast<Value*>(ReadParameter(name, type));
}

void Animator::SetTrigger(std::string_view name) {
    if (Value* value = WriteParameter(name, AnimatorParameterType::Trigger)) {
        value->set = true;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Value* value = WriteParameter(name, AnimatorParameterType::Trigger)) {
        value->set = false;
    }
}

// Uses FindParameter directly, so asking for an unknown trigger logs nothing.
bool Animator::IsTriggerSet(std::string_view name) const {
    const Value* value = FindParameter(name, AnimatorParameterType::Trigger);
    return value != nullptr && value->set;
}

void Animator::SetBool(std::string_view name, bool set) {
    if (Value* value = WriteParameter(name, AnimatorParameterType::Bool)) {
        value->set = set;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const Value* value = ReadParameter(name, AnimatorParameterType::Bool);
    return value != nullptr && value->set;
}

void Animator::SetInteger(std::string_view name, int number) {
    if (Value* value = WriteParameter(name, AnimatorParameterType::Int)) {
        value->number = static_cast<float>(number);
    }
}

int Animator::GetInteger(std::string_view name) const {
    const Value* value = ReadParameter(name, AnimatorParameterType::Int);
    return value != nullptr ? static_cast<int>(value->number) : 0;
}

void Animator::SetFloat(std::string_view name, float number) {
    if (Value* value = WriteParameter(name, AnimatorParameterType::Float)) {
        value->number = number;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const Value* value = ReadParameter(name, AnimatorParameterType::Float);
    return value != nullptr ? value->number : 0.0f;
}

const std::string& Animator::currentStateName() const {
    // Gives the returned reference something to refer to while no state is playing.
    static const std::string none;
    return m_state != nullptr ? m_state->name : none;
}

// The time is not wrapped for loops: 3 seconds into a state of 2 seconds gives 1.5. A state
// without duration counts as finished, at 1, which also avoids dividing by zero.
AnimatorStateInfo Animator::InfoAt(float time) const {
    if (m_state == nullptr) {
        return {};
    }
    float duration = m_state->duration;
    return {m_state->name, duration > 0.0f ? time / duration : 1.0f, duration, m_state->loop};
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layerIndex*/) const {
    return InfoAt(m_time);
}

// All conditions must hold, and an empty list passes. A condition on an unknown parameter fails,
// which blocks its transition.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    for (const AnimatorCondition& condition : transition.conditions) {
        const Value* value = nullptr;
        for (std::size_t i = 0; i < m_names.size() && value == nullptr; ++i) {
            if (m_names[i] == condition.parameter) {
                value = &m_values[i];
            }
        }
        if (value == nullptr) {
            return false;
        }
        bool holds = false;
        switch (condition.mode) {
            case AnimatorConditionMode::If:
                holds = value->set;
                break;
            case AnimatorConditionMode::IfNot:
                holds = !value->set;
                break;
            case AnimatorConditionMode::Greater:
                holds = value->number > condition.threshold;
                break;
            case AnimatorConditionMode::Less:
                holds = value->number < condition.threshold;
                break;
            case AnimatorConditionMode::Equals:
                holds = value->number == condition.threshold;
                break;
            case AnimatorConditionMode::NotEqual:
                holds = value->number != condition.threshold;
                break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Takes the time the state would reach by the end of the step and returns the first transition
// that can go. Those from any state come before the state's own, each group in its listed order,
// so order is priority.
const AnimatorTransition* Animator::NextTransition(float timeAfter) const {
    float duration = m_state->duration;
    float normalized = duration > 0.0f ? timeAfter / duration : 1.0f;
    auto canGo = [&](const AnimatorTransition& transition, bool fromAnyState) {
        // With neither a condition nor an exit time, a transition is never taken.
        if (transition.conditions.empty() && !transition.hasExitTime) {
            return false;
        }
        // The exit time is a share of the duration: 0.75 of a 2-second state opens once the step
        // reaches 1.5 seconds.
        if (transition.hasExitTime && normalized < transition.exitTime) {
            return false;
        }
        // Otherwise a flag that stays set would restart the current state again and again.
        if (fromAnyState && !transition.canTransitionToSelf &&
            transition.destination == m_state->name) {
            return false;
        }
        // Advance relies on this check when it dereferences the destination.
        return m_controller->FindState(transition.destination) != nullptr &&
               ConditionsHold(transition);
    };
    for (const AnimatorTransition& transition : m_controller->anyStateTransitions) {
        if (canGo(transition, true)) {
            return &transition;
        }
    }
    for (const AnimatorTransition& transition : m_state->transitions) {
        if (canGo(transition, false)) {
            return &transition;
        }
    }
    return nullptr;
}

// Triggers that this transition does not test stay set for a later one.
void Animator::ConsumeTriggers(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        for (std::size_t i = 0; i < m_names.size(); ++i) {
            if (m_names[i] == condition.parameter &&
                m_values[i].type == AnimatorParameterType::Trigger) {
                m_values[i].set = false;
            }
        }
    }
}

// The state and its time are set before the behaviours run, so they see the new state.
// m_freshState lets the next FireEvents include events at time zero.
void Animator::Enter(const AnimatorState& state) {
    m_state = &state;
    m_time = 0.0f;
    m_freshState = true;
    AnimatorStateInfo info = InfoAt(0.0f);
    std::uint64_t generation = m_generation;
    for (const auto& behaviour : state.behaviours) {
        behaviour->OnStateEnter(*this, info, 0);
        if (generation != m_generation) {
            return;
        }
    }
}

void Animator::Exit() {
    AnimatorStateInfo info = InfoAt(m_time);
    std::uint64_t generation = m_generation;
    for (const auto& behaviour : m_state->behaviours) {
        behaviour->OnStateExit(*this, info, 0);
        if (generation != m_generation) {
            return;
        }
    }
}

// The range leaves out its start and includes its end, so an event on the border of two steps
// fires once. Only a freshly entered state includes the start, where no earlier step could have
// fired it.
void Animator::FireEvents(float from, float to, bool includeFrom) {
    const AnimatorState& state = *m_state;
    std::uint64_t generation = m_generation;
    auto inRange = [&](float time) {
        return (includeFrom ? time >= from : time > from) && time <= to;
    };
    // Events are fired in time order across the loops the step runs through.
    struct Due {
        float time;
        const AnimationEvent* event;
    };
    std::vector<Due> due;
    for (const AnimationEvent& event : state.events) {
        if (!state.loop || state.duration <= 0.0f) {
            if (inRange(event.time)) {
                due.push_back({event.time, &event});
            }
            continue;
        }
        // The search starts a loop early and inRange drops what is too soon. With a duration of 1,
        // an event at 0.25 and a step from 0.9 to 2.3, loop 0 is dropped, and 1.25 and 2.25 are
        // due.
        float firstLoop = std::max(0.0f, std::floor(from / state.duration) - 1.0f);
        for (float loop = firstLoop; event.time + loop * state.duration <= to; loop += 1.0f) {
            if (inRange(event.time + loop * state.duration)) {
                due.push_back({event.time + loop * state.duration, &event});
            }
        }
    }
    // Stable, so events due at the same time keep the state's order.
    std::stable_sort(due.begin(), due.end(),
                     [](const Due& a, const Due& b) { return a.time < b.time; });
    for (const Due& entry : due) {
        if (!AnimationEvents::Send(gameObject(), *entry.event)) {
            Log::Warning("Animation event \"" + entry.event->functionName + "\" of state \"" +
                         state.name + "\" has no receiver on \"" + gameObject().name + "\"");
        }
        // The remaining entries point into the state's events and must not be used after a reset.
        if (generation != m_generation || m_state != &state) {
            return;
        }
    }
}

void Animator::ApplyPose(float time) {
    const AnimatorState& state = *m_state;
    float at = time;
    if (state.loop && state.duration > 0.0f) {
        // With a duration of 2, time 5 shows the pose at 1, while time 4 gives 0 and is moved to
        // the end below.
        at = std::fmod(time, state.duration);
        // The end of a run shows the last pose, which a transition at the end leaves behind.
        if (at == 0.0f && time > 0.0f) {
            at = state.duration;
        }
    } else {
        // Past its end, a state that does not loop holds its last pose.
        at = std::min(time, state.duration);
    }
    for (const AnimationTrack& track : state.tracks) {
        if (track.keys.empty()) {
            continue;
        }
        GameObject* target = FindPath(gameObject(), track.path);
        if (target == nullptr) {
            continue;
        }
        Vector4 value = track.Evaluate(at);
        switch (track.property) {
            case AnimatedProperty::Position:
                GetTransform(*target).SetLocalPosition(Vector3(value));
                break;
            case AnimatedProperty::Scale:
                GetTransform(*target).SetLocalScale(Vector3(value));
                break;
            case AnimatedProperty::Alpha:
                SetAnimatedAlphaOf(*target, value.x);
                break;
            case AnimatedProperty::Color:
                SetAnimatedColorOf(*target, {value.x, value.y, value.z, value.w});
                break;
            case AnimatedProperty::Active:
                target->SetActive(value.x > 0.5f);
                break;
        }
        if (m_state != &state) {
            return;  // the animator was reset by a switch of its own object
        }
    }
}

void Animator::Advance(float seconds) {
    if (!m_controller) {
        return;
    }
    std::uint64_t generation = m_generation;
    if (m_state == nullptr) {
        const AnimatorState* first = m_controller->DefaultState();
        if (first == nullptr) {
            return;
        }
        Enter(*first);
        if (generation != m_generation) {
            return;
        }
    }
    float frameLeft = std::max(seconds, 0.0f);
    for (int transitions = 0;; ++transitions) {
        // Negative speeds count as zero, so the state holds still instead of playing backwards.
        float rate = std::max(speed * m_state->speed, 0.0f);
        float target = m_time + frameLeft * rate;
        // Once the bound is reached no transition is sought, so this last pass plays out the
        // remaining time and returns.
        const AnimatorTransition* transition =
            transitions < kMaxTransitionsPerStep ? NextTransition(target) : nullptr;
        float until = target;
        if (transition != nullptr && transition->hasExitTime) {
            // Stops at the exit time and leaves the rest of the frame to the next state. At rate
            // 2, from 0.8 with 0.2 seconds left, the target is 1.2; an exit at 1.0 uses 0.1
            // seconds and passes on 0.1. If the exit time has already gone by, the state is left
            // at once.
            until = std::max(m_time, transition->exitTime * m_state->duration);
        } else if (transition != nullptr) {
            until = m_time;
        }
        const AnimatorState* playing = m_state;
        FireEvents(m_time, until, m_freshState);
        if (generation != m_generation || m_state != playing) {
            return;
        }
        m_freshState = false;
        if (rate > 0.0f) {
            frameLeft -= (until - m_time) / rate;
        }
        m_time = until;
        // Also applied just before leaving, so whatever the next state does not animate keeps the
        // pose of that moment.
        ApplyPose(m_time);
        if (transition == nullptr || generation != m_generation || m_state != playing) {
            return;
        }
        const AnimatorState* next = m_controller->FindState(transition->destination);
        // Cleared before the behaviours run, so a trigger that one of them sets again is kept.
        ConsumeTriggers(*transition);
        Exit();
        if (generation != m_generation) {
            return;
        }
        Enter(*next);
        // A behaviour may have disabled the animator without resetting it; the new state then
        // waits until the animator is enabled again.
        if (generation != m_generation || !isActiveAndEnabled()) {
            return;
        }
        // Rounding in the division above can leave a tiny negative rest.
        frameLeft = std::max(frameLeft, 0.0f);
    }
}

}  // namespace engine
