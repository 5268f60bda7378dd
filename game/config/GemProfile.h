/*
 * Holds a profile's values in one plain struct and answers the IGemConfig getters from it. Single
 * numbers are returned straight from the struct; the wheel sectors and location lists are stored
 * in a compact form and built on each call. A new profile therefore needs only another filled
 * Values, not another class.
 */
#pragma once
// One economy profile: a named table of every value that differs between the groups of players. The
// five profiles the game offers ("A" to "E") are tables of this one type (GemProfiles).
#include <string>
#include <utility>
#include <vector>

#include "game/config/IGemConfig.h"

class GemProfile : public IGemConfig {
 public:
  // The numbers start at 0, so a field that a table leaves out reads as 0 and raises no error.
  struct Values {
    std::string Name;
    int InstallGemAmount = 0;
    int LevelEndGoldAmount = 0;
    int MiniGameWheelLetterMultiplier = 0;
    int MiniGameNotFoundLetterDiminisher = 0;
    int HundoVideoReward = 0;
    int MorningEveningChallengeReward = 0;
    int CacheBoxMaxGold = 0;
    int CacheBoxStartMax = 0;
    int CacheBoxIncrement = 0;
    int CacheBoxSecretWordReward = 0;
    int CacheBoxBonusWordReward = 0;
    int MultiplayerLoseAward = 0;
    int MultiplayerDrawAward = 0;
    int MultiplayerWinAward = 0;
    int DailyQuestRewardAmount = 0;
    int ExpeditionCost = 0;
    std::vector<int> SpinnerSectors;  // the twelve lucky-wheel amounts, equally likely
    // The location-reward lists, written as runs ("Gem100 x6, Gem200 x4").
    std::vector<std::pair<SinglePlayerRewardType, int>> CountryChangeRewardRuns;
    // Each count is a weight within the expanded list. The same type may come in several runs, and
    // the order of the runs is the order of the entries.
    std::vector<std::pair<SinglePlayerRewardType, int>> CountryChangeRewardRuns2;
  };

  // Taken by value and then moved, so a temporary table is not copied. Inside the parentheses the
  // name means the parameter, outside them the member.
  explicit GemProfile(Values values) : values(std::move(values)) {}

  // Returns a reference into the profile, valid for as long as the profile lives.
  const std::string& Name() const { return values.Name; }

  int InstallGemAmount() const override { return values.InstallGemAmount; }
  // GemConfig has no getter for this one; it is read from the profile itself.
  int LevelEndGoldAmount() const override { return values.LevelEndGoldAmount; }
  int MiniGameWheelLetterMultiplier() const override { return values.MiniGameWheelLetterMultiplier; }
  int MiniGameNotFoundLetterDiminisher() const override { return values.MiniGameNotFoundLetterDiminisher; }
  int HundoVideoReward() const override { return values.HundoVideoReward; }
  int MorningEveningChallengeReward() const override { return values.MorningEveningChallengeReward; }
  int CacheBoxMaxGold() const override { return values.CacheBoxMaxGold; }
  int CacheBoxStartMax() const override { return values.CacheBoxStartMax; }
  int CacheBoxIncrement() const override { return values.CacheBoxIncrement; }
  int CacheBoxSecretWordReward() const override { return values.CacheBoxSecretWordReward; }
  int CacheBoxBonusWordReward() const override { return values.CacheBoxBonusWordReward; }
  int MultiplayerLoseAward() const override { return values.MultiplayerLoseAward; }
  int MultiplayerDrawAward() const override { return values.MultiplayerDrawAward; }
  int MultiplayerWinAward() const override { return values.MultiplayerWinAward; }
  int DailyQuestRewardAmount() const override { return values.DailyQuestRewardAmount; }
  int ExpeditionCost() const override { return values.ExpeditionCost; }
  // Returned by value, so a caller may change its list without touching the table.
  std::vector<SpinnerReward> SpinnerRewards() const override;
  std::vector<SinglePlayerRewardType> CountryChangeRewardPossibilities() const override;
  std::vector<SinglePlayerRewardType> CountryChangeRewardPossibilities2() const override;
  // The same in every profile.
  std::vector<int> MonthlyChallengeMilestones() const override;
  std::vector<int> MonthlyChallengeGemRewards() const override;
  PowerupRewards MonthlyChallengePowerupRewards() const override;

 private:
  // Set in the constructor and not changed by any method here, so one profile can be shared by
  // many readers.
  Values values;
};
