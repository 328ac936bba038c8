#pragma once
// Tweens change a property of an object from its value at the tween's start to a target value
// over a duration, along an easing curve, after an optional delay. They run in the frame's
// tween step on game time, after the updates, routines and timers.
//
// Timing, which screen switches rely on: a tween does nothing in the call that makes it. Its
// first update comes in the next frame's tween step; the delay counts from there, and when it
// has passed the tween starts: it reads the value it starts from, then calls its start
// callback. A tween of duration 0 starts, reaches its end and completes in that one update.
// Each update sets the value and calls the update callback with the eased fraction of the way;
// the last sets the exact target value and calls the completion callback.
//
// A tween belongs to nobody: it holds its target weakly and drops itself, calling nothing,
// once the target is destroyed. The handle a tween call returns is weak too; through it the
// callbacks, ease and delay are set (before the first update), and the tween can be killed,
// either where it stands or by completing it at once.
#include <functional>
#include <memory>

#include "engine/math/Ease.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class GameObject;
class LayoutElement;
class Object;

namespace detail {
struct TweenData;
}

// How a killed tween ends.
enum class TweenEnd {
    Stop,      // where it stands, without further callbacks
    Complete,  // at its target value, with its start (when not yet started) and completion
               // callbacks
};

class Tween {
public:
    // The curve of tweens that set none.
    static constexpr Ease kDefaultEase = Ease::OutQuad;

    // An empty handle; every call on it does nothing.
    Tween() = default;

    // Moves the object's world position to a point, or by an offset from where it starts.
    static Tween Move(GameObject& object, Vector3 to, float duration);
    static Tween MoveBy(GameObject& object, Vector3 offset, float duration);
    // Scales the object's local scale to a value.
    static Tween Scale(GameObject& object, Vector3 to, float duration);
    // Turns the object's local Euler angles to the given ones, each angle on a straight run
    // from its start, so (0, 0, 360) makes a full turn.
    static Tween Rotate(GameObject& object, Vector3 toEulerAngles, float duration);
    // Resizes the object's rectangle transform: its sizeDelta goes to the given value.
    static Tween Size(GameObject& object, Vector2 to, float duration);
    // Widens or narrows a layout element: its minimum width goes to the given value (the
    // minimum height stays). An element without a minimum width starts from its current width.
    static Tween MinWidth(LayoutElement& element, float to, float duration);
    // Fades the object's alpha (its canvas group, else its graphic's colour) to a value.
    static Tween Fade(GameObject& object, float to, float duration);
    // Any number: `read` gives the start value when the tween starts, `write` takes the values.
    // The tween lives as long as its owner.
    static Tween Value(Object& owner, std::function<float()> read, std::function<void(float)> write,
                       float to, float duration);

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& OnStart(std::function<void()> callback);
    // Called after each change with the eased fraction of the way (1 at the end).
    Tween& OnUpdate(std::function<void(float)> callback);
    Tween& OnComplete(std::function<void()> callback);

    // Still to run: neither completed, killed nor dropped.
    bool isActive() const;
    void Kill(TweenEnd end = TweenEnd::Stop);

private:
    explicit Tween(std::shared_ptr<detail::TweenData> data);
    static Tween Add(Object& target, std::function<std::function<void(float)>()> begin,
                     float duration);

    std::weak_ptr<detail::TweenData> m_data;
};

}  // namespace engine
