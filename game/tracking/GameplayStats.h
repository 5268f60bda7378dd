#pragma once
// Per-level play statistics kept in the preference store for the level events: per game of a level
// the matched, bonus, repeated and unknown words, the power-ups used and the game's length; the
// words tried in vain; and the seconds, tries and words of each found word, per session and per level.
// Games are counted per level key (the level number in single play, the level hash elsewhere) under
// the running language. The game's start is held as UTC ticks, so a change of the phone's time zone
// or summer time never bends a duration. Nothing here is shown to the player. Main thread only.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"

struct LevelInformation;

class GameplayStats {
 public:
  GameplayStats() = delete;

  // The statistics of one game in the order of GameplayStatsKeys::All.
  using Stats = std::vector<std::pair<std::string, std::int32_t>>;

  // The level key of a level: its number as decimal text in single play, its hash in any other mode.
  static std::string LevelKey(const LevelInformation& level);
  // The level key of the current broker's level; empty without one.
  static std::string CurrentLevelKey();

  // One more game of the level, starting now.
  static void IncreaseGameStartCounter(const std::string& levelKey);
  // The counter's stored key and the games counted (0 when none).
  static std::pair<std::string, std::int32_t> GetGameStartCounter(const std::string& levelKey);

  // The running game's counter of the stat + 1 (the current broker's level).
  static void IncreaseStat(std::string_view stat);
  // The nine stats of game n of the level (0 where absent).
  static Stats GetStats(const std::string& levelKey, std::int32_t game);
  // "wordforms", "hints" and "duration" of the running game.
  static nlohmann::ordered_json GetCurrentStats(const std::string& levelKey);
  // The same of every stat summed over all games of the level; throws std::runtime_error when no
  // game of the level was counted.
  static nlohmann::ordered_json GetCumulativeStats(const std::string& levelKey);
  // The report form: "wordforms" (match, bonus, repeat, no-match counts), "hints" (hint1..hint4),
  // each four decimals joined by ",", and "duration"; throws std::runtime_error on an empty map.
  static nlohmann::ordered_json ToApiDictionary(const Stats& stats);
  // Whole seconds since the running game's start, stored as its "duration" and returned; 0 without a
  // readable start.
  static std::int32_t UpdateDuration(const std::string& levelKey);

  // The word judge's verdicts.
  static void WordFound(const std::string& word, bool isSecret);
  static void WordNotExists(const std::string& word);
  static void WordDuplicate();

  // A word-found list: type "duration", "trial_count" or "which_word"; metric "session" or "level".
  // Empty text when absent; flush stores it empty.
  static std::string GetWordFoundValue(std::string_view type, std::string_view metric, bool flush);
  // Empties the three "session" lists.
  static void ResetSessionForWordFound();
  // The words tried in vain joined with "|", the latest dropped until at most 350 characters.
  static std::string GetUnmatchedWords(bool flush);

  // The running word hunt: when it began (the earliest time before the first word) and the words
  // submitted since. Memory only.
  static engine::DateTime WordFoundTrackerStartedAt;
  static std::int32_t WordFoundTrialCount;

  static constexpr std::size_t kUnmatchedWordsMaxLength = 350;

 private:
  static void WordTrial(bool found, const std::string& word);
  static std::string StatKey(const std::string& levelKey, std::int32_t game, std::string_view stat);
};
