/*
 * Expands reward lists written as runs and builds the monthly challenge tables, handing out a
 * fresh container on each call and keeping no state.
 */
#include "game/config/GemProfileParts.h"

std::vector<SinglePlayerRewardType> GemProfileParts::Runs(
    std::initializer_list<std::pair<SinglePlayerRewardType, int>> runs) {
  std::vector<SinglePlayerRewardType> list;
  // A count of 0 adds nothing. Counts must not be negative, because the cast would turn one into a
  // huge size.
  for (const auto& [member, count] : runs) list.insert(list.end(), static_cast<std::size_t>(count), member);
  return list;
}

std::vector<int> GemProfileParts::MonthlyChallengeMilestones() { return {5, 12, 20, 40}; }

std::vector<int> GemProfileParts::MonthlyChallengeGemRewards() { return {350, 400, 550, 700}; }

// Keys are positions in the milestone list, so key 3 goes with milestone 40.
IGemConfig::PowerupRewards GemProfileParts::MonthlyChallengePowerupRewards() {
  using P = PowerUpType;
  return {
      {0, {{P::Hint, 3}}},
      {1, {{P::Hint, 3}, {P::TargetedHint, 1}}},
      {2, {{P::Hint, 5}, {P::TargetedHint, 2}}},
      {3, {{P::Hint, 6}, {P::TargetedHint, 3}, {P::Wand, 5}}},
  };
}
