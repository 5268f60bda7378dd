#pragma once
// The level-end gold amount of single play, by the letter count of the last level's wheel:
// 5 for three letters and 5 more for each further letter.
#include <cstdint>

class GoldConfig {
 public:
  GoldConfig() = delete;

  // From the last single-play puzzle's letters (none counts as three); with one or two, from the
  // wheel letters in the scene; 50 when those are fewer than three too.
  static std::int32_t LevelReward();
  // The reward of a wheel of that many letters; none below three.
  static std::int32_t RewardForLetters(int letterCount, std::int32_t fallback);

  static constexpr std::int32_t kFallbackReward = 50;
};
