/*
 * Runs the daily challenge lookups against a clock and local storage that each case sets, then
 * checks both the returned record and what was stored. A test moves the clock with At, asks for
 * the current challenge, which draws, renews and stores the list as a side effect, and reads the
 * list back through LS. The later cases change a record, save it and look again, so storage is
 * what carries state from one step to the next.
 */
#include "game/modes/DailyChallengesData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/config/ConfigSheet.h"
#include "game/config/RemoteConfig.h"
#include "game/modes/ModesTestFixture_test.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {

class DailyChallengesDataTest : public ModesTestFixture {
 protected:
  // The result is a reference into the list, so the list has to outlive it, and a record of that
  // rule must be present.
  static const Challenge& Of(const std::vector<Challenge>& list, const std::string& rule) {
    return *std::find_if(list.begin(), list.end(), [&](const Challenge& c) { return c.SpawnRuleId == rule; });
  }
};

TEST_F(DailyChallengesDataTest, OneOfTheTwoIsCurrentAtAnyTimeOfDay) {
  struct Case {
    int hour, minute;
    const char* current;
    int morningDay, eveningDay;  // start days (March) of the two records
  };
  // At 5:59 on the 10th the evening record is still the one begun on the 9th at 18:00, while the
  // morning record already waits with today's 6:00 start. At 20:00 that morning run is over, so
  // its record has been replaced by one starting on the 11th.
  const Case cases[] = {
      {5, 59, "eveningChallenge", 10, 9},  {10, 30, "morningChallenge", 10, 10},
      {20, 0, "eveningChallenge", 11, 10}, {3, 0, "eveningChallenge", 10, 9},
      {18, 0, "morningChallenge", 10, 10},  // the morning one ends only after 18:00:00
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    // Clearing the list makes each row draw both records from nothing; otherwise the records of
    // the row before would be carried along, even where the clock moves back from 20:00 to 3:00.
    LS::Set(SKe::Challenges, std::nullopt);
    At(10, c.hour, c.minute);
    const auto current = DailyChallengesData::CurrentChallenge();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->SpawnRuleId, c.current);
    const auto stored = LS::Get(SKe::Challenges).value();
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(Of(stored, "morningChallenge").StartTime, Local(c.morningDay, 6));
    EXPECT_EQ(Of(stored, "eveningChallenge").StartTime, Local(c.eveningDay, 18));
    EXPECT_EQ(LS::Get(SKe::CurrentChallenge), current);
  }
  // One tick after 18:00 the evening challenge takes over.
  clock->SetUtcNow(engine::DateTime(2026, 3, 10, 18, 0, 0, engine::DateTimeKind::Utc).AddTicks(1));
  EXPECT_EQ(DailyChallengesData::CurrentChallenge()->SpawnRuleId, "eveningChallenge");
}

TEST_F(DailyChallengesDataTest, ANewRecordHasTheRuleValuesAndTheBuiltInHints) {
  At(10, 10, 30);
  const Challenge c = *DailyChallengesData::CurrentChallenge();
  EXPECT_EQ(c.ChallengeId.size(), 36u);
  EXPECT_EQ(c.LifetimeInSeconds, 43200);
  EXPECT_EQ(c.GoldAmountOrCardId, 500);
  EXPECT_EQ(c.TotalLevelNumber, 3);
  EXPECT_EQ(c.CurrentLevel, 1);
  EXPECT_EQ(c.TargetSpawnHour, 6);
  EXPECT_EQ(c.DisplayOrder, 0);
  EXPECT_FALSE(c.IsWon);
  EXPECT_FALSE(c.IsExpedition);
  // The rate is checked as a range, not as a fixed number.
  EXPECT_GE(c.SuccessRate, 70.f);
  EXPECT_LE(c.SuccessRate, 95.f);
  // One and one is the first part of kDefaultPowerUpMap, "1-1"; the other parts would give 2 and
  // 1, or 3 and 2.
  EXPECT_EQ(c.HintAmounts, (std::map<PowerUpType, int>{{PowerUpType::Hint, 1}, {PowerUpType::TargetedHint, 1}}));
}

TEST_F(DailyChallengesDataTest, ProgressLastsUntilExpiryThenAFreshRecordReplacesIt) {
  At(10, 10, 30);
  Challenge morning = *DailyChallengesData::CurrentChallenge();
  morning.CurrentLevel = 4;
  morning.IsWon = true;
  DailyChallengesData::SaveDailyChallenge(morning);

  // One minute before the twelve hours from 6:00 are over, so the saved record must come back with
  // the same id.
  At(10, 17, 59);
  const auto later = DailyChallengesData::CurrentChallenge();
  ASSERT_TRUE(later);
  EXPECT_EQ(later->ChallengeId, morning.ChallengeId);  // a won run stays current until it expires
  EXPECT_TRUE(later->IsWon);

  At(11, 7, 0);
  const auto next = DailyChallengesData::CurrentChallenge();
  ASSERT_TRUE(next);
  EXPECT_EQ(next->SpawnRuleId, "morningChallenge");
  EXPECT_NE(next->ChallengeId, morning.ChallengeId);
  EXPECT_EQ(next->CurrentLevel, 1);
  EXPECT_FALSE(next->IsWon);
  const auto stored = LS::Get(SKe::Challenges).value();
  // Exactly one morning record shows that the expired one was dropped from storage, not kept
  // beside the new one.
  EXPECT_EQ(std::count_if(stored.begin(), stored.end(), [](const Challenge& c) { return c.IsMorningChallenge(); }), 1);

  DailyChallengesData::Reset();
  EXPECT_NE(DailyChallengesData::CurrentChallenge()->ChallengeId, next->ChallengeId);
}

TEST_F(DailyChallengesDataTest, SavingKeepsOneCopyPerIdAndExpeditionsApart) {
  At(10, 10, 30);
  Challenge morning = *DailyChallengesData::CurrentChallenge();
  // The active challenge is a separate copy still at the old level, so the level 2 checked below
  // can only reach it through the save, which matches it by id.
  auto active = std::make_shared<Challenge>(morning);
  LSh::SetActiveChallenge(active);
  morning.CurrentLevel = 2;
  DailyChallengesData::SaveDailyChallenge(morning);
  DailyChallengesData::SaveDailyChallenge(morning);
  auto stored = LS::Get(SKe::Challenges).value();
  EXPECT_EQ(std::count_if(stored.begin(), stored.end(), [&](const Challenge& c) { return c.ChallengeId == morning.ChallengeId; }), 1);
  EXPECT_EQ(LSh::ActiveChallenge->CurrentLevel, 2);  // the saved record is the one being played

  // An id that is not stored yet is added rather than replacing anything: two daily records become
  // three.
  Challenge unknown = morning;
  unknown.ChallengeId = "another";
  DailyChallengesData::SaveDailyChallenge(unknown);
  EXPECT_EQ(LS::Get(SKe::Challenges)->size(), 3u);

  Challenge expedition;
  expedition.IsExpedition = true;
  expedition.ChallengeId = "10001";
  DailyChallengesData::SaveDailyChallenge(expedition);
  EXPECT_EQ(LS::Get(SKe::Challenges)->size(), 3u);
  EXPECT_EQ(LS::Get(SKe::CurrentExpedition)->ChallengeId, "10001");
}

TEST_F(DailyChallengesDataTest, APowerUpMapPartThatDoesNotParseTakesTheBuiltInPart) {
  struct Case {
    const char* remote;
    ChallengeDifficulty difficulty;
    int hint, targeted;
  };
  // Each part stands alone: a bad first part does not disturb Medium, which still reads "4-4".
  // With "1-1" the third part is absent, so Hard takes the built-in "3-2", and a "2" without its
  // dash gives Medium the built-in "2-1". A zero, as in "5-0", is a valid amount.
  const Case cases[] = {
      {"5-0|2-1|3-2", ChallengeDifficulty::Easy, 5, 0}, {"x-1|2-1|3-2", ChallengeDifficulty::Easy, 1, 1},
      {"x-1|4-4|3-2", ChallengeDifficulty::Medium, 4, 4}, {"1-1", ChallengeDifficulty::Hard, 3, 2},
      {"1-1|2|3-2", ChallengeDifficulty::Medium, 2, 1},   {"", ChallengeDifficulty::Easy, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.remote);
    RemoteConfig::UpdateConfig("Global", ConfigSheet{{"ChallengePowerupMapConfig", c.remote}});
    EXPECT_EQ(DailyChallengesData::GetChallengePowerUpMap(c.difficulty),
              (std::map<PowerUpType, int>{{PowerUpType::Hint, c.hint}, {PowerUpType::TargetedHint, c.targeted}}));
  }
  // A bad remote value never stops the challenges from being drawn.
  RemoteConfig::UpdateConfig("Global", ConfigSheet{{"ChallengePowerupMapConfig", "broken"}});
  At(10, 10, 30);
  EXPECT_TRUE(DailyChallengesData::CurrentChallenge());
}

}  // namespace
