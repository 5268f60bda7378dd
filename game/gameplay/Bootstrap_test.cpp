#include "game/gameplay/Bootstrap.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"

namespace {

// Frames of 0.03 s: at frame i the script's action runs ('L' lock, 'U' unlock, '.' nothing), then
// the lock is read ('x' locked, 'o' free). 0.2 s falls between frames 6 and 7 after an unlock.
TEST(BootstrapTest, LockActsAtOnceAndUnlockClearsTheLockAfterItsOwnDelay) {
  const struct {
    const char* name;
    const char* script;
    const char* locked;
  } cases[] = {
      {"unlock after 0.2 s", "LU.......", "xxxxxxxxo"},
      {"a lock 0.1 s after an unlock is undone when the unlock ends", "LU..L....", "xxxxxxxxo"},
      {"two unlocks in a row clear 0.2 s after the first", "LUU......", "xxxxxxxxo"},
      {"a lock after the unlock ended stays", "LU.......L..", "xxxxxxxxoxxx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::HeadlessApp app({.frameSeconds = 0.03});
    engine::GameObject::Create("Bootstrap")->AddComponent<Bootstrap>();
    const std::string script = c.script, locked = c.locked;
    ASSERT_EQ(script.size(), locked.size());
    for (std::size_t i = 0; i < script.size(); ++i) {
      SCOPED_TRACE(i);
      if (i > 0) app.Step();
      if (script[i] == 'L') Bootstrap::LockGameplay();
      if (script[i] == 'U') Bootstrap::UnlockGameplay();
      EXPECT_EQ(Bootstrap::IsGameplayLocked, locked[i] == 'x');
    }
  }
}

// A finished level, and one being left, keep their lock until the next level's set-up: no delayed
// unlock (nor the immediate one without an instance) frees the wheel under the closing level.
TEST(BootstrapTest, AClosingLevelKeepsItsLock) {
  for (bool* closing : {&Bootstrap::IsLevelFinished, &Bootstrap::IsLevelExiting}) {
    for (bool withInstance : {true, false}) {
      SCOPED_TRACE(testing::Message() << (closing == &Bootstrap::IsLevelFinished ? "finished" : "exiting")
                                      << (withInstance ? ", delayed unlock" : ", immediate unlock"));
      engine::testing::HeadlessApp app({.frameSeconds = 0.03});
      if (withInstance) engine::GameObject::Create("Bootstrap")->AddComponent<Bootstrap>();
      Bootstrap::UnlockGameplay();  // started before the level closes
      Bootstrap::LockGameplay();
      *closing = true;
      Bootstrap::UnlockGameplay();
      app.AdvanceTime(1.0);
      EXPECT_TRUE(Bootstrap::IsGameplayLocked);
      *closing = false;
      Bootstrap::UnlockGameplay();
      app.AdvanceTime(1.0);
      EXPECT_FALSE(Bootstrap::IsGameplayLocked);
    }
  }
}

TEST(BootstrapTest, WithoutAnInstanceTheUnlockIsImmediateAndPuzzleIsNone) {
  engine::testing::HeadlessApp app;
  Bootstrap::LockGameplay();
  Bootstrap::UnlockGameplay();
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);
  EXPECT_EQ(Bootstrap::Puzzle(), nullptr);
  EXPECT_THROW(Bootstrap::ColorMap(), std::logic_error);
}

}  // namespace
