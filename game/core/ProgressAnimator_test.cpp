/*
 * Tests the fill over time and the cases that bypass it: an inactive object, a total of 0 and a
 * length of 0. The fixture steps a headless app in quarter seconds, which makes the expected
 * slider values exact fractions of the length.
 */
#include "game/core/ProgressAnimator.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Slider.h"

namespace {

class ProgressAnimatorTest : public ::testing::Test {
protected:
    ProgressAnimatorTest() : app(engine::testing::HeadlessApp::Options{0.25}) {
        auto* object = engine::GameObject::Create("Progress");
        slider = object->AddComponent<engine::Slider>();
        // A value other than 0, so that a reset on enabling is visible.
        slider->SetValue(0.9f);
        animator = object->AddComponent<ProgressAnimator>();
        animator->slider = slider;
        app.Step(1);
    }
    engine::testing::HeadlessApp app;
    engine::Slider* slider = nullptr;
    ProgressAnimator* animator = nullptr;
};

TEST_F(ProgressAnimatorTest, FillsLinearlyToTheShareOfTheTotal) {
    animator->slider = slider;
    animator->gameObject().SetActive(false);
    animator->gameObject().SetActive(true);  // enabling starts at 0
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    animator->Play(3, 40, 1.25f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    // 0.5 / 1.25 is 0.4 of the way, so 0.075 * 0.4 = 0.03 is expected.
    app.Step(2);  // 0.5 of 1.25 s
    EXPECT_NEAR(slider->value(), 0.075f * 0.4f, 1e-5f);
    // Six steps make 1.5 s, past the 1.25 s length, so the routine has set its final value.
    app.Step(4);
    EXPECT_FLOAT_EQ(slider->value(), 0.075f);
}

TEST_F(ProgressAnimatorTest, InactiveObjectsAndEmptyTotalsOrLengths) {
    animator->gameObject().SetActive(false);
    // Set after deactivation, so any write by Play would show.
    slider->SetValue(0.4f);
    animator->Play(1, 2, 1.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.4f);  // inactive: unchanged
    animator->gameObject().SetActive(true);
    animator->Play(0, 0, 1.0f);  // nothing to count: empty at once, never NaN
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);
    animator->Play(50.0f, 0.0f);  // no time: the value at once
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    // Further frames must not change the value, as no routine was started.
    app.Step(2);
    EXPECT_FALSE(std::isnan(slider->value()));
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
}

}  // namespace
