/*
 * Supplies the lists of a second economy profile in the same shape as profile A: its own wheel
 * amounts and country-change rewards, with the monthly-challenge tables taken from
 * GemProfileParts.
 */
#include "game/config/B.h"

#include "game/config/GemProfileParts.h"

namespace GemProfiles {

using R = SinglePlayerRewardType;

std::vector<IGemConfig::SpinnerReward> B::SpinnerRewards() const {
  // These twelve amounts add up to 885, so an even draw pays 73.75 on average, against 970 and
  // about 80.8 in profile A.
  return Config::SpinnerConfig::EqualSectors({80, 20, 100, 25, 70, 40, 50, 200, 15, 125, 150, 10});
}

std::vector<SinglePlayerRewardType> B::CountryChangeRewardPossibilities() const {
  return GemProfileParts::Runs({{R::Gem80, 6}, {R::Gem150, 4}, {R::Hint, 4}, {R::TargetedHint, 4}, {R::Wand, 2}});
}

std::vector<SinglePlayerRewardType> B::CountryChangeRewardPossibilities2() const {
  // Gem160 has two entries with TargetedHint between them; merging them would change the order of
  // the table passed on.
  return GemProfileParts::Runs({{R::Gem64, 5},
                                {R::Gem120, 5},
                                {R::Gem80, 1},
                                {R::Hint, 3},
                                {R::Gem160, 1},
                                {R::TargetedHint, 2},
                                {R::Gem160, 1},
                                {R::Wand, 2}});
}

std::vector<int> B::MonthlyChallengeMilestones() const { return GemProfileParts::MonthlyChallengeMilestones(); }

std::vector<int> B::MonthlyChallengeGemRewards() const { return GemProfileParts::MonthlyChallengeGemRewards(); }

IGemConfig::PowerupRewards B::MonthlyChallengePowerupRewards() const {
  return GemProfileParts::MonthlyChallengePowerupRewards();
}

}  // namespace GemProfiles
