/*
 * Checks the navigator lookup through its whole life: none in the scene, found, destroyed,
 * replaced.
 */
#include "game/core/BrindleBehaviour.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/core/UINavigation.h"

namespace {

using engine::GameObject;

class Plain : public BrindleBehaviour {};

TEST(BrindleBehaviourNavigationTest, TheNavigatorIsCachedAndSearchedAgainOnceItIsGone) {
  engine::testing::HeadlessApp app;
  auto* component = GameObject::Create("Component")->AddComponent<Plain>();
  EXPECT_EQ(component->Navigation(), nullptr);  // none in the scene yet

  GameObject* first = GameObject::Create("Navigation");
  auto* navigator = first->AddComponent<UINavigation>();
  EXPECT_EQ(component->Navigation(), navigator);
  auto* other = GameObject::Create("Other")->AddComponent<Plain>();
  EXPECT_EQ(other->Navigation(), navigator);

  // Both components have cached this navigator by now, each in its own reference.
  engine::Destroy(first);
  // The step lets the destruction take effect before the next lookup.
  app.Step();
  EXPECT_EQ(component->Navigation(), nullptr);  // never the destroyed one

  auto* second = GameObject::Create("Navigation")->AddComponent<UINavigation>();
  EXPECT_EQ(component->Navigation(), second);
  // This component was not read in between, so it must notice by itself that its cached navigator
  // is gone.
  EXPECT_EQ(other->Navigation(), second);
}

}  // namespace
