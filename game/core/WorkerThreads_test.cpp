#include "game/core/WorkerThreads.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "game/core/CrashReports_test.h"
#include "game/core/WorkerJobs.h"
#include "engine/testing/HeadlessApp.h"

namespace {

// What the jobs did, and a gate that holds them until the test opens it. Waits on it end early
// with a failure instead of hanging when something goes wrong.
struct Journal {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<int> started;
  std::vector<int> finished;
  std::set<std::thread::id> threads;
  bool open = false;

  void Start(int id) {
    std::lock_guard lock(mutex);
    started.push_back(id);
    threads.insert(std::this_thread::get_id());
    changed.notify_all();
  }
  void Finish(int id) {
    std::lock_guard lock(mutex);
    finished.push_back(id);
    changed.notify_all();
  }
  void Hold() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [this] { return open; });
  }
  void Open() {
    std::lock_guard lock(mutex);
    open = true;
    changed.notify_all();
  }
  template <class Pred>
  bool WaitFor(Pred pred) {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(20), pred);
  }
};

class WorkerThreadsTest : public ::testing::Test {
 protected:
  void SetUp() override { WorkerThreads::SetIdlePollInterval(std::chrono::milliseconds(1)); }
  void TearDown() override {
    journal->Open();
    WorkerThreads::StopAndJoin();
    WorkerThreads::SetIdlePollInterval(std::chrono::milliseconds(1000));
  }
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
};

TEST_F(WorkerThreadsTest, ThreeThreadsTakeJobsInQueueOrder) {
  // Queued before the threads exist: the queue is there from the start.
  for (int id = 0; id < 4; ++id) {
    WorkerThreads::Enqueue([j = journal, id] {
      j->Start(id);
      if (id < 3) j->Hold();
      j->Finish(id);
    });
  }
  WorkerThreads::Start(3);
  ASSERT_TRUE(journal->WaitFor([&] { return journal->started.size() == 3; }));
  {
    std::lock_guard lock(journal->mutex);
    // The first three jobs run at once, one per thread; the fourth waits for a free thread.
    EXPECT_EQ(std::set<int>(journal->started.begin(), journal->started.end()), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(journal->threads.size(), 3u);
  }
  EXPECT_EQ(WorkerThreads::QueuedJobCount(), 1);
  journal->Open();
  ASSERT_TRUE(journal->WaitFor([&] { return journal->finished.size() == 4; }));
  std::lock_guard lock(journal->mutex);
  EXPECT_EQ(journal->started.back(), 3);
}

// A service handing a job to the workers in a scene without a Worker still has it run: the threads
// the Worker would start are started for it.
TEST_F(WorkerThreadsTest, AJobAddedWithoutAWorkerInTheSceneRuns) {
  engine::testing::HeadlessApp app;
  WorkerThreads::SetIdlePollInterval(std::chrono::milliseconds(1));
  ASSERT_EQ(WorkerThreads::RunningThreadCount(), 0);
  WorkerJobs::Add([j = journal] { j->Finish(7); });
  ASSERT_TRUE(journal->WaitFor([&] { return journal->finished.size() == 1; }));
  EXPECT_EQ(WorkerThreads::RunningThreadCount(), 3);
  WorkerJobs::Add([j = journal] { j->Finish(8); });  // no more threads for the next one
  ASSERT_TRUE(journal->WaitFor([&] { return journal->finished.size() == 2; }));
  EXPECT_EQ(WorkerThreads::RunningThreadCount(), 3);
}

TEST_F(WorkerThreadsTest, AFailingJobIsReportedAndTheThreadCarriesOn) {
  InstalledTestServices services;
  engine::LogCapture capture;
  WorkerThreads::Start(1);
  WorkerThreads::Enqueue([] { throw std::runtime_error("disk full"); });
  WorkerThreads::Enqueue([j = journal] { j->Finish(1); });
  ASSERT_TRUE(journal->WaitFor([&] { return journal->finished.size() == 1; }));

  const auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].level, engine::LogLevel::Error);
  EXPECT_EQ(lines[0].text.rfind("Worker job + std::runtime_error: disk full", 0), 0u);
  EXPECT_EQ(services.CrashReports().size(), 1u);
}

TEST_F(WorkerThreadsTest, StopAndJoinEndsTheThreadsAndDropsWaitingJobs) {
  WorkerThreads::Start(3);
  EXPECT_EQ(WorkerThreads::RunningThreadCount(), 3);
  WorkerThreads::SetIdlePollInterval(std::chrono::hours(1));  // idle threads would never look again
  WorkerThreads::Enqueue([j = journal] { j->Start(0); });
  WorkerThreads::StopAndJoin();  // wakes them at once all the same
  EXPECT_EQ(WorkerThreads::RunningThreadCount(), 0);
  EXPECT_EQ(WorkerThreads::QueuedJobCount(), 0);
}

}  // namespace
