/*
 * Holds the queue through which other threads hand work to the main thread, together with the
 * record of which thread that is. Post appends under the lock and wakes waiters; Drain and Clear
 * swap the whole list out and then run or destroy it unlocked.
 */
#include "engine/core/MainThreadQueue.h"

#include "engine/core/Log.h"
#include "engine/core/TaskTimers.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

struct QueueState {
  std::mutex mutex;
  std::condition_variable posted;
  std::vector<UniqueFunction> work;
};

QueueState& Queue() {
  static auto* q = new QueueState();  // never destroyed: workers may post during exit
  return *q;
}

std::atomic<std::thread::id>& MainId() {
  static std::atomic<std::thread::id> id{std::this_thread::get_id()};
  return id;
}
// Static initialisers run on the thread that starts the process.
[[maybe_unused]] const bool kMainIdTaken = (MainId(), true);

}  // namespace

void MainThreadQueue::Post(UniqueFunction work) {
  // Empty functions are dropped here, so Drain can call each entry without checking.
  if (!work) return;
  QueueState& q = Queue();
  {
    std::lock_guard lock(q.mutex);
    q.work.push_back(std::move(work));
  }
  q.posted.notify_all();
}

bool MainThreadQueue::WaitForWork(double maxSeconds) {
  QueueState& q = Queue();
  std::unique_lock lock(q.mutex);
  // The predicate is tested before sleeping, so work already posted returns at once, and spurious
  // wake-ups do not count. A negative limit becomes zero, a plain poll.
  return q.posted.wait_for(lock, std::chrono::duration<double>(maxSeconds > 0 ? maxSeconds : 0),
                           [&] { return !q.work.empty(); });
}

std::size_t MainThreadQueue::Drain() {
  // Timers fire before the swap below, so anything they post still runs in this Drain.
  TaskTimers::FireDue();
  std::vector<UniqueFunction> batch;
  {
    QueueState& q = Queue();
    std::lock_guard lock(q.mutex);
    batch.swap(q.work);
  }
  for (UniqueFunction& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error("main-thread work failed: {}", e.what());
    } catch (...) {
      Log::Error("main-thread work failed with an unknown exception");
    }
  }
  // Pieces that threw are counted too.
  return batch.size();
}

void MainThreadQueue::Clear() {
  // Dropping work may release coroutines whose tasks end cancelled and post again; a few rounds
  // empty the queue of those too.
  for (int round = 0; round < 16; ++round) {
    std::vector<UniqueFunction> dropped;
    {
      QueueState& q = Queue();
      std::lock_guard lock(q.mutex);
      dropped.swap(q.work);
    }
    if (dropped.empty()) return;
    // Destroying work can call Post, which takes the same non-recursive mutex and would deadlock
    // if it were still held.
    dropped.clear();  // outside the lock
  }
}

std::size_t MainThreadQueue::PendingCount() {
  QueueState& q = Queue();
  std::lock_guard lock(q.mutex);
  return q.work.size();
}

bool IsMainThread() { return MainId().load(std::memory_order_relaxed) == std::this_thread::get_id(); }

void MarkMainThread() { MainId().store(std::this_thread::get_id(), std::memory_order_relaxed); }

}  // namespace engine
