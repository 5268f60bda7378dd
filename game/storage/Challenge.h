#pragma once
// One challenge run: a daily challenge (a morning or an evening one, each living twelve hours) or an
// expedition bought with gold. The record is stored as JSON text and rewritten after every game of
// the run; the derived values are written along as they are at that moment and ignored on reading.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/DateTime.h"
#include "game/storage/PowerUpType.h"
#include "game/storage/ChallengeDifficulty.h"

struct Challenge {
  engine::DateTime StartTime;  // local time; the minimum date for an expedition
  std::int32_t LifetimeInSeconds = 0;
  std::int32_t GoldAmountOrCardId = 0;
  ::ChallengeDifficulty ChallengeDifficulty = ::ChallengeDifficulty::Easy;
  std::string SpawnRuleId;
  bool UserHasTicket = false;
  std::int32_t EntryFee = 0;
  std::string ChallengeId;
  std::optional<std::map<PowerUpType, std::int32_t>> HintAmounts;
  bool IsWon = false;
  std::int32_t TotalLevelNumber = 0;
  std::int32_t CurrentLevel = 0;  // the next game to play, from 1
  bool IsWonLastGame = false;
  std::int32_t DisplayOrder = 0;
  float SuccessRate = 0;
  std::int32_t RetryCount = 0;
  std::int32_t InterCount = 0;
  std::int32_t TargetInterCount = 0;
  std::int32_t TargetSpawnHour = 0;
  std::string ExpeditionName;
  bool IsExpedition = false;

  // The local clock is after StartTime.
  bool IsLive() const;
  // The local clock is after ExpireTime.
  bool IsExpired() const;
  // StartTime + LifetimeInSeconds (held at the ends of the calendar for a damaged record).
  engine::DateTime ExpireTime() const;
  bool IsMorningChallenge() const { return SpawnRuleId == "morningChallenge"; }
  bool IsEveningChallenge() const { return SpawnRuleId == "eveningChallenge"; }
  // The shown name: the evening or morning challenge's text, the expedition's name, or empty.
  std::string Name() const;

  // How Name finds a text by its id ("ingame51", "ingame52") until the text catalogue is wired in;
  // unset, texts are empty.
  static std::function<std::string(std::string_view textId)> TextLookup;

  bool operator==(const Challenge&) const = default;
};

// A JSON object with one member per field (HintAmounts keyed by power-up names, or null), dates as
// zoneless ISO 8601 text, and the derived IsLive, IsExpired, ExpireTime, IsMorningChallenge,
// IsEveningChallenge and Name.
void to_json(nlohmann::json& j, const Challenge& value);
void to_json(nlohmann::ordered_json& j, const Challenge& value);
void from_json(const nlohmann::json& j, Challenge& value);
void from_json(const nlohmann::ordered_json& j, Challenge& value);
