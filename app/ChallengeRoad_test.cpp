// The challenge road, end to end: a daily challenge opened from the menu's card, the lock overlay's
// countdown, a game won on the wheel against the simulated opponent, then one left to the opponent
// and lost; each end is stored in the run's record and the main screen returns.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/Bootstrap.h"
#include "game/modes/ChallengeBroker.h"
#include "game/modes/ChallengeSolutionManager.h"
#include "game/modes/GameLockView.h"
#include "game/modes/MultiplayerBoxView.h"
#include "game/storage/Challenge.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace lorvane {
namespace {

// The player spells the board's words faster than the simulated opponent and wins the first game of
// the run; the second game is left to the opponent, which fills the whole board.
TEST(ChallengeRoad, ADailyChallengeWonOnTheWheelThenOneLostToTheOpponent) {
  const auto folder = std::filesystem::temp_directory_path() / ("lorvane-road-challenge-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    GameRun game(folder / "preferences.sqlite");
    ASSERT_EQ(game.Screen(), "MainView");
    game.Screenshot("challenge-card.png");
    ASSERT_EQ(game.Run("tap 540 1290\nwait 1.5"), 0);  // the daily-challenge card
    ASSERT_EQ(game.Screen(), "GameplayView");
    ASSERT_TRUE(Bootstrap::IsChallenge());
    auto* broker = engine::FindObjectOfType<ChallengeBroker>();
    auto* scorer = engine::FindObjectOfType<ChallengeSolutionManager>();
    GameLockView* lock = GameLockView::FindInstance();
    ASSERT_TRUE(broker && scorer && lock && LSh::ActiveChallenge);
    const std::string id = LSh::ActiveChallenge->ChallengeId;
    const auto stored = [&] {
      for (const Challenge& c : LS::Get(SKe::Challenges).value_or(std::vector<Challenge>{}))
        if (c.ChallengeId == id) return c;
      return Challenge{};
    };
    EXPECT_TRUE(lock->IsShown());
    EXPECT_EQ(lock->CountDown(), 3);
    game.Screenshot("challenge-countdown.png");
    game.Run("wait 4");
    EXPECT_FALSE(lock->IsShown());
    EXPECT_FALSE(Bootstrap::IsGameplayLocked);

    // Every word the opponent has not taken yet is spelled once; each drag is judged, so the word is
    // on the board afterwards (the player's, or the opponent's when it was quicker).
    const auto puzzle = broker->LevelInformation->Puzzle;
    bool shot = false;
    for (const std::string& word : puzzle->AllWords()) {
      if (Bootstrap::IsLevelFinished) break;
      if (puzzle->IsSolved(word)) continue;
      ASSERT_TRUE(game.Spell(word)) << word;
      EXPECT_TRUE(puzzle->IsSolved(word)) << word << " was spelled and is still open";
      if (!shot) game.Screenshot("challenge-playing.png");
      shot = true;
    }
    // The last word's letters fly in before the game ends.
    for (int step = 0; step < 10 && !Bootstrap::IsLevelFinished; ++step) game.Run("wait 0.5");
    ASSERT_TRUE(Bootstrap::IsLevelFinished);
    EXPECT_TRUE(puzzle->IsPuzzleCompleted());
    EXPECT_GT(scorer->MyScore, scorer->OtherScore);
    EXPECT_EQ(scorer->MyScore + scorer->OtherScore, puzzle->PositionCount()) << "every cell scores once";
    EXPECT_TRUE(stored().IsWonLastGame);
    EXPECT_EQ(stored().CurrentLevel, 2);
    EXPECT_EQ(stored().TargetInterCount, 0);
    game.Run("wait 1");
    auto* header = MultiplayerBoxView::FindInstance();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->ShownMyScore(), scorer->MyScore);
    game.Screenshot("challenge-won.png");
    game.Run("wait 8");
    EXPECT_EQ(game.Screen(), "MainView");

    // The second game: the opponent fills the whole board.
    ASSERT_EQ(game.Run("tap 540 1290\nwait 6"), 0);
    ASSERT_EQ(game.Screen(), "GameplayView");
    for (int guard = 0; guard < 600 && !Bootstrap::IsLevelFinished; ++guard) game.Run("wait 0.5");
    ASSERT_TRUE(Bootstrap::IsLevelFinished);
    EXPECT_EQ(scorer->MyScore, 0);
    EXPECT_FALSE(stored().IsWonLastGame);
    EXPECT_EQ(stored().CurrentLevel, 2);
    EXPECT_EQ(stored().TargetInterCount, 1);
    game.Screenshot("challenge-lost.png");
    game.Run("wait 8");
    EXPECT_EQ(game.Screen(), "MainView");
    game.Screenshot("challenge-card-after.png");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lorvane
