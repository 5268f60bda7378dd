/*
 * Drives the three animations frame by frame in a headless app and compares the transform after
 * each tween with exact expected values. The fixture creates one component, and its sampling
 * helper steps the app by one tween length per reading. The last tests cover restarting a shake
 * and reusing the canvas group.
 */
#include "game/core/UIRectBehaviour.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/core/UIAnimation.h"

namespace {

using engine::GameObject;

// The routine handles are protected in the base, so this subclass exposes whether each one is
// running.
class Wobbly : public UIRectBehaviour {
 public:
  bool Shaking() const { return shakeRoutine.IsRunning(); }
  bool Pulsing() const { return pulseRoutine.IsRunning(); }
  bool Twisting() const { return twistRoutine.IsRunning(); }
};

// Frames of 1/64 s and tweens of 4 frames keep every value exact.
constexpr double kFrame = 1.0 / 64.0;
constexpr float kSwing = 4 * kFrame;

class UIRectBehaviourTest : public ::testing::Test {
 protected:
  // The value read after every 4 frames (one tween), `count` times.
  std::vector<float> Plateaus(const std::function<float()>& read, int count) {
    // The first reading comes after 4 frames, so it shows the end of the first tween, not the
    // starting value.
    std::vector<float> values;
    for (int i = 0; i < count; ++i) {
      app.Step(4);
      values.push_back(read());
    }
    return values;
  }
  engine::testing::HeadlessApp app{engine::testing::HeadlessApp::Options{kFrame}};
  Wobbly* view = GameObject::Create("Badge")->AddComponent<Wobbly>();
  // Bound through view, so it has to stay declared after it: members are initialised in
  // declaration order.
  engine::RectTransform& rect = view->transform();
};

TEST_F(UIRectBehaviourTest, ShakeSwingsFourTimesAndReturns) {
  rect.SetAnchoredPosition({100.0f, 7.0f});
  view->Shake(100.0f, 4, 10.0f, kSwing);
  // Four swings, the return, and one extra reading to show that x then stays at rest.
  EXPECT_EQ(Plateaus([&] { return rect.anchoredPosition().x; }, 6),
            (std::vector<float>{90.0f, 110.0f, 90.0f, 110.0f, 100.0f, 100.0f}));
  EXPECT_FALSE(view->Shaking());
  EXPECT_FLOAT_EQ(rect.anchoredPosition().y, 7.0f);
}

TEST_F(UIRectBehaviourTest, PulseScalesOutAndBack) {
  // A pulse of 2 * kSwing has legs of one kSwing each, so every reading falls on the end of a leg.
  view->Pulse({1.0f, 2.0f}, 2, 1.5f, 2 * kSwing);
  EXPECT_EQ(Plateaus([&] { return rect.localScale().x; }, 5), (std::vector<float>{1.5f, 1.0f, 1.5f, 1.0f, 1.0f}));
  EXPECT_FLOAT_EQ(rect.localScale().y, 2.0f);
  EXPECT_FALSE(view->Pulsing());
}

TEST_F(UIRectBehaviourTest, TwistSwingsBetweenTheAnglesAndReturnsToZero) {
  view->Twist(3, 15.0f, kSwing);
  // Opening turn, three swings, return, then one reading at rest.
  EXPECT_EQ(Plateaus([&] { return rect.localRotation(); }, 6),
            (std::vector<float>{-15.0f, 15.0f, -15.0f, 15.0f, 0.0f, 0.0f}));
  EXPECT_FALSE(view->Twisting());
}

TEST_F(UIRectBehaviourTest, ANewShakeReplacesTheRunningOne) {
  view->Shake(0.0f, 6, 10.0f, kSwing);
  app.Step(4);
  view->Shake(50.0f, 1, 5.0f, kSwing);  // starts from where the first run left the object
  // A first run still alive would keep pulling x towards -10 or 10 instead of 45 and 50.
  EXPECT_EQ(Plateaus([&] { return rect.anchoredPosition().x; }, 3), (std::vector<float>{45.0f, 50.0f, 50.0f}));
}

TEST_F(UIRectBehaviourTest, CanvasGroupIsAddedOnceAndCached) {
  engine::CanvasGroup& group = view->CG();
  EXPECT_EQ(&view->CG(), &group);
  EXPECT_EQ(view->gameObject().GetComponents<engine::CanvasGroup>().size(), 1u);
  EXPECT_EQ(view->RectT(), &rect);
}

}  // namespace
