#pragma once
// What the economy profiles share: the monthly challenge rewards (the same in every profile) and
// the expansion of location-reward lists written as runs ("Gem100 x6, Gem200 x4").
#include <initializer_list>
#include <utility>
#include <vector>

#include "game/config/IGemConfig.h"

class GemProfileParts {
 public:
  GemProfileParts() = delete;

  // Each member repeated its count of times, in order.
  static std::vector<SinglePlayerRewardType> Runs(std::initializer_list<std::pair<SinglePlayerRewardType, int>> runs);

  // 5, 12, 20, 40.
  static std::vector<int> MonthlyChallengeMilestones();
  // 350, 400, 550, 700.
  static std::vector<int> MonthlyChallengeGemRewards();
  // 0: Hint 3; 1: Hint 3, TargetedHint 1; 2: Hint 5, TargetedHint 2; 3: Hint 6, TargetedHint 3, Wand 5.
  static IGemConfig::PowerupRewards MonthlyChallengePowerupRewards();
};
