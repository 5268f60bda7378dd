// The targeted hint, the wand, find word, finish and the other action buttons in the game's scene:
// what each charges and does, and that a level start switches them off.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Clock.h"
#include "game/config/Config.h"
#include "game/economy/FreeGoldConfig.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/GameplayScene_test.h"
#include "game/gameplay/managers/GameplayActionsManager.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

class ActionButtonsTest : public ::testing::Test, public GameplaySceneFixture {
 protected:
  // A level past its tutorials, the word list loaded, no lucky wheel at its start.
  ActionButtonsTest() {
    AS::HasGameLoaded = true;
    FreeGoldConfig::isFirstOpen = false;
    LS::Set(SKe::LuckyWheelShowTime, engine::Clock::Now());
    app.Step(2);
  }
  void Play(int level) {
    LS::Set(SKe::Level, level);
    LS::Set(SKe::ProgressAnimationPlayedFor, level);  // no new-location sequence first
    Bootstrap::GameMode = GameMode::SinglePlayer;
    navigation->ToScreen<GameplayView>();
    app.AdvanceTime(3.0);
  }
  GameplayActionsManager& Actions() { return *view->gameplayActionsManager; }
  std::vector<CrosswordBoxView*> Hidden() {
    std::vector<CrosswordBoxView*> hidden;
    for (const auto& ref : broker->CrosswordBoxViews)
      if (CrosswordBoxView* box = ref.Get(); box && !box->IsEmpty && !box->IsPlaced) hidden.push_back(box);
    return hidden;
  }
  static engine::Vector2 Centre(const CrosswordBoxView& box) { return box.transform().position(); }
};

TEST_F(ActionButtonsTest, ALevelStartSwitchesTheSixButtonsOff) {
  for (int level : {1, 6, 30}) {
    SCOPED_TRACE(level);
    Play(level);
    for (IGameplayActionButton* button :
         std::initializer_list<IGameplayActionButton*>{Actions().targetedHint.Get(), Actions().wand.Get(), Actions().findWord.Get(),
                                                       Actions().finish.Get(), Actions().luckyWheelButton.Get(),
                                                       Actions().adsControlButton.Get()}) {
      auto* component = dynamic_cast<engine::Component*>(button);
      ASSERT_TRUE(component);
      EXPECT_FALSE(component->gameObject().activeInHierarchy()) << component->gameObject().name();
    }
    navigation->OnBackClick();
    app.AdvanceTime(2.0);
  }
}

TEST_F(ActionButtonsTest, TheTargetedHintPaidInGoldRefundsAMissAndRevealsTheCellTapped) {
  Play(6);
  TargetedHint& hint = *Actions().targetedHint;
  hint.SetEnabled(true);
  LS::Set(SKe::GoldAmount, 500);
  LS::Set(SKe::TargetedHintAmount, 0);
  const auto price = Config::TargetedHintPrice();

  hint.Execute();  // paid in gold
  EXPECT_TRUE(hint.isOn);
  EXPECT_TRUE(Bootstrap::IsGameplayLocked);
  EXPECT_EQ(LS::Get(SKe::GoldAmount), 500 - price);
  // A tap within 0.1 s is not taken.
  app.Tap(Centre(*Hidden().front()));
  EXPECT_TRUE(hint.isOn);
  EXPECT_TRUE(broker->LevelInformation->Puzzle->SolvedPositions.empty());
  // A miss cancels it and gives a targeted hint back.
  app.AdvanceTime(0.2);
  app.Tap({540, 60});
  EXPECT_FALSE(hint.isOn);
  EXPECT_EQ(Wallet::PowerUpAmount(PowerUpType::TargetedHint), 1);
  EXPECT_EQ(LS::Get(SKe::GoldAmount), 500 - price);
  app.AdvanceTime(0.5);
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);

  // Now with the owned one, on a chosen cell.
  hint.Execute();
  EXPECT_EQ(Wallet::PowerUpAmount(PowerUpType::TargetedHint), 0);
  app.AdvanceTime(0.2);
  CrosswordBoxView* chosen = Hidden().back();
  app.Tap(Centre(*chosen));
  EXPECT_FALSE(hint.isOn);
  app.AdvanceTime(3.0);
  const CrosswordPuzzle& puzzle = *broker->LevelInformation->Puzzle;
  ASSERT_EQ(puzzle.SolvedPositions.size(), 1u);
  EXPECT_TRUE(puzzle.SolvedPositions.Contains(chosen->Position));
  EXPECT_NE(puzzle.GetLetterAtPosition(chosen->Position), U' ');
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);
  // A second press cancels with a refund as well.
  hint.Execute();
  hint.Execute();
  EXPECT_FALSE(hint.isOn);
  EXPECT_EQ(Wallet::PowerUpAmount(PowerUpType::TargetedHint), 1);
  EXPECT_EQ(LS::Get(SKe::GoldAmount), 500 - 2 * price);
}

TEST_F(ActionButtonsTest, TheWandRevealsFiveCellsOrWhatIsLeftAndIgnoresAPressMeanwhile) {
  Play(30);
  Wand& wand = *Actions().wand;
  wand.SetEnabled(true);
  LS::Set(SKe::GoldAmount, 1000);
  LS::Set(SKe::WandAmount, 0);
  const CrosswordPuzzle& puzzle = *broker->LevelInformation->Puzzle;
  const std::size_t cells = Hidden().size();
  ASSERT_GT(cells, 5u);

  wand.Execute();
  wand.Execute();  // during the wave: ignored, not charged
  EXPECT_EQ(LS::Get(SKe::GoldAmount), 1000 - Config::WandPrice());
  app.AdvanceTime(3.0);
  EXPECT_FALSE(wand.animating);
  EXPECT_EQ(puzzle.SolvedPositions.size(), 5u);
  for (const Cell& cell : puzzle.SolvedPositions) EXPECT_NE(puzzle.GetLetterAtPosition(cell), U' ');
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);

  // With three hidden cells left the wand reveals those three.
  std::vector<CrosswordBoxView*> hidden = Hidden();
  for (std::size_t i = 3; i < hidden.size(); ++i) broker->SolvePosition(hidden[i]->Position, true, false);
  if (!Bootstrap::IsLevelFinished) {
    wand.Execute();
    app.AdvanceTime(3.0);
    EXPECT_TRUE(Hidden().empty());
  }
}

TEST_F(ActionButtonsTest, FindWordSolvesTheNextSlotAndFinishEndsTheLevelOnce) {
  Play(6);
  FindWord& find = *Actions().findWord;
  find.SetEnabled(true);
  CrosswordPuzzle& puzzle = *broker->LevelInformation->Puzzle;
  const std::string slot = *puzzle.NextUnsolvedWordKeyUltra();
  find.Execute();
  EXPECT_TRUE(puzzle.IsSolved(slot));

  Finish& finish = *Actions().finish;
  finish.SetEnabled(true);
  finish.Execute();
  EXPECT_TRUE(finish.started);
  app.Step(30);
  EXPECT_TRUE(puzzle.IsPuzzleCompleted());
  EXPECT_TRUE(Bootstrap::IsLevelFinished);
}

}  // namespace
