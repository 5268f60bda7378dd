#pragma once
// Work of a sandbox SDK that is due at a time of the engine's time source: queued with After and
// run, due order first and queue order among equals, once per frame in the engine's tween stage
// (after Update and the routines). So a sandbox never answers inside the call that asked, and a test
// on the manual clock steps its answers frame by frame. A failing piece of work is logged and the
// rest runs.
//
// Concurrency: main thread only. Made with std::make_shared: the engine's frame system holds a weak
// handle to it, so the queue (and the sandbox owning it) may die before the engine.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/EngineSystemSlot.h"

namespace platform {

class FrameQueue : public std::enable_shared_from_this<FrameQueue> {
 public:
  // `owner` names the sandbox in the log lines of failing work.
  explicit FrameQueue(std::string owner) : owner_(std::move(owner)) {}

  // Runs `run` in the first frame at or after `seconds` from now (0: this frame's tween stage).
  void After(double seconds, std::function<void()> run);
  // Runs the work that is due now. The engine's frame does it; tests may call it too.
  void Pump();
  bool Empty() const { return work_.empty(); }

  static double Now();

 private:
  struct Work {
    double due;
    std::uint64_t order;
    std::function<void()> run;
  };
  void Install();

  std::string owner_;
  std::vector<Work> work_;
  std::uint64_t nextOrder_ = 0;
  engine::EngineSystemSlot slot_;
};

}  // namespace platform
