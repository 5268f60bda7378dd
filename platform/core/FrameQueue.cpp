/*
 * Holds callbacks with a due time and runs them from a frame system that After installs on the
 * current engine. Pump moves the due work out of the queue before running it, so a callback may
 * call After freely; what it adds waits for a later Pump, even with a delay of zero.
 */
#include "platform/core/FrameQueue.h"

#include "engine/core/Log.h"
#include "engine/core/TimeSource.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

namespace platform {

double FrameQueue::Now() { return engine::CurrentTimeSource()->MonotonicSeconds(); }

// The frame work is a system of the current engine, installed again on a new one.
void FrameQueue::Install() {
  std::weak_ptr<FrameQueue> self = weak_from_this();
  slot_.Install(engine::FrameStage::Tweens, [self] {
    if (auto queue = self.lock()) queue->Pump();
  });
}

void FrameQueue::After(double seconds, std::function<void()> run) {
  Install();
  work_.push_back(Work{Now() + std::max(0.0, seconds), nextOrder_++, std::move(run)});
}

void FrameQueue::Pump() {
  const double now = Now();
  std::vector<Work> due;
  auto split = std::stable_partition(work_.begin(), work_.end(), [now](const Work& w) { return w.due > now; });
  std::move(split, work_.end(), std::back_inserter(due));
  work_.erase(split, work_.end());
  // Two callbacks due at 1.0 with orders 4 and 2 run as 2, then 4.
  std::sort(due.begin(), due.end(),
            [](const Work& a, const Work& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  for (Work& w : due) {
    try {
      w.run();
    } catch (const std::exception& e) {
      engine::Log::Error("{}: a callback failed: {}", owner_, e.what());
    }
  }
}

}  // namespace platform
