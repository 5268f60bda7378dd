#include "platform/core/FrameQueue.h"

#include "engine/core/Log.h"
#include "engine/core/TimeSource.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <utility>

namespace platform {

double FrameQueue::Now() { return engine::CurrentTimeSource()->MonotonicSeconds(); }

// The frame work is a system of the current engine; a new engine (even at the same address) gets it
// again, because the system's token dies with the old engine's list of systems.
void FrameQueue::Install() {
  engine::Engine* current = engine::Engine::Current();
  if (!current || (current == installedOn_ && !installedToken_.expired())) return;
  auto alive = std::make_shared<int>(0);
  installedToken_ = alive;
  installedOn_ = current;
  std::weak_ptr<FrameQueue> self = weak_from_this();
  current->AddSystem(engine::FrameStage::Tweens, [alive, current, self] {
    if (engine::Engine::Current() != current) return;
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
