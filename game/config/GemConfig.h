#pragma once
// The active economy profile and its values: every reader goes through these static properties,
// each of which looks the profile up afresh. The profile's index lives in the preference store
// under "GemConfigKeyCC" (raw key: device only, not journaled); none stored, or an index without a
// profile, means profile A. The two location-reward lists keep only their gold entries.
//
// Main thread only.
#include <memory>
#include <string_view>
#include <vector>

#include "game/config/IGemConfig.h"

class GemConfig {
 public:
  GemConfig() = delete;

  // The preference-store key of the active profile's index.
  static constexpr std::string_view key = "GemConfigKeyCC";
  // Profiles 0 to 4: A to E.
  static constexpr int ProfileCount = 5;

  static std::shared_ptr<const IGemConfig> GetProfile();
  // Makes the profile with that index active; an index without a profile stores 0.
  static void Set(int option);

  static int InstallGemAmount();
  static int MiniGameWheelLetterMultiplier();
  static int MiniGameNotFoundLetterDiminisher();
  static std::vector<IGemConfig::SpinnerReward> SpinnerRewards();
  static int HundoReward();
  // Only the entries whose name begins with "Gem", in their order.
  static std::vector<SinglePlayerRewardType> CountryChangeRewardPossibilities();
  static std::vector<SinglePlayerRewardType> CountryChangeRewardPossibilities2();
  static int MorningEveningChallengeReward();
  static std::vector<int> MonthlyChallengeMilestones();
  static std::vector<int> MonthlyChallengeGemRewards();
  static IGemConfig::PowerupRewards MonthlyChallengePowerupRewards();
  static int CacheBoxMaxGold();
  static int CacheBoxStartMax();
  static int CacheBoxIncrement();
  static int CacheBoxSecretWordReward();
  static int CacheBoxBonusWordReward();
  static int MultiplayerLoseAward();
  static int MultiplayerDrawAward();
  static int MultiplayerWinAward();
  static int DailyQuestRewardAmount();
  static int ExpeditionCost();
};
