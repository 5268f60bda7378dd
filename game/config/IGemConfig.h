#pragma once
// One economy profile: every gold reward and cost that may differ between groups of players. The
// properties that give a list or a map build a new one on every call, so a caller may change what it
// gets. Integers are amounts of gold unless said otherwise.
#include <map>
#include <vector>

#include "game/config/Config.h"
#include "game/config/SinglePlayerRewardType.h"
#include "game/storage/PowerUpType.h"

class IGemConfig {
 public:
  using SpinnerReward = Config::SpinnerConfig::SpinnerReward;
  // Milestone index (position in MonthlyChallengeMilestones) to power-up counts.
  using PowerupRewards = std::map<int, std::map<PowerUpType, int>>;

  virtual ~IGemConfig() = default;

  virtual int InstallGemAmount() const = 0;
  virtual int LevelEndGoldAmount() const = 0;
  virtual int MiniGameWheelLetterMultiplier() const = 0;
  virtual int MiniGameNotFoundLetterDiminisher() const = 0;
  // The twelve lucky-wheel sectors, equally likely.
  virtual std::vector<SpinnerReward> SpinnerRewards() const = 0;
  virtual int HundoVideoReward() const = 0;
  virtual std::vector<SinglePlayerRewardType> CountryChangeRewardPossibilities() const = 0;
  virtual std::vector<SinglePlayerRewardType> CountryChangeRewardPossibilities2() const = 0;
  virtual int MorningEveningChallengeReward() const = 0;
  // Challenges to win in a month for each monthly reward.
  virtual std::vector<int> MonthlyChallengeMilestones() const = 0;
  virtual std::vector<int> MonthlyChallengeGemRewards() const = 0;
  virtual PowerupRewards MonthlyChallengePowerupRewards() const = 0;
  virtual int CacheBoxMaxGold() const = 0;
  virtual int CacheBoxStartMax() const = 0;
  virtual int CacheBoxIncrement() const = 0;
  virtual int CacheBoxSecretWordReward() const = 0;
  virtual int CacheBoxBonusWordReward() const = 0;
  virtual int MultiplayerLoseAward() const = 0;
  virtual int MultiplayerDrawAward() const = 0;
  virtual int MultiplayerWinAward() const = 0;
  virtual int DailyQuestRewardAmount() const = 0;
  virtual int ExpeditionCost() const = 0;
};
