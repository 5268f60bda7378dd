/*
 * Runs queued jobs on background threads that poll. One Pool for the whole process holds the
 * queue, the threads and a stop flag under one mutex, and the static functions work on it. Start
 * adds threads that run Loop, and Enqueue appends a job without waking a thread. StopAndJoin ends
 * the threads, drops the jobs left over and clears the flag, so that Start can be used again.
 */
#include "game/core/WorkerThreads.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/BackgroundWork.h"
#include "engine/core/ProcessState.h"
#include "game/core/DescriptiveError.h"

namespace {

struct Pool {
  std::mutex mutex;  // guards jobs, threads and stopping
  std::condition_variable wake;
  std::deque<WorkerThreads::Job> jobs;
  std::vector<std::thread> threads;
  bool stopping = false;
  // Read by the threads without the lock; relaxed is enough for a sleep length.
  std::atomic<long long> pollMilliseconds{1000};
  int running = 0;  // jobs taken and not yet finished, guarded by mutex
  // Registered first, so the registry outlives the pool.
  engine::BackgroundWork::Id probe = engine::BackgroundWork::Register("the worker threads", [this] { return Busy(); });

  ~Pool() {
    // The probe's callback points at this pool, so it is withdrawn before the teardown.
    engine::BackgroundWork::Unregister(probe);
    StopAndJoin();
  }

  // Queued jobs count only while there are threads to take them.
  bool Busy() {
    std::lock_guard lock(mutex);
    return running > 0 || (!threads.empty() && !jobs.empty());
  }

  void Loop() {
    while (true) {
      WorkerThreads::Job job;
      {
        std::unique_lock lock(mutex);
        const auto interval = std::chrono::milliseconds(pollMilliseconds.load(std::memory_order_relaxed));
        // The predicate looks at stopping only, so a new job does not cut the sleep short: at the
        // default 1000 ms even an idle thread may take it about a second later.
        wake.wait_for(lock, interval, [this] { return stopping; });
        if (stopping) return;
        if (jobs.empty()) continue;
        job = std::move(jobs.front());
        jobs.pop_front();
        // Counted under the same lock as the pop, so Busy() cannot miss a job between queue and
        // run.
        ++running;
      }
      try {
        if (job) job();
      } catch (...) {
        DescriptiveError::Log(std::current_exception(), "Worker job");
      }
      // Destroys the job's captures while it still counts as running and without the lock, so a
      // destructor may call Enqueue without deadlock.
      job = nullptr;
      std::lock_guard lock(mutex);
      --running;
    }
  }

  void StopAndJoin() {
    std::vector<std::thread> joining;
    {
      std::lock_guard lock(mutex);
      for (const auto& t : threads) {
        if (t.get_id() == std::this_thread::get_id()) {
          throw std::logic_error("WorkerThreads::StopAndJoin called from a worker thread");
        }
      }
      stopping = true;
      // The threads move to a local list because the joins must run without the lock, which each
      // thread needs to see the flag and return.
      joining.swap(threads);
    }
    wake.notify_all();
    for (auto& t : joining) t.join();
    std::lock_guard lock(mutex);
    jobs.clear();
    // Cleared only after the joins; a thread that woke to a false flag would carry on and its join
    // would hang.
    stopping = false;
  }
};

Pool& ThePool() {
  static Pool pool;
  return pool;
}

void HookProcessReset() {
  static const bool hooked = (engine::OnProcessReset([] { WorkerThreads::StopAndJoin(); }), true);
  (void)hooked;
}

}  // namespace

void WorkerThreads::Start(int count) {
  HookProcessReset();
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  for (int i = 0; i < count; ++i) pool.threads.emplace_back([&pool] { pool.Loop(); });
}

void WorkerThreads::Enqueue(Job job) {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  pool.jobs.push_back(std::move(job));
}

void WorkerThreads::StopAndJoin() { ThePool().StopAndJoin(); }

void WorkerThreads::SetIdlePollInterval(std::chrono::milliseconds interval) {
  ThePool().pollMilliseconds.store(interval.count(), std::memory_order_relaxed);
}

std::chrono::milliseconds WorkerThreads::IdlePollInterval() {
  return std::chrono::milliseconds(ThePool().pollMilliseconds.load(std::memory_order_relaxed));
}

int WorkerThreads::RunningThreadCount() {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  return static_cast<int>(pool.threads.size());
}

int WorkerThreads::QueuedJobCount() {
  Pool& pool = ThePool();
  std::lock_guard lock(pool.mutex);
  return static_cast<int>(pool.jobs.size());
}
