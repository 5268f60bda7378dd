#pragma once
// The level being played, in every game mode: the placed words with their cells, the letter of
// every covered cell, the wheel letters, the bonus words, the secret words found, the word locks of
// a slot level and the solved cells. A crossword puzzle judges typed words itself (Solve); a slot
// puzzle (single play) is filled through the slot operations, its placed words being slot keys
// (10^(L-1) + 10*row + column in decimal, one digit per cell).
//
// Letters are code points; words are UTF-8 text whose length counts code points. Every map keeps
// the order of first insertion. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector2Int.h"
#include "game/content/Level.h"
#include "game/content/SolveWordResult.h"
#include "game/content/UltraLevel.h"
#include "game/core/InsertionOrderedMap.h"
#include "game/core/InsertionOrderedSet.h"

using Cell = engine::Vector2Int;
using CellList = std::vector<Cell>;
using WordLookup = InsertionOrderedMap<std::string, CellList>;

class CrosswordPuzzle {
 public:
  // Locked word -> slot key: a word typed into a slot, or chosen for it by a hint.
  InsertionOrderedMap<std::string, std::string> LockedWordsUltra;
  // The slot level the puzzle was built from; none for crossword puzzles. Shared with the running
  // level's information, which writes its used words.
  std::shared_ptr<::UltraLevel> UltraLevel;

  Cell Dimensions;  // width (x) and height (y) in cells
  std::u32string Letters;  // the wheel
  WordLookup Lookup;  // every placed word (slot key) -> its cells in letter order
  InsertionOrderedMap<Cell, char32_t> PositionToLetter;
  std::vector<std::string> BonusWords;
  std::vector<std::string> SolvedBonusWords;
  InsertionOrderedSet<std::string> UnwritaebleWords;  // stays empty
  InsertionOrderedSet<Cell> SolvedPositions;
  InsertionOrderedSet<Cell> SolvedSecretPositions;
  InsertionOrderedMap<Cell, char32_t> SolvedSecretLetters;
  InsertionOrderedMap<std::string, InsertionOrderedMap<Cell, char32_t>> SolvedSecretWords;
  std::string LevelHash;
  // Extra points by cell: an empty map in crossword puzzles, none in slot and mini puzzles.
  std::optional<InsertionOrderedMap<Cell, std::int32_t>> ExtraScores;
  // The decoded level; set for slot and mini puzzles. Shared with the running level's information.
  std::shared_ptr<::Level> Level;

  // --- Judging (crossword puzzles) ---
  SolveWordResult Solve(const std::string& word);
  SolveWordResult SolveCrossword(const CellList& positions);
  void SolvePosition(Cell position);
  void SolveSecretLetter(const std::string& word, Cell position, char32_t letter);

  // --- The slot rule (slot puzzles) ---
  // Judges a word typed in single play: Duplicate when already used in the level; Added (and the
  // next slot filled) when there is a next slot as long as the word, the word matches the slot's
  // lock if it has one, and isWord holds it; NotExist otherwise.
  SolveWordResult SolveSlotWord(const std::string& word, const std::function<bool(const std::string&)>& isWord);
  // The first slot key, by numeric value, whose slot is not solved. Throws std::invalid_argument
  // for a key that is not a number (a crossword puzzle's words).
  std::optional<std::string> NextUnsolvedWordKeyUltra() const;
  std::optional<std::string> NextWordLock() const;
  void AddWordLock(const std::string& nextWordKey, const std::string& toBeLocked);
  // Replaces the locks (saved progress) and writes their letters.
  void SetLockedWords(const InsertionOrderedMap<std::string, std::string>& lockedWords);
  // Writes every locked word's letters into its slot's cells, in lock order. A lock whose slot is
  // not on this board is skipped, and a slot gets at most as many letters as it has cells.
  void UpdateLetterToPosition();
  void SetAndSolvePositionsForWordUltra(const std::string& word);
  std::optional<CellList> GetPositionsForWordUltra(const std::string& word) const;

  // --- Queries ---
  bool IsSolved(const CellList& positions) const;
  bool IsSolved(const std::string& word) const;
  bool IsPuzzleCompleted() const;
  // Built anew on every read.
  InsertionOrderedSet<std::string> SolvedWords() const;
  std::optional<CellList> GetPositionsForWord(const std::string& word) const;
  std::vector<std::string> GetWordFromPosition(Cell pos) const;
  InsertionOrderedSet<Cell> GetPositionsForWordLength(std::size_t length) const;
  // The cell's letter, else its secret letter, else a space.
  char32_t GetLetterAtPosition(Cell position) const;
  CellList GetAllPositions() const;
  InsertionOrderedSet<Cell> GetAllPositionsAsSet() const;
  int PositionCount() const;
  std::vector<std::string> AllWords() const;
  std::vector<std::string> UnsolvedWords() const;
  int UnsolvedWordCount() const;
  std::optional<std::string> NextUnsolvedWord() const;
  // An unsolved placed word at random (Common::Random).
  std::optional<std::string> NextUnsolvedWordRandom() const;
  bool ContainsWordSolution(const CellList& positions) const;
  bool HasSolvedLetters() const;
  std::optional<CellList> GetPositionsForSecretWord(const std::string& word) const;
  std::vector<std::string> AllBonusWords() const { return BonusWords; }
  int NumberOfSolvedBonusWords() const { return static_cast<int>(SolvedBonusWords.size()); }
  bool HasBonusWords() const { return !BonusWords.empty(); }
  int NumberOfBonusWords() const { return static_cast<int>(BonusWords.size()); }

  // Queries kept with the class that nothing calls.
  CellList UnsolvedPositions() const;
  CellList GetLetterPositions(char32_t letter) const;
  std::vector<char32_t> GetUnsolvedWheelLetters() const;
  std::int32_t GetExtraScore(Cell position) const;
  std::optional<std::string> NextUnsolvedWordRandomWeighted() const;
  int MinPossiblePoints() const;
  void GetUnwriteableWord(std::string& word) const;
  // The verdict Solve would give, changing nothing.
  SolveWordResult GetPossibleSolution(std::string& word) const;

 private:
  bool IsBonusWord(const std::string& word) const;
  bool IsSolvedBonusWord(const std::string& word) const;
};
