#include "game/content/CrosswordPuzzle.h"

#include <gtest/gtest.h>

#include <set>

#include "game/content/ContentTestFixture_test.h"
#include "game/content/CrosswordPuzzleRepository.h"
#include "game/content/SearchSecretWord.h"
#include "game/gameplay/Bootstrap.h"

namespace {

using R = SolveWordResult;

// CAT across the top row, COT down the left column; ACT and TA are bonus words.
std::shared_ptr<CrosswordPuzzle> SmallCrossword(int width = 3, int height = 3) {
  Level level(Language::EN, U"CATO", width, height);
  level.Add(Word("CAT", Direction::Horizontal, 0, 0));
  level.Add(Word("COT", Direction::Vertical, 0, 0));
  level.Add(Word("ACT", Direction::Horizontal, -1, -1));
  level.Add(Word("TA", Direction::Horizontal, -1, -1));
  return CrosswordPuzzleRepository::CreateCrosswordPuzzle(level, std::nullopt);
}

// Gameplay's view of a board: one view per cell, uncovered cells empty.
SearchSecretWord::Board BoardOf(const CrosswordPuzzle& puzzle) {
  SearchSecretWord::Board board{&puzzle, {}};
  for (int y = 0; y < puzzle.Dimensions.y; ++y)
    for (int x = 0; x < puzzle.Dimensions.x; ++x)
      board.Boxes.push_back({Cell(x, y), !puzzle.PositionToLetter.Contains(Cell(x, y)), false});
  return board;
}

class CrosswordPuzzleTest : public ContentTestFixture {};

TEST_F(CrosswordPuzzleTest, SolveVerdictsInOrder) {
  Bootstrap::GameMode = GameMode::Challenge;
  auto puzzle = SmallCrossword();
  struct Step {
    std::string word;
    R expected;
  };
  const std::vector<Step> steps = {
      {"CAT", R::Added},
      {"CAT", R::Duplicate},
      {"DOG", R::NotExist},
      {"cat", R::NotExist},  // exact comparison
      {"ACT", R::Bonusword},
      {"ACT", R::BonuswordDuplicate},
      {"TA", R::Bonusword},  // outside single play no secret placement is looked for
  };
  for (const auto& step : steps) EXPECT_EQ(puzzle->Solve(step.word), step.expected) << step.word;
  EXPECT_EQ(puzzle->SolvedBonusWords, (std::vector<std::string>{"ACT", "TA"}));
  EXPECT_TRUE(puzzle->IsSolved(std::string("CAT")));
  EXPECT_FALSE(puzzle->IsPuzzleCompleted());

  // A word whose cells were all revealed before it is typed is a duplicate the first time.
  puzzle->SolvePosition(Cell(0, 1));
  puzzle->SolvePosition(Cell(0, 2));
  EXPECT_EQ(puzzle->Solve("COT"), R::Duplicate);
  EXPECT_TRUE(puzzle->IsPuzzleCompleted());
  EXPECT_FALSE(puzzle->NextUnsolvedWord());
}

TEST_F(CrosswordPuzzleTest, SecretWordIsLaidOnTheBoardInSinglePlay) {
  // 4 x 3 board, CAT across the middle row. No row takes TA; the first column that does is
  // column 1: T in the empty cell above, then the A of CAT, then an empty cell after it.
  Level level(Language::EN, U"CAT", 4, 3);
  level.Add(Word("CAT", Direction::Horizontal, 0, 1));
  level.Add(Word("TA", Direction::None, -1, -1));
  level.Add(Word("XY", Direction::None, -1, -1));  // fits nowhere
  auto puzzle = CrosswordPuzzleRepository::CreateCrosswordPuzzle(level, std::nullopt);
  SearchSecretWord::RunningBoard = [&] { return std::optional(BoardOf(*puzzle)); };

  EXPECT_EQ(puzzle->Solve("TA"), R::SecretWord);
  EXPECT_EQ(puzzle->Solve("TA"), R::SecretWordDuplicate);
  EXPECT_EQ(puzzle->GetPositionsForSecretWord("TA"), (CellList{{1, 0}, {1, 1}}));
  EXPECT_EQ(puzzle->GetLetterAtPosition(Cell(1, 0)), U'T');
  EXPECT_EQ(puzzle->GetLetterAtPosition(Cell(3, 0)), U' ');
  EXPECT_TRUE(puzzle->SolvedPositions.Contains(Cell(1, 1)));  // a covered cell is solved
  EXPECT_FALSE(puzzle->SolvedPositions.Contains(Cell(1, 0)));
  EXPECT_EQ(puzzle->SolvedBonusWords, (std::vector<std::string>{"TA"}));
  EXPECT_EQ(puzzle->Solve("XY"), R::Bonusword);

  // A placement that covers every cell of a placed word is refused.
  WordLookup single;
  single.InsertOrAssign("A", CellList{{1, 1}});
  EXPECT_EQ(SearchSecretWord::Execute("TA", single), std::nullopt);
  // A word entirely on placed letters, or entirely in empty cells, is never a secret word.
  auto board = BoardOf(*puzzle);
  EXPECT_EQ(SearchSecretWord::SearchDimension(U"CAT", true, board), std::nullopt);

  Bootstrap::GameMode = GameMode::Report;
  EXPECT_EQ(SearchSecretWord::Search("TA"), std::nullopt);
}

TEST_F(CrosswordPuzzleTest, EmptyCellRulesOfTheSearch) {
  auto puzzle = SmallCrossword(4, 4);
  auto board = BoardOf(*puzzle);
  const Cell dims = puzzle->Dimensions;
  EXPECT_TRUE(SearchSecretWord::IsEmptyAt(Cell(-1, 0), dims, board.Boxes));
  EXPECT_TRUE(SearchSecretWord::IsEmptyAt(Cell(4, 0), dims, board.Boxes));
  EXPECT_TRUE(SearchSecretWord::IsEmptyAt(Cell(3, 3), dims, board.Boxes));
  EXPECT_FALSE(SearchSecretWord::IsEmptyAt(Cell(0, 0), dims, board.Boxes));
  board.Boxes.back().IsSecret = true;
  EXPECT_FALSE(SearchSecretWord::IsEmptyAt(Cell(3, 3), dims, board.Boxes));
  board.Boxes.pop_back();
  EXPECT_FALSE(SearchSecretWord::IsEmptyAt(Cell(3, 3), dims, board.Boxes));  // no view
  // A missing view on the way is an error: reported, and no placement.
  SearchSecretWord::RunningBoard = [&] { return std::optional(board); };
  EXPECT_EQ(SearchSecretWord::Search("ZZZZ"), std::nullopt);
  EXPECT_TRUE(app.log().Contains("SearchSecretWord"));
}

class SlotPuzzleTest : public ContentTestFixture {
 protected:
  std::shared_ptr<CrosswordPuzzle> Build(const std::string& json) {
    WriteResource("LevelData/EN/7.json", json);
    return CrosswordPuzzleRepository::CreateUltraLevel(Language::EN, 7, false, false);
  }
};

TEST_F(SlotPuzzleTest, SlotKeysAndTheirOrder) {
  // Rows are laid out by their first length; within a row a shorter slot may come later but its
  // key is smaller, so it is filled first.
  auto puzzle = Build(R"({"RootWords":["SCAT","AT","CAT"],
      "Structure":{"Lines":[{"WordLengths":[4]},{"WordLengths":[3,2]},{"WordLengths":[2]}]}})");
  EXPECT_EQ(puzzle->AllWords(), (std::vector<std::string>{"10", "110", "24", "1020"}));
  EXPECT_EQ(puzzle->GetPositionsForWord("24"), (CellList{{4, 1}, {5, 1}}));
  EXPECT_EQ(puzzle->GetPositionsForWord("1020"), (CellList{{0, 2}, {1, 2}, {2, 2}, {3, 2}}));
  EXPECT_EQ(puzzle->GetLetterAtPosition(Cell(2, 1)), U'0');  // slot cells show their key's digits
  EXPECT_EQ(puzzle->GetLetterAtPosition(Cell(0, 2)), U'1');
  EXPECT_EQ(puzzle->Dimensions, Cell(6, 3));
  EXPECT_EQ(puzzle->Letters, U"AT");  // the shortest root word
  EXPECT_EQ(puzzle->UltraLevel->RootWords, (std::vector<std::string>{"AT", "CAT", "SCAT"}));

  std::vector<std::string> order;
  while (auto next = puzzle->NextUnsolvedWordKeyUltra()) {
    order.push_back(*next);
    puzzle->Solve(*next);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"10", "24", "110", "1020"}));
  EXPECT_FALSE(puzzle->NextWordLock());

  // Crossword words are not numbers.
  EXPECT_THROW(SmallCrossword()->NextUnsolvedWordKeyUltra(), std::invalid_argument);
}

TEST_F(SlotPuzzleTest, SlotRuleVerdicts) {
  auto puzzle = Build(R"({"RootWords":["CAT","SCAT"],"Structure":{"Lines":[{"WordLengths":[4]},{"WordLengths":[3,3]}]}})");
  const std::set<std::string> words = {"CAT", "ACT", "TAC", "SCAT", "CATS", "ДОМ"};
  auto isWord = [&](const std::string& w) { return words.contains(w); };
  struct Step {
    std::string word;
    std::optional<std::pair<std::string, std::string>> lockBefore;  // slot key, word
    R expected;
  };
  const std::vector<Step> steps = {
      {"DOG", {}, R::NotExist},   // not a word
      {"SCAT", {}, R::NotExist},  // longer than the next slot
      {"CAT", {}, R::Added},      // fills slot 100
      {"CAT", {}, R::Duplicate},  // already used in this level
      {"ACT", std::pair{"104", "TAC"}, R::NotExist},  // the next slot is locked to another word
      {"TAC", {}, R::Added},
      {"CATS", {}, R::Added},  // the last slot, 1010
      {"SCAT", {}, R::NotExist},  // no open slot
  };
  for (const auto& step : steps) {
    if (step.lockBefore) puzzle->AddWordLock(step.lockBefore->first, step.lockBefore->second);
    EXPECT_EQ(puzzle->SolveSlotWord(step.word, isWord), step.expected) << step.word;
  }
  EXPECT_EQ(puzzle->UltraLevel->SolvedWords, (std::vector<std::string>{"CAT", "TAC", "CATS"}));
  EXPECT_EQ(puzzle->GetLetterAtPosition(Cell(4, 0)), U'T');
  EXPECT_EQ(puzzle->GetPositionsForWordUltra("CATS"), (CellList{{0, 1}, {1, 1}, {2, 1}, {3, 1}}));
  EXPECT_TRUE(puzzle->IsPuzzleCompleted());

  // Letters count code points, not bytes: a three-letter Cyrillic word fits a three-letter slot.
  auto other = Build(R"({"RootWords":["ДОМ"],"Structure":{"Lines":[{"WordLengths":[3]}]}})");
  EXPECT_EQ(other->SolveSlotWord("ДОМ", isWord), R::Added);
  EXPECT_EQ(other->GetLetterAtPosition(Cell(2, 0)), U'М');
}

TEST_F(SlotPuzzleTest, LocksFromAnotherLayoutAreSkippedOrCut) {
  auto puzzle = Build(R"({"RootWords":["CAT"],"Structure":{"Lines":[{"WordLengths":[3]}]}})");
  InsertionOrderedMap<std::string, std::string> saved;
  saved.InsertOrAssign("PLANETS", "100");   // longer than the slot
  saved.InsertOrAssign("WORD", "100000");  // no such slot here
  puzzle->SetLockedWords(saved);
  EXPECT_EQ(puzzle->PositionToLetter.size(), 3u);
  EXPECT_EQ(puzzle->GetLetterAtPosition(Cell(2, 0)), U'A');
  EXPECT_EQ(puzzle->NextWordLock(), "PLANETS");
}

}  // namespace
