#pragma once
// Whether a newly found bonus word can also be laid on the board as a secret word: along one row
// or column, matching every placed letter it crosses, crossing at least one placed cell and using
// at least one empty cell, with an empty cell or the board's edge before and after it, and empty
// cells beside every empty cell it uses. Only in single play; reads the running board through
// RunningBoard, which gameplay sets when it lays a board out. Main thread only; stateless.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/content/CrosswordBoxState.h"
#include "game/content/CrosswordPuzzle.h"

class SearchSecretWord {
 public:
  // The running level: its puzzle and the views of its cells, row by row.
  struct Board {
    const CrosswordPuzzle* Puzzle = nullptr;
    std::vector<CrosswordBoxState> Boxes;
  };
  // Gameplay's board; unset (or answering none) before the first level.
  static std::function<std::optional<Board>()> RunningBoard;

  // The placement's cells, one per letter, or none; a placement that would cover every cell of a
  // placed word of lookup is refused.
  static std::optional<CellList> Execute(const std::string& bonusWord, const WordLookup& lookup);
  // The first placement by rows, else by columns; none outside single play. An error on the way
  // is reported and answers none.
  static std::optional<CellList> Search(const std::string& bonusWord);
  static std::optional<CellList> SearchDimension(const std::u32string& bonusWord, bool isRowSearch, const Board& board);
  // Outside the board: empty. Inside: its view decides (empty and not secret); no view: not empty.
  static bool IsEmptyAt(Cell gridPosition, Cell puzzleDimensions, const std::vector<CrosswordBoxState>& crosswordBoxes);
  static bool IsNextEmpty(int currentBonusLetterIndex, const CellList& bonusWordPositions, int column, int row,
                          Cell puzzleDimensions, const std::vector<CrosswordBoxState>& crosswordBoxes, bool isRowSearch);
  static bool IsLastBonusLetter(int currentBonusLetterIndex, const CellList& bonusWordPositions) {
    return currentBonusLetterIndex == static_cast<int>(bonusWordPositions.size());
  }
};

class CrosswordBoxViewExtensitions {
 public:
  // The first view whose cell is gridPosition (gridWidth is not used); throws std::out_of_range
  // when no view has that cell.
  static const CrosswordBoxState& GetCrosswordBoxAt(const std::vector<CrosswordBoxState>& crosswordBoxes,
                                                    Cell gridPosition, int gridWidth);
};
