#pragma once
// Runs the routines of one scene: starts them (stepping at once to the first wait), resumes them in
// the frame's routine stages and stops them. A routine is resumed at most once per stage and never in
// the frame in which it began its wait, except that an end-of-frame wait ends at the end of the frame
// it was made in. A routine that throws is logged and ends.
//
// Main thread only.
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineHandle.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Behaviour;

namespace detail {
struct RoutineState {
  Routine::Handle top;             // the routine started (owned; destroyed when it ends or stops)
  std::coroutine_handle<> current;  // the innermost nested routine, the one to resume
  RoutineScheduler* scheduler = nullptr;
  Behaviour* owner = nullptr;
  WaitKind wait = WaitKind::None;
  double until = 0;
  std::function<bool()> keepWaiting;
  std::uint64_t waitFrame = 0;
  bool running = false;
  bool stopRequested = false;
  bool finished = false;
};
}  // namespace detail

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Starts `routine` for `owner` (none: a routine of the scene itself) and steps it to its first wait.
  RoutineHandle Start(Routine routine, Behaviour* owner);
  void Stop(const RoutineHandle& handle);
  void StopAll();

  // Frame stages, called by the engine. BeginFrame takes the frame's (scaled and unscaled) time.
  void BeginFrame(double time, double unscaledTime);
  // Resumes routines waiting for the next frame, a time or a condition.
  void RunFrameStage();
  // Resumes routines waiting for the end of the frame.
  void RunEndOfFrameStage();

  std::uint64_t frame() const { return frame_; }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  std::size_t runningCount() const;

 private:
  friend void detail::SetWait(detail::RoutineState&, detail::WaitKind, double, std::function<bool()>);
  void Step(detail::RoutineState& state);
  void Finish(detail::RoutineState& state);
  bool Due(const detail::RoutineState& state) const;
  void Sweep();

  std::vector<std::shared_ptr<detail::RoutineState>> routines_;
  std::uint64_t frame_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  bool sweepNeeded_ = false;
};

}  // namespace engine
