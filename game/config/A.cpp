/*
 * Supplies the reward lists of one economy profile. The wheel amounts and country-change rewards
 * are written here, while the monthly-challenge lists come from GemProfileParts, which profile B
 * also calls, so an edit there reaches both.
 */
#include "game/config/A.h"

#include "game/config/GemProfileParts.h"

namespace GemProfiles {

using R = SinglePlayerRewardType;

std::vector<IGemConfig::SpinnerReward> A::SpinnerRewards() const {
  // The position of an amount is its wheel index, so 200 sits at index 7. Twelve amounts are
  // needed, because EqualSectors gives each one the fixed weight 1/12.
  return Config::SpinnerConfig::EqualSectors({100, 20, 120, 30, 80, 50, 70, 200, 15, 125, 150, 10});
}

std::vector<SinglePlayerRewardType> A::CountryChangeRewardPossibilities() const {
  return GemProfileParts::Runs({{R::Gem100, 6}, {R::Gem200, 4}});
}

std::vector<SinglePlayerRewardType> A::CountryChangeRewardPossibilities2() const {
  return GemProfileParts::Runs({{R::Gem80, 5},
                                {R::Gem160, 5},
                                {R::Gem80, 1},
                                {R::Hint, 2},
                                {R::Gem160, 1},
                                {R::TargetedHint, 2},
                                {R::Gem240, 1},
                                {R::Wand, 3}});
}

std::vector<int> A::MonthlyChallengeMilestones() const { return GemProfileParts::MonthlyChallengeMilestones(); }

std::vector<int> A::MonthlyChallengeGemRewards() const { return GemProfileParts::MonthlyChallengeGemRewards(); }

IGemConfig::PowerupRewards A::MonthlyChallengePowerupRewards() const {
  return GemProfileParts::MonthlyChallengePowerupRewards();
}

}  // namespace GemProfiles
