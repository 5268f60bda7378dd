#pragma once
// A wait that a routine yields: it ends on the first frame on which its condition holds, or once the
// local wall clock is strictly past its deadline. The deadline is fixed when the wait is made; a
// time-out of 0 means none. Ending by time-out never touches what was awaited. A condition that owns
// what it captures is passed by name (see engine/scene/Waits.h).
#include <functional>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"
#include "engine/scene/Waits.h"

class PolledWait {
 public:
  template <engine::WaitPredicate F>
  PolledWait(F&& condition, float timeoutSeconds) : PolledWait(Condition(std::forward<F>(condition)), timeoutSeconds) {}

  // Ends when the task has completed, faulted or been cancelled, or at the time-out.
  template <class T>
  static PolledWait ForTask(engine::Task<T> task, float timeoutSeconds) {
    auto ended = [task = std::move(task)] { return task.IsCompleted(); };
    return PolledWait(ended, timeoutSeconds);
  }

  // Polled by the engine once per frame: true while the wait goes on.
  bool KeepWaiting() const;

  const engine::DateTime& Deadline() const { return deadline; }

 private:
  struct Condition {
    std::function<bool()> test;
  };
  PolledWait(Condition condition, float timeoutSeconds);

  std::function<bool()> condition;
  engine::DateTime deadline;
};
