#include "game/gameplay/ui/CrosswordView.h"

#include <gtest/gtest.h>

#include "engine/tween/TweenEngine.h"
#include "game/content/SinglePlayerProgress.h"
#include "game/gameplay/ui/BoardFixture_test.h"

namespace {

TEST(CrosswordViewCellSize, TheSmallerBoundAtMost240) {
  struct Case {
    float width, height;
    int columns, rows;
    float expected;
  };
  const Case cases[] = {
      {1000, 700, 8, 5, 122.5f},  // the width bounds
      {1000, 700, 2, 2, 240.f},   // 340 is cut to the largest cell
      {1000, 420, 3, 4, 100.f},   // the height bounds
      {520, 2000, 5, 1, 100.f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(CrosswordView::LetterSizeFor(c.width, c.height, c.columns, c.rows), c.expected)
        << c.width << "x" << c.height << " " << c.columns << "x" << c.rows;
  }
}

// A letter keeps the template's size in a roomy cell and shrinks with a small one, never reaching
// the cell's edge.
TEST(CrosswordViewCellSize, ALetterStaysInsideItsCell) {
  struct Case {
    float cell;
    float expected;
  };
  const Case cases[] = {
      {240.f, 64.f},  // the largest cell: the template's size
      {110.f, 64.f},  // a single-play board's cell
      {80.f, 48.f},   // a challenge board's cell: the letter shrinks with it
      {40.f, 24.f},
      {0.f, 1.f},     // a board with no room still draws a letter
  };
  for (const auto& c : cases) {
    const float font = CrosswordView::LetterFontFor(c.cell, 64.f);
    EXPECT_FLOAT_EQ(font, c.expected) << c.cell;
    if (c.cell > 0.f) {
      EXPECT_LT(font, c.cell) << c.cell;
    }
  }
}

class CrosswordViewTest : public BoardFixture {};

TEST_F(CrosswordViewTest, SlotRowsHoldTheirWordsAndTheGapsOfRowsWithSeveralWords) {
  Load();
  ASSERT_EQ(puzzle->Dimensions, Cell(8, 2));
  // Row 0: one 3-letter slot, so only its cells; row 1: 3 letters, a gap, 4 letters.
  std::vector<std::pair<Cell, bool>> cells;
  for (const auto& box : board->crosswordBoxViews) cells.emplace_back(box->Position, box->IsEmpty);
  const std::vector<std::pair<Cell, bool>> expected = {
      {{0, 0}, false}, {{1, 0}, false}, {{2, 0}, false},  //
      {{0, 1}, false}, {{1, 1}, false}, {{2, 1}, false}, {{3, 1}, true},
      {{4, 1}, false}, {{5, 1}, false}, {{6, 1}, false}, {{7, 1}, false}};
  EXPECT_EQ(cells, expected);
  EXPECT_EQ(board->gameObject().childCount(), 2u);
  EXPECT_FALSE(Box(0, 0)->IsLastLine);
  EXPECT_TRUE(Box(7, 1)->IsLastLine);
  EXPECT_EQ(broker->CrosswordBoxViews.size(), 11u);
  // Every cell has the size the board computed, and the board's height is the anchors' distance.
  EXPECT_FLOAT_EQ(board->height, 720.f);
  EXPECT_FLOAT_EQ(board->letterSize, CrosswordView::LetterSizeFor(1000, 720, 8, 2));
  EXPECT_FLOAT_EQ(Box(4, 1)->transform().rect().width, board->letterSize);
}

TEST_F(CrosswordViewTest, RestoreTakesSavedCellsLocksAndBonusWords) {
  struct Case {
    const char* name;
    std::vector<std::string> typed;
    int placed;
    std::u32string wheel;
    bool completes;
  };
  const Case cases[] = {
      {"one slot", {"CAT"}, 3, U"CAT", false},
      // The next slot is the 4-letter one: the wheel starts with the longer root word.
      {"both short slots", {"CAT", "ACT"}, 6, U"CATS", false},
      // Nothing is left: no next slot to read, and the level completes while it is laid out.
      {"every slot", {"CAT", "ACT", "SCAT"}, 10, U"", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    SinglePlayerProgress::SetLevel(1);
    Load();
    for (const auto& word : c.typed) puzzle->SetAndSolvePositionsForWordUltra(word);
    puzzle->SolvedBonusWords = {"TA"};
    SinglePlayerProgress::SaveLevelProgress(*puzzle);
    Bootstrap::IsLevelFinished = false;

    Load();
    EXPECT_EQ(PlacedCells(), c.placed);
    EXPECT_EQ(board->restoredBonusWordCount, 1);
    EXPECT_EQ(puzzle->SolvedBonusWords, std::vector<std::string>{"TA"});
    EXPECT_EQ(puzzle->LockedWordsUltra.size(), c.typed.size());
    EXPECT_EQ(Box(0, 0)->Letter()->Letter(), U'C');
    if (!c.wheel.empty()) {
      EXPECT_EQ(puzzle->Letters, c.wheel);
    }
    EXPECT_EQ(Bootstrap::IsLevelFinished, c.completes);
  }
}

TEST_F(CrosswordViewTest, TweensOfCellsDieWhenTheNextLevelReplacesTheBoard) {
  Load();
  CrosswordBoxView* box = Box(1, 0);
  box->Disappear(2.f);
  box->HighlightAnimation(true);
  board->CreateCrosswordLetter(U'A', {1, 0}, {1, 0, 0, 1}, {500, 300}, false, false);
  ASSERT_GT(engine::TweenEngine::ActiveCount(), 0);
  engine::Ref<CrosswordBoxView> old(box);

  board->Create();
  EXPECT_EQ(engine::TweenEngine::ActiveCount(), 0);
  app.AdvanceTime(3.0);
  EXPECT_FALSE(old);
  EXPECT_EQ(PlacedCells(), 0);
}

TEST_F(CrosswordViewTest, ASecondTileFliesInAndLeavesTheCellAsItWas) {
  Load();
  CrosswordBoxView* first = board->CreateCrosswordLetter(U'C', {0, 0}, {1, 0, 0, 1}, {300, 300}, false, false);
  ASSERT_EQ(first, Box(0, 0));
  CrosswordLetterView* tile = first->Letter();
  // Without a start point a placed cell takes nothing.
  EXPECT_EQ(board->CreateCrosswordLetter(U'X', {0, 0}, {1, 0, 0, 1}, {}, true, false), nullptr);
  EXPECT_EQ(board->CreateCrosswordLetter(U'X', {0, 0}, {1, 0, 0, 1}, {300, 300}, false, false), first);
  engine::Ref<CrosswordLetterView> second(first->SecondaryLetter.Get());
  ASSERT_TRUE(second);
  app.AdvanceTime(0.5);
  EXPECT_FALSE(second);
  EXPECT_EQ(first->Letter(), tile);
  EXPECT_EQ(tile->Letter(), U'C');
  EXPECT_FALSE(tile->IsMoving);
  EXPECT_EQ(tile->transform().position(), first->transform().position());
  EXPECT_EQ(board->crosswordLetterViews.size(), 1u);
  EXPECT_THROW(board->CreateCrosswordLetter(U'X', {3, 0}, {1, 0, 0, 1}, {}, true, false), std::out_of_range);
}

}  // namespace
