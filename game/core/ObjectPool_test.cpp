/*
 * Exercises the pool in both hiding modes, then the spawner that draws from a pool and the carrier
 * object of a started routine. Each test runs its own headless app and advances frames by hand
 * with Step where frames matter.
 */
#include "game/core/ObjectPool.h"

#include <gtest/gtest.h>

#include "engine/testing/HeadlessApp.h"
#include "game/core/ObjectSpawner.h"
#include "game/core/RoutineStarter.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"

namespace {

using engine::GameObject;

TEST(ObjectPoolTest, IdleCopiesAreReusedAndAFullPoolGrows) {
  engine::testing::HeadlessApp app;
  GameObject* templ = GameObject::Create("Coin");
  GameObject* holder = GameObject::Create("Holder");
  GameObject* board = GameObject::Create("Board");
  ObjectPool pool(*templ, 2, holder, PoolBehaviour::ObjectActive);
  ASSERT_EQ(pool.poolObjects().size(), 2u);
  EXPECT_FALSE(pool.poolObjects()[0]->gameObject().activeSelf());

  // Starts out true, so the check below proves that GetObject resets the flag when it reuses a
  // copy.
  bool made = true;
  GameObject* a = pool.GetObject(board, &made);
  EXPECT_FALSE(made);
  EXPECT_EQ(a, &pool.poolObjects()[0]->gameObject());
  EXPECT_EQ(a->parent(), board);
  EXPECT_TRUE(a->activeSelf());
  // Takes the second of the two initial copies; with no parent given, it stays under the holder.
  GameObject* b = pool.GetObject(&made);
  EXPECT_FALSE(made);
  EXPECT_EQ(b->parent(), holder);
  // Both initial copies are now out, so the pool has to make a third.
  GameObject* c = pool.GetObject(&made);
  EXPECT_TRUE(made);
  EXPECT_EQ(pool.poolObjects().size(), 3u);

  ObjectPool::ReturnObjectToPool(*a);
  EXPECT_EQ(a->parent(), holder);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_EQ(pool.GetObject(&made), a);  // the first idle copy in creation order
  EXPECT_FALSE(made);
  (void)c;

  // An object without a marker takes the warning path and is otherwise untouched.
  GameObject* stranger = GameObject::Create("Stranger");
  ObjectPool::ReturnObjectToPool(*stranger);
  EXPECT_TRUE(app.log().Contains("Stranger does not belong to any pool."));
}

TEST(ObjectPoolTest, GroupAlphaHidesWithTheCanvasGroupAndObjectsGoBackToTheirOwnPool) {
  engine::testing::HeadlessApp app;
  GameObject* templ = GameObject::Create("Star");
  // Both pools share one template, so only the marker can tell whose copy comes back.
  ObjectPool first(*templ, 0, nullptr, PoolBehaviour::GroupAlpha);
  ObjectPool second(*templ, 0, nullptr, PoolBehaviour::GroupAlpha);
  GameObject* star = second.GetObject();
  // The template has no canvas group; the pool added this one when it made the copy.
  auto* group = star->GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
  EXPECT_TRUE(group->blocksRaycasts());
  ObjectPool::ReturnObjectToPool(*star);
  // In this mode hiding works through the group alone, and the object itself stays active.
  EXPECT_TRUE(star->activeSelf());
  EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
  EXPECT_FALSE(group->interactable());
  EXPECT_TRUE(second.poolObjects()[0]->isInPool);
  EXPECT_TRUE(first.poolObjects().empty());
}

// A minimal spawnable component that counts its Spawned calls.
class Blip : public SpawnObject {
 public:
  void Spawned() override { ++spawned; }
  int spawned = 0;
};

TEST(ObjectPoolTest, SpawnerWithRateZeroSpawnsEveryFrame) {
  engine::testing::HeadlessApp app;
  GameObject* templ = GameObject::Create("Blip");
  templ->AddComponent<Blip>();
  auto* spawner = GameObject::Create("Spawner")->AddComponent<ObjectSpawner>();
  spawner->spawnObjectTemplate = templ->GetComponent<Blip>();
  // The timer is reset to 0 after each spawn, so the next frame's subtraction makes it due again.
  spawner->spawnRate = 0.0f;
  app.Step(3);
  ASSERT_NE(spawner->pool(), nullptr);
  EXPECT_EQ(spawner->pool()->poolObjects().size(), 3u);  // none went back, so each spawn made one
}

TEST(ObjectPoolTest, RoutineStarterCarrierGoesOneStepAfterTheRoutine) {
  engine::testing::HeadlessApp app;
  // The lambda captures nothing, so the routine needs nothing from the temporary closure, which
  // ends with this statement.
  RoutineStarter::Start([]() -> engine::Routine { co_return; }());
  EXPECT_NE(app.scene().Find("routine"), nullptr);
  app.Step(2);
  EXPECT_EQ(app.scene().Find("routine"), nullptr);
}

}  // namespace
