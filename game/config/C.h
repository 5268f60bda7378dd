/*
 * Answers the numeric questions of IGemConfig for one profile with literals written in the class
 * body, and only declares the methods that return lists or the powerup rewards. The class adds no
 * data members, so these numbers need no setup and stay the same on every call.
 */
#pragma once
// Economy profile C: fixed constants, not remotely tunable.
#include "game/config/IGemConfig.h"

namespace GemProfiles {

class C : public IGemConfig {
 public:
  int InstallGemAmount() const override { return 500; }
  int LevelEndGoldAmount() const override { return 0; }
  int MiniGameWheelLetterMultiplier() const override { return 20; }
  int MiniGameNotFoundLetterDiminisher() const override { return 10; }
  std::vector<SpinnerReward> SpinnerRewards() const override;
  int HundoVideoReward() const override { return 40; }
  std::vector<SinglePlayerRewardType> CountryChangeRewardPossibilities() const override;
  std::vector<SinglePlayerRewardType> CountryChangeRewardPossibilities2() const override;
  int MorningEveningChallengeReward() const override { return 75; }
  std::vector<int> MonthlyChallengeMilestones() const override;
  std::vector<int> MonthlyChallengeGemRewards() const override;
  PowerupRewards MonthlyChallengePowerupRewards() const override;
  // The start of 10 plus three increments of 10 makes exactly this maximum of 40, a fit that is
  // lost when one of the three numbers changes alone.
  int CacheBoxMaxGold() const override { return 40; }
  int CacheBoxStartMax() const override { return 10; }
  int CacheBoxIncrement() const override { return 10; }
  int CacheBoxSecretWordReward() const override { return 2; }
  int CacheBoxBonusWordReward() const override { return 1; }
  int MultiplayerLoseAward() const override { return 5; }
  int MultiplayerDrawAward() const override { return 10; }
  int MultiplayerWinAward() const override { return 25; }
  int DailyQuestRewardAmount() const override { return 50; }
  int ExpeditionCost() const override { return 75; }
};

}  // namespace GemProfiles
