/*
 * Checks the spin cycle, the day rule and the automatic show by moving the headless app's clock
 * instead of waiting. The expected times rest on the default settings, a renewal after three hours
 * and a show buffer of 15 minutes.
 */
#include "game/economy/FreeGoldConfig.h"

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/testing/HeadlessApp.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

class FreeGoldConfigTest : public ::testing::Test {
 protected:
  // The clock advances in seconds.
  void Hours(double hours) { app.clock().Advance(hours * 3600.0); }
  engine::testing::HeadlessApp app;
};

TEST_F(FreeGoldConfigTest, SixSpinsACycleWithTheRenewalThreeHoursAfterTheLatestSpin) {
  EXPECT_EQ(FreeGoldConfig::SpinCount(), 0);
  EXPECT_TRUE(FreeGoldConfig::HasSpin());
  FreeGoldConfig::IncreaseSpinCount();
  EXPECT_EQ(FreeGoldConfig::SpinCount(), 1);
  EXPECT_EQ(FreeGoldConfig::RenewalTime(), engine::DateTime::MinValue());  // none after the first spin
  for (int spin = 2; spin <= 6; ++spin) {
    Hours(0.5);
    FreeGoldConfig::IncreaseSpinCount();
    EXPECT_EQ(FreeGoldConfig::SpinCount(), spin);
    EXPECT_EQ(FreeGoldConfig::RenewalTime(), engine::Clock::Now().AddHours(3)) << spin;
  }
  EXPECT_FALSE(FreeGoldConfig::HasSpin());
  FreeGoldConfig::IncreaseSpinCount();  // a full cycle stays as it is
  EXPECT_EQ(LS::Get(SKe::LuckyWheelSpinCount), 6);

  Hours(2.99);
  EXPECT_FALSE(FreeGoldConfig::HasSpin());
  // 2.99 h and 0.02 h make 3.01 h since the sixth spin, just past its renewal time.
  Hours(0.02);  // the renewal time has passed: the spins come back and the count is stored as 0
  EXPECT_TRUE(FreeGoldConfig::HasSpin());
  EXPECT_EQ(LS::Get(SKe::LuckyWheelSpinCount), 0);
  FreeGoldConfig::IncreaseSpinCount();
  EXPECT_EQ(FreeGoldConfig::RenewalTime(), engine::DateTime::MinValue());
}

TEST_F(FreeGoldConfigTest, ADayAfterTheLastSpinTheCycleStartsAgain) {
  struct Case {
    int spins;
    double hoursLater;
    int count;
  };
  // One spin sets no renewal time, so only the 24 hours count; three spins come back after 3 h;
  // after six spins and 24.5 h both rules have passed.
  const Case cases[] = {{1, 23.9, 1}, {1, 25, 0}, {3, 2.9, 3}, {3, 3.1, 0}, {6, 24.5, 0}};
  for (const Case& c : cases) {
    // Storage carries over between the cases: the first one leaves a count of 1, which would be
    // added to the next case's spins.
    LS::Set(SKe::LuckyWheelSpinCount, 0);
    LS::Set(SKe::SpinnerRenewalTime, engine::DateTime::MinValue());
    for (int i = 0; i < c.spins; ++i) FreeGoldConfig::IncreaseSpinCount();
    Hours(c.hoursLater);
    EXPECT_EQ(FreeGoldConfig::SpinCount(), c.count) << c.spins << " spins, " << c.hoursLater << " h later";
  }
}

TEST_F(FreeGoldConfigTest, TheWheelOpensByItselfAtTheFirstAskOfARunThenAfterTheBuffer) {
  // With the show time set to now the buffer can't have passed, so the first true below comes from
  // the first-open flag alone.
  LS::Set(SKe::LuckyWheelShowTime, engine::Clock::Now());  // shown a moment ago in the last run
  EXPECT_TRUE(FreeGoldConfig::ShouldShowLuckyWheel());
  EXPECT_FALSE(FreeGoldConfig::ShouldShowLuckyWheel());
  Hours(14.9 / 60);
  EXPECT_FALSE(FreeGoldConfig::ShouldShowLuckyWheel());
  // 15.1 minutes in total, just over the buffer.
  Hours(0.2 / 60);
  EXPECT_TRUE(FreeGoldConfig::ShouldShowLuckyWheel());
}

}  // namespace
