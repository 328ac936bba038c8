#pragma once
// An animator plays an animator controller (a state machine given as data) on its object. Its
// parameters start at the controller's values; the game sets them, and the transitions they
// allow are taken in the frame's animation step, which runs with the tweens after the updates,
// routines and timers, so a trigger set in an update moves the machine in the same frame.
//
// Time: a state's time grows by the frame's game time times the animator's speed and the
// state's speed. The time a transition cuts off (past an exit time) is carried into the next
// state, so a fast animator runs through several short states in one frame, firing their
// events and behaviours in order.
//
// Enabling and activation, as in game engines: disabling the animator pauses it where it is;
// deactivating its object resets it, so that it starts again from the default state with the
// controller's parameter values when the object is next active. Parameters can be set only
// while the object is active (the animator is initialized); otherwise a warning is logged.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class Animator : public Component {
public:
    // Multiplies the time of every state; 0 holds the animation still (transitions are still
    // taken).
    float speed = 1.0f;

    // Starts the controller from its default state at the next animation step.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& controller() const { return m_controller; }
    // Has a controller and an active object, so parameters can be set.
    bool isInitialized() const;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    // A trigger that is set and not yet used up by a transition.
    bool IsTriggerSet(std::string_view name) const;

    // The state playing; an empty name before the first animation step.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex = 0) const;
    const std::string& currentStateName() const;
    bool IsInState(std::string_view name) const {
        return m_state != nullptr && currentStateName() == name;
    }

    // Moves the animator on by seconds of game time; the animation step calls it every frame.
    void Advance(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Value {
        AnimatorParameterType type;
        float number = 0.0f;  // Float, and Int as a whole number
        bool set = false;     // Bool and Trigger
    };

    const Value* FindParameter(std::string_view name, AnimatorParameterType type) const;
    // As FindParameter, with a warning when the controller has no such parameter.
    const Value* ReadParameter(std::string_view name, AnimatorParameterType type) const;
    // Null, with a warning, while the animator is not initialized.
    Value* WriteParameter(std::string_view name, AnimatorParameterType type);
    void ResetParameters();
    void Enter(const AnimatorState& state);
    void Exit();
    const AnimatorTransition* NextTransition(float timeAfter) const;
    bool ConditionsHold(const AnimatorTransition& transition) const;
    void ConsumeTriggers(const AnimatorTransition& transition);
    void FireEvents(float from, float to, bool includeFrom);
    void ApplyPose(float time);
    AnimatorStateInfo InfoAt(float time) const;

    std::shared_ptr<const AnimatorController> m_controller;
    std::vector<std::string> m_names;
    std::vector<Value> m_values;
    const AnimatorState* m_state = nullptr;
    float m_time = 0.0f;
    // Events exactly at the state's start are fired by the first step in it.
    bool m_freshState = false;
    // Changes when the animator starts over, so that a step interrupted by it stops.
    std::uint64_t m_generation = 0;
};

}  // namespace engine
