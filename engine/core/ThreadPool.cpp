/*
 * Runs posted work on a fixed set of threads that share one queue. Post appends and wakes a
 * worker; WorkerLoop takes the oldest entry and runs it outside the mutex. Destruction drops
 * queued work but waits for work already running.
 */
#include "engine/core/ThreadPool.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

ThreadPool::ThreadPool(std::size_t threads) {
  // A request for 0 threads still gets one.
  workers_.reserve(std::max<std::size_t>(threads, 1));
  for (std::size_t i = 0; i < std::max<std::size_t>(threads, 1); ++i) workers_.emplace_back([this] { WorkerLoop(); });
  probe_ = BackgroundWork::Register("the thread pool", [this] { return Busy(); });
}

ThreadPool::~ThreadPool() {
  // The probe calls Busy() on this object, so it goes before anything is torn down.
  BackgroundWork::Unregister(probe_);
  // Queued work is destroyed unrun, after the joins and without the mutex held.
  std::deque<UniqueFunction> dropped;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    dropped.swap(queue_);
  }
  wake_.notify_all();
  for (std::thread& t : workers_) t.join();
}

void ThreadPool::Post(UniqueFunction work) {
  if (!work) return;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    queue_.push_back(std::move(work));
  }
  wake_.notify_one();
}

bool ThreadPool::IsWorkerThread() const {
  const auto self = std::this_thread::get_id();
  return std::any_of(workers_.begin(), workers_.end(), [&](const std::thread& t) { return t.get_id() == self; });
}

void ThreadPool::WorkerLoop() {
  for (;;) {
    UniqueFunction work;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
      // Stopping wins over a filled queue.
      if (stopping_) return;
      work = std::move(queue_.front());
      queue_.pop_front();
      // Counted under the same lock as the pop, so Busy() cannot miss work between queue and run.
      ++running_;
    }
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error("thread pool work failed: {}", e.what());
    } catch (...) {
      Log::Error("thread pool work failed with an unknown exception");
    }
    work = {};  // what the work holds goes before it counts as done
    std::lock_guard lock(mutex_);
    --running_;
  }
}

bool ThreadPool::Busy() const {
  std::lock_guard lock(mutex_);
  return !queue_.empty() || running_ > 0;
}

ThreadPool& ThreadPool::Default() {
  // hardware_concurrency may return 0, which gives 2 threads; 16 gives 4.
  static ThreadPool pool(std::clamp<std::size_t>(std::thread::hardware_concurrency(), 2, 4));
  return pool;
}

}  // namespace engine
