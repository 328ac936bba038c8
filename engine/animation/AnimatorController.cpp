/*
 * Turns typed key lists into animation tracks, samples a track at a given time, and looks up a
 * controller's states by name. Each kind of value is packed into a Vector4, so one sampling
 * routine serves positions, colours and switches alike. The factory functions sort their keys, and
 * Evaluate's binary search relies on that order, so a track filled in by hand must be in time
 * order too.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace engine {

namespace {

template <typename Value, typename ToVector>
std::vector<TrackKey> Keys(std::vector<std::pair<float, Value>> keys, ToVector toVector) {
    std::vector<TrackKey> result;
    result.reserve(keys.size());
    for (const auto& [time, value] : keys) {
        result.push_back({time, toVector(value)});
    }
    // Stable, so keys with equal times keep the order given and can make a jump. With A at 0, B
    // and C at 1 and D at 2, the value blends from A towards B, then is C at exactly 1.
    std::stable_sort(result.begin(), result.end(),
                     [](const TrackKey& a, const TrackKey& b) { return a.time < b.time; });
    return result;
}

Vector4 Lerp(Vector4 a, Vector4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
            a.w + (b.w - a.w) * t};
}

}  // namespace

AnimationTrack AnimationTrack::Position(std::string path,
                                        std::vector<std::pair<float, Vector3>> keys) {
    return {std::move(path), AnimatedProperty::Position,
            Keys(std::move(keys), [](Vector3 v) { return Vector4(v); })};
}

AnimationTrack AnimationTrack::Scale(std::string path,
                                     std::vector<std::pair<float, Vector3>> keys) {
    return {std::move(path), AnimatedProperty::Scale,
            Keys(std::move(keys), [](Vector3 v) { return Vector4(v); })};
}

AnimationTrack AnimationTrack::Alpha(std::string path, std::vector<std::pair<float, float>> keys) {
    return {std::move(path), AnimatedProperty::Alpha,
            Keys(std::move(keys), [](float a) { return Vector4(a, 0.0f); })};
}

AnimationTrack AnimationTrack::Colour(std::string path, std::vector<std::pair<float, Color>> keys) {
    return {std::move(path), AnimatedProperty::Color,
            Keys(std::move(keys), [](Color c) { return Vector4(c.r, c.g, c.b, c.a); })};
}

AnimationTrack AnimationTrack::Active(std::string path, std::vector<std::pair<float, bool>> keys) {
    return {std::move(path), AnimatedProperty::Active,
            Keys(std::move(keys), [](bool on) { return Vector4(on ? 1.0f : 0.0f, 0.0f); })};
}

Vector4 AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) {
        return {};
    }
    if (time <= keys.front().time) {
        return keys.front().value;
    }
    if (time >= keys.back().time) {
        return keys.back().value;
    }
    // The two checks above leave a time strictly between the first and last key, so a later key
    // exists and has one before it.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const TrackKey& key) { return t < key.time; });
    const TrackKey& after = *next;
    const TrackKey& before = *(next - 1);
    // A switch holds its value until the next key; there is nothing in between to blend.
    if (property == AnimatedProperty::Active) {
        return before.value;
    }
    // Keys of 10 at time 1 and 20 at time 3, read at 1.5, give a fraction of 0.25 and so 12.5.
    float span = after.time - before.time;
    return Lerp(before.value, after.value, span > 0.0f ? (time - before.time) / span : 1.0f);
}

const AnimatorState* AnimatorController::FindState(std::string_view name) const {
    for (const AnimatorState& state : states) {
        if (state.name == name) {
            return &state;
        }
    }
    return nullptr;
}

// A default name that matches no state gives null; it does not fall back to the first state.
const AnimatorState* AnimatorController::DefaultState() const {
    if (!defaultState.empty()) {
        return FindState(defaultState);
    }
    return states.empty() ? nullptr : &states.front();
}

}  // namespace engine
