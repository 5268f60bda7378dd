#include "game/gameplay/managers/SolutionManager.h"

#include <gtest/gtest.h>

#include "game/content/GameplayColorMap.h"
#include "game/gameplay/ui/BoardFixture_test.h"

namespace {

using R = SolveWordResult;

class SolutionManagerTest : public BoardFixture {};

TEST_F(SolutionManagerTest, VerdictsChangeTheBoardAndPlayTheirReactions) {
  Load();
  ASSERT_TRUE(words->IsWord("CAT"));
  const engine::Color found = broker->LevelInformation->Location->ColorMap->FoundBoxColor();
  struct Step {
    std::string word;
    R verdict;
    int placed;      // cells with a tile once the letters have landed
    bool praise;     // the word used every wheel letter (or ended the level)
  };
  const Step steps[] = {
      {"CAT", R::Added, 3, true},
      {"CAT", R::Duplicate, 3, false},   // used before: its slot's tiles shake
      {"DOG", R::NotExist, 3, false},    // not a word
      {"CATS", R::NotExist, 3, false},   // a word, but the next slot has three letters
      // The wheel has moved on to the four-letter root when the preview has shrunk: no praise.
      {"ACT", R::Added, 6, false},
      // The last slot: the level is done, and completion clears the preview at once.
      {"CAST", R::Added, 10, false},
  };
  int added = 0;
  const engine::EventHandle counter = SolutionManager::WordFound.Add([&] { ++added; });
  int expectedAdded = 0;
  for (const auto& step : steps) {
    SCOPED_TRACE(step.word);
    hype->HideMessageImmediate();
    preview->SetWord(step.word);
    EXPECT_EQ(managers.solutionManager->SolveTheWord(puzzle, step.word, found), step.verdict);
    broker->SaveProgress();
    broker->CheckCompleted();
    expectedAdded += step.verdict == R::Added ? 1 : 0;
    if (step.verdict == R::Duplicate) {
      // The tiles of the slot that holds the word (the first row) shake about their places, and settle.
      std::vector<engine::Vector2> rest;
      for (int x = 0; x < 3; ++x) rest.push_back(Box(x, 0)->Letter()->transform().localPosition());
      int moved = 0;
      for (int frame = 0; frame < 10; ++frame) {
        app.Step();
        for (int x = 0; x < 3; ++x) moved += Box(x, 0)->Letter()->transform().localPosition() == rest[x] ? 0 : 1;
      }
      EXPECT_GT(moved, 0);
      app.AdvanceTime(1.0);
      for (int x = 0; x < 3; ++x) EXPECT_EQ(Box(x, 0)->Letter()->transform().localPosition(), rest[x]) << x;
    }
    app.AdvanceTime(1.0);
    EXPECT_EQ(PlacedCells(), step.placed);
    EXPECT_EQ(added, expectedAdded);
    EXPECT_FALSE(preview->IsActive);
    EXPECT_EQ(hype->IsActive(), step.praise);
  }
  SolutionManager::WordFound.Remove(counter);
  EXPECT_TRUE(Bootstrap::IsLevelFinished);
  EXPECT_EQ(puzzle->UltraLevel->SolvedWords, (std::vector<std::string>{"CAT", "ACT", "CAST"}));
  // Found cells take the location's colour; the wheel moved on to the four-letter root.
  const engine::Color shown = Box(6, 1)->backgroundImage->color();
  EXPECT_NEAR(shown.r, found.r, 1e-4);
  EXPECT_NEAR(shown.g, found.g, 1e-4);
  EXPECT_NEAR(shown.b, found.b, 1e-4);
  EXPECT_EQ(Box(6, 1)->Letter()->Letter(), U'S');
  EXPECT_EQ(puzzle->Letters, U"CATS");
}

TEST_F(SolutionManagerTest, LettersLandEvenWhenANewDragClearsThePreviewBeforeTheyLeave) {
  Load();
  managers.drawer->Draw(broker);  // the cells grow in first, as the level set-up has them
  app.AdvanceTime(1.0);
  Spell("CAT");
  // The next drag starts before the letters set off (0.15 s after judging).
  preview->SetWord("TA");
  ASSERT_TRUE(preview->LetterPositions.empty());
  app.AdvanceTime(1.0);
  ASSERT_EQ(PlacedCells(), 3);
  for (int x = 0; x < 3; ++x) {
    CrosswordLetterView* tile = Box(x, 0)->Letter();
    EXPECT_EQ(tile->transform().localScale(), engine::Vector2(1, 1)) << x;
    EXPECT_EQ(tile->transform().position(), Box(x, 0)->transform().position()) << x;
  }
}

TEST_F(SolutionManagerTest, ALockedSlotTakesOnlyItsWord) {
  Load();
  puzzle->AddWordLock("100", "TAC");
  const engine::Color found{0, 1, 0, 1};
  EXPECT_EQ(managers.solutionManager->SolveTheWord(puzzle, "CAT", found), R::NotExist);
  EXPECT_EQ(managers.solutionManager->SolveTheWord(puzzle, "TAC", found), R::Added);
  app.AdvanceTime(1.0);
  EXPECT_EQ(Box(0, 0)->Letter()->Letter(), U'T');
}

}  // namespace
