/*
 * Samples EaseValue at chosen points to hold down the end values, the midpoints, the excursions
 * outside 0..1 and the run count of the linear flash.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Ease, EveryEaseRunsFromZeroToOne) {
    // Flash eases do not fit this rule: with an even count they end on 0.
    const Ease all[] = {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                        Ease::OutCubic, Ease::InOutCubic, Ease::InBack, Ease::OutBack, Ease::InOutBack,
                        Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,
                        Ease::OutBounce, Ease::InOutBounce};
    for (Ease e : all) {
        EXPECT_NEAR(EaseValue(e, 0.0f), 0.0f, 1e-4f) << static_cast<int>(e);
        EXPECT_NEAR(EaseValue(e, 1.0f), 1.0f, 1e-4f) << static_cast<int>(e);
    }
}

TEST(Ease, MidpointsOfTheFamilies) {
    struct Case { Ease ease; float p; float value; };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},   {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::InOutBack, 0.5f, 0.5f},   {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const auto& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.p), c.value, 1e-4f) << static_cast<int>(c.ease);
    // 0.04 x (0.5403 - 1.7016) is about -0.046.
    EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0.0f);   // pulls back first
    EXPECT_GT(EaseValue(Ease::OutBack, 0.8f), 1.0f);  // overshoots
    // 0.5 x sin(30 degrees) + 1 = 1.25: the first swing is already past the target at a tenth of
    // the pass.
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1.0f);
}

TEST(Ease, FlashBlinksTheGivenNumberOfTimes) {
    const EaseParams three{3.0f, 0.0f};
    // A third times 3 may round to either side of 1, but the end of the first run and the start of
    // the second both give 1.
    EXPECT_NEAR(EaseValue(Ease::Flash, 1.0f / 3.0f, three), 1.0f, 1e-4f);  // first flash at its peak
    EXPECT_NEAR(EaseValue(Ease::Flash, 0.5f, three), 0.5f, 1e-4f);         // on its way back
    EXPECT_NEAR(EaseValue(Ease::Flash, 1.0f, three), 1.0f, 1e-4f);         // odd count ends on the end value
    EXPECT_NEAR(EaseValue(Ease::Flash, 1.0f, EaseParams{2.0f, 0.0f}), 0.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
