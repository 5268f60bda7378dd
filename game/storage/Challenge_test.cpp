/*
 * Checks the stored form of a challenge run and the values derived from its start time, lifetime
 * and spawn rule. The fixture pins the clock to a fixed instant, so the expectations on IsLive and
 * IsExpired don't depend on when the tests run. The cases start from one morning record and change
 * the fields they need, or parse a hand-written JSON text. The time source and the text lookup are
 * process-wide state, which is why the fixture clears both after a case.
 */
#include "game/storage/Challenge.h"

#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/TimeSource.h"

namespace {
class ChallengeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::SetTimeSource(std::make_shared<engine::ManualTimeSource>(
        engine::DateTime(2025, 3, 10, 10, 30, 0, engine::DateTimeKind::Utc), 0));
  }
  void TearDown() override {
    engine::SetTimeSource(nullptr);
    Challenge::TextLookup = nullptr;
  }
};

Challenge Morning() {
  Challenge c;
  c.StartTime = engine::DateTime(2025, 3, 10, 6, 0, 0, engine::DateTimeKind::Local);
  // 43200 seconds are twelve hours, so a run started at 06:00 expires at 18:00.
  c.LifetimeInSeconds = 43200;
  c.GoldAmountOrCardId = 500;
  c.SpawnRuleId = "morningChallenge";
  c.ChallengeId = "0f8fad5b-d9cb-469f-a165-70867728950e";
  c.HintAmounts = std::map<PowerUpType, std::int32_t>{{PowerUpType::Hint, 1}, {PowerUpType::TargetedHint, 1}};
  c.TotalLevelNumber = 3;
  c.CurrentLevel = 1;
  c.SuccessRate = 82.5f;
  c.TargetSpawnHour = 6;
  return c;
}

TEST_F(ChallengeTest, StoredFormHasEveryFieldAndTheDerivedValues) {
  Challenge::TextLookup = [](std::string_view id) { return "text:" + std::string(id); };
  // ordered_json keeps members in insertion order, so the text compared below also fixes the order
  // in which to_json writes them.
  const nlohmann::ordered_json j = Morning();
  EXPECT_EQ(j.dump(),
            R"({"StartTime":"2025-03-10T06:00:00","LifetimeInSeconds":43200,"GoldAmountOrCardId":500,)"
            R"("ChallengeDifficulty":0,"SpawnRuleId":"morningChallenge","UserHasTicket":false,"EntryFee":0,)"
            R"("ChallengeId":"0f8fad5b-d9cb-469f-a165-70867728950e","HintAmounts":{"Hint":1,"TargetedHint":1},)"
            R"("IsWon":false,"TotalLevelNumber":3,"CurrentLevel":1,"IsWonLastGame":false,"DisplayOrder":0,)"
            R"("SuccessRate":82.5,"RetryCount":0,"InterCount":0,"TargetInterCount":0,"TargetSpawnHour":6,)"
            R"("ExpeditionName":"","IsExpedition":false,"IsLive":true,"IsExpired":false,)"
            R"("ExpireTime":"2025-03-10T18:00:00","IsMorningChallenge":true,"IsEveningChallenge":false,)"
            R"("Name":"text:ingame51"})");

  const Challenge back = j.get<Challenge>();
  EXPECT_EQ(back, Morning());
  EXPECT_EQ(back.StartTime.Hour(), 6);
}

TEST_F(ChallengeTest, ReadingIgnoresDerivedValuesAndAcceptsNullsAndZones) {
  const auto c = nlohmann::json::parse(
                     R"({"StartTime":"2025-03-10T06:00:00.5Z","HintAmounts":null,"SpawnRuleId":null,)"
                     R"("IsLive":false,"Name":"x","ExpeditionName":"Alps","IsExpedition":true,"SuccessRate":0.7})")
                     .get<Challenge>();
  EXPECT_EQ(c.StartTime.Ticks(), engine::DateTime(2025, 3, 10, 6, 0, 0, 500).Ticks());  // offset 0
  EXPECT_FALSE(c.HintAmounts.has_value());
  EXPECT_EQ(c.Name(), "Alps");
  EXPECT_EQ(c.SuccessRate, 0.7f);
  // Widened to double, 0.7f would print as 0.699999988079071; the expected text requires the
  // writer to use the float's short form.
  EXPECT_EQ(nlohmann::ordered_json(c)["SuccessRate"].dump(), "0.7");
  EXPECT_ANY_THROW(nlohmann::json::parse(R"({"StartTime":"yesterday"})").get<Challenge>());
}

TEST_F(ChallengeTest, DerivedTimesFollowTheLocalClock) {
  Challenge evening = Morning();
  evening.SpawnRuleId = "eveningChallenge";
  evening.StartTime = engine::DateTime(2025, 3, 10, 18, 0, 0, engine::DateTimeKind::Local);
  EXPECT_FALSE(evening.IsLive());
  EXPECT_TRUE(evening.IsEveningChallenge());
  EXPECT_EQ(evening.Name(), "");  // no text catalogue wired
  Challenge old = Morning();
  // This run ended at 18:00 on the day before the pinned clock's date.
  old.StartTime = engine::DateTime(2025, 3, 9, 6, 0, 0, engine::DateTimeKind::Local);
  EXPECT_TRUE(old.IsExpired());
  Challenge damaged = Morning();
  // Adding 43200 seconds to the last date would pass the end of the calendar; ExpireTime must stay
  // at the maximum instead.
  damaged.StartTime = engine::DateTime::MaxValue();
  EXPECT_EQ(damaged.ExpireTime(), engine::DateTime::MaxValue());
}
}  // namespace
