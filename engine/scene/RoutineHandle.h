#pragma once
// Names a started routine so it can be stopped or waited for. Empty when StartRoutine refused.
// A handle can be awaited inside another routine (it keeps waiting while the routine runs).
#include <memory>

namespace engine {

namespace detail {
struct RoutineState;
}

class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineState> state) : state_(std::move(state)) {}

  bool IsRunning() const;
  bool KeepWaiting() const { return IsRunning(); }
  explicit operator bool() const { return !state_.expired(); }
  bool operator==(const RoutineHandle& o) const { return !state_.owner_before(o.state_) && !o.state_.owner_before(state_); }

  const std::weak_ptr<detail::RoutineState>& state() const { return state_; }

 private:
  std::weak_ptr<detail::RoutineState> state_;
};

}  // namespace engine
