/*
 * Looks for a place on the running board where a bonus word fits as a secret word. Execute asks
 * Search for a placement and then refuses it if it swallows a placed word. Search fetches the
 * board through RunningBoard, turns the word into code points so that one element is one letter,
 * and runs SearchDimension over the rows and then the columns. The board is only read; laying the
 * word down is left to the caller.
 */
#include "game/content/SearchSecretWord.h"

#include <algorithm>

#include "engine/core/ProcessState.h"
#include "game/content/LetterText.h"
#include "game/core/DescriptiveError.h"
#include "game/gameplay/Bootstrap.h"

std::function<std::optional<SearchSecretWord::Board>()> SearchSecretWord::RunningBoard;

namespace {
// The constant exists for its initialiser, which registers the hook at start-up. Clearing
// RunningBoard on a process reset keeps a callback of the earlier run from being called.
const bool kResetHooked = engine::OnProcessReset([] { SearchSecretWord::RunningBoard = nullptr; });

// The result points into boxes and is valid only while that vector lives unchanged.
const CrosswordBoxState* FindBox(const std::vector<CrosswordBoxState>& boxes, Cell cell) {
  for (const auto& box : boxes)
    if (box.Position == cell) return &box;
  return nullptr;
}

bool Inside(Cell c, Cell dims) { return c.x >= 0 && c.y >= 0 && c.x < dims.x && c.y < dims.y; }
}  // namespace

const CrosswordBoxState& CrosswordBoxViewExtensitions::GetCrosswordBoxAt(const std::vector<CrosswordBoxState>& crosswordBoxes,
                                                                         Cell gridPosition, int /*gridWidth*/) {
  if (const auto* box = FindBox(crosswordBoxes, gridPosition)) return *box;
  throw std::out_of_range("no cell view at (" + std::to_string(gridPosition.x) + ", " +
                          std::to_string(gridPosition.y) + ")");
}

// An empty cell that is secret counts as taken, so a new word cannot be laid right beside it.
bool SearchSecretWord::IsEmptyAt(Cell gridPosition, Cell puzzleDimensions,
                                 const std::vector<CrosswordBoxState>& crosswordBoxes) {
  if (!Inside(gridPosition, puzzleDimensions)) return true;
  const auto* box = FindBox(crosswordBoxes, gridPosition);
  return box && box->IsEmpty && !box->IsSecret;
}

bool SearchSecretWord::IsNextEmpty(int /*currentBonusLetterIndex*/, const CellList& /*bonusWordPositions*/, int column,
                                   int row, Cell puzzleDimensions, const std::vector<CrosswordBoxState>& crosswordBoxes,
                                   bool isRowSearch) {
  if (isRowSearch ? column + 1 == puzzleDimensions.x : row + 1 == puzzleDimensions.y) return true;
  const Cell next = isRowSearch ? Cell(column + 1, row) : Cell(column, row + 1);
  return IsEmptyAt(next, puzzleDimensions, crosswordBoxes);
}

std::optional<CellList> SearchSecretWord::SearchDimension(const std::u32string& bonusWord, bool isRowSearch,
                                                          const Board& board) {
  const Cell dims = board.Puzzle->Dimensions;
  const int lines = isRowSearch ? dims.y : dims.x;
  const int along = isRowSearch ? dims.x : dims.y;
  if (dims.x < 1 || dims.y < 1) return std::nullopt;
  const int length = static_cast<int>(bonusWord.size());
  // Lets one loop serve both directions: at(2, 5) is Cell(5, 2) in a row search and Cell(2, 5) in
  // a column search.
  auto at = [&](int line, int pos) { return isRowSearch ? Cell(pos, line) : Cell(line, pos); };
  for (int line = 0; line < lines; ++line) {
    for (int s = 0; s < along; ++s) {
      // A taken cell right before the start would join the word and make it read longer, so such
      // starts are skipped.
      if (s > 0 && !IsEmptyAt(at(line, s - 1), dims, board.Boxes)) continue;
      CellList cells;
      int empty = 0;
      int placed = 0;
      bool failed = false;
      bool overflow = false;
      for (int j = 0; j < length; ++j) {
        // With 7 cells and a 5-letter word, start 3 runs out at j = 4. Later starts have even less
        // room, so the whole line is given up.
        if (s + j >= along) {
          overflow = true;
          break;
        }
        const Cell cell = at(line, s + j);
        const CrosswordBoxState& box = CrosswordBoxViewExtensitions::GetCrosswordBoxAt(board.Boxes, cell, dims.x);
        if (!box.IsEmpty) {
          if (board.Puzzle->GetLetterAtPosition(cell) != bonusWord[j]) {
            failed = true;
            break;
          }
          ++placed;
        } else {
          // The neighbours across the search direction must be empty, or the new letter would form
          // an unintended word with them. A placed cell skips this test, since a crossing word
          // naturally has letters there.
          const Cell before = isRowSearch ? Cell(cell.x, cell.y - 1) : Cell(cell.x - 1, cell.y);
          const Cell after = isRowSearch ? Cell(cell.x, cell.y + 1) : Cell(cell.x + 1, cell.y);
          if (!IsEmptyAt(before, dims, board.Boxes) || !IsEmptyAt(after, dims, board.Boxes)) {
            failed = true;
            break;
          }
          ++empty;
        }
        cells.push_back(cell);
      }
      if (overflow) break;  // the word does not fit on the rest of this line
      // The test for no cells covers an empty word, for which cells.back() would be undefined.
      if (failed || cells.empty()) continue;
      const Cell last = cells.back();
      // Demands a mix: for 4 letters, 1 placed and 3 empty passes, 4 empty would float free of the
      // other words, and 4 placed would add nothing to the board.
      if (empty < length && placed < length &&
          IsNextEmpty(length, cells, last.x, last.y, dims, board.Boxes, isRowSearch))
        return cells;
    }
  }
  return std::nullopt;
}

std::optional<CellList> SearchSecretWord::Search(const std::string& bonusWord) {
  if (!Bootstrap::IsSinglePlayer()) return std::nullopt;
  try {
    const auto board = RunningBoard ? RunningBoard() : std::nullopt;
    if (!board || !board->Puzzle) return std::nullopt;
    const std::u32string letters = LetterText::ToCodePoints(bonusWord);
    if (auto rows = SearchDimension(letters, true, *board)) return rows;
    return SearchDimension(letters, false, *board);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "SearchSecretWord");
    return std::nullopt;
  }
}

// Only the first placement is judged; if it is refused, no other is tried. For example, CATS laid
// over a placed CAT covers all three of its cells and gives none.
std::optional<CellList> SearchSecretWord::Execute(const std::string& bonusWord, const WordLookup& lookup) {
  auto placement = Search(bonusWord);
  if (!placement) return std::nullopt;
  for (const auto& [word, cells] : lookup) {
    const bool covered = std::all_of(cells.begin(), cells.end(), [&](const Cell& c) {
      return std::find(placement->begin(), placement->end(), c) != placement->end();
    });
    if (covered) return std::nullopt;
  }
  return placement;
}
