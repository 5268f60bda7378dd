/*
 * Runs work on one thread of its own once its delay has passed by the engine's time source.
 * Schedule puts an item in a queue ordered by due time and notes its key in an index by id, which
 * Cancel uses to find it. Loop takes the earliest item, removes it from both and runs it without
 * the lock. One mutex guards the queue, the index and the flags, and the two containers must
 * change together.
 */
#include "platform/core/DelayedDispatcher.h"

#include "engine/core/Log.h"
#include "engine/core/TimeSource.h"

#include <chrono>
#include <exception>
#include <vector>

namespace platform {

namespace {
double Now() { return engine::CurrentTimeSource()->MonotonicSeconds(); }
}  // namespace

DelayedDispatcher::DelayedDispatcher(std::string name) : name_(std::move(name)), thread_([this] { Loop(); }) {
  probe_ = engine::BackgroundWork::Register("the " + name_ + " dispatcher", [this] { return HasDueWork(); });
}

DelayedDispatcher::~DelayedDispatcher() {
  // The probe calls into this object, so it is unregistered before anything is torn down.
  engine::BackgroundWork::Unregister(probe_);
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
  // Work that never started gets its drop call instead. The calls are collected under the lock and
  // made after it, so a drop that locks the mutex again does not deadlock; what one throws is
  // swallowed, since this is a destructor.
  std::vector<engine::UniqueFunction> drops;
  {
    std::lock_guard lock(mutex_);
    for (auto& [key, item] : queue_) {
      if (item.drop) drops.push_back(std::move(item.drop));
    }
    queue_.clear();
    index_.clear();
  }
  for (auto& drop : drops) {
    try {
      drop();
    } catch (...) {
    }
  }
}

DelayedDispatcher::Id DelayedDispatcher::Schedule(double delaySeconds, engine::UniqueFunction work,
                                                  engine::UniqueFunction drop) {
  const double due = Now() + (delaySeconds > 0 ? delaySeconds : 0);
  Id id;
  {
    std::lock_guard lock(mutex_);
    id = nextId_++;
    // The id in the key keeps items with the same due time apart and in the order they were
    // scheduled.
    queue_.emplace(std::pair(due, id), Item{id, std::move(work), std::move(drop)});
    index_.emplace(id, std::pair(due, id));
  }
  wake_.notify_all();
  return id;
}

// False once the work has been taken to run, or for an unknown id. A cancelled item has neither
// its work nor its drop called.
bool DelayedDispatcher::Cancel(Id id) {
  std::lock_guard lock(mutex_);
  auto it = index_.find(id);
  if (it == index_.end()) return false;
  queue_.erase(it->second);
  index_.erase(it);
  return true;
}

bool DelayedDispatcher::HasDueWork() {
  std::lock_guard lock(mutex_);
  return running_ || (!queue_.empty() && queue_.begin()->first.first <= Now());
}

void DelayedDispatcher::Loop() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (queue_.empty()) {
      // Every wait returns to the loop's condition, so a stop, new work or a spurious wake-up is
      // judged afresh.
      wake_.wait(lock);
      continue;
    }
    auto first = queue_.begin();
    const double wait = first->first.first - Now();
    if (wait > 0) {
      // A manual time source only moves when a test steps it, without telling anyone: look again
      // every 2 ms. The real clock is waited for exactly (new work still wakes the thread).
      const bool realClock = dynamic_cast<const engine::RealTimeSource*>(engine::CurrentTimeSource().get()) != nullptr;
      wake_.wait_for(lock, std::chrono::duration<double>(realClock || wait < 0.002 ? wait : 0.002));
      continue;
    }
    Item item = std::move(first->second);
    index_.erase(item.id);
    queue_.erase(first);
    // Set before the lock is released, so HasDueWork cannot see a moment when the item is neither
    // queued nor running.
    running_ = true;
    lock.unlock();
    try {
      item.work();
    } catch (const std::exception& e) {
      engine::Log::Error("{}: background work failed: {}", name_, e.what());
    } catch (...) {
      engine::Log::Error("{}: background work failed", name_);
    }
    item = Item{};  // what the work holds goes before it counts as done
    lock.lock();
    running_ = false;
  }
}

}  // namespace platform
