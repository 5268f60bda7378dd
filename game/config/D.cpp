/*
 * Builds the reward tables from literals, anew on each call, while the monthly challenge values
 * come from the shared GemProfileParts.
 */
#include "game/config/D.h"

#include "game/config/GemProfileParts.h"

namespace GemProfiles {

using R = SinglePlayerRewardType;

std::vector<IGemConfig::SpinnerReward> D::SpinnerRewards() const {
  return Config::SpinnerConfig::EqualSectors({100, 20, 120, 30, 80, 50, 70, 200, 15, 125, 150, 10});
}

// The counts act as weights: 6 + 4 + 3 + 3 + 4 = 20 entries, 10 of them gold.
std::vector<SinglePlayerRewardType> D::CountryChangeRewardPossibilities() const {
  return GemProfileParts::Runs({{R::Gem100, 6}, {R::Gem200, 4}, {R::Hint, 3}, {R::TargetedHint, 3}, {R::Wand, 4}});
}

// Also 20 entries, 13 of them gold. Gem80 and Gem160 each come in two runs; merging these would
// keep the counts but change the order of the list.
std::vector<SinglePlayerRewardType> D::CountryChangeRewardPossibilities2() const {
  return GemProfileParts::Runs({{R::Gem80, 5},
                                {R::Gem160, 5},
                                {R::Gem80, 1},
                                {R::Hint, 2},
                                {R::Gem160, 1},
                                {R::TargetedHint, 2},
                                {R::Gem240, 1},
                                {R::Wand, 3}});
}

std::vector<int> D::MonthlyChallengeMilestones() const { return GemProfileParts::MonthlyChallengeMilestones(); }

std::vector<int> D::MonthlyChallengeGemRewards() const { return GemProfileParts::MonthlyChallengeGemRewards(); }

IGemConfig::PowerupRewards D::MonthlyChallengePowerupRewards() const {
  return GemProfileParts::MonthlyChallengePowerupRewards();
}

}  // namespace GemProfiles
