#pragma once
// One rule that spawns a daily challenge: when it starts (a local hour), how long it lives, its
// reward shown to analytics, difficulty, number of games and display order.
#include <cstdint>
#include <string>

#include "game/storage/ChallengeDifficulty.h"

struct ChallengeSpawnRule {
  std::string SpawnRuleId;
  std::int32_t RespawnTimeInSeconds = 0;
  std::int32_t GoldRewardAmount = 0;
  std::int32_t TargetSpawnHour = 0;
  std::int32_t AllowedRetryCount = 0;
  ::ChallengeDifficulty ChallengeDifficulty = ::ChallengeDifficulty::Easy;
  std::int32_t TotalLevelNumber = 0;
  std::int32_t DisplayOrder = 0;
  std::int32_t EntryFee = 0;

  ChallengeSpawnRule() = default;
  ChallengeSpawnRule(std::string spawnRuleId, std::int32_t respawnTimeInSeconds, std::int32_t goldRewardAmount,
                     std::int32_t targetSpawnHour, std::int32_t allowedRetryCount, ::ChallengeDifficulty difficulty,
                     std::int32_t totalLevelNumber, std::int32_t displayOrder)
      : SpawnRuleId(std::move(spawnRuleId)),
        RespawnTimeInSeconds(respawnTimeInSeconds),
        GoldRewardAmount(goldRewardAmount),
        TargetSpawnHour(targetSpawnHour),
        AllowedRetryCount(allowedRetryCount),
        ChallengeDifficulty(difficulty),
        TotalLevelNumber(totalLevelNumber),
        DisplayOrder(displayOrder) {}
};
