#pragma once
// A wait that a routine yields: it ends on the first frame on which its condition holds, or once the
// local wall clock is strictly past its deadline. The deadline is fixed when the wait is made; a
// time-out of 0 means none. Ending by time-out never touches what was awaited.
#include <functional>

#include "engine/core/DateTime.h"
#include "engine/core/Task.h"

class PolledWait {
 public:
  PolledWait(std::function<bool()> condition, float timeoutSeconds);

  // Ends when the task has completed, faulted or been cancelled, or at the time-out.
  template <class T>
  static PolledWait ForTask(engine::Task<T> task, float timeoutSeconds) {
    return PolledWait([task = std::move(task)] { return task.IsCompleted(); }, timeoutSeconds);
  }

  // Polled by the engine once per frame: true while the wait goes on.
  bool KeepWaiting() const;

  const engine::DateTime& Deadline() const { return deadline; }

 private:
  std::function<bool()> condition;
  engine::DateTime deadline;
};
