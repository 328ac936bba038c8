/*
 * Maps a progress value to an eased one with a closed formula per curve. Evaluate clamps the
 * progress first, then switches on the curve, using the helpers above it for bounce and elastic
 * shapes. The curves run from 0 to 1, though the back and elastic ones leave that range on the
 * way. Nothing is stored between calls.
 */
#include "engine/math/Ease.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

namespace {

// With this value InBack dips to about -0.1, near t = 0.42, before it rises.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kHalfPi = Mathf::PI / 2.0f;
constexpr float kTwoPi = Mathf::PI * 2.0f;

// Four parabolas, each shifted to its lowest point. As 7.5625 is 2.75 squared, the first reaches 1
// at t = 1 / 2.75; there the second starts at 0.25 + 0.75 = 1, so the pieces join without a jump.
float OutBounce(float t) {
    if (t < 1.0f / 2.75f) {
        return 7.5625f * t * t;
    }
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}

float InBounce(float t) {
    // OutBounce run backwards and upside down.
    return 1.0f - OutBounce(1.0f - t);
}

// Penner's elastic with amplitude 1, where the phase shift is period / 4.
float ElasticWave(float t, float period) {
    return std::sin((t - period / 4.0f) * kTwoPi / period);
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Besides pinning the ends, this keeps the square roots of the circular curves from getting
    // negative arguments.
    t = Mathf::Clamp01(t);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -0.5f * (std::cos(Mathf::PI * t) - 1.0f);
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return -t * (t - 2.0f);
        case Ease::InOutQuad:
            // In the curves that double t, below 1 is the first half and the rest the second. Here
            // t = 0.75 becomes 1.5, then 0.5, and gives 0.875.
            t *= 2.0f;
            if (t < 1.0f) {
                return 0.5f * t * t;
            }
            t -= 1.0f;
            return -0.5f * (t * (t - 2.0f) - 1.0f);
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            t -= 1.0f;
            return t * t * t + 1.0f;
        case Ease::InOutCubic:
            t *= 2.0f;
            if (t < 1.0f) {
                return 0.5f * t * t * t;
            }
            // Shifts the second half to -1..0, where the cube is negative: t = 0.75 becomes -0.5
            // and gives 0.5 * (-0.125 + 2) = 0.9375.
            t -= 2.0f;
            return 0.5f * (t * t * t + 2.0f);
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            t -= 1.0f;
            // An even power loses the sign of t, so the result is negated, unlike in OutCubic and
            // OutQuint.
            return -(t * t * t * t - 1.0f);
        case Ease::InOutQuart:
            t *= 2.0f;
            if (t < 1.0f) {
                return 0.5f * t * t * t * t;
            }
            t -= 2.0f;
            return -0.5f * (t * t * t * t - 2.0f);
        case Ease::InQuint:
            return t * t * t * t * t;
        case Ease::OutQuint:
            t -= 1.0f;
            return t * t * t * t * t + 1.0f;
        case Ease::InOutQuint:
            t *= 2.0f;
            if (t < 1.0f) {
                return 0.5f * t * t * t * t * t;
            }
            t -= 2.0f;
            return 0.5f * (t * t * t * t * t + 2.0f);
        // The exponential curves never reach their ends by formula, so the ends are exact.
        case Ease::InExpo:
            return t == 0.0f ? 0.0f : std::pow(2.0f, 10.0f * (t - 1.0f));
        case Ease::OutExpo:
            return t == 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            t *= 2.0f;
            if (t < 1.0f) {
                return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
            }
            return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
        case Ease::InCirc:
            return -(std::sqrt(1.0f - t * t) - 1.0f);
        case Ease::OutCirc:
            t -= 1.0f;
            return std::sqrt(1.0f - t * t);
        case Ease::InOutCirc:
            t *= 2.0f;
            if (t < 1.0f) {
                return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
            }
            t -= 2.0f;
            return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
        case Ease::InBack:
            return t * t * ((kBackOvershoot + 1.0f) * t - kBackOvershoot);
        case Ease::OutBack:
            t -= 1.0f;
            return t * t * ((kBackOvershoot + 1.0f) * t + kBackOvershoot) + 1.0f;
        case Ease::InOutBack: {
            // Each half is scaled by 0.5, which would halve the overshoot too; the larger factor
            // keeps the dip at about -0.1.
            const float s = kBackOvershoot * 1.525f;
            t *= 2.0f;
            if (t < 1.0f) {
                return 0.5f * (t * t * ((s + 1.0f) * t - s));
            }
            t -= 2.0f;
            return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
        }
        case Ease::InElastic:
            // The formula misses 0 slightly at the start, by about 0.0005, so the ends are
            // returned as they are.
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            t -= 1.0f;
            return -(std::pow(2.0f, 10.0f * t) * ElasticWave(t, 0.3f));
        case Ease::OutElastic:
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            return std::pow(2.0f, -10.0f * t) * ElasticWave(t, 0.3f) + 1.0f;
        case Ease::InOutElastic:
            if (t == 0.0f || t == 1.0f) {
                return t;
            }
            // Now -1..1, with the sign choosing the half. At 0 the wave is -1, so both formulas
            // meet at 0.5.
            t = t * 2.0f - 1.0f;
            if (t < 0.0f) {
                return -0.5f * (std::pow(2.0f, 10.0f * t) * ElasticWave(t, 0.45f));
            }
            return 0.5f * std::pow(2.0f, -10.0f * t) * ElasticWave(t, 0.45f) + 1.0f;
        case Ease::InBounce:
            return InBounce(t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half plays a whole bounce at half height; they meet at 0.5.
            if (t < 0.5f) {
                return InBounce(t * 2.0f) * 0.5f;
            }
            return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
    }
    // A value that matches no case is treated as Linear.
    return t;
}

}  // namespace engine
