/*
 * Checks child destruction, layer setting and vector rotation, the last two and a second way of
 * removing children through Utilities.
 */
#include "game/core/TransformExtensions.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/core/Utilities.h"

namespace {

using engine::GameObject;

TEST(TransformExtensionsTest, DestroyChildrenRemovesEveryChildAtTheEndOfTheFrame) {
  engine::testing::HeadlessApp app;
  auto* empty = GameObject::Create("Empty");
  // A node without children is a valid input: the loop has nothing to visit and the node must
  // survive.
  TransformExtensions::DestroyChildren(empty->transform());
  auto* parent = GameObject::Create("Pages");
  for (int i = 0; i < 3; ++i) GameObject::Create("Page", parent);
  TransformExtensions::DestroyChildren(parent->transform());
  // Destruction is deferred, so the count is read only after a frame has passed.
  app.Step();
  EXPECT_EQ(parent->childCount(), 0u);
  EXPECT_FALSE(empty->IsDestroying());

  for (int i = 0; i < 2; ++i) GameObject::Create("Row", parent);
  Utilities::DestroyAllChildren(*parent);
  app.Step();
  EXPECT_EQ(parent->childCount(), 0u);
}

TEST(TransformExtensionsTest, SetLayerReachesDescendantsOnlyWhenAsked) {
  engine::testing::HeadlessApp app;
  auto* root = GameObject::Create("Root");
  auto* child = GameObject::Create("Child", root);
  auto* grandChild = GameObject::Create("GrandChild", child);
  Utilities::SetLayer(*root, 5, false);
  EXPECT_EQ(root->layer(), 5);
  // The child still has layer 0, which shows that the call without the flag stopped at the root.
  EXPECT_EQ(child->layer(), 0);
  Utilities::SetLayer(*root, 7, true);
  EXPECT_EQ(grandChild->layer(), 7);
}

TEST(TransformExtensionsTest, RotateTurnsCounterClockwise) {
  // A quarter turn takes (1, 0) to (0, 1); a clockwise one would give (0, -1). The tolerance
  // absorbs float rounding.
  const engine::Vector2 turned = Utilities::Rotate({1.0f, 0.0f}, 90.0f);
  EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
  EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
}

}  // namespace
