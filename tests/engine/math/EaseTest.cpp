/*
 * Checks the easing curves that Evaluate computes from an Ease value and a time. One test walks
 * the enum and checks the end points the curves share, one compares single curves with a table of
 * worked numbers, and the last shows that some curves leave the 0 to 1 range on the way. Each
 * check passes its whole input to Evaluate, so the tests share no state and need no order.
 */
#include "engine/math/Ease.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The walk relies on consecutive enum values from Linear to InOutBounce. A curve added after
    // InOutBounce is not checked until this bound moves.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        Ease ease = static_cast<Ease>(i);
        EXPECT_NEAR(Evaluate(ease, 0.0f), 0.0f, 1e-6f) << i;
        EXPECT_NEAR(Evaluate(ease, 1.0f), 1.0f, 1e-6f) << i;
        // A tween that runs a little past its end lands on it.
        EXPECT_NEAR(Evaluate(ease, 1.1f), 1.0f, 1e-6f) << i;
    }
}

TEST(Ease, MidpointsFollowThePennerFormulas) {
    struct Case {
        Ease ease;
        float t;
        float value;
    };
    // The InOut curves are sampled off centre where the half matters: InOutQuart at 0.75 is 1 - 8
    // * 0.25^4 = 0.96875.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},           {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},   {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::InQuad, 0.5f, 0.25f},          {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},
        {Ease::InCubic, 0.5f, 0.125f},        {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.25f, 0.0625f},   {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::InOutQuart, 0.75f, 0.96875f},
        {Ease::InQuint, 0.5f, 0.03125f},      {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.25f, 0.015625f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},      {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.13397460f},    {Ease::OutCirc, 0.5f, 0.86602540f},
        {Ease::InOutCirc, 0.5f, 0.5f},        {Ease::InBack, 0.5f, -0.0876975f},
        {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InOutBack, 0.5f, 0.5f},
        {Ease::OutElastic, 0.5f, 1.015625f},  {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::InOutElastic, 0.5f, 0.5f},     {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},    {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Evaluate(c.ease, c.t), c.value, 2e-6f)
            << static_cast<int>(c.ease) << " at " << c.t;
    }
}

TEST(Ease, BackAndElasticOvershoot) {
    // Evaluate must not clamp its result: InBack is about -0.046 here, and OutElastic at 0.1 is
    // about 1.25.
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
}

}  // namespace
