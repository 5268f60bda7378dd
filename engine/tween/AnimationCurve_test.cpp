/*
 * Checks curve evaluation through the public interface: curves built by the factories, by AddKey
 * and from a key list are sampled between, on and outside their keys.
 */
#include "engine/tween/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(AnimationCurve, EvaluatesHermiteBetweenKeysAndClampsOutside) {
    const AnimationCurve line = AnimationCurve::Linear(0.0f, 0.0f, 2.0f, 4.0f);
    const AnimationCurve ease = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    struct Case { const AnimationCurve* curve; float time; float value; };
    // The ease at 0.25 is 3 x 0.0625 - 2 x 0.015625 = 0.15625. The line at -1 and 9 gives the
    // values of its end keys.
    const Case cases[] = {
        {&line, -1.0f, 0.0f}, {&line, 0.5f, 1.0f}, {&line, 1.0f, 2.0f}, {&line, 2.0f, 4.0f}, {&line, 9.0f, 4.0f},
        {&ease, 0.0f, 0.0f}, {&ease, 0.25f, 0.15625f}, {&ease, 0.5f, 0.5f}, {&ease, 1.0f, 1.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.time), c.value, 1e-5f) << c.time;
}

TEST(AnimationCurve, KeysStaySortedAndStepsHold) {
    AnimationCurve curve;
    EXPECT_EQ(curve.Evaluate(0.3f), 0.0f);
    curve.AddKey(1.0f, 10.0f);
    curve.AddKey(0.0f, 0.0f);
    EXPECT_EQ(curve.AddKey(1.0f, 20.0f), 1);  // same time replaces
    ASSERT_EQ(curve.length(), 2);
    EXPECT_EQ(curve.keys()[0].time, 0.0f);
    EXPECT_EQ(curve.keys()[1].value, 20.0f);
    // An overshooting curve leaves the range of its keys.
    AnimationCurve overshoot({{0.0f, 0.0f, 0.0f, 6.0f}, {1.0f, 1.0f, 0.0f, 0.0f}});
    // The tangent lifts the curve past its keys: at 0.5 it adds 0.125 x 6 = 0.75 to the 0.5 from
    // the values, giving 1.25.
    EXPECT_GT(overshoot.Evaluate(0.5f), 1.0f);
    AnimationCurve step({{0.0f, 1.0f, 0.0f, std::numeric_limits<float>::infinity()}, {1.0f, 5.0f, 0.0f, 0.0f}});
    EXPECT_EQ(step.Evaluate(0.9f), 1.0f);
}

}  // namespace
}  // namespace engine
