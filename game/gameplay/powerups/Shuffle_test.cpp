/*
 * Checks the shuffle on a laid-out level and its permutation alone. The fixture tests compare the
 * letters' target places before and after a press, and step the app's time to watch the input
 * lock. The last test needs no level, since Derangement is static and returns plain indices.
 */
#include "game/gameplay/powerups/Shuffle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/LaidOutLevel_test.h"

namespace {

// Compares squared distance, so places less than 0.00001 units apart count as the same.
bool Same(engine::Vector2 a, engine::Vector2 b) { return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) < 1e-10f; }

class ShuffleTest : public ::testing::Test {
 protected:
  // Listed in the order of letterViews, so index i means the same letter view before and after a
  // press.
  std::vector<engine::Vector2> Places() const {
    std::vector<engine::Vector2> places;
    for (const auto& letter : level.wheel->letterViews) places.push_back(letter->TargetPosition);
    return places;
  }
  LaidOutLevel level;
};

TEST_F(ShuffleTest, EveryLetterTakesAnotherLettersPlace) {
  Shuffle* shuffle = Shuffle::Instance();  // answers while switched off (level 1)
  ASSERT_NE(shuffle, nullptr);
  shuffle->SetEnabled(true);
  // Words with repeated letters are included because a place belongs to a view, not to a
  // character: the two A's of AAB must both move.
  for (const std::u32string letters : {U"AB", U"CAT", U"AAB", U"EERIE", U"PLANETS"}) {
    SCOPED_TRACE(std::string(letters.begin(), letters.end()));
    level.Letters(letters);
    for (int press = 0; press < 5; ++press) {
      const std::vector<engine::Vector2> before = Places();
      shuffle->Act();
      const std::vector<engine::Vector2> after = Places();
      ASSERT_EQ(after.size(), before.size());
      for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_FALSE(Same(after[i], before[i])) << "letter " << i << " kept its place";
        // The places themselves are the old ones, each taken once.
        const auto taken = std::count_if(after.begin(), after.end(), [&](engine::Vector2 p) { return Same(p, before[i]); });
        EXPECT_EQ(taken, 1);
      }
      // One second outlasts the 0.65 s lock, so the next press does not fall into this one's wait.
      level.app.AdvanceTime(1);
    }
  }
}

TEST_F(ShuffleTest, OneLetterStaysAndInputComesBackAfterTheLastPress) {
  Shuffle* shuffle = Shuffle::Instance();  // answers while switched off (level 1)
  ASSERT_NE(shuffle, nullptr);
  shuffle->SetEnabled(true);
  level.Letters(U"A");
  // Cleared by hand, so the check after the press shows what Act itself did.
  Bootstrap::IsGameplayLocked = false;
  const std::vector<engine::Vector2> alone = Places();
  shuffle->Act();
  EXPECT_TRUE(Same(Places()[0], alone[0]));
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);  // nothing to do, nothing locked

  level.Letters(U"AB");
  // Presses fall at 0, 0.2 and 0.4 s, each inside the lock of the one before, so the unlock time
  // ends at 1.05 s.
  for (int press = 0; press < 3; ++press) {
    shuffle->Act();
    EXPECT_TRUE(Bootstrap::IsGameplayLocked);
    level.app.AdvanceTime(0.2);
  }
  level.app.AdvanceTime(0.5);  // 0.7 s after the last press, the 0.2 s unlock delay still runs
  EXPECT_TRUE(Bootstrap::IsGameplayLocked);
  level.app.AdvanceTime(0.3);
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);
}

TEST(ShuffleDerangement, MovesEveryIndexExactlyOnce) {
  EXPECT_TRUE(Shuffle::Derangement(0).empty());
  EXPECT_TRUE(Shuffle::Derangement(1).empty());
  // Two indices have a single answer: 0 can only take 1, which leaves 0 for 1.
  EXPECT_EQ(Shuffle::Derangement(2), (std::vector<int>{1, 0}));
  for (int count = 3; count <= 9; ++count) {
    // Repeated because the draw is random and the closing trade happens only in some draws; for
    // three indices it takes 0 drawing 1 and 1 drawing 0.
    for (int draw = 0; draw < 50; ++draw) {
      std::vector<int> order = Shuffle::Derangement(count);
      ASSERT_EQ(static_cast<int>(order.size()), count);
      for (int i = 0; i < count; ++i) EXPECT_NE(order[static_cast<std::size_t>(i)], i);
      // Once sorted, a full permutation reads 0 to count-1, so a lost or doubled index shows up.
      std::sort(order.begin(), order.end());
      for (int i = 0; i < count; ++i) EXPECT_EQ(order[static_cast<std::size_t>(i)], i);
    }
  }
}

}  // namespace
