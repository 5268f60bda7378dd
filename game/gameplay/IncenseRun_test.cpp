// The incense at a level start in the game's scene: fresh and restored levels, its tutorial, and what
// its reveals show and save.
#include <gtest/gtest.h>

#include <string>

#include "game/content/SinglePlayerProgress.h"
#include "engine/core/Clock.h"
#include "game/economy/FreeGoldConfig.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/GameplayScene_test.h"
#include "game/gameplay/IncenseManager.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

// The constructor sets the start-up state, Play stores a level, adds incense and opens the
// gameplay screen, and each test then moves the app's clock on to look at the run at a chosen
// moment.
class IncenseRunTest : public ::testing::Test, public GameplaySceneFixture {
 protected:
  // The word list loaded, and the start-up's lucky wheel already shown a moment ago.
  IncenseRunTest() {
    AS::HasGameLoaded = true;
    FreeGoldConfig::isFirstOpen = false;
    LS::Set(SKe::LuckyWheelShowTime, engine::Clock::Now());
    app.Step(2);
  }
  void Play(int level, int incense) {
    LS::Set(SKe::Level, level);
    // The amount is added to what the wallet holds, so several Play calls in one test add up.
    if (Wallet* wallet = Wallet::FindInstance()) wallet->AddPowerUpAmount(PowerUpType::Incense, incense);
    Bootstrap::GameMode = GameMode::SinglePlayer;
    navigation->ToScreen<GameplayView>();
  }
  std::string TopPopup() const {
    IGamePopupView* top = navigation->CurrentPopup();
    return top ? top->ViewId() : "";
  }
  static constexpr int kBigLevel = 40;  // more than ten cells
};

TEST_F(IncenseRunTest, AFreshLevelLocksItsSlotsRevealsLettersAndUsesOneIncenseOnce) {
  LS::Milestone(Milestone::IncenseTutorialCompleted);
  // Two are given so that the end can tell one used from all used.
  Play(kBigLevel, 2);
  // Half a second is enough for the run to have started but not to have ended; the 15 seconds
  // further down carry it past its end.
  app.AdvanceTime(0.5);
  ASSERT_GT(broker->LevelInformation->Puzzle->PositionCount(), IncenseManager::kMinPositions);
  EXPECT_TRUE(IncenseManager::IncenseActive);
  EXPECT_FALSE(IncenseManager::ShouldUseIncense());  // decided for this level
  app.AdvanceTime(15.0);

  const CrosswordPuzzle& puzzle = *broker->LevelInformation->Puzzle;
  EXPECT_EQ(Wallet::PowerUpAmount(PowerUpType::Incense), 1);
  EXPECT_EQ(puzzle.SolvedPositions.size(), 5u);
  for (const Cell& cell : puzzle.SolvedPositions) EXPECT_NE(puzzle.GetLetterAtPosition(cell), U' ');
  // The locks are keyed by word and hold the slot as their value, so each slot of Lookup is
  // searched for among the values.
  for (const auto& [key, cells] : puzzle.Lookup) {
    bool locked = false;
    for (const auto& [word, slot] : puzzle.LockedWordsUltra) locked = locked || slot == key;
    EXPECT_TRUE(locked) << key;
  }
  // The same five cells must be in the stored progress too, not just on the board.
  EXPECT_EQ(SinglePlayerProgress::FoundPositions().size(), 5u);
  EXPECT_FALSE(IncenseManager::IncenseActive);
  EXPECT_FALSE(IncenseManager::ShouldUseIncense());
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);
  EXPECT_EQ(TopPopup(), "");
}

TEST_F(IncenseRunTest, ARestoredOrSmallLevelOrNoIncenseUsesNone) {
  // In turn: a big level with a saved cell, a big level with no incense added, and level 1 as the
  // small one.
  const struct {
    int level;
    int incense;
    bool saved;
  } cases[] = {{kBigLevel, 1, true}, {kBigLevel, 0, false}, {1, 1, false}};
  LS::Milestone(Milestone::IncenseTutorialCompleted);
  LS::Milestone(Milestone::GameplayTutorialCompleted);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    LS::Set(SKe::Level, c.level);
    if (c.saved) LS::Set(SKe::FoundPositions, SinglePlayerProgress::SerializeUncoveredLetters({Cell{0, 0}}));
    // Counts in what Play is about to add. From an empty wallet the three cases expect 1, then 1
    // (nothing added), then 2, as the unused incense stays.
    const int before = Wallet::PowerUpAmount(PowerUpType::Incense) + c.incense;
    Play(c.level, c.incense);
    app.AdvanceTime(1.0);
    EXPECT_FALSE(IncenseManager::IncenseActive);
    EXPECT_EQ(Wallet::PowerUpAmount(PowerUpType::Incense), before);
    // Leaves the level and gives the way out time to finish, so that the next case opens the
    // screen anew.
    navigation->OnBackClick();
    app.AdvanceTime(2.0);
  }
}

TEST_F(IncenseRunTest, TheTutorialHoldsTheIncenseAndBackIsGotIt) {
  // The tutorial milestone is left unset here, unlike in the other tests, so the box comes before
  // the run.
  Play(kBigLevel, 1);
  app.AdvanceTime(1.0);
  ASSERT_EQ(TopPopup(), "IncenseTutorialView");
  EXPECT_TRUE(Bootstrap::IsGameplayLocked);
  EXPECT_EQ(Wallet::PowerUpAmount(PowerUpType::Incense), 1);  // nothing used while it shows
  navigation->OnBackClick();
  app.AdvanceTime(1.0);
  EXPECT_EQ(TopPopup(), "");
  EXPECT_TRUE(LS::HasMilestoneReached(Milestone::IncenseTutorialCompleted));
  // The incense is already paid for a second after the box closes, while its run is still to be
  // waited out below.
  EXPECT_EQ(Wallet::PowerUpAmount(PowerUpType::Incense), 0);
  app.AdvanceTime(15.0);
  EXPECT_FALSE(IncenseManager::IncenseActive);
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);
  EXPECT_EQ(broker->LevelInformation->Puzzle->SolvedPositions.size(), 5u);
}

}  // namespace
