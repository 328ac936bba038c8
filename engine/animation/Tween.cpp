/*
 * Keeps the running tweens in one list and moves them on once a frame. Add puts a tween in the
 * list, Run counts its delay, starts it and then sets its value by the share of the duration
 * played, and Kill can drive the same start and finish from outside the step. The list owns the
 * tweens between steps while handles are weak, so a handle goes dead once its finished tween is
 * erased. Callbacks may kill tweens or destroy targets, so both flags and target are checked again
 * after a start.
 */
#include "engine/animation/Tween.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/animation/AnimatedProperties.h"
#include "engine/animation/FrameStep.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/world/Transform.h"

namespace engine {

namespace detail {

struct TweenData {
    Ref<Object> target;
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Tween::kDefaultEase;
    std::int64_t createdInFrame = 0;
    // Counts the delay as well as the playing time.
    float elapsed = 0.0f;
    bool started = false;
    bool finished = false;
    // Reads the start value and returns what sets the value at an eased fraction of the way.
    std::function<std::function<void(float)>()> begin;
    // Empty until Start fills it, so Reach must not run before Start.
    std::function<void(float)> apply;
    std::function<void()> onStart;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;

    // The flag and the setter are in place before the start callback runs, so a callback that
    // completes its own tween goes straight to Reach and does not start it a second time.
    void Start() {
        started = true;
        apply = begin();
        if (onStart) {
            onStart();
        }
    }

    // Sets the value at a fraction of the time and calls back; at the end it completes.
    void Reach(float fraction) {
        // The end bypasses the curve, so the last fraction is exactly 1 whatever the ease returns
        // there.
        float eased = fraction >= 1.0f ? 1.0f : Evaluate(ease, fraction);
        apply(eased);
        if (onUpdate) {
            onUpdate(eased);
        }
        // The update callback may have stopped the tween, in which case no completion follows. The
        // flag is set before the completion callback, so a Kill from inside it returns at once.
        if (fraction >= 1.0f && !finished) {
            finished = true;
            if (onComplete) {
                onComplete();
            }
        }
    }
};

}  // namespace detail

namespace {

using detail::TweenData;

struct TweenStep {
    std::vector<std::shared_ptr<TweenData>> tweens;

    void Run() {
        float delta = static_cast<float>(Time::deltaTime());
        std::int64_t frame = Time::frameCount();
        // A copy: callbacks start and kill tweens. Tweens started now first run next frame.
        std::vector<std::shared_ptr<TweenData>> running = tweens;
        for (const auto& tween : running) {
            // Also skips a tween that an earlier tween's callback killed during this pass.
            if (tween->finished || tween->createdInFrame == frame) {
                continue;
            }
            if (!tween->target) {
                tween->finished = true;
                continue;
            }
            tween->elapsed += delta;
            if (tween->elapsed < tween->delay) {
                continue;
            }
            if (!tween->started) {
                tween->Start();
                // The start callback may have killed the tween or destroyed its target, which the
                // setter would dereference.
                if (tween->finished || !tween->target) {
                    continue;
                }
            }
            // Time beyond the delay is not lost: with a delay of 0.5 and a duration of 2, an
            // elapsed time of 0.6 gives 0.1 played and a fraction of 0.05.
            float played = tween->elapsed - tween->delay;
            tween->Reach(tween->duration > 0.0f ? std::min(played / tween->duration, 1.0f) : 1.0f);
        }
        // Finished tweens are only marked during the loop and by Kill; they leave the list here.
        std::erase_if(tweens, [](const auto& tween) { return tween->finished; });
    }
};

}  // namespace

Tween::Tween(std::shared_ptr<TweenData> data) : m_data(data) {}

// Stores the two-stage setter without calling it, so nothing is read from the target yet. The
// frame number makes Run pass over the tween until a later frame. A negative duration counts as 0.
Tween Tween::Add(Object& target, std::function<std::function<void(float)>()> begin,
                 float duration) {
    auto data = std::make_shared<TweenData>();
    data->target = Ref<Object>(target);
    data->duration = std::max(duration, 0.0f);
    data->createdInFrame = Time::frameCount();
    data->begin = std::move(begin);
    detail::FrameStep<TweenStep>(FramePhase::Tweens).tweens.push_back(data);
    return Tween(data);
}

// The outer function runs at the start, after any delay, and reads the position then; the inner
// one keeps it for every update. Neither checks the target, relying on Run and Kill to have done
// so. The other property tweens follow the same pattern.
Tween Tween::Move(GameObject& object, Vector3 to, float duration) {
    Ref<GameObject> target(object);
    return Add(
        object,
        [target, to]() -> std::function<void(float)> {
            Vector3 from = GetTransform(*target).position();
            return [target, from, to](float t) {
                GetTransform(*target).SetPosition(Vector3::LerpUnclamped(from, to, t));
            };
        },
        duration);
}

Tween Tween::MoveBy(GameObject& object, Vector3 offset, float duration) {
    Ref<GameObject> target(object);
    return Add(
        object,
        [target, offset]() -> std::function<void(float)> {
            Vector3 from = GetTransform(*target).position();
            // The end point is fixed here: a start at 3 with an offset of 2 ends at 5, even if
            // something else moves the object meanwhile.
            Vector3 to = from + offset;
            return [target, from, to](float t) {
                GetTransform(*target).SetPosition(Vector3::LerpUnclamped(from, to, t));
            };
        },
        duration);
}

Tween Tween::Scale(GameObject& object, Vector3 to, float duration) {
    Ref<GameObject> target(object);
    return Add(
        object,
        [target, to]() -> std::function<void(float)> {
            Vector3 from = GetTransform(*target).localScale();
            return [target, from, to](float t) {
                GetTransform(*target).SetLocalScale(Vector3::LerpUnclamped(from, to, t));
            };
        },
        duration);
}

// Each angle is interpolated as a plain number, with no search for the shorter way: from 350 to 10
// it turns back through 340 degrees.
Tween Tween::Rotate(GameObject& object, Vector3 toEulerAngles, float duration) {
    Ref<GameObject> target(object);
    return Add(
        object,
        [target, toEulerAngles]() -> std::function<void(float)> {
            Vector3 from = GetTransform(*target).localEulerAngles();
            return [target, from, toEulerAngles](float t) {
                GetTransform(*target).SetLocalEulerAngles(
                    Vector3::LerpUnclamped(from, toEulerAngles, t));
            };
        },
        duration);
}

Tween Tween::Size(GameObject& object, Vector2 to, float duration) {
    GetRectTransform(object);  // a widget, or the fault shows here rather than in a later frame
    Ref<GameObject> target(object);
    return Add(
        object,
        [target, to]() -> std::function<void(float)> {
            Vector2 from = GetRectTransform(*target).sizeDelta();
            return [target, from, to](float t) {
                GetRectTransform(*target).SetSizeDelta(Vector2::LerpUnclamped(from, to, t));
            };
        },
        duration);
}

Tween Tween::MinWidth(LayoutElement& element, float to, float duration) {
    Ref<LayoutElement> target(element);
    return Add(
        element,
        [target, to]() -> std::function<void(float)> {
            float from = target->minWidth();
            // A negative minimum means none is set. Starting from the current width avoids a jump:
            // at width 120 with a target of 200, the halfway value is 160.
            if (from < 0.0f) {
                from = GetRectTransform(target->gameObject()).rect().width;
            }
            return [target, from, to](float t) { target->SetMinWidth(from + (to - from) * t); };
        },
        duration);
}

Tween Tween::Fade(GameObject& object, float to, float duration) {
    Ref<GameObject> target(object);
    return Add(
        object,
        [target, to]() -> std::function<void(float)> {
            float from = AnimatedAlphaOf(*target);
            return [target, from, to](float t) {
                SetAnimatedAlphaOf(*target, from + (to - from) * t);
            };
        },
        duration);
}

// The reader is called once, at the start; later changes to the number by other code are
// overwritten by the next update. Anything the two functions capture must last as long as the
// owner.
Tween Tween::Value(Object& owner, std::function<float()> read, std::function<void(float)> write,
                   float to, float duration) {
    return Add(
        owner,
        [read = std::move(read), write = std::move(write), to]() -> std::function<void(float)> {
            float from = read();
            return [write, from, to](float t) { write(from + (to - from) * t); };
        },
        duration);
}

Tween& Tween::SetEase(Ease ease) {
    if (auto data = m_data.lock()) {
        data->ease = ease;
    }
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (auto data = m_data.lock()) {
        data->delay = std::max(seconds, 0.0f);
    }
    return *this;
}

// Replaces an earlier callback rather than adding to it, as do the other two callback setters.
Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto data = m_data.lock()) {
        data->onStart = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnUpdate(std::function<void(float)> callback) {
    if (auto data = m_data.lock()) {
        data->onUpdate = std::move(callback);
    }
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto data = m_data.lock()) {
        data->onComplete = std::move(callback);
    }
    return *this;
}

// True during the delay as well, before anything has been set.
bool Tween::isActive() const {
    auto data = m_data.lock();
    return data && !data->finished && data->target;
}

// Callbacks run inside this call, not in the next step. The locked pointer keeps the tween's data
// alive while they do.
void Tween::Kill(TweenEnd end) {
    auto data = m_data.lock();
    if (!data || data->finished) {
        return;
    }
    // Without a target there is nothing to set, so even a completing kill ends silently.
    if (end == TweenEnd::Stop || !data->target) {
        data->finished = true;
        return;
    }
    // Killed before its start, the tween must still read its start value, since that is what makes
    // the setter Reach uses.
    if (!data->started) {
        data->Start();
        if (data->finished || !data->target) {
            return;
        }
    }
    data->Reach(1.0f);
}

}  // namespace engine
