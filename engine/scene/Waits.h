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
#include <functional>
#include <utility>

namespace engine {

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

struct WaitUntil {
  explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
  bool KeepWaiting() const { return !predicate(); }
  std::function<bool()> predicate;
};

struct WaitWhile {
  explicit WaitWhile(std::function<bool()> p) : predicate(std::move(p)) {}
  bool KeepWaiting() const { return predicate(); }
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
