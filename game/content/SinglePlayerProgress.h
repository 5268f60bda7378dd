#pragma once
// The single-play level number and the progress within the current level (solved cells, bonus
// words found, word locks), kept in language-sensitive stored keys so an interrupted level resumes
// where it stopped. Main thread only.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/content/CrosswordPuzzle.h"

class SinglePlayerProgress {
 public:
  SinglePlayerProgress() = delete;

  static CellList FoundPositions();
  // The stored locks, none when none are stored. The store keeps them ordered by word.
  static std::optional<InsertionOrderedMap<std::string, std::string>> LockedWords();
  static std::vector<std::string> FoundBonusWords();

  // In single play only: stores the puzzle's solved cells, found bonus words and word locks.
  static void SaveLevelProgress(const CrosswordPuzzle& puzzle);
  // The stored level plus one, the level's progress cleared.
  static void LevelCompleted();
  static void SetLevel(int level);
  static void ResetLevelProgress();

  // "x,y;x,y" -> cells; empty or malformed text (any piece not two decimal integers) gives none.
  static CellList ParseUncoveredLetters(const std::optional<std::string>& value);
  static std::string SerializeUncoveredLetters(const CellList& coordinates);
  // "{word};{x};{y};{letter}|" for every letter of every secret word.
  static std::string SerializeSecretWords(
      const std::optional<InsertionOrderedMap<std::string, InsertionOrderedMap<Cell, char32_t>>>& hiddenInfo);
  static InsertionOrderedMap<std::string, InsertionOrderedMap<Cell, char32_t>> ParseSecretWords(const std::string& data);
};
