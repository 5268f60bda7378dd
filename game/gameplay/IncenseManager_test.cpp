#include "game/gameplay/IncenseManager.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/core/BrindleBehaviour.h"

namespace {

class Probe : public BrindleBehaviour {};

// A start popup opened through a delayed action waits for an incense run that is under way.
TEST(IncenseManagerTest, DelayedActionsWaitWhileIncenseIsApplied) {
  engine::testing::HeadlessApp app({.frameSeconds = 0.5});
  auto* probe = engine::GameObject::Create("Probe")->AddComponent<Probe>();
  int ran = 0;
  IncenseManager::IncenseActive = true;
  probe->DoAfterWait(0.5f, [&] { ++ran; });
  app.AdvanceTime(30.0);
  EXPECT_EQ(ran, 0);
  IncenseManager::IncenseActive = false;
  app.Step();
  EXPECT_EQ(ran, 1);
}

}  // namespace
