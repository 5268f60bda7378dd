#pragma once
// What a routine can co_await (see Routine.h):
//   co_await WaitForSeconds(s);          // scaled game time (follows Time::timeScale)
//   co_await WaitForSecondsRealtime(s);  // unscaled time
//   co_await NextFrame();                // the next frame's routine stage
//   co_await EndOfFrame();               // after rendering of this frame
//   co_await WaitUntil(pred);            // resumes on the first frame pred() holds
//   co_await WaitWhile(pred);            // resumes on the first frame pred() fails
//   co_await anything with bool KeepWaiting()   // polled once per frame
//   co_await WaitForTask(task);          // polls the task's IsCompleted()
//   co_await OtherRoutine();             // runs nested to its end
// Every wait suspends at least until the next routine stage; condition waits are evaluated once per
// frame, after Update.
//
// A condition that owns what it captures is passed by name, never written as a lambda inside the
// co_await expression: this compiler destroys such a lambda twice (a heap use-after-free).
//   auto ready = [self = engine::Ref<Foo>(this), key] { ... };   // named, lives in the routine's frame
//   co_await WaitUntil(ready);
// A function, or a lambda that owns nothing (no captures, or captures by reference), may be written
// in place: `co_await WaitWhile(&IsBusy);`, `co_await WaitUntil([&] { return done; });`. The owning
// form in place does not compile (see WaitPredicate).
#include <concepts>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

// What WaitUntil, WaitWhile and the game's own polled waits accept as a condition: a callable that
// answers a bool, passed by name (an lvalue), or a temporary whose destruction does nothing (a
// function pointer, a lambda without owning captures). A temporary that owns something is refused.
template <typename F>
concept WaitPredicate = std::is_invocable_r_v<bool, std::remove_cvref_t<F>&> &&
                        (std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>);

struct WaitForSeconds {
  explicit WaitForSeconds(float s) : seconds(s) {}
  float seconds;
};

struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float s) : seconds(s) {}
  float seconds;
};

struct NextFrame {};

struct EndOfFrame {};

class WaitUntil {
 public:
  template <WaitPredicate F>
  explicit WaitUntil(F&& p) : predicate(std::forward<F>(p)) {}
  bool KeepWaiting() const { return !predicate(); }

 private:
  std::function<bool()> predicate;
};

class WaitWhile {
 public:
  template <WaitPredicate F>
  explicit WaitWhile(F&& p) : predicate(std::forward<F>(p)) {}
  bool KeepWaiting() const { return predicate(); }

 private:
  std::function<bool()> predicate;
};

// Polls a task's flags: ends once it has completed, faulted or been cancelled. Routines never
// resume on a task's thread; they only look at its state once per frame.
template <typename TaskType>
class WaitForTask {
 public:
  explicit WaitForTask(TaskType task) : task_(std::move(task)) {}
  bool KeepWaiting() const { return !task_.IsCompleted(); }
  const TaskType& task() const { return task_; }

 private:
  TaskType task_;
};

}  // namespace engine
