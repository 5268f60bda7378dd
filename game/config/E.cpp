/*
 * Supplies reward tables written out as literals and takes the monthly challenge values from
 * GemProfileParts, so those change in one place.
 */
#include "game/config/E.h"

#include "game/config/GemProfileParts.h"

namespace GemProfiles {

using R = SinglePlayerRewardType;

std::vector<IGemConfig::SpinnerReward> E::SpinnerRewards() const {
  return Config::SpinnerConfig::EqualSectors({80, 30, 90, 40, 70, 50, 60, 150, 20, 100, 125, 10});
}

// Here 6 + 4 + 4 + 4 + 2 = 20 entries, of which the 10 gold ones pass the filter in GemConfig.
std::vector<SinglePlayerRewardType> E::CountryChangeRewardPossibilities() const {
  return GemProfileParts::Runs({{R::Gem80, 6}, {R::Gem150, 4}, {R::Hint, 4}, {R::TargetedHint, 4}, {R::Wand, 2}});
}

// Again 20 entries, 13 of them gold. Once the power-ups are filtered out, the two single Gem160
// entries stand side by side.
std::vector<SinglePlayerRewardType> E::CountryChangeRewardPossibilities2() const {
  return GemProfileParts::Runs({{R::Gem64, 5},
                                {R::Gem120, 5},
                                {R::Gem80, 1},
                                {R::Hint, 3},
                                {R::Gem160, 1},
                                {R::TargetedHint, 2},
                                {R::Gem160, 1},
                                {R::Wand, 2}});
}

std::vector<int> E::MonthlyChallengeMilestones() const { return GemProfileParts::MonthlyChallengeMilestones(); }

std::vector<int> E::MonthlyChallengeGemRewards() const { return GemProfileParts::MonthlyChallengeGemRewards(); }

IGemConfig::PowerupRewards E::MonthlyChallengePowerupRewards() const {
  return GemProfileParts::MonthlyChallengePowerupRewards();
}

}  // namespace GemProfiles
