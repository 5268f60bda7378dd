/*
 * Computes the list-valued getters of a profile: wheel amounts become equal sectors, runs become
 * flat lists, and the monthly challenge values come from GemProfileParts, whatever the table
 * holds.
 */
#include "game/config/GemProfile.h"

#include "game/config/GemProfileParts.h"

namespace {
std::vector<SinglePlayerRewardType> Expand(const std::vector<std::pair<SinglePlayerRewardType, int>>& runs) {
  std::vector<SinglePlayerRewardType> list;
  // {Gem100, 6}, {Gem200, 4} gives ten entries in run order. A count of zero or less adds nothing;
  // without the clamp, a negative one would become a huge size_t.
  for (const auto& [type, count] : runs) list.insert(list.end(), static_cast<std::size_t>(count > 0 ? count : 0), type);
  return list;
}
}  // namespace

std::vector<IGemConfig::SpinnerReward> GemProfile::SpinnerRewards() const {
  return Config::SpinnerConfig::EqualSectors(values.SpinnerSectors);
}

std::vector<SinglePlayerRewardType> GemProfile::CountryChangeRewardPossibilities() const {
  return Expand(values.CountryChangeRewardRuns);
}

std::vector<SinglePlayerRewardType> GemProfile::CountryChangeRewardPossibilities2() const {
  return Expand(values.CountryChangeRewardRuns2);
}

std::vector<int> GemProfile::MonthlyChallengeMilestones() const { return GemProfileParts::MonthlyChallengeMilestones(); }

std::vector<int> GemProfile::MonthlyChallengeGemRewards() const { return GemProfileParts::MonthlyChallengeGemRewards(); }

IGemConfig::PowerupRewards GemProfile::MonthlyChallengePowerupRewards() const {
  return GemProfileParts::MonthlyChallengePowerupRewards();
}
