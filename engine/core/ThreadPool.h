#pragma once
// A fixed set of worker threads running posted work in post order (Task::Run uses the default pool).
//
// Concurrency: Post may be called from any thread, including a worker. The queue is guarded by a mutex
// and a condition variable; work runs outside the lock. The destructor (at process exit for the
// default pool) lets each worker finish the work it is running, drops work not yet started and joins
// the workers, so no worker outlives the objects it uses. Work must therefore not block for ever.
#include "engine/core/BackgroundWork.h"
#include "engine/core/UniqueFunction.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

class ThreadPool {
 public:
  explicit ThreadPool(std::size_t threads);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // Work that throws is logged; the worker goes on.
  void Post(UniqueFunction work);
  std::size_t ThreadCount() const { return workers_.size(); }
  // True on one of this pool's workers.
  bool IsWorkerThread() const;
  // Whether work is queued or running.
  bool Busy() const;

  // The engine's pool (2 to 4 workers, by the machine's cores), started at first use.
  static ThreadPool& Default();

 private:
  void WorkerLoop();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<UniqueFunction> queue_;
  bool stopping_ = false;
  std::size_t running_ = 0;  // work taken from the queue and not yet finished
  std::vector<std::thread> workers_;
  BackgroundWork::Id probe_ = 0;
};

}  // namespace engine
