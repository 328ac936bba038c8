#pragma once
// An animator controller is a state machine given as data, shared by every animator that plays
// it. It declares the parameters (with their starting values), the states and the transitions.
//
// A state plays for `duration` seconds (then holds its last pose, or starts over when it
// loops). While it plays, its tracks set properties of the animator's object or of objects
// under it, named by a path of child names ("Panel/Icon"; empty for the object itself): local
// position, local scale, alpha, colour, and active. Numbers are interpolated linearly between
// keys and hold the first and last key's value outside them; "active" switches at its keys.
// Its events call named methods on the components of the animator's object when the state's
// time passes them. Its behaviours hear when the state is entered and left.
//
// A transition leaves a state when all its conditions hold and, when it has an exit time, once
// the state has played to that point (a fraction of its duration; 1 is the end). A transition
// without conditions needs an exit time. Any-state transitions are tried first, from whatever
// state plays, then the state's own, in the order given; the first that can go goes, at once,
// and the triggers among its conditions are used up.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

class Animator;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Trigger;
    // The starting value: the number for Float and Int, non-zero for a set Bool.
    float defaultValue = 0.0f;
};

enum class AnimatorConditionMode {
    If,        // a flag or trigger is set
    IfNot,     // a flag is clear
    Greater,   // a number is above the threshold
    Less,      // a number is below the threshold
    Equals,    // an integer equals the threshold
    NotEqual,  // an integer differs from the threshold
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

struct AnimatorTransition {
    std::string destination;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    // A fraction of the state's duration.
    float exitTime = 1.0f;
    // Any-state transitions only: whether one may restart the state it leads to.
    bool canTransitionToSelf = false;
};

// What a track sets on its object.
enum class AnimatedProperty { Position, Scale, Alpha, Color, Active };

struct TrackKey {
    float time = 0.0f;
    // Position and scale in x, y, z; alpha in x; colour as r, g, b, a; active when x > 0.5.
    Vector4 value;
};

struct AnimationTrack {
    std::string path;
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<TrackKey> keys;  // in time order

    static AnimationTrack Position(std::string path, std::vector<std::pair<float, Vector3>> keys);
    static AnimationTrack Scale(std::string path, std::vector<std::pair<float, Vector3>> keys);
    static AnimationTrack Alpha(std::string path, std::vector<std::pair<float, float>> keys);
    static AnimationTrack Colour(std::string path, std::vector<std::pair<float, Color>> keys);
    static AnimationTrack Active(std::string path, std::vector<std::pair<float, bool>> keys);

    // The track's value at a time of its state.
    Vector4 Evaluate(float time) const;
};

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

// Where a state is, as the state's behaviours and the game read it.
struct AnimatorStateInfo {
    std::string name;
    // Seconds played over the duration: 1 at the end of a first run, 2 after a loop, and so on.
    // A state of no duration counts as played through.
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

// Code that runs when a state is entered or left. One behaviour object serves every animator
// that plays the controller, so it keeps no state of its own.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {}
};

struct AnimatorState {
    std::string name;
    float duration = 0.0f;
    bool loop = false;
    // Multiplies the animator's speed while this state plays.
    float speed = 1.0f;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::shared_ptr<StateMachineBehaviour>> behaviours;
};

struct AnimatorController {
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> anyStateTransitions;
    // The state entered first; the first state when empty.
    std::string defaultState;

    const AnimatorState* FindState(std::string_view name) const;
    const AnimatorState* DefaultState() const;
};

}  // namespace engine
