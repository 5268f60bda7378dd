#pragma once
// Work handed to the main thread: any thread posts, the engine drains once per frame on the main
// thread. This is the only way other threads reach the scene.
//
// Concurrency: Post and IsMainThread may be called from any thread; Drain and Clear from the main
// thread only. The queue is guarded by a mutex; Drain takes the posted work out under the lock and runs
// it outside, so work may post more work (it runs at the next Drain) and may take as long as it likes.
// The main thread's id is an atomic with relaxed order: it is set once at start-up (or by a test
// before it starts threads) and threads started later see it through the thread start itself.
#include "engine/core/UniqueFunction.h"

#include <cstddef>
#include <functional>

namespace engine {

class MainThreadQueue {
 public:
  static void Post(UniqueFunction work);
  // Fires the task timers that are due, then runs the work posted before this call, in post order.
  // A piece of work that throws is logged and the rest still runs. Returns how many pieces ran.
  static std::size_t Drain();
  // Drops posted work without running it (between tests).
  static void Clear();
  static std::size_t PendingCount();
  // Blocks the main thread until work is posted or `maxSeconds` of real time pass; true when work is
  // waiting. For tests and tools that pump the queue until a worker's result arrives:
  //   while (!task.IsCompleted()) { MainThreadQueue::WaitForWork(); MainThreadQueue::Drain(); }
  // Timers (time-outs, delays) do not wake it: they follow the time source, not posted work.
  static bool WaitForWork(double maxSeconds = 30);
};

// True on the main thread: the thread that started the process, or the one MarkMainThread named.
bool IsMainThread();
// Names the calling thread as the main thread (a test or tool whose loop runs elsewhere).
void MarkMainThread();

}  // namespace engine
