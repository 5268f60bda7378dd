#pragma once
// Work due at a time of the monotonic clock of the current time source (time-outs, delays). Checked
// at the start of every MainThreadQueue::Drain, so due work runs on the main thread, and a manual time
// source steps time-outs in tests without waiting.
//
// Concurrency: Schedule and Cancel may be called from any thread; FireDue from the main thread. The
// list is guarded by a mutex; due work is taken out under it and run outside.
#include "engine/core/UniqueFunction.h"

#include <cstddef>
#include <cstdint>

namespace engine {

class TaskTimers {
 public:
  using Id = std::uint64_t;
  // Runs `work` once the monotonic clock reaches now + seconds.
  static Id Schedule(double seconds, UniqueFunction work);
  // Drops a timer that has not fired; false when it already ran or never existed.
  static bool Cancel(Id id);
  static std::size_t FireDue();
  static void Clear();
  static std::size_t PendingCount();
};

}  // namespace engine
