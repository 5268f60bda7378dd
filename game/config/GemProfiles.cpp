/*
 * Holds the economy's numbers as five constant tables, each behind an accessor that builds its
 * profile on the first call and then returns a reference to that same object. The accessors share
 * no state and can be called in any order. Reward lists are written as runs, pairs of a member and
 * a count, while the twelve spinner sectors are written out one by one. A change to one table does
 * not reach the others, even where their values are equal today.
 */
#include "game/config/GemProfiles.h"

namespace GemProfiles {

using R = SinglePlayerRewardType;

// The longest wheel amounts and the shortest first reward list: its runs add up to 6 + 4 = 10
// entries, against 20 in the other four profiles. The second list has 5 + 5 + 1 + 2 + 1 + 2 + 1 +
// 3 = 20.
const GemProfile& A() {
  // A function-local static is built once, even when threads race to the first call, and lives
  // until the program ends, so callers may keep the reference. The designated initializers must
  // follow the order in which the fields are declared, and a field left out would quietly take its
  // default.
  static const GemProfile profile({
      .Name = "A",
      .InstallGemAmount = 500,
      .LevelEndGoldAmount = 0,
      .MiniGameWheelLetterMultiplier = 25,
      .MiniGameNotFoundLetterDiminisher = 15,
      .HundoVideoReward = 50,
      .MorningEveningChallengeReward = 100,
      .CacheBoxMaxGold = 40,
      .CacheBoxStartMax = 10,
      .CacheBoxIncrement = 10,
      .CacheBoxSecretWordReward = 3,
      .CacheBoxBonusWordReward = 1,
      .MultiplayerLoseAward = 10,
      .MultiplayerDrawAward = 15,
      .MultiplayerWinAward = 30,
      .DailyQuestRewardAmount = 50,
      .ExpeditionCost = 100,
      .SpinnerSectors = {100, 20, 120, 30, 80, 50, 70, 200, 15, 125, 150, 10},
      .CountryChangeRewardRuns = {{R::Gem100, 6}, {R::Gem200, 4}},
      .CountryChangeRewardRuns2 = {{R::Gem80, 5}, {R::Gem160, 5}, {R::Gem80, 1}, {R::Hint, 2}, {R::Gem160, 1}, {R::TargetedHint, 2}, {R::Gem240, 1}, {R::Wand, 3}},
  });
  return profile;
}

// Differs from A in the two mini-game values (20 and 10 against 25 and 15), the video reward (40
// against 50), the wheel and both reward lists. The wheel's sectors add up to 885 against 970, so
// with equal chances a spin averages 73.75 instead of about 80.8.
const GemProfile& B() {
  // A member may come up in several runs, as Gem160 does in the second list, on both sides of the
  // TargetedHint run. Merging such runs would keep the counts but change the order.
  static const GemProfile profile({
      .Name = "B",
      .InstallGemAmount = 500,
      .LevelEndGoldAmount = 0,
      .MiniGameWheelLetterMultiplier = 20,
      .MiniGameNotFoundLetterDiminisher = 10,
      .HundoVideoReward = 40,
      .MorningEveningChallengeReward = 100,
      .CacheBoxMaxGold = 40,
      .CacheBoxStartMax = 10,
      .CacheBoxIncrement = 10,
      .CacheBoxSecretWordReward = 3,
      .CacheBoxBonusWordReward = 1,
      .MultiplayerLoseAward = 10,
      .MultiplayerDrawAward = 15,
      .MultiplayerWinAward = 30,
      .DailyQuestRewardAmount = 50,
      .ExpeditionCost = 100,
      .SpinnerSectors = {80, 20, 100, 25, 70, 40, 50, 200, 15, 125, 150, 10},
      .CountryChangeRewardRuns = {{R::Gem80, 6}, {R::Gem150, 4}, {R::Hint, 4}, {R::TargetedHint, 4}, {R::Wand, 2}},
      .CountryChangeRewardRuns2 = {{R::Gem64, 5}, {R::Gem120, 5}, {R::Gem80, 1}, {R::Hint, 3}, {R::Gem160, 1}, {R::TargetedHint, 2}, {R::Gem160, 1}, {R::Wand, 2}},
  });
  return profile;
}

// Has B's reward lists and mini-game values, but lower challenge, secret word and multiplayer
// rewards and a cheaper expedition (75 against 100). Its sectors add up to 825, an average of
// 68.75 a spin.
const GemProfile& C() {
  static const GemProfile profile({
      .Name = "C",
      .InstallGemAmount = 500,
      .LevelEndGoldAmount = 0,
      .MiniGameWheelLetterMultiplier = 20,
      .MiniGameNotFoundLetterDiminisher = 10,
      .HundoVideoReward = 40,
      .MorningEveningChallengeReward = 75,
      .CacheBoxMaxGold = 40,
      .CacheBoxStartMax = 10,
      .CacheBoxIncrement = 10,
      .CacheBoxSecretWordReward = 2,
      .CacheBoxBonusWordReward = 1,
      .MultiplayerLoseAward = 5,
      .MultiplayerDrawAward = 10,
      .MultiplayerWinAward = 25,
      .DailyQuestRewardAmount = 50,
      .ExpeditionCost = 75,
      .SpinnerSectors = {80, 30, 90, 40, 70, 50, 60, 150, 20, 100, 125, 10},
      .CountryChangeRewardRuns = {{R::Gem80, 6}, {R::Gem150, 4}, {R::Hint, 4}, {R::TargetedHint, 4}, {R::Wand, 2}},
      .CountryChangeRewardRuns2 = {{R::Gem64, 5}, {R::Gem120, 5}, {R::Gem80, 1}, {R::Hint, 3}, {R::Gem160, 1}, {R::TargetedHint, 2}, {R::Gem160, 1}, {R::Wand, 2}},
  });
  return profile;
}

// Has A's wheel, mini-game values and second reward list. It pays more for the morning and evening
// challenge (150 against 100) and for a multiplayer win (50 against 30), but 40 instead of 50 for
// the video. Its first list is A's ten entries followed by ten power-ups: 3 + 3 + 4.
const GemProfile& D() {
  static const GemProfile profile({
      .Name = "D",
      .InstallGemAmount = 500,
      .LevelEndGoldAmount = 0,
      .MiniGameWheelLetterMultiplier = 25,
      .MiniGameNotFoundLetterDiminisher = 15,
      .HundoVideoReward = 40,
      .MorningEveningChallengeReward = 150,
      .CacheBoxMaxGold = 40,
      .CacheBoxStartMax = 10,
      .CacheBoxIncrement = 10,
      .CacheBoxSecretWordReward = 3,
      .CacheBoxBonusWordReward = 1,
      .MultiplayerLoseAward = 10,
      .MultiplayerDrawAward = 15,
      .MultiplayerWinAward = 50,
      .DailyQuestRewardAmount = 50,
      .ExpeditionCost = 100,
      .SpinnerSectors = {100, 20, 120, 30, 80, 50, 70, 200, 15, 125, 150, 10},
      .CountryChangeRewardRuns = {{R::Gem100, 6}, {R::Gem200, 4}, {R::Hint, 3}, {R::TargetedHint, 3}, {R::Wand, 4}},
      .CountryChangeRewardRuns2 = {{R::Gem80, 5}, {R::Gem160, 5}, {R::Gem80, 1}, {R::Hint, 2}, {R::Gem160, 1}, {R::TargetedHint, 2}, {R::Gem240, 1}, {R::Wand, 3}},
  });
  return profile;
}

// Equals C except for five lower values: install amount 400, mini-game values 15 and 5, video
// reward 30 and daily quest 40. It is the one profile that does not start at 500.
const GemProfile& E() {
  static const GemProfile profile({
      .Name = "E",
      .InstallGemAmount = 400,
      .LevelEndGoldAmount = 0,
      .MiniGameWheelLetterMultiplier = 15,
      .MiniGameNotFoundLetterDiminisher = 5,
      .HundoVideoReward = 30,
      .MorningEveningChallengeReward = 75,
      .CacheBoxMaxGold = 40,
      .CacheBoxStartMax = 10,
      .CacheBoxIncrement = 10,
      .CacheBoxSecretWordReward = 2,
      .CacheBoxBonusWordReward = 1,
      .MultiplayerLoseAward = 5,
      .MultiplayerDrawAward = 10,
      .MultiplayerWinAward = 25,
      .DailyQuestRewardAmount = 40,
      .ExpeditionCost = 75,
      .SpinnerSectors = {80, 30, 90, 40, 70, 50, 60, 150, 20, 100, 125, 10},
      .CountryChangeRewardRuns = {{R::Gem80, 6}, {R::Gem150, 4}, {R::Hint, 4}, {R::TargetedHint, 4}, {R::Wand, 2}},
      .CountryChangeRewardRuns2 = {{R::Gem64, 5}, {R::Gem120, 5}, {R::Gem80, 1}, {R::Hint, 3}, {R::Gem160, 1}, {R::TargetedHint, 2}, {R::Gem160, 1}, {R::Wand, 2}},
  });
  return profile;
}

}  // namespace GemProfiles
