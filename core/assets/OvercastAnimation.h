#pragma once
// The animated sky-condition objects. Each one is described by a text resource,
// "OvercastAnimations/<name>.xml": a list of parts, each a picture placed by its centre on a
// 256 by 256 grid (y downwards, as the pictures are drawn) and drawn in order, with the motion
// that the animator gives it:
//
//   <overcastAnimation>
//     <part name="SunRays" sprite="OvercastAnimations/Parts/SunRays" x="128" y="128"
//           width="256" height="256" motion="turn" speed="18"/>
//   </overcastAnimation>
//
// Motions: "turn" (speed in degrees a second, clockwise), "drift" and "roll" (sideways swing of
// amplitude grid units over period seconds), "bob" (the same, up and down), "fall" (down by
// distance grid units each period, fading in and out, with an optional sideways sway),
// "flash" (a double flash once each period), "twinkle" (alpha breathing over the period); a
// phase (0 to 1) shifts a motion in its period. Without one the part stands still.
//
// The object tree scales with the rectangle it is put in: parts are anchored by fractions of
// the root, and the animator converts grid units into the root's size every frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "engine/graphics/Texture.h"
#include "engine/math/Vector2.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace skyvane {

struct OvercastAnimationPart {
    enum class Motion { None, Turn, Drift, Roll, Bob, Fall, Flash, Twinkle };

    std::string name;
    engine::SpritePtr sprite;
    // Centre and size on the 256 grid, y downwards.
    engine::Vector2 centre;
    engine::Vector2 size;
    Motion motion = Motion::None;
    float speed = 0.0f;
    float amplitude = 0.0f;
    float distance = 0.0f;
    float period = 1.0f;
    float phase = 0.0f;
    float sway = 0.0f;
};

// Moves the parts of one animated sky object on game time.
class OvercastAnimator : public engine::Component {
public:
    static constexpr float kGrid = 256.0f;

    struct AnimatedPart {
        OvercastAnimationPart part;
        engine::Ref<engine::RectTransform> rect;
        engine::Ref<engine::Image> image;
    };

    std::vector<AnimatedPart> parts;

    // Places every part for the given seconds since the animation began.
    void Pose(double seconds);

protected:
    void Start() override;
    void Update() override;

private:
    double m_startTime = 0.0;
};

// Reads an animation description; empty when the resource is missing or is no description.
// Parts whose picture is missing are left out.
std::vector<OvercastAnimationPart> ReadOvercastAnimation(std::string_view resourcePath);

// A template that builds the animated object of the resource, named after its last path part;
// an empty template when the resource does not exist or describes no part.
engine::Template LoadOvercastAnimationTemplate(std::string_view resourcePath);

}  // namespace skyvane
