/*
 * Drives an animator with one looping and one single-run state through an app stepped by hand,
 * checking the default state, a switch by parameter, the end of a clip and an unknown name.
 */
#include "engine/fx/Animator.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"

namespace engine {
namespace {

TEST(AnimatorTest, StatesPlayOverTheirLengthAndBoolsSwitchThem) {
  testing::HeadlessApp app(testing::HeadlessApp::Options{0.1});
  GameObject* lid = GameObject::Create("Lid");
  auto* animator = lid->AddComponent<Animator>();
  animator->AddState("Closed", AnimationClip{1.0f, true, [](GameObject& o, float) { o.transform().SetLocalRotation(0); }});
  animator->AddState("TopOpening", AnimationClip{0.5f, false, [](GameObject& o, float t) {
                                                    o.transform().SetLocalRotation(-90.0f * t);
                                                  }});
  // The empty source state matches any state, Closed included.
  animator->AddTransition("", "TopOpening", "open", true);
  app.Step(1);
  EXPECT_EQ(animator->currentState(), "Closed");
  EXPECT_TRUE(animator->IsPlaying());  // looping

  animator->SetBool("open", true);
  EXPECT_TRUE(animator->GetBool("open"));
  // The 0.5 s clip gains 0.2 per 0.1 s, so three such frames reach 0.6, short of the end.
  app.Step(3);
  EXPECT_EQ(animator->currentState(), "TopOpening");
  EXPECT_TRUE(animator->IsPlaying());
  app.Step(5);
  // Time is capped at 1 and the clip is sampled there, which leaves the lid at the full -90.
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
  EXPECT_FALSE(animator->IsPlaying());
  EXPECT_FLOAT_EQ(lid->transform().localRotation(), -90.0f);

  animator->Play("NoSuchState");
  EXPECT_EQ(animator->currentState(), "TopOpening");
  EXPECT_TRUE(app.log().Contains("no state \"NoSuchState\""));
}

}  // namespace
}  // namespace engine
