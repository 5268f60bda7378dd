/*
 * Runs routines from wait to wait. Start() steps a routine at once to its first wait, SetWait()
 * records that wait, and the two stages step routines whose wait is over. `current` is the
 * innermost frame to resume, while `top` owns the whole chain of nested frames. BeginFrame() has
 * to advance the frame and clocks before the stages, since Due() compares against them. Finish()
 * destroys the frames, but the list entry stays until Sweep().
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/core/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

#include <algorithm>

namespace engine {

namespace detail {

void SetWait(RoutineState& state, WaitKind kind, double seconds, std::function<bool()> keepWaiting) {
  RoutineScheduler& s = *state.scheduler;
  state.wait = kind;
  // Due() needs a later frame than this one, so even a wait of 0 seconds lasts until the next
  // frame.
  state.waitFrame = s.frame_;
  state.keepWaiting = std::move(keepWaiting);
  // Counts from the frame's clock: 0.2 seconds asked for at time 5 ends in the first later frame
  // at or past 5.2.
  if (kind == WaitKind::ScaledTime) state.until = s.time_ + seconds;
  if (kind == WaitKind::Realtime) state.until = s.unscaledTime_ + seconds;
}

void SetCurrent(RoutineState& state, std::coroutine_handle<> current) { state.current = current; }

}  // namespace detail

bool RoutineHandle::IsRunning() const {
  auto s = state_.lock();
  // A routine asked to stop reads as not running even while its body is still executing.
  return s && !s->finished && !s->stopRequested;
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Start(Routine routine, Behaviour* owner) {
  if (!routine || routine.done()) return {};
  auto state = std::make_shared<detail::RoutineState>();
  state->top = routine.Release();
  state->current = state->top;
  state->scheduler = this;
  state->owner = owner;
  state->top.promise().state = state.get();
  // Listed before the first step, so a StopAll() from within the body finds it.
  routines_.push_back(state);
  if (owner) owner->routines_.push_back(state);
  RoutineHandle handle{state};
  Step(*state);
  return handle;
}

void RoutineScheduler::Step(detail::RoutineState& state) {
  // Resuming a coroutine that is already executing is undefined, so a nested call returns here.
  if (state.finished || state.running) return;
  state.running = true;
  // Cleared before resuming, because the body records its next wait during resume().
  state.wait = detail::WaitKind::None;
  state.keepWaiting = nullptr;
  state.current.resume();
  state.running = false;
  // A nested routine's end passes control to its parent, so only `top` being done ends the whole
  // routine.
  if (state.top.done()) {
    if (auto e = state.top.promise().exception) {
      try {
        std::rethrow_exception(e);
      } catch (const std::exception& ex) {
        Log::Error("A routine{} failed: {}", state.owner ? " of \"" + state.owner->name() + "\"" : std::string(),
                   ex.what());
      } catch (...) {
        Log::Error("A routine failed with an unknown error");
      }
    }
    Finish(state);
  } else if (state.stopRequested) {
    Finish(state);
  }
}

void RoutineScheduler::Finish(detail::RoutineState& state) {
  if (state.finished) return;
  // Set before the frames are destroyed: destructors of their locals may call Stop(), which then
  // returns early.
  state.finished = true;
  state.keepWaiting = nullptr;
  if (state.owner) {
    auto& list = state.owner->routines_;
    std::erase_if(list, [&](const auto& s) { return s.get() == &state; });
    state.owner = nullptr;
  }
  auto top = std::exchange(state.top, {});
  // routines_ is not erased from here, since a stage may be looping over it.
  sweepNeeded_ = true;
  if (top) top.destroy();  // frames of nested routines go with their awaiting frame
}

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  auto state = handle.state().lock();
  if (!state || state->scheduler != this || state->finished) return;
  state->stopRequested = true;
  if (!state->running) Finish(*state);  // a routine stopping itself ends at its next wait
}

void RoutineScheduler::StopAll() {
  // Works on a copy, as destroying frames can run code that changes routines_.
  auto all = routines_;
  for (auto& s : all) {
    s->stopRequested = true;
    if (!s->running) Finish(*s);
  }
}

void RoutineScheduler::BeginFrame(double time, double unscaledTime) {
  ++frame_;
  time_ = time;
  unscaledTime_ = unscaledTime;
}

bool RoutineScheduler::Due(const detail::RoutineState& s) const {
  // The frame check also stops a routine from being stepped twice in one frame by this stage.
  if (s.finished || s.running || s.waitFrame >= frame_) return false;
  switch (s.wait) {
    case detail::WaitKind::NextFrame:
      return true;
    case detail::WaitKind::ScaledTime:
      return time_ >= s.until;
    case detail::WaitKind::Realtime:
      return unscaledTime_ >= s.until;
    case detail::WaitKind::Condition:
      return !s.keepWaiting();
    case detail::WaitKind::None:
    case detail::WaitKind::EndOfFrame:
      return false;
  }
  return false;
}

void RoutineScheduler::RunFrameStage() {
  // Routines started during the stage wait from this frame on, so they are not due in it.
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    // Indexing and an own reference are needed because a step may start routines and reallocate
    // the list.
    std::shared_ptr<detail::RoutineState> s = routines_[i];
    bool due;
    // Conditions run outside the coroutine, so their exceptions never reach its promise and are
    // handled here.
    try {
      due = Due(*s);
    } catch (const std::exception& e) {
      Log::Error("A routine's wait condition failed: {}", e.what());
      Finish(*s);
      continue;
    }
    if (due) Step(*s);
  }
  Sweep();
}

void RoutineScheduler::RunEndOfFrameStage() {
  // Collected first, so a routine that waits for the end of frame again is not stepped twice in
  // this stage.
  std::vector<std::shared_ptr<detail::RoutineState>> due;
  for (auto& s : routines_) {
    if (!s->finished && !s->running && s->wait == detail::WaitKind::EndOfFrame) due.push_back(s);
  }
  for (auto& s : due) {
    // Checked again because an earlier step may have stopped this one.
    if (!s->finished && s->wait == detail::WaitKind::EndOfFrame) Step(*s);
  }
  Sweep();
}

void RoutineScheduler::Sweep() {
  if (!sweepNeeded_) return;
  sweepNeeded_ = false;
  std::erase_if(routines_, [](const auto& s) { return s->finished; });
}

std::size_t RoutineScheduler::runningCount() const {
  // Finished entries linger until the next sweep, so the list's size would count too many.
  return static_cast<std::size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& s) { return !s->finished; }));
}

}  // namespace engine
