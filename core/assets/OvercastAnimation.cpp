/*
 * Turns XML descriptions of layered weather pictures into templates and moves the layers of each
 * instance. LoadOvercastAnimationTemplate reads a description into a list of parts and wraps it in
 * a factory; each instantiation builds one image per part and gives an OvercastAnimator its own
 * copies of them. The animator then poses the parts from the time since its start. Places, sizes
 * and offsets are in units of a square grid of kGrid, scaled to the real size of the root, so an
 * instance can be resized freely.
 */
#include "core/assets/OvercastAnimation.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/resources/Resources.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace skyvane {

namespace {

using Motion = OvercastAnimationPart::Motion;

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

Motion MotionFromName(std::string_view name) {
    // A name not in this table, or an absent attribute, gives None, so the part is shown but stays
    // still.
    static const std::pair<std::string_view, Motion> kMotions[] = {
        {"turn", Motion::Turn},       {"drift", Motion::Drift}, {"roll", Motion::Roll},
        {"bob", Motion::Bob},         {"fall", Motion::Fall},   {"flash", Motion::Flash},
        {"twinkle", Motion::Twinkle},
    };
    for (const auto& [motionName, motion] : kMotions) {
        if (motionName == name) {
            return motion;
        }
    }
    return Motion::None;
}

// A finite number of the attribute, else the fallback: descriptions are our own files, but a
// slip in one must not put NaN into a transform.
float FiniteAttribute(const pugi::xml_node& node, const char* name, float fallback) {
    // The fallback goes in twice: as_float uses it when the attribute is absent, the next line
    // when the value read is infinite or NaN.
    const float value = node.attribute(name).as_float(fallback);
    return std::isfinite(value) ? value : fallback;
}

// The parts' pictures, shared by every animation that uses them (most use the same clouds):
// each is decoded once per resources folder.
engine::SpritePtr PartSprite(std::string_view path) {
    // A failed load is stored as well, so a missing picture is looked up once per root and stays
    // missing until the program ends. The map has no lock, so calls must not overlap on several
    // threads.
    static std::map<std::string, engine::SpritePtr> loaded;
    std::string key = engine::Resources::Root().string();
    key += '|';
    key += path;
    auto entry = loaded.find(key);
    if (entry == loaded.end()) {
        entry = loaded.emplace(std::move(key), engine::Resources::LoadSprite(path)).first;
    }
    return entry->second;
}

}  // namespace

void OvercastAnimator::Start() {
    m_startTime = engine::Clock::Current().time();
    // Places the parts at once, so they are not seen unposed before the first Update.
    Pose(0.0);
}

void OvercastAnimator::Update() {
    Pose(engine::Clock::Current().time() - m_startTime);
}

void OvercastAnimator::Pose(double seconds) {
    // Read on every call, so the movement keeps its proportion when the root is resized.
    const engine::Rect area = engine::GetRectTransform(gameObject()).rect();
    const float unitX = area.width / kGrid;
    const float unitY = area.height / kGrid;
    for (AnimatedPart& animated : parts) {
        if (!animated.rect) {
            continue;
        }
        const OvercastAnimationPart& part = animated.part;
        // Each pose is worked out from the total time, so skipped frames add no error. The lower
        // bound keeps a period of zero or less from breaking the division. The phase counts in
        // cycles: at 1 second, with period 4 and phase 0.25, the result is 0.5, halfway through.
        const double cycles = seconds / std::max(part.period, 0.01f) + part.phase;
        // The whole cycles are taken off while the value is still a double, so a long run loses no
        // precision in the float. With floor, a negative phase works too: -0.25 becomes 0.75.
        const float wave = std::sin(kTwoPi * static_cast<float>(cycles - std::floor(cycles)));
        const float progress = static_cast<float>(cycles - std::floor(cycles));
        engine::Vector2 offset(0.0f, 0.0f);
        float angle = 0.0f;
        float alpha = 1.0f;
        switch (part.motion) {
            case Motion::None:
                break;
            case Motion::Turn:
                // Time wraps at 360 seconds to keep the angle small. A speed in whole degrees per
                // second has then made whole turns (12 gives 4320 degrees, 12 turns), so speeds
                // must be whole numbers for the motion to pass the wrap without a step.
                angle = -part.speed * static_cast<float>(std::fmod(seconds, 360.0));
                break;
            case Motion::Drift:
            case Motion::Roll:
                offset.x = part.amplitude * wave;
                break;
            case Motion::Bob:
                offset.y = part.amplitude * wave;
                break;
            case Motion::Fall:
                // One fall per cycle, with two sideways swings. The part fades in over the first
                // 15% and out over the last 25%, so the jump back to the top happens while it is
                // invisible: progress 0.03 gives alpha 0.2, progress 0.9 gives 0.4.
                offset.y = -part.distance * progress;
                offset.x = part.sway * std::sin(2.0f * kTwoPi * progress);
                alpha =
                    std::clamp(std::min(progress / 0.15f, (1.0f - progress) / 0.25f), 0.0f, 1.0f);
                break;
            case Motion::Flash:
                // Two flashes per cycle, dark otherwise. With a period of 5 seconds the part shows
                // from 0 to 0.25 and from 0.5 to 0.8.
                alpha = progress < 0.05f || (progress >= 0.1f && progress < 0.16f) ? 1.0f : 0.0f;
                break;
            case Motion::Twinkle:
                // Swings between 0.2 and 1.0, so the part never vanishes.
                alpha = 0.6f + 0.4f * wave;
                break;
        }
        animated.rect->SetAnchoredPosition(engine::Vector2(offset.x * unitX, offset.y * unitY));
        animated.rect->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, angle));
        if (animated.image) {
            animated.image->SetAlpha(alpha);
        }
    }
}

std::vector<OvercastAnimationPart> ReadOvercastAnimation(std::string_view resourcePath) {
    std::vector<OvercastAnimationPart> parts;
    const std::optional<std::string> text = engine::Resources::LoadText(resourcePath);
    // An absent or malformed description gives an empty list, which the template loader turns into
    // an empty template. Callers take that as the sign to try the day version.
    if (!text) {
        return parts;
    }
    pugi::xml_document document;
    if (!document.load_buffer(text->data(), text->size())) {
        return parts;
    }
    for (const pugi::xml_node& node : document.child("overcastAnimation").children("part")) {
        OvercastAnimationPart part;
        part.name = node.attribute("name").as_string();
        part.sprite = PartSprite(node.attribute("sprite").as_string());
        // A part without a picture is dropped and the rest of the animation is kept.
        if (!part.sprite) {
            continue;
        }
        // Without these attributes a part is centred and covers the whole grid.
        part.centre = engine::Vector2(FiniteAttribute(node, "x", OvercastAnimator::kGrid / 2),
                                      FiniteAttribute(node, "y", OvercastAnimator::kGrid / 2));
        part.size = engine::Vector2(FiniteAttribute(node, "width", OvercastAnimator::kGrid),
                                    FiniteAttribute(node, "height", OvercastAnimator::kGrid));
        part.motion = MotionFromName(node.attribute("motion").as_string());
        part.speed = FiniteAttribute(node, "speed", 0.0f);
        part.amplitude = FiniteAttribute(node, "amplitude", 0.0f);
        part.distance = FiniteAttribute(node, "distance", 0.0f);
        part.period = FiniteAttribute(node, "period", 1.0f);
        part.phase = FiniteAttribute(node, "phase", 0.0f);
        part.sway = FiniteAttribute(node, "sway", 0.0f);
        parts.push_back(std::move(part));
    }
    return parts;
}

engine::Template LoadOvercastAnimationTemplate(std::string_view resourcePath) {
    // The list is shared and constant: every instance made from the template reads the same one,
    // and it lives as long as some copy of the factory does.
    auto parts = std::make_shared<const std::vector<OvercastAnimationPart>>(
        ReadOvercastAnimation(resourcePath));
    if (parts->empty()) {
        return {};
    }
    // The object is named after the last piece of the path, so "a/b_night" gives "b_night"; a path
    // without a slash is used whole.
    const std::string_view::size_type slash = resourcePath.rfind('/');
    std::string name(slash == std::string_view::npos ? resourcePath
                                                     : resourcePath.substr(slash + 1));
    return engine::Template(name, [parts, name]() -> engine::GameObject& {
        engine::GameObject& root = engine::GameObject::Create(name);
        engine::RectTransform& rootRect = engine::GetRectTransform(root);
        rootRect.SetSizeDelta(engine::Vector2(OvercastAnimator::kGrid, OvercastAnimator::kGrid));
        auto& animator = root.AddComponent<OvercastAnimator>();
        for (const OvercastAnimationPart& part : *parts) {
            engine::Image& image = engine::AddWidget<engine::Image>(root, part.name);
            image.SetSprite(part.sprite);
            // A picture, not a control: taps go through to whatever lies beneath.
            image.SetRaycastTarget(false);
            engine::RectTransform& rect = engine::GetRectTransform(image.gameObject());
            // The grid runs downwards, anchors upwards from the bottom.
            const float grid = OvercastAnimator::kGrid;
            // The anchors are fractions of the root, with y turned over. On a grid of 100, a part
            // centred at (50, 30) and sized 40 by 20 spans 20 to 40 downwards, so its anchors run
            // from (0.3, 0.6) to (0.7, 0.8).
            rect.SetAnchors(engine::Vector2((part.centre.x - part.size.x / 2) / grid,
                                            1.0f - (part.centre.y + part.size.y / 2) / grid),
                            engine::Vector2((part.centre.x + part.size.x / 2) / grid,
                                            1.0f - (part.centre.y - part.size.y / 2) / grid));
            // With no size of its own the part fills its anchors exactly and scales with the root.
            // The zero position is the rest place that Pose measures its offsets from.
            rect.SetSizeDelta(engine::Vector2(0.0f, 0.0f));
            rect.SetAnchoredPosition(engine::Vector2(0.0f, 0.0f));
            animator.parts.push_back({part, engine::Ref<engine::RectTransform>(rect),
                                      engine::Ref<engine::Image>(image)});
        }
        return root;
    });
}

}  // namespace skyvane
