#pragma once
// engine::Routine: a resumable routine (C++20 coroutine) that a Behaviour starts and the engine
// steps at most once per frame. A function returning Routine may co_await the waits of Waits.h and
// other routines:
//
//   engine::Routine Blink(Ref<GameObject> target) {
//     for (int i = 0; i < 3; ++i) {
//       target->SetActive(false);
//       co_await WaitForSeconds(0.2f);
//       target->SetActive(true);
//       co_await NextFrame();
//     }
//   }
//   behaviour.StartRoutine(Blink(light));
//
// A coroutine lambda must not capture (its captures die with the lambda object before the routine
// resumes): pass what it needs as parameters, which live in the routine's frame.
// A Routine has one owner (move-only). It does nothing until started (or awaited by a running
// routine); destroying it stops it. Main thread only, like the scene.
#include "engine/scene/Waits.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

class Behaviour;
class RoutineScheduler;

namespace detail {

enum class WaitKind { None, NextFrame, EndOfFrame, ScaledTime, Realtime, Condition };

struct RoutineState;
// Records the wait the running routine suspends on (defined with the scheduler).
void SetWait(RoutineState& state, WaitKind kind, double seconds = 0, std::function<bool()> keepWaiting = {});
void SetCurrent(RoutineState& state, std::coroutine_handle<> current);

template <typename W>
concept PolledWait = requires(W& w) {
  { w.KeepWaiting() } -> std::convertible_to<bool>;
};

// Suspends the routine on one wait; the scheduler resumes it when the wait is over.
struct WaitAwaiter {
  RoutineState* state;
  WaitKind kind;
  double seconds = 0;
  std::function<bool()> keepWaiting;

  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) { SetWait(*state, kind, seconds, std::move(keepWaiting)); }
  void await_resume() const noexcept {}
};

}  // namespace detail

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      if (handle_) handle_.destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  explicit operator bool() const { return static_cast<bool>(handle_); }
  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  Handle Release() { return std::exchange(handle_, {}); }

 private:
  explicit Routine(Handle h) : handle_(h) {}
  Handle handle_;

  friend struct promise_type;
};

namespace detail {
// co_await of a nested routine: it starts at once and the caller resumes when it ends.
struct NestedAwaiter {
  Routine child;
  RoutineState* state;

  bool await_ready() const noexcept { return child.done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent);
  void await_resume();
};

struct FinalAwaiter {
  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(Routine::Handle h) noexcept;
  void await_resume() const noexcept {}
};
}  // namespace detail

struct Routine::promise_type {
  detail::RoutineState* state = nullptr;  // the running chain this frame belongs to
  std::coroutine_handle<> parent;         // the routine awaiting this one, none at the top
  std::exception_ptr exception;

  Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  detail::FinalAwaiter final_suspend() const noexcept { return {}; }
  void return_void() const noexcept {}
  void unhandled_exception() { exception = std::current_exception(); }

  detail::WaitAwaiter await_transform(WaitForSeconds w) { return {state, detail::WaitKind::ScaledTime, w.seconds, {}}; }
  detail::WaitAwaiter await_transform(WaitForSecondsRealtime w) {
    return {state, detail::WaitKind::Realtime, w.seconds, {}};
  }
  detail::WaitAwaiter await_transform(NextFrame) { return {state, detail::WaitKind::NextFrame, 0, {}}; }
  detail::WaitAwaiter await_transform(EndOfFrame) { return {state, detail::WaitKind::EndOfFrame, 0, {}}; }
  detail::NestedAwaiter await_transform(Routine&& child) { return {std::move(child), state}; }

  // Any polled wait: an rvalue is kept by the routine, an lvalue is watched where it lives.
  template <detail::PolledWait W>
  detail::WaitAwaiter await_transform(W&& wait) {
    std::function<bool()> keep;
    if constexpr (std::is_lvalue_reference_v<W>) {
      keep = [&wait] { return static_cast<bool>(wait.KeepWaiting()); };
    } else {
      auto held = std::make_shared<std::remove_cvref_t<W>>(std::forward<W>(wait));
      keep = [held] { return static_cast<bool>(held->KeepWaiting()); };
    }
    return {state, detail::WaitKind::Condition, 0, std::move(keep)};
  }
};

namespace detail {

inline std::coroutine_handle<> NestedAwaiter::await_suspend(std::coroutine_handle<> parent) {
  auto h = child.handle();
  auto& p = h.promise();
  p.state = state;
  p.parent = parent;
  SetCurrent(*state, h);
  return h;
}

inline void NestedAwaiter::await_resume() {
  auto h = child.handle();
  if (h && h.promise().exception) std::rethrow_exception(h.promise().exception);
}

inline std::coroutine_handle<> FinalAwaiter::await_suspend(Routine::Handle h) noexcept {
  auto& p = h.promise();
  if (p.parent) {
    SetCurrent(*p.state, p.parent);
    return p.parent;
  }
  return std::noop_coroutine();
}

}  // namespace detail

}  // namespace engine
