/*
 * Builds a complete switch from separate objects and taps it through the button's click event,
 * checking the state, the listener calls and where the knob and the colour end up.
 */
#include "game/core/ToggleButton.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"

namespace {

using engine::GameObject;

TEST(ToggleButtonTest, TwoQuickTapsEndOffAndTellTheListenersBothStates) {
  engine::testing::HeadlessApp app;
  GameObject* root = GameObject::Create("Switch");
  auto* toggle = root->AddComponent<ToggleButton>();
  toggle->button = root->AddComponent<engine::Button>();
  toggle->image = root->AddComponent<engine::Image>();
  // The default on and off colours are equal, so distinct ones are needed to see the tint change.
  toggle->offColor = engine::Color::red;
  toggle->onColor = engine::Color::green;
  GameObject* on = GameObject::Create("On", root);
  on->transform().SetAnchoredPosition({40, 0});
  GameObject* off = GameObject::Create("Off", root);
  off->transform().SetAnchoredPosition({-40, 0});
  GameObject* knob = GameObject::Create("Knob", root);
  knob->transform().SetAnchoredPosition({-40, 0});
  toggle->onPosition = &on->transform();
  toggle->offPosition = &off->transform();
  toggle->buttonImage = &knob->transform();
  std::vector<bool> heard;
  toggle->AddValueListener([&](bool v) { heard.push_back(v); });
  // Lets Start run, which hooks the click handler; without it the taps below would reach nothing.
  app.Step(1);

  toggle->button->onClick().Invoke();
  app.Step(3);  // 0.05 s: the knob is on its way
  EXPECT_GT(knob->transform().localPosition().x, -40.0f);
  // The second tap comes 0.05 s into a 0.2 s slide, so it has to stop a running tween and turn the
  // knob back.
  toggle->button->onClick().Invoke();
  app.AdvanceTime(0.5);
  EXPECT_EQ(heard, (std::vector<bool>{true, false}));
  EXPECT_FALSE(toggle->Value());
  EXPECT_FLOAT_EQ(knob->transform().localPosition().x, off->transform().localPosition().x);
  EXPECT_EQ(toggle->image->color(), engine::Color::red);

  toggle->SetValue(true);  // no listener call
  // Well past the 0.2 s animation, so the knob must rest exactly on the anchor.
  app.AdvanceTime(0.5);
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_FLOAT_EQ(knob->transform().localPosition().x, on->transform().localPosition().x);
}

}  // namespace
