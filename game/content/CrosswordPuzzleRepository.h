#pragma once
// Turns every kind of level into a puzzle: the slot levels of single play (from the current level
// set's downloaded file or the built-in "LevelData/{L}/{n}", with a fall-back that is the same for
// the same language and level), binary levels (from a level-set file or the built-in pack) and the
// one-word levels of the mini game. Main thread (it reads the stored values).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/content/CrosswordPuzzle.h"
#include "game/content/Level.h"
#include "game/content/Word.h"
#include "game/core/Language.h"

class CrosswordPuzzleRepository {
 public:
  // The built-in levels that serve as the fall-back of a slot level that is missing or unusable.
  static constexpr int kFallbackFirst = 1000;
  static constexpr int kFallbackLast = 1999;
  // Levels above this with no text of their own take the fall-back at once.
  static constexpr int kLastOwnSlotLevel = 1990;
  // Attempts before a slot level is given up (each a file or resource read and a parse).
  static constexpr int kMaxSlotLevelAttempts = 12;

  // The slot puzzle of a level. The language names the level-set folder; the resources and the
  // level's language follow the stored language. Throws when no usable level is found within
  // kMaxSlotLevelAttempts (the built-in fall-backs are then missing or damaged).
  static std::shared_ptr<CrosswordPuzzle> CreateUltraLevel(Language language, int levelId, bool forceRandom,
                                                           bool forceLocal);
  // The fall-back slot level of a language and level: a number from kFallbackFirst to
  // kFallbackLast, the same for the same arguments; draw counts the fall-backs tried before.
  static int FallbackSlotLevel(Language language, int levelId, int draw);

  static std::shared_ptr<CrosswordPuzzle> CreateCrosswordPuzzle(const Level& level,
                                                                const std::optional<std::string>& extraScores);
  static std::shared_ptr<CrosswordPuzzle> CreateMiniLevel(const std::string& text);

  // The binary level of a number in the running language, for word reports.
  static Level LoadLevel(int levelIndex);
  static Level TryGetNextLevel(Language lang, int levelIndex);
  static std::optional<Level> TryGetFromLevelset(int levelIndex, Language lang,
                                                 const std::optional<std::string>& levelsetName);
  // Whether the level-set file of the stored current level exists (running language).
  static bool LevelsetLevelExists(const std::string& levelsetName);
  static Level FromBase64(std::string_view levelBinary, Language lang);

  static WordLookup GetLookup(const std::vector<Word>& levelWords);
  static InsertionOrderedMap<Cell, char32_t> GetPositionToLetter(const WordLookup& lookup);
  static std::vector<std::string> GetBonusWords(const std::vector<Word>& levelWords);
  static std::string GetLevelHash(const Level& level);
  // "score$x-y*score$x-y..." -> cell -> score; no text gives an empty map. Throws on malformed text.
  static InsertionOrderedMap<Cell, std::int32_t> ParseExtraScores(const std::optional<std::string>& extraScores);
};
