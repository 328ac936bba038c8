#pragma once
// The easing curves of tweens, with Robert Penner's formulas: each maps the elapsed fraction
// t of a tween (clamped to 0..1) to the fraction of the way covered. Every curve starts at 0
// and ends at 1; Back and Elastic overshoot in between. Back uses the overshoot 1.70158 (times
// 1.525 for InOut); Elastic the period 0.3 (0.45 for InOut) at amplitude 1.
namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

float Evaluate(Ease ease, float t);

}  // namespace engine
