/*
 * Checks when a wait ends: by its condition, by its deadline or by the end of a task. The fixture
 * installs a manual clock, so time passes only through Advance and the exact deadline can be
 * tested without sleeping.
 */
#include "game/core/PolledWait.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/TimeSource.h"

namespace {

class PolledWaitTest : public ::testing::Test {
 protected:
  void SetUp() override { engine::SetTimeSource(clock); }
  // Removes the manual clock so that later tests do not run on it.
  void TearDown() override { engine::SetTimeSource(nullptr); }
  std::shared_ptr<engine::ManualTimeSource> clock = std::make_shared<engine::ManualTimeSource>();
};

TEST_F(PolledWaitTest, DeadlineIsFixedWhenTheWaitIsMade) {
  bool done = false;
  // Captures by reference, so a later change to the flag is seen at the next poll.
  const PolledWait wait([&] { return done; }, 3.0f);
  clock->Advance(2.0);
  EXPECT_TRUE(wait.KeepWaiting());
  clock->Advance(1.0);  // exactly at the deadline: not yet past it
  EXPECT_TRUE(wait.KeepWaiting());
  clock->Advance(0.016);
  EXPECT_FALSE(wait.KeepWaiting());
}

TEST_F(PolledWaitTest, ConditionEndsTheWaitAndZeroMeansNoTimeOut) {
  bool done = false;
  const PolledWait forever([&] { return done; }, 0.0f);
  // Ten years pass without ending the wait, since its deadline is the largest date.
  clock->Advance(10.0 * 365 * 24 * 3600);
  EXPECT_TRUE(forever.KeepWaiting());
  done = true;
  EXPECT_FALSE(forever.KeepWaiting());
}

TEST_F(PolledWaitTest, HugeTimeOutsSaturate) {
  // Far more seconds than the tick range holds, so the deadline must stop at the maximum instead
  // of overflowing.
  const PolledWait wait([] { return false; }, 1e30f);
  EXPECT_EQ(wait.Deadline().Ticks(), engine::DateTime::MaxTicks);
  EXPECT_TRUE(wait.KeepWaiting());
}

TEST_F(PolledWaitTest, TaskWaitEndsOnAnyEndStateOrTheTimeOut) {
  // Completed, faulted and cancelled tasks all end the wait on the next test.
  for (int outcome = 0; outcome < 3; ++outcome) {
    engine::TaskCompletionSource<int> source;
    // No time-out here, so only the task's end state can finish the wait.
    const auto wait = PolledWait::ForTask(source.GetTask(), 0.0f);
    EXPECT_TRUE(wait.KeepWaiting());
    if (outcome == 0) source.SetResult(1);
    if (outcome == 1) source.SetException(std::make_exception_ptr(std::runtime_error("offline")));
    if (outcome == 2) source.SetCanceled();
    EXPECT_FALSE(wait.KeepWaiting()) << outcome;
  }
  // A time-out ends the wait and leaves the task running.
  engine::TaskCompletionSource<void> running;
  const auto wait = PolledWait::ForTask(running.GetTask(), 3.0f);
  clock->Advance(3.0);
  EXPECT_TRUE(wait.KeepWaiting());
  // One frame past the three seconds, as the deadline itself still counts as waiting.
  clock->Advance(0.016);
  EXPECT_FALSE(wait.KeepWaiting());
  EXPECT_FALSE(running.GetTask().IsCompleted());
}

}  // namespace
