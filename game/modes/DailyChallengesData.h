#pragma once
// The daily challenges: a morning and an evening one, each living twelve hours on the device's local
// clock. Creates them, renews the expired ones, names the current one and saves every challenge
// record (an expedition under its own key). Every lookup rewrites the stored list of the running
// language. Main thread only; the rules and the generator live for the process (reset with it).
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "game/modes/ChallengeSpawnRule.h"
#include "game/storage/Challenge.h"
#include "game/storage/PowerUpType.h"

class DailyChallengesData {
 public:
  DailyChallengesData() = delete;

  // The built-in rules, morning then evening.
  static const std::vector<ChallengeSpawnRule>& ChallengeSpawnRules();

  // The first record (display order, then start) that has started and not expired, or none; stored
  // under CurrentChallenge either way.
  static std::optional<Challenge> CurrentChallenge();
  // The stored list renewed and stored again, ordered by display order and then start (stable).
  static std::vector<Challenge> GetChallenges();
  // Drops the expired records, then makes sure every rule has a record; stores and returns the list.
  static std::vector<Challenge> RenewChallenges(std::optional<std::vector<Challenge>> challenges);
  static void RenewChallenge(std::vector<Challenge>& challenges, const ChallengeSpawnRule& rule);
  static std::vector<Challenge>& CreateChallenge(std::vector<Challenge>& challenges, const ChallengeSpawnRule& rule);

  // The one save of challenge records. An expedition goes under CurrentExpedition; a daily record
  // replaces its stored copy (by id) and becomes the active challenge when that has its id.
  static void SaveDailyChallenge(const Challenge& challenge);
  // The same for the shared record being played, which stays the active instance.
  static void SaveDailyChallenge(const std::shared_ptr<Challenge>& challenge);
  static void SetCurrentChallenge(const std::optional<Challenge>& challenge);
  // Forgets the daily challenges of the running language; the next lookup draws both anew.
  static void Reset();

  // Hints and targeted hints of a difficulty from "ChallengePowerupMapConfig". A part of the remote
  // text that does not parse takes the built-in default's part, so one bad value cannot stop every
  // challenge from being drawn.
  static std::map<PowerUpType, std::int32_t> GetChallengePowerUpMap(::ChallengeDifficulty difficulty);
  // The opponent's speed of a difficulty from "ChallengeSolveSpeedConfig" (built-in default's part
  // for a part that does not parse).
  static float GetSpeedSolveConfig(::ChallengeDifficulty difficulty);

  static constexpr const char* kDefaultPowerUpMap = "1-1|2-1|3-2";
  static constexpr const char* kDefaultSolveSpeed = "20-18-15";
};
