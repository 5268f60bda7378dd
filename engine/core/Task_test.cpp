/*
 * Checks how tasks end, on which thread awaiting coroutines resume, and how time-outs, delays and
 * combined tasks behave. The fixture installs a manual clock and empties the main-thread queue and
 * the timers around each test. The test thread acts as the main thread: a coroutine suspended on
 * it moves on when the test drains the queue, while continuations of plain tasks run without a
 * drain. Worker threads are joined before their effects are checked, which keeps the outcomes
 * deterministic.
 */
#include "engine/core/Task.h"

#include "engine/core/TimeSource.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

namespace engine {
namespace {

class TaskTest : public ::testing::Test {
 protected:
  // Queue, timers and clock outlive a single test, so leftovers from one would otherwise run in
  // the next.
  void SetUp() override {
    SetTimeSource(time_);
    MainThreadQueue::Clear();
    TaskTimers::Clear();
  }
  void TearDown() override {
    MainThreadQueue::Clear();
    TaskTimers::Clear();
    SetTimeSource(nullptr);
  }
  // The clock must move first: the drain fires the timers that are due at the time it finds.
  void Step(double seconds) {
    time_->Advance(seconds);
    MainThreadQueue::Drain();
  }
  std::shared_ptr<ManualTimeSource> time_ = std::make_shared<ManualTimeSource>();
};

std::exception_ptr Boom() { return std::make_exception_ptr(std::runtime_error("boom")); }

// Ends a fresh source in each of the three ways, checks that exactly one end state shows, then
// tries to end it again.
TEST_F(TaskTest, CompletionSourceEndsOnceInEachState) {
  enum class End { Result, Fault, Cancel };
  for (End end : {End::Result, End::Fault, End::Cancel}) {
    TaskCompletionSource<int> source;
    Task<int> task = source.GetTask();
    EXPECT_FALSE(task.IsCompleted());
    switch (end) {
      case End::Result: source.SetResult(7); break;
      case End::Fault: source.SetException(Boom()); break;
      case End::Cancel: source.SetCanceled(); break;
    }
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.IsCompletedSuccessfully(), end == End::Result);
    EXPECT_EQ(task.IsFaulted(), end == End::Fault);
    EXPECT_EQ(task.IsCanceled(), end == End::Cancel);
    EXPECT_EQ(task.Exception() != nullptr, end == End::Fault);
    switch (end) {
      case End::Result: EXPECT_EQ(task.Result(), 7); break;
      case End::Fault: EXPECT_THROW(task.Result(), std::runtime_error); break;
      case End::Cancel: EXPECT_THROW(task.Result(), TaskCanceledException); break;
    }
    // The first end stays.
    EXPECT_FALSE(source.TrySetResult(8));
    EXPECT_FALSE(source.TrySetCanceled());
    // The Set form throws on a second end where the Try forms return false.
    EXPECT_THROW(source.SetException(Boom()), std::logic_error);
    EXPECT_EQ(task.IsCompletedSuccessfully(), end == End::Result);
  }

  EXPECT_TRUE(Task<void>::CompletedTask().IsCompletedSuccessfully());
  EXPECT_EQ(Task<std::string>::FromResult("x").Result(), "x");
  EXPECT_TRUE(Task<int>::FromException(Boom()).IsFaulted());
  // A default-constructed task counts as still running, so reading its result on this thread
  // throws.
  EXPECT_FALSE(Task<int>().IsCompleted());
  EXPECT_THROW(Task<int>().Result(), std::logic_error);
}

// Blocking here could hang for good, since the main thread may be the one that has to drain the
// queue to finish the task.
TEST_F(TaskTest, ResultOfARunningTaskOnTheMainThreadThrowsInsteadOfBlocking) {
  TaskCompletionSource<int> source;
  EXPECT_THROW(source.GetTask().Result(), std::logic_error);
}

// The flag is a reference kept in the coroutine frame. It is written before the first await, so it
// tells whether the body began inside the call itself.
Task<int> AddOne(Task<int> input, bool& started) {
  started = true;
  const int value = co_await input;
  co_return value + 1;
}

TEST_F(TaskTest, CoroutineStartsEagerlyAndResumesOnTheMainThreadThroughTheQueue) {
  // Awaiting a finished task does not suspend.
  bool started = false;
  Task<int> done = AddOne(Task<int>::FromResult(1), started);
  EXPECT_TRUE(started);
  EXPECT_EQ(done.Result(), 2);

  TaskCompletionSource<int> source;
  started = false;
  Task<int> task = AddOne(source.GetTask(), started);
  EXPECT_TRUE(started);
  EXPECT_FALSE(task.IsCompleted());

  // The coroutine was suspended on the main thread, so completing the source from a worker merely
  // posts its resumption: one entry is pending, and the drain runs it to give 41 + 1 = 42.
  std::thread worker([&] { source.SetResult(41); });
  worker.join();
  EXPECT_FALSE(task.IsCompleted());  // waits for the main thread
  EXPECT_EQ(MainThreadQueue::PendingCount(), 1u);
  MainThreadQueue::Drain();
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), 42);
}

Task<std::thread::id> ThreadAfterAwait(Task<void> input) {
  co_await input;
  co_return std::this_thread::get_id();
}

TEST_F(TaskTest, CoroutineWaitingOffTheMainThreadResumesOnTheCompletingThread) {
  TaskCompletionSource<void> source;
  Task<std::thread::id> task;
  // The body starts and suspends on this thread, so its resumption is not tied to the main-thread
  // queue. The join also makes the assigned task visible to the test.
  std::thread starter([&] { task = ThreadAfterAwait(source.GetTask()); });
  starter.join();
  EXPECT_FALSE(task.IsCompleted());

  std::thread::id completer;
  std::thread finisher([&] {
    // Stored before SetResult, because that call runs the rest of the coroutine on this same
    // thread.
    completer = std::this_thread::get_id();
    source.SetResult();
  });
  finisher.join();
  EXPECT_EQ(MainThreadQueue::PendingCount(), 0u);
  ASSERT_TRUE(task.IsCompleted());
  EXPECT_EQ(task.Result(), completer);
}

// TaskCanceledException derives from std::runtime_error, so this handler would catch a
// cancellation as well as a fault.
Task<std::string> Describe(Task<int> input) {
  try {
    co_return std::to_string(co_await input);
  } catch (const std::runtime_error& e) {
    co_return std::string("caught ") + e.what();
  }
}

Task<int> PassThrough(Task<int> input) { co_return co_await input; }

TEST_F(TaskTest, FaultsAndCancellationFlowThroughAwaits) {
  EXPECT_EQ(Describe(Task<int>::FromException(Boom())).Result(), "caught boom");

  TaskCompletionSource<int> faulting;
  // Suspends on the unfinished input, so the fault reaches the outer task after the drain, unlike
  // the finished input above, which needs none.
  Task<int> faulted = PassThrough(faulting.GetTask());
  faulting.SetException(Boom());
  MainThreadQueue::Drain();
  EXPECT_TRUE(faulted.IsFaulted());
  EXPECT_THROW(faulted.Result(), std::runtime_error);

  TaskCompletionSource<int> canceling;
  Task<int> canceled = PassThrough(canceling.GetTask());
  canceling.SetCanceled();
  MainThreadQueue::Drain();
  EXPECT_TRUE(canceled.IsCanceled());
}

// Reports when the coroutine frame holding it is destroyed. The referenced bool must outlive that
// frame.
struct Flag {
  bool& destroyed;
  ~Flag() { destroyed = true; }
};

Task<void> HoldsFlag(Task<void> input, bool& destroyed) {
  Flag flag{destroyed};
  co_await input;
}

TEST_F(TaskTest, DroppedContinuationFreesTheFrameAndCancelsItsTask) {
  TaskCompletionSource<void> source;
  bool destroyed = false;
  Task<void> task = HoldsFlag(source.GetTask(), destroyed);
  source.SetResult();  // posts the resumption
  // Destroys the posted resumption without running it. The frame must go with it, and its task
  // must still end, or whoever waits on it would wait forever.
  MainThreadQueue::Clear();
  EXPECT_TRUE(destroyed);
  EXPECT_TRUE(task.IsCanceled());
}

Task<std::thread::id> AwaitPoolWork() {
  const int v = co_await Task<int>::Run([] { return 5; });
  EXPECT_EQ(v, 5);
  co_return std::this_thread::get_id();
}

TEST_F(TaskTest, CoroutineAwaitingPoolWorkOnTheMainThreadResumesThere) {
  Task<std::thread::id> task = AwaitPoolWork();
  // The pool finishes at an unknown moment, so the main thread waits for posted work and drains
  // until the coroutine has ended.
  while (!task.IsCompleted()) {
    ASSERT_TRUE(MainThreadQueue::WaitForWork());
    MainThreadQueue::Drain();
  }
  EXPECT_EQ(task.Result(), std::this_thread::get_id());
}

TEST_F(TaskTest, RunUsesThePoolAndContinueWithFollows) {
  Task<std::thread::id> where = Task<std::thread::id>::Run([] { return std::this_thread::get_id(); });
  where.Wait();
  EXPECT_NE(where.Result(), std::this_thread::get_id());

  // The explicit return type is needed because a lambda that just throws would deduce void.
  Task<int> fails = Task<int>::Run([]() -> int { throw std::runtime_error("bad"); });
  fails.Wait();
  EXPECT_TRUE(fails.IsFaulted());
  Task<void> cancels = Task<void>::Run([] { throw TaskCanceledException(); });
  cancels.Wait();
  EXPECT_TRUE(cancels.IsCanceled());

  // Result() throws on this thread for a running task, so reading "10" (5 * 2) also shows that
  // following a finished task needs no drain.
  Task<std::string> next = Task<int>::FromResult(5).ContinueWith([](const Task<int>& t) { return std::to_string(t.Result() * 2); });
  EXPECT_EQ(next.Result(), "10");
  // Reading the faulted task's result rethrows inside the continuation, and that faults the new
  // task.
  Task<int> rethrown = fails.ContinueWith([](const Task<int>& t) { return t.Result(); });
  EXPECT_TRUE(rethrown.IsFaulted());
}

TEST_F(TaskTest, WithTimeoutAndDelayFollowTheManualClock) {
  TaskCompletionSource<int> slow;
  Task<int> limited = WithTimeout(slow.GetTask(), 5.0);
  // 4.9 is short of the 5 second limit; the next step brings the clock to 5.1 and the timer fires.
  Step(4.9);
  EXPECT_FALSE(limited.IsCompleted());
  Step(0.2);
  ASSERT_TRUE(limited.IsFaulted());
  EXPECT_THROW(limited.Result(), TimeoutException);
  slow.SetResult(1);  // too late: stays faulted
  EXPECT_TRUE(limited.IsFaulted());

  TaskCompletionSource<int> quick;
  Task<int> inTime = WithTimeout(quick.GetTask(), 5.0);
  Step(1);
  // Ends after 1 of 5 seconds. The result is readable without a drain, and stepping past the old
  // limit later must not change it.
  quick.SetResult(3);
  EXPECT_EQ(inTime.Result(), 3);
  EXPECT_EQ(TaskTimers::PendingCount(), 0u);  // its timer went with it
  Step(10);
  EXPECT_EQ(inTime.Result(), 3);

  Task<void> delay = Delay(2);
  Step(1.5);
  EXPECT_FALSE(delay.IsCompleted());
  // 1.5 + 0.5 reaches the delay of 2 exactly, and a timer whose due time equals the current time
  // fires.
  Step(0.5);
  EXPECT_TRUE(delay.IsCompletedSuccessfully());
}

// One finished task of two is not enough. The fault of the second ends the whole as faulted, and
// an empty list is complete at once.
TEST_F(TaskTest, WhenAllWaitsForEveryTask) {
  TaskCompletionSource<int> a, b;
  Task<void> all = WhenAll(std::vector<Task<int>>{a.GetTask(), b.GetTask()});
  a.SetResult(1);
  EXPECT_FALSE(all.IsCompleted());
  b.SetException(Boom());
  EXPECT_TRUE(all.IsFaulted());
  EXPECT_TRUE(WhenAll(std::vector<Task<int>>{}).IsCompletedSuccessfully());
}

}  // namespace
}  // namespace engine
