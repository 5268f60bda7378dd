/*
 * Checks the brilliance totals and their board ids against a headless app with a controllable
 * clock. The first test feeds fixed readings to the id functions; the others use a fixture that
 * stores an avatar and can put a synchronised server clock in the scene. Together they cover new
 * and past-period totals, period changes during play and the avatar drawn at start. Stored records
 * are read directly from storage, so what a getter returns and what was saved are checked apart.
 */
#include "game/services/BrillianceScoreService.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/services/ServerTimeService.h"
#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// The default of noon keeps a reading away from midnight; cases about a period's edge pass the
// time themselves.
DateTime Utc(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
  return DateTime(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

TEST(BrillianceBoards, WeekAndMonthIdsOfAReading) {
  struct Case {
    DateTime reading;
    const char* week;
    const char* month;
  };
  // The week is (day of year - 1 + days from Monday to 1 January's weekday) / 7, rounded down,
  // plus 1. 30 December 2024 is day 365 of a year that began on a Monday: 364 / 7 + 1 = 53. 31
  // December 2012 is day 366 after a Sunday start: (365 + 6) / 7 + 1 = 54, the highest week
  // possible.
  const Case cases[] = {
      {Utc(2024, 12, 29), "2024_52_Weekly", "2024_12_Monthly"},  // a Sunday
      {Utc(2024, 12, 30), "2024_53_Weekly", "2024_12_Monthly"},  // Monday
      {Utc(2024, 12, 31, 23, 59, 59), "2024_53_Weekly", "2024_12_Monthly"},
      {Utc(2025, 1, 1, 0, 0, 0), "2025_1_Weekly", "2025_1_Monthly"},  // the same week, the new year's board
      {Utc(2025, 1, 3), "2025_1_Weekly", "2025_1_Monthly"},
      {Utc(2025, 1, 5, 23, 59, 59), "2025_1_Weekly", "2025_1_Monthly"},
      {Utc(2025, 1, 6, 0, 0, 0), "2025_2_Weekly", "2025_1_Monthly"},
      {Utc(2012, 12, 31), "2012_54_Weekly", "2012_12_Monthly"},  // a leap year that began on a Sunday
      {Utc(2023, 1, 1), "2023_1_Weekly", "2023_1_Monthly"},
      {Utc(2023, 1, 2), "2023_2_Weekly", "2023_1_Monthly"},
      {Utc(2025, 12, 1), "2025_49_Weekly", "2025_12_Monthly"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reading.ToIsoString());
    EXPECT_EQ(BrillianceScoreService::WeekBoardId(c.reading), c.week);
    EXPECT_EQ(BrillianceScoreService::MonthBoardId(c.reading), c.month);
  }
}

class BrillianceScoreServiceTest : public ::testing::Test {
 protected:
  BrillianceScoreServiceTest() : app(engine::testing::HeadlessApp::Options{0.25}) {
    // A positive number counts as chosen, so nothing is drawn over it and the tests can compare
    // with exactly 12.
    LS::Set(SKe::AvatarId, 12);
  }

  // A clock synced to `server` while the phone says something else.
  ServerTimeService* SyncedClock(DateTime server) {
    engine::GameObject* object = engine::GameObject::Create("ServerTimeService");
    // Kept inactive while it is set up: the component must not be enabled before its fetch is
    // replaced and the back end is marked ready.
    object->SetActive(false);
    auto* clock = object->AddComponent<ServerTimeService>();
    clock->fetch = [server] { return engine::Task<DateTime>::FromResult(server); };
    AS::IsBackendReady = true;
    object->SetActive(true);
    app.Step(2);
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value.
    EXPECT_TRUE(clock->IsSynchronised());
    return clock;
  }

  // A missing record becomes a default Score, so a test fails on its comparison instead of on an
  // empty optional.
  static Score Stored(StorageKey<std::optional<Score>>& key) { return LS::Get(key).value_or(Score{}); }

  engine::testing::HeadlessApp app;
};

TEST_F(BrillianceScoreServiceTest, AFreshInstallStoresAllThreeTotalsUnderTheirBoards) {
  // No ServerTimeService is made in this test; the expected ids follow from the app's clock, and 3
  // January 2025 lies in week 1.
  app.clock().SetUtcNow(Utc(2025, 1, 3));
  for (const Score& fresh : {BrillianceScoreService::GetWeeklyBrillience(),
                             BrillianceScoreService::GetMonthlyBrillience(), BrillianceScoreService::GetBrillience()}) {
    EXPECT_EQ(fresh.Points, 0);
    EXPECT_EQ(fresh.Order, 0);
    EXPECT_EQ(fresh.AvatarId, 12);
  }
  BrillianceScoreService::AddBrilliance(7);
  EXPECT_EQ(Stored(SKe::WeeklyBrilliance).LeaderBoardId, "2025_1_Weekly");
  EXPECT_EQ(Stored(SKe::MonthlyBrilliance).LeaderBoardId, "2025_1_Monthly");
  EXPECT_EQ(Stored(SKe::Brilliance).LeaderBoardId, "alltime");
  for (auto* key : {&SKe::WeeklyBrilliance, &SKe::MonthlyBrilliance, &SKe::Brilliance}) {
    EXPECT_EQ(Stored(*key).Points, 7);
    EXPECT_EQ(Stored(*key).UserId, LSh::UserId());
  }
  EXPECT_EQ(BrillianceScoreService::Current(), 7);
}

TEST_F(BrillianceScoreServiceTest, APastPeriodReadsAsZeroAndIsReplacedByTheNextPoints) {
  // The stored avatar 2 differs from the fixture's 12 on purpose, to show which of them a read
  // returns.
  LS::Set(SKe::WeeklyBrilliance, Score{"Ann", "old", 40, 3, 2, "2025_1_Weekly", false});
  LS::Set(SKe::MonthlyBrilliance, Score{"Ann", "old", 90, 0, 2, "2025_1_Monthly", false});
  // Restored from another device: its id is not "alltime", its points still count.
  LS::Set(SKe::Brilliance, Score{"Ann", "old", 300, 0, 2, "elsewhere", false});
  // One second into Monday: week 1 has ended but January has not, so only the weekly record is out
  // of date.
  app.clock().SetUtcNow(Utc(2025, 1, 6, 0, 0, 1));

  EXPECT_EQ(BrillianceScoreService::GetWeeklyBrillience().Points, 0);
  EXPECT_EQ(BrillianceScoreService::GetWeeklyBrillience().LeaderBoardId, "2025_2_Weekly");
  EXPECT_EQ(Stored(SKe::WeeklyBrilliance).Points, 40) << "a read leaves the stored record alone";
  const Score month = BrillianceScoreService::GetMonthlyBrillience();
  EXPECT_EQ(month.Points, 90);
  EXPECT_EQ(month.AvatarId, 12) << "the current avatar replaces the stored one";

  // Adds 5 to 0, 90 and 300. The weekly record is replaced under its new id, while the all-time
  // one keeps the id it came with.
  BrillianceScoreService::AddBrilliance(5);
  EXPECT_EQ(Stored(SKe::WeeklyBrilliance).Points, 5);
  EXPECT_EQ(Stored(SKe::WeeklyBrilliance).LeaderBoardId, "2025_2_Weekly");
  EXPECT_EQ(Stored(SKe::MonthlyBrilliance).Points, 95);
  EXPECT_EQ(Stored(SKe::Brilliance).Points, 305);
  EXPECT_EQ(Stored(SKe::Brilliance).LeaderBoardId, "elsewhere");
}

TEST_F(BrillianceScoreServiceTest, TheBoardsFollowTheServerClockAcrossWeekAndMonthEnds) {
  struct Case {
    const char* name;
    DateTime server;
    double later;  // seconds of play after the sync
    const char* weekBefore;
    const char* weekAfter;
    const char* monthBefore;
    const char* monthAfter;
  };
  // Each case starts just before a midnight UTC and passes it. 31 January 2025 is a Friday, so 20
  // s later the month changes but week 5 goes on. New year's eve changes both ids in the middle of
  // a Monday-to-Sunday week, because week numbers restart on 1 January.
  const Case cases[] = {
      {"Sunday night into Monday", Utc(2025, 1, 5, 23, 59, 30), 60, "2025_1_Weekly", "2025_2_Weekly", "2025_1_Monthly",
       "2025_1_Monthly"},
      {"the last of January", Utc(2025, 1, 31, 23, 59, 50), 20, "2025_5_Weekly", "2025_5_Weekly", "2025_1_Monthly",
       "2025_2_Monthly"},
      {"new year's eve", Utc(2025, 12, 31, 23, 59, 0), 120, "2025_53_Weekly", "2026_1_Weekly", "2025_12_Monthly",
       "2026_1_Monthly"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The phone's own clock is months away and in another zone.
    app.clock().SetUtcNow(Utc(2025, 6, 15));
    // Ten hours ahead of UTC, the first case's Sunday 23:59:30 would already be Monday morning, so
    // ids taken from local time would fail the check before the advance.
    app.clock().SetUtcOffsetMinutes(600);
    ServerTimeService* clock = SyncedClock(c.server);
    EXPECT_EQ(BrillianceScoreService::WeeklyLeaderBoardName(), c.weekBefore);
    EXPECT_EQ(BrillianceScoreService::MonthlyLeaderBoardName(), c.monthBefore);
    // This is elapsed play time, which must move the server reading; the jump of the phone's date
    // that follows must not.
    app.clock().Advance(c.later);
    // Moving the phone's clock changes neither board.
    app.clock().SetUtcNow(Utc(2024, 2, 29));
    EXPECT_EQ(BrillianceScoreService::WeeklyLeaderBoardName(), c.weekAfter);
    EXPECT_EQ(BrillianceScoreService::MonthlyLeaderBoardName(), c.monthAfter);
    EXPECT_EQ(BrillianceScoreService::AlltimeLeaderBoardName(), "alltime");
    // Each case removes its clock, so the next SyncedClock does not share the scene with an old
    // one.
    engine::Destroy(&clock->gameObject());
    app.Step();
  }
}

TEST_F(BrillianceScoreServiceTest, AtStartAnAvatarIsDrawnWhenNoneIsStored) {
  struct Case {
    int stored;
    bool drawn;
  };
  // Both -1 and 0 count as no avatar and must be replaced; 12 must survive the start.
  for (const Case& c : {Case{-1, true}, Case{0, true}, Case{12, false}}) {
    SCOPED_TRACE(c.stored);
    LS::Set(SKe::AvatarId, c.stored);
    engine::GameObject* object = engine::GameObject::Create("BrillianceScoreService");
    object->AddComponent<BrillianceScoreService>();
    // One step is enough: the avatar is drawn before the routine's first wait, and this test has
    // no clock to wait for.
    app.Step();
    const int avatar = LS::Get(SKe::AvatarId);
    if (c.drawn) {
      // The draw is random, so only its range is checked, both ends included.
      EXPECT_GE(avatar, 1);
      EXPECT_LE(avatar, 30);
    } else {
      EXPECT_EQ(avatar, 12);
    }
    engine::Destroy(object);
    app.Step();
  }
}

}  // namespace
