/*
 * Keeps the stored list of daily challenges current. A query runs from CurrentChallenge through
 * GetChallenges to RenewChallenges, which drops expired records, creates one for a rule that has
 * none, and saves the list, so even a plain question writes to storage. SaveDailyChallenge puts a
 * changed record back and keeps the active challenge in step with it. Hint amounts and solve
 * speeds come from configuration texts, with built-in values when a text can't be used.
 */
#include "game/modes/DailyChallengesData.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/config/Config.h"
#include "game/config/InvariantNumber.h"
#include "game/core/Guid.h"
#include "game/core/RandomGenerator.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {

// Held inside a function so that it exists whenever it is first asked for, whatever the order in
// which files are initialised.
std::unique_ptr<RandomGenerator>& Generator() {
  static std::unique_ptr<RandomGenerator> generator;
  return generator;
}
// The constant exists for its initialiser, which registers the hook at start-up. After a process
// reset the next call of Random makes a new generator.
const bool kResetHooked = engine::OnProcessReset([] { Generator().reset(); });

RandomGenerator& Random() {
  if (!Generator()) Generator() = std::make_unique<RandomGenerator>();
  return *Generator();
}

// The parts are views into the given text, which must outlive them. Empty parts are kept, so
// "a--b" split at '-' gives three, and an empty text gives one empty part.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// The hint pair of one '|' part, or none when the part is not "<int>-<int>...".
std::optional<std::map<PowerUpType, std::int32_t>> PowerUpPart(std::string_view config, int index) {
  const auto parts = Split(config, '|');
  // The sign is tested before the cast, because a negative index would turn into a huge unsigned
  // number.
  if (index < 0 || static_cast<std::size_t>(index) >= parts.size()) return std::nullopt;
  const auto numbers = Split(parts[static_cast<std::size_t>(index)], '-');
  // Further numbers are ignored: "3-2-1" gives 3 for Hint and 2 for TargetedHint.
  if (numbers.size() < 2) return std::nullopt;
  const auto hint = InvariantNumber::ParseInt(numbers[0]);
  const auto targeted = InvariantNumber::ParseInt(numbers[1]);
  if (!hint || !targeted) return std::nullopt;
  return std::map<PowerUpType, std::int32_t>{{PowerUpType::Hint, *hint}, {PowerUpType::TargetedHint, *targeted}};
}

// From "20-15-10" index 1 gives 15. As '-' is the separator, the text can't carry negative speeds.
std::optional<float> SpeedPart(std::string_view config, int index) {
  const auto parts = Split(config, '-');
  if (index < 0 || static_cast<std::size_t>(index) >= parts.size()) return std::nullopt;
  return InvariantNumber::ParseFloat(parts[static_cast<std::size_t>(index)]);
}

// The lowest and highest SuccessRate of a new challenge; a difficulty other than Medium and Hard
// gets the range of 70 to 95.
std::pair<float, float> SuccessRange(ChallengeDifficulty difficulty) {
  switch (difficulty) {
    case ChallengeDifficulty::Medium: return {50.f, 75.f};
    case ChallengeDifficulty::Hard: return {25.f, 60.f};
    default: return {70.f, 95.f};
  }
}

}  // namespace

const std::vector<ChallengeSpawnRule>& DailyChallengesData::ChallengeSpawnRules() {
  static const std::vector<ChallengeSpawnRule> rules = [] {
    std::vector<ChallengeSpawnRule> list;
    for (const auto& [id, hour, order] : {std::tuple{"morningChallenge", 6, 0}, std::tuple{"eveningChallenge", 18, 1}}) {
      ChallengeSpawnRule rule;
      rule.SpawnRuleId = id;
      // Twelve hours, so the spans from 6 to 18 and from 18 to 6 together cover the day.
      rule.RespawnTimeInSeconds = 43200;
      rule.GoldRewardAmount = 500;
      rule.TargetSpawnHour = hour;
      rule.AllowedRetryCount = 0;
      rule.ChallengeDifficulty = ChallengeDifficulty::Easy;
      rule.TotalLevelNumber = 3;
      rule.DisplayOrder = order;
      list.push_back(rule);
    }
    return list;
  }();
  return rules;
}

std::optional<Challenge> DailyChallengesData::CurrentChallenge() {
  std::optional<Challenge> current;
  const engine::DateTime now = engine::Clock::Now();
  // The list comes sorted, so when several challenges are running, the one with the lowest
  // DisplayOrder wins. One that has yet to start is passed over.
  for (const Challenge& challenge : GetChallenges()) {
    if (!challenge.IsExpired() && challenge.StartTime < now) {
      current = challenge;
      break;
    }
  }
  // Stored even when none was found, so an old current challenge does not linger in storage.
  SetCurrentChallenge(current);
  return current;
}

std::vector<Challenge> DailyChallengesData::GetChallenges() {
  std::vector<Challenge> challenges = RenewChallenges(LS::Get(SKe::Challenges));
  // Saving moves a record to the end of the stored list, so the order has to be restored here on
  // reading.
  std::stable_sort(challenges.begin(), challenges.end(), [](const Challenge& a, const Challenge& b) {
    if (a.DisplayOrder != b.DisplayOrder) return a.DisplayOrder < b.DisplayOrder;
    return a.StartTime < b.StartTime;
  });
  return challenges;
}

std::vector<Challenge> DailyChallengesData::RenewChallenges(std::optional<std::vector<Challenge>> stored) {
  std::vector<Challenge> challenges = stored ? std::move(*stored) : std::vector<Challenge>{};
  // Expired records go first, since RenewChallenge looks at the first record of its rule and
  // appends the new one without removing the old.
  std::erase_if(challenges, [](const Challenge& c) { return c.IsExpired(); });
  for (const ChallengeSpawnRule& rule : ChallengeSpawnRules()) RenewChallenge(challenges, rule);
  LS::Set(SKe::Challenges, std::optional<std::vector<Challenge>>(challenges));
  return challenges;
}

void DailyChallengesData::RenewChallenge(std::vector<Challenge>& challenges, const ChallengeSpawnRule& rule) {
  const auto it = std::find_if(challenges.begin(), challenges.end(),
                               [&](const Challenge& c) { return c.SpawnRuleId == rule.SpawnRuleId; });
  // A live record of the rule is left alone, which keeps its id, level and ticket between calls.
  if (it == challenges.end() || it->IsExpired()) CreateChallenge(challenges, rule);
}

std::vector<Challenge>& DailyChallengesData::CreateChallenge(std::vector<Challenge>& challenges,
                                                             const ChallengeSpawnRule& rule) {
  // A rule with hour 0 creates nothing.
  if (rule.TargetSpawnHour == 0) return challenges;
  // Two decimals, halves to even (the default rounding mode).
  const float r = static_cast<float>(std::nearbyint(Random().NextDouble() * 100.0) / 100.0);

  Challenge challenge;
  challenge.IsWon = false;
  challenge.ChallengeId = Guid::NewGuid();
  challenge.UserHasTicket = false;
  challenge.LifetimeInSeconds = rule.RespawnTimeInSeconds;
  challenge.EntryFee = rule.EntryFee;
  challenge.SpawnRuleId = rule.SpawnRuleId;
  challenge.ChallengeDifficulty = rule.ChallengeDifficulty;
  challenge.TotalLevelNumber = rule.TotalLevelNumber;
  challenge.DisplayOrder = rule.DisplayOrder;
  challenge.TargetSpawnHour = rule.TargetSpawnHour;
  challenge.GoldAmountOrCardId = rule.GoldRewardAmount;
  challenge.HintAmounts = GetChallengePowerUpMap(rule.ChallengeDifficulty);
  // Levels count from 1, so this means that no game has been won yet.
  challenge.CurrentLevel = 1;
  const auto [low, high] = SuccessRange(rule.ChallengeDifficulty);
  // For Easy a draw of 0.46 gives 70 + 25 * 0.46 = 81.5.
  challenge.SuccessRate = low + (high - low) * r;

  const engine::DateTime now = engine::Clock::Now();
  // Starts from the latest possible day and moves forward while that run is over. At 10:00 the
  // morning rule gives today 6:00, while the evening rule gives yesterday 18:00, which ended at
  // 6:00 and so moves to today 18:00. At 3:00 yesterday's evening run is still going and is kept.
  // At 18:30 the hours are equal, so yesterday is tried first and the loop moves on to today
  // 18:00.
  const engine::DateTime startDay = rule.TargetSpawnHour >= now.Hour() ? now.Date().AddDays(-1) : now.Date();
  challenge.StartTime = startDay.AddHours(rule.TargetSpawnHour);
  while (challenge.IsExpired()) challenge.StartTime = challenge.StartTime.AddDays(1);
  challenges.push_back(std::move(challenge));
  return challenges;
}

void DailyChallengesData::SaveDailyChallenge(const Challenge& challenge) {
  // An expedition has a single slot of its own and does not enter the daily list.
  if (challenge.IsExpedition) {
    LS::Set(SKe::CurrentExpedition, std::optional<Challenge>(challenge));
    return;
  }
  std::vector<Challenge> challenges = LS::Get(SKe::Challenges).value_or(std::vector<Challenge>{});
  // Replaces by id: the old record is erased and the new one appended. A challenge that was not in
  // the list is simply added.
  std::erase_if(challenges, [&](const Challenge& c) { return c.ChallengeId == challenge.ChallengeId; });
  challenges.push_back(challenge);
  LS::Set(SKe::Challenges, std::optional<std::vector<Challenge>>(challenges));
  // An active challenge with the same id but held in another object would go stale, so it is
  // replaced by a copy. When the caller passed the active object itself, it already has the new
  // values and stays.
  if (LSh::ActiveChallenge && LSh::ActiveChallenge->ChallengeId == challenge.ChallengeId &&
      LSh::ActiveChallenge.get() != &challenge) {
    LSh::SetActiveChallenge(std::make_shared<Challenge>(challenge));
  }
}

// The reference overload may have made a copy the active challenge. Here the caller's own object
// takes its place, so later changes through this pointer reach the active challenge too. An
// expedition is only stored.
void DailyChallengesData::SaveDailyChallenge(const std::shared_ptr<Challenge>& challenge) {
  if (!challenge) return;
  SaveDailyChallenge(*challenge);
  if (LSh::ActiveChallenge && LSh::ActiveChallenge->ChallengeId == challenge->ChallengeId && !challenge->IsExpedition)
    LSh::SetActiveChallenge(challenge);
}

void DailyChallengesData::SetCurrentChallenge(const std::optional<Challenge>& challenge) {
  LS::Set(SKe::CurrentChallenge, challenge);
}

// Stores an empty list, so the next GetChallenges creates new challenges with new ids.
void DailyChallengesData::Reset() { LS::Set(SKe::Challenges, std::optional<std::vector<Challenge>>(std::vector<Challenge>{})); }

std::map<PowerUpType, std::int32_t> DailyChallengesData::GetChallengePowerUpMap(ChallengeDifficulty difficulty) {
  // The number of the difficulty picks the part of the text, so the parts must follow the order of
  // the enum.
  const int index = static_cast<int>(difficulty);
  const std::string config = Config::ChallengePowerupMapConfig();
  if (auto parsed = PowerUpPart(config, index)) return *parsed;
  engine::Log::Warning("ChallengePowerupMapConfig \"{}\" has no usable part for {}; the built-in one serves", config,
                       EnumName(difficulty));
  if (auto fallback = PowerUpPart(kDefaultPowerUpMap, index)) return *fallback;
  // Reached only when the built-in text has no part for the difficulty either; the map still holds
  // both hint kinds.
  return {{PowerUpType::Hint, 0}, {PowerUpType::TargetedHint, 0}};
}

float DailyChallengesData::GetSpeedSolveConfig(ChallengeDifficulty difficulty) {
  const int index = static_cast<int>(difficulty);
  const std::string config = Config::ChallengeSolveSpeedConfig();
  if (auto parsed = SpeedPart(config, index)) return *parsed;
  // An unusable configuration falls back without a warning here, and 15 serves when the built-in
  // list has no entry for the difficulty.
  return SpeedPart(kDefaultSolveSpeed, index).value_or(15.f);
}
