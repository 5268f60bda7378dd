/*
 * Checks anchor layout, reparenting and sibling lookup against values worked out by hand. The
 * layout and reparenting tests each build a fresh Fixture, in which an item starts under one root
 * and can move to a scaled, rotated second root. The last test builds its own small hierarchy.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(Vector2 a, Vector2 b) {
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

// `app` is declared first so that it exists before the objects are created and outlives the other
// members.
struct Fixture {
  testing::HeadlessApp app;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  GameObject* item = GameObject::Create("item", a);
  Fixture() {
    // a: 400x200 at (100, 50), lower-left pivot; b: 1000x1000 at (500, 500), scaled 2, rotated 90.
    a->transform().SetPivot({0, 0});
    a->transform().SetSizeDelta({400, 200});
    a->transform().SetAnchoredPosition({100, 50});
    b->transform().SetSizeDelta({1000, 1000});
    b->transform().SetAnchoredPosition({500, 500});
    b->transform().SetLocalScale({2, 2});
    b->transform().SetLocalRotation(90);
    // item: stretched over the right half of a, inset 10 at each side.
    item->transform().SetAnchors({0.5f, 0}, {1, 1});
    item->transform().SetSizeDelta({-20, -20});
  }
};

TEST(RectTransformTest, AnchorsPivotAndWorldRect) {
  Fixture f;
  RectTransform& t = f.item->transform();
  // 400 * 0.5 - 20 wide and 200 * 1 - 20 high.
  EXPECT_EQ(t.rect().size(), Vector2(180, 180));
  // The anchor point lies at (0.75, 0.5) of a's 400x200 rectangle; a's lower-left pivot makes that
  // (300, 100).
  ExpectNear(t.localPosition(), {300, 100});
  ExpectNear(t.position(), {400, 150});
  Rect world = t.worldRect();
  // The centered pivot at (400, 150) less half of 180 on each axis.
  ExpectNear(world.min(), {310, 60});
  ExpectNear(world.max(), {490, 240});
}

TEST(RectTransformTest, SetParentKeepingTheWorldPlacement) {
  Fixture f;
  RectTransform& t = f.item->transform();
  auto corners = t.GetWorldCorners();
  f.item->SetParent(f.b, true);
  EXPECT_EQ(f.item->parent(), f.b);
  auto after = t.GetWorldCorners();
  // Comparing corners covers position, rotation, scale and size at once.
  for (int i = 0; i < 4; ++i) ExpectNear(after[i], corners[i]);
  // The item had no world rotation, so it must cancel b's 90 degrees, and likewise b's scale of 2
  // with 0.5.
  EXPECT_NEAR(t.localRotation(), -90, 1e-4f);
  ExpectNear(t.localScale(), {0.5f, 0.5f});
}

TEST(RectTransformTest, SetParentKeepingTheLocalValues) {
  Fixture f;
  RectTransform& t = f.item->transform();
  f.item->SetParent(f.b, false);
  EXPECT_EQ(t.sizeDelta(), Vector2(-20, -20));
  EXPECT_EQ(t.anchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(t.localScale(), Vector2(1, 1));
  // Stretched over the right half of b's 1000x1000 rectangle.
  EXPECT_EQ(t.rect().size(), Vector2(480, 980));
  // Roots have sibling indices too: b was created after a.
  EXPECT_EQ(f.b->GetSiblingIndex(), 1);
  EXPECT_EQ(f.b->GetChild(0), f.item);
  EXPECT_EQ(f.a->childCount(), 0u);
}

TEST(RectTransformTest, SiblingOrderAndFind) {
  testing::HeadlessApp app;
  GameObject* root = GameObject::Create("root");
  GameObject* first = GameObject::Create("first", root);
  GameObject* second = GameObject::Create("second", root);
  GameObject* title = GameObject::Create("Title", second);
  second->SetAsFirstSibling();
  EXPECT_EQ(root->GetChild(0), second);
  EXPECT_EQ(first->GetSiblingIndex(), 1);
  EXPECT_EQ(root->Find("second/Title"), title);
  EXPECT_EQ(root->Find("second/None"), nullptr);
  second->SetActive(false);
  EXPECT_EQ(root->Find("second/Title"), title);  // Find sees inactive children
  // The scene's search skips Title because its parent is inactive, though Title itself was not
  // switched off.
  EXPECT_EQ(app.scene().Find("root/second/Title"), nullptr);
  EXPECT_FALSE(title->IsChildOf(*first));
  root->SetParent(title);  // a cycle is refused
  EXPECT_EQ(root->parent(), nullptr);
}

}  // namespace
}  // namespace engine
