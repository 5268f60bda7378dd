/*
 * Counts what happens in each game of a level and how long players take to find words, keeping the
 * results in the preference store. Starting a game raises the level's counter, and that number
 * becomes part of the key of each later stat, so the start must be counted before the game's
 * events. Word events raise a stat and then pass through WordTrial, which times the stretch
 * between finds in static fields and appends finished stretches to "|"-separated lists. Reports
 * read the stored stats back by position.
 */
#include "game/tracking/GameplayStats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/ProcessState.h"
#include "game/content/LevelInformation.h"
#include "game/core/AS.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameBroker.h"
#include "game/tracking/GameplayStatsKeys.h"

// MinValue means that no stretch is being timed; the next trial sets the start.
engine::DateTime GameplayStats::WordFoundTrackerStartedAt = engine::DateTime::MinValue();
std::int32_t GameplayStats::WordFoundTrialCount = 0;

namespace {

// The constant exists so that its initializer registers the hook during static initialization. The
// hook resets only the two in-memory fields, not stored values.
const bool kResetHooked = engine::OnProcessReset([] {
  GameplayStats::WordFoundTrackerStartedAt = engine::DateTime::MinValue();
  GameplayStats::WordFoundTrialCount = 0;
});

// Read afresh for each key, so changing the language switches to a separate set of counters and
// lists.
std::string Lang() { return std::string(EnumName(AS::Language)); }

std::string CounterKey(const std::string& levelKey) { return Lang() + "_" + levelKey + "_game_start_counter"; }
// The suffix follows the counter key without a separator: level 12 in EN gives
// "EN_12_game_start_counterstart_ticks".
std::string StartTicksKey(const std::string& levelKey) { return CounterKey(levelKey) + "start_ticks"; }
std::string UnmatchedKey() { return Lang() + "_unmatched_words_string"; }
std::string WordFoundKey(std::string_view type, std::string_view metric) {
  return "word_found_" + std::string(type) + "_" + std::string(metric) + "_" + Lang();
}

void Append(std::string_view type, std::string_view metric, const std::string& value) {
  auto& store = engine::Preferences();
  const std::string key = WordFoundKey(type, metric);
  std::string list = store.GetString(key, "");
  if (!list.empty()) list += "|";
  list += value;
  store.SetString(key, list);
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t bar = text.find('|', from);
    // On the last part bar is npos, and substr cuts the oversized length at the end of the text.
    // "a||b" gives "a", "" and "b".
    parts.push_back(text.substr(from, bar - from));
    if (bar == std::string::npos) break;
    from = bar + 1;
  }
  return parts;
}

std::string Join(const std::vector<std::string>& parts) {
  std::string text;
  for (const auto& part : parts) {
    if (!text.empty()) text += "|";
    text += part;
  }
  return text;
}

// Characters are code points: a Cyrillic or Greek word is as long as it looks.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-letter Cyrillic word
  // of four bytes counts as 2.
  for (const char c : text)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

// Nearest whole number, halves to the even one.
std::int64_t RoundHalfToEven(double value) {
  const double lower = std::floor(value);
  const double fraction = value - lower;
  auto whole = static_cast<std::int64_t>(lower);
  // 2.5 stays 2 because 2 is even, and 3.5 becomes 4. The test is != 0 because the remainder of a
  // negative odd number is -1.
  if (fraction > 0.5 || (fraction == 0.5 && whole % 2 != 0)) ++whole;
  return whole;
}

// Needs at least from + 4 entries; ToApiDictionary checks the size before calling.
std::string JoinCounts(const GameplayStats::Stats& stats, std::size_t from) {
  std::string text;
  for (std::size_t i = from; i < from + 4; ++i) {
    if (i > from) text += ",";
    text += std::to_string(stats[i].second);
  }
  return text;
}

}  // namespace

std::string GameplayStats::LevelKey(const LevelInformation& level) {
  if (Bootstrap::IsSinglePlayer()) return std::to_string(level.LevelId);
  return level.Puzzle ? level.Puzzle->LevelHash : std::string();
}

// Empty when there is no broker or level; IncreaseStat then still counts, under a key with nothing
// in the level's place.
std::string GameplayStats::CurrentLevelKey() {
  const GameBroker* broker = Bootstrap::CurrentBroker.Get();
  if (!broker || !broker->LevelInformation) return {};
  return LevelKey(*broker->LevelInformation);
}

std::string GameplayStats::StatKey(const std::string& levelKey, std::int32_t game, std::string_view stat) {
  return Lang() + "_" + levelKey + "_" + std::to_string(game) + "_" + std::string(stat);
}

// The first start makes the counter 1, so 0 means the level was never started. The start time is
// kept as text for UpdateDuration to parse.
void GameplayStats::IncreaseGameStartCounter(const std::string& levelKey) {
  auto& store = engine::Preferences();
  const std::string key = CounterKey(levelKey);
  store.SetInt(key, store.GetInt(key, 0) + 1);
  store.SetString(StartTicksKey(levelKey), std::to_string(engine::Clock::UtcNow().Ticks()));
  store.Save();
}

std::pair<std::string, std::int32_t> GameplayStats::GetGameStartCounter(const std::string& levelKey) {
  const std::string key = CounterKey(levelKey);
  return {key, engine::Preferences().GetInt(key, 0)};
}

void GameplayStats::IncreaseStat(std::string_view stat) {
  const std::string levelKey = CurrentLevelKey();
  auto& store = engine::Preferences();
  const std::string key = StatKey(levelKey, GetGameStartCounter(levelKey).second, stat);
  store.SetInt(key, store.GetInt(key, 0) + 1);
  store.Save();
}

// Entries follow the order of GameplayStatsKeys::All, on which ToApiDictionary's indexes depend. A
// stat never stored reads as 0, so the list always has full length.
GameplayStats::Stats GameplayStats::GetStats(const std::string& levelKey, std::int32_t game) {
  Stats stats;
  const auto& store = engine::Preferences();
  for (const auto stat : GameplayStatsKeys::All)
    stats.emplace_back(std::string(stat), store.GetInt(StatKey(levelKey, game, stat), 0));
  return stats;
}

nlohmann::ordered_json GameplayStats::ToApiDictionary(const Stats& stats) {
  // An empty list arrives here when GetCumulativeStats finds no started game. Otherwise entries 0
  // to 3 form wordforms, 4 to 7 hints, and 8 is the duration.
  if (stats.size() != GameplayStatsKeys::All.size()) throw std::runtime_error("GameplayStats: no game counted");
  nlohmann::ordered_json report = nlohmann::ordered_json::object();
  report["wordforms"] = JoinCounts(stats, 0);
  report["hints"] = JoinCounts(stats, 4);
  report["duration"] = stats[8].second;
  return report;
}

nlohmann::ordered_json GameplayStats::GetCurrentStats(const std::string& levelKey) {
  return ToApiDictionary(GetStats(levelKey, GetGameStartCounter(levelKey).second));
}

nlohmann::ordered_json GameplayStats::GetCumulativeStats(const std::string& levelKey) {
  const std::int32_t games = GetGameStartCounter(levelKey).second;
  Stats sums;
  for (std::int32_t game = 1; game <= games; ++game) {
    const Stats stats = GetStats(levelKey, game);
    // The first game's list becomes the base and brings the stat names with it; later games add to
    // it by index.
    if (sums.empty()) {
      sums = stats;
      continue;
    }
    for (std::size_t i = 0; i < sums.size(); ++i) sums[i].second += stats[i].second;
  }
  return ToApiDictionary(sums);
}

std::int32_t GameplayStats::UpdateDuration(const std::string& levelKey) {
  auto& store = engine::Preferences();
  const std::string ticksText = store.GetString(StartTicksKey(levelKey), "");
  std::int64_t startTicks = 0;
  std::int32_t seconds = 0;
  const auto [end, error] = std::from_chars(ticksText.data(), ticksText.data() + ticksText.size(), startTicks);
  // Missing, partly numeric, out-of-range or non-positive text leaves the duration at 0, which is
  // still stored.
  if (!ticksText.empty() && error == std::errc() && end == ticksText.data() + ticksText.size() && startTicks > 0) {
    const double elapsed = (engine::Clock::UtcNow().Ticks() - startTicks) / static_cast<double>(engine::TimeSpan::TicksPerSecond);
    // Fractions are dropped, so 89.9 seconds gives 89. Clamping comes before the cast because
    // converting a double outside the 32-bit range is undefined.
    seconds = static_cast<std::int32_t>(std::clamp(std::trunc(elapsed), -2147483648.0, 2147483647.0));
  }
  store.SetInt(StatKey(levelKey, GetGameStartCounter(levelKey).second, GameplayStatsKeys::Duration), seconds);
  store.Save();
  return seconds;
}

void GameplayStats::WordFound(const std::string& word, bool isSecret) {
  IncreaseStat(GameplayStatsKeys::MatchCount);
  // The trailing "*" marks a secret word in the which_word lists.
  WordTrial(true, isSecret ? word + "*" : word);
}

void GameplayStats::WordNotExists(const std::string& word) {
  IncreaseStat(GameplayStatsKeys::NoMatchCount);
  // Shorter words still count as a miss and as a trial, but are not remembered.
  if (CharacterCount(word) >= 3) {
    auto& store = engine::Preferences();
    std::vector<std::string> words;
    // Repeats already in the stored list are dropped as well, keeping the first occurrence and the
    // order.
    for (auto& stored : Split(store.GetString(UnmatchedKey(), "")))
      if (std::find(words.begin(), words.end(), stored) == words.end()) words.push_back(std::move(stored));
    if (std::find(words.begin(), words.end(), word) == words.end()) words.push_back(word);
    store.SetString(UnmatchedKey(), Join(words));
  }
  WordTrial(false, word);
}

// A repeated word lengthens the current stretch without ending it; the empty word is not used,
// since WordTrial returns before storing anything.
void GameplayStats::WordDuplicate() {
  IncreaseStat(GameplayStatsKeys::RepeatCount);
  WordTrial(false, {});
}

void GameplayStats::WordTrial(bool found, const std::string& word) {
  const engine::DateTime now = engine::Clock::UtcNow();
  // The first trial starts the clock, so a word found at once records 0 seconds and 1 trial.
  // Misses at 0 and 4 seconds and a find at 10 record 10 and 3, and the next stretch runs from
  // that find.
  if (WordFoundTrackerStartedAt == engine::DateTime::MinValue()) {
    WordFoundTrackerStartedAt = now;
    WordFoundTrialCount = 0;
  }
  ++WordFoundTrialCount;
  if (!found) return;
  const std::string seconds = std::to_string(RoundHalfToEven((now - WordFoundTrackerStartedAt).TotalSeconds()));
  const std::string trials = std::to_string(WordFoundTrialCount);
  // Each find goes to both the session and the level lists, so clearing the session ones leaves
  // the level history intact. Adding to all three types together keeps their entries in step.
  for (const std::string_view metric : {"session", "level"}) {
    Append("duration", metric, seconds);
    Append("trial_count", metric, trials);
    Append("which_word", metric, word);
  }
  WordFoundTrackerStartedAt = now;
  WordFoundTrialCount = 0;
}

std::string GameplayStats::GetWordFoundValue(std::string_view type, std::string_view metric, bool flush) {
  auto& store = engine::Preferences();
  const std::string key = WordFoundKey(type, metric);
  std::string value = store.GetString(key, "");
  if (flush) store.SetString(key, "");
  return value;
}

void GameplayStats::ResetSessionForWordFound() {
  for (const std::string_view type : {"duration", "trial_count", "which_word"}) GetWordFoundValue(type, "session", true);
}

std::string GameplayStats::GetUnmatchedWords(bool flush) {
  auto& store = engine::Preferences();
  std::vector<std::string> words = Split(store.GetString(UnmatchedKey(), ""));
  // Clears the whole stored list, including words that the length limit below leaves out of the
  // answer.
  if (flush) store.SetString(UnmatchedKey(), "");
  std::string text = Join(words);
  // Whole words are dropped from the end, where WordNotExists adds new ones, until the text fits;
  // separators count towards the length.
  while (CharacterCount(text) > kUnmatchedWordsMaxLength && !words.empty()) {
    words.pop_back();
    text = Join(words);
  }
  return text;
}
