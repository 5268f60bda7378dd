/*
 * Checks frame timing and wall clock readings without waiting, by stepping a manual source. The
 * fixture installs that source and resets Time, whose state is static and shared by the tests.
 * Each test then advances the source and, where frames matter, calls BeginFrame itself.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/TimeSource.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine {
namespace {

class TimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The source has to be installed before Reset, which takes its baseline from the current one.
    SetTimeSource(source_);
    Time::Reset();
  }
  void TearDown() override {
    // Puts the real clock back and clears the static totals, so later tests do not inherit them.
    SetTimeSource(nullptr);
    Time::Reset();
  }
  std::shared_ptr<ManualTimeSource> source_ =
      std::make_shared<ManualTimeSource>(DateTime(2024, 12, 31, 23, 59, 0, DateTimeKind::Utc), 60);
};

TEST_F(TimeTest, DeltasFollowTheManualSourceAndTheScale) {
  struct Step {
    double advance;
    float scale;
    float delta, unscaledDelta, time, unscaledTime;
  };
  // Totals build up from row to row. In the third, 0.25 s at scale 2 adds 0.5 to time, making 1.0,
  // but only 0.25 to unscaledTime, making 0.75. Scale 0 freezes time while the unscaled total goes
  // on.
  const Step steps[] = {
      {0.0, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f},
      {0.5, 1.0f, 0.5f, 0.5f, 0.5f, 0.5f},
      {0.25, 2.0f, 0.5f, 0.25f, 1.0f, 0.75f},
      {1.0, 0.0f, 0.0f, 1.0f, 1.0f, 1.75f},
      {-3.0, 1.0f, 0.0f, 0.0f, 1.0f, 1.75f},  // a manual clock never runs backwards
  };
  int frame = 0;
  for (const Step& s : steps) {
    source_->Advance(s.advance);
    // Set before BeginFrame, which applies the scale to the delta it is about to measure.
    Time::SetTimeScale(s.scale);
    Time::BeginFrame();
    ++frame;
    EXPECT_FLOAT_EQ(Time::deltaTime(), s.delta) << "frame " << frame;
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), s.unscaledDelta) << "frame " << frame;
    EXPECT_FLOAT_EQ(Time::time(), s.time) << "frame " << frame;
    EXPECT_FLOAT_EQ(Time::unscaledTime(), s.unscaledTime) << "frame " << frame;
    EXPECT_EQ(Time::frameCount(), frame);
  }
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 1.75f);
  Time::SetTimeScale(-1);
  EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(TimeTest, ReplacingTheSourceRestartsTheMeasurement) {
  source_->Advance(5);
  Time::BeginFrame();
  EXPECT_FLOAT_EQ(Time::deltaTime(), 5.0f);
  auto other = std::make_shared<ManualTimeSource>();
  // A clock far ahead of the old one shows that the gap between them, 995 s, is not taken as a
  // frame.
  other->Advance(1000);
  SetTimeSource(other);
  Time::BeginFrame();
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
  other->Advance(0.125);
  Time::BeginFrame();
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.125f);
  // 5 s from the first source, 0 for the frame of the switch and 0.125 from the second.
  EXPECT_FLOAT_EQ(Time::unscaledTime(), 5.125f);
}

TEST_F(TimeTest, ClockReadsTheWallClockOfTheSource) {
  EXPECT_EQ(Clock::UtcNow(), DateTime(2024, 12, 31, 23, 59, 0));
  EXPECT_EQ(Clock::UtcNow().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(Clock::Now(), DateTime(2025, 1, 1, 0, 59, 0));
  EXPECT_EQ(Clock::Now().Kind(), DateTimeKind::Local);
  // 90 s after 23:59:00 crosses midnight and lands on 00:00:30.
  source_->Advance(90);
  EXPECT_EQ(Clock::UtcNow(), DateTime(2025, 1, 1, 0, 0, 30));
  source_->SetUtcNow(DateTime(2025, 3, 1, DateTimeKind::Utc));
  EXPECT_EQ(Clock::Today(), DateTime(2025, 3, 1));
  EXPECT_DOUBLE_EQ(source_->MonotonicSeconds(), 90.0);  // setting the wall clock leaves the monotonic one
}

}  // namespace
}  // namespace engine
