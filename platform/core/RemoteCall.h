#pragma once
// The shape every asynchronous call of the embedded services shares: the work runs on a
// dispatcher's thread after the call's delay (plus any injected delay) and ends the returned task;
// a time-out on the same dispatcher faults the task if it has not ended by then, so every call
// completes or faults within its time-out. An offline plan never runs the work (the time-out faults
// the task); an injected error faults the task at the completion time instead of running the work.
// A call whose task already ended (timed out) does not run its work late.
//
// Concurrency: callable from any thread; the task ends on the dispatcher's thread. The work must be
// safe to run there (the embedded servers lock internally).
#include "engine/core/Task.h"
#include "platform/core/DelayedDispatcher.h"
#include "platform/core/FaultPlan.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace platform {

enum class CallFailure { Offline, TimedOut, Injected, ShutDown };

struct CallTiming {
  double delaySeconds = 0;
  double timeoutSeconds = 20;  // 0 or less: no time-out
};

// Makes the exception a failed call faults with, in the service's own error type.
using CallErrorFactory = std::function<std::exception_ptr(CallFailure, const std::string& message)>;

template <typename T, typename Work>
engine::Task<T> RemoteCall(DelayedDispatcher& dispatcher, FaultPlan& plan, CallTiming timing,
                           CallErrorFactory makeError, Work work) {
  engine::TaskCompletionSource<T> source;
  const FaultPlan::Faults faults = plan.TakeForCall();
  auto fail = [source, makeError](CallFailure kind, const std::string& message) mutable {
    source.TrySetException(makeError(kind, message));
  };
  // The time-out is scheduled first, so its id is known to the work, which cancels it on completion.
  DelayedDispatcher::Id timeoutId = 0;
  if (timing.timeoutSeconds > 0 || faults.offline) {
    const bool offline = faults.offline;
    const double seconds = timing.timeoutSeconds > 0 ? timing.timeoutSeconds : 0;
    timeoutId = dispatcher.Schedule(
        seconds,
        [fail, offline]() mutable {
          if (offline) {
            fail(CallFailure::Offline, "The operation could not be completed: the client is offline.");
          } else {
            fail(CallFailure::TimedOut, "The operation timed out.");
          }
        },
        [fail]() mutable { fail(CallFailure::ShutDown, "The service was shut down."); });
  }
  if (!faults.offline) {
    dispatcher.Schedule(
        timing.delaySeconds + faults.extraDelaySeconds,
        [source, fail, timeoutId, &dispatcher, error = faults.error, work = std::move(work)]() mutable {
          if (source.GetTask().IsCompleted()) return;
          if (error) {
            fail(CallFailure::Injected, *error);
          } else {
            try {
              if constexpr (std::is_void_v<T>) {
                work();
                source.TrySetResult();
              } else {
                source.TrySetResult(work());
              }
            } catch (...) {
              source.TrySetException(std::current_exception());
            }
          }
          if (timeoutId != 0) dispatcher.Cancel(timeoutId);
        },
        [fail]() mutable { fail(CallFailure::ShutDown, "The service was shut down."); });
  }
  return source.GetTask();
}

}  // namespace platform
