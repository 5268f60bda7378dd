#pragma once
// The shared state behind Task<T> and TaskCompletionSource<T>: the end state (result, exception or
// cancellation) and the continuations waiting for it.
//
// Concurrency: any thread may complete, read or add continuations. Completion happens once: under
// the mutex the first completer writes the value or exception, then stores the status with release
// order; readers load the status with acquire order, so a reader that sees an end state also sees the
// value written before it (no lock needed to read a completed task). Continuations are taken out under
// the mutex and run on the completing thread after it is released; a continuation added after the
// end runs at once on the adding thread (or the adder is told so, see TryAddContinuation).
#include "engine/core/UniqueFunction.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

enum class TaskStatus { Running, RanToCompletion, Faulted, Canceled };

// What awaiting or reading the result of a cancelled task throws; thrown inside a task body it ends
// that task as cancelled rather than faulted.
class TaskCanceledException : public std::runtime_error {
 public:
  TaskCanceledException() : std::runtime_error("the task was cancelled") {}
  explicit TaskCanceledException(const std::string& what) : std::runtime_error(what) {}
};

// The fault of a task that did not end within its time-out (WithTimeout).
class TimeoutException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

namespace detail {

class TaskStateBase {
 public:
  TaskStateBase() = default;
  TaskStateBase(const TaskStateBase&) = delete;
  TaskStateBase& operator=(const TaskStateBase&) = delete;

  TaskStatus Status() const { return status_.load(std::memory_order_acquire); }
  bool IsDone() const { return Status() != TaskStatus::Running; }
  // The fault (null unless faulted). Read only after Status() showed the end state.
  std::exception_ptr Exception() const { return Status() == TaskStatus::Faulted ? exception_ : nullptr; }

  // Registers work to run when the task ends; false (and `work` untouched) when it already has.
  bool TryAddContinuation(UniqueFunction& work);
  // Registers the work `make()` returns, made under the lock only while the task is still running;
  // false when it already ended (nothing is made).
  template <typename Make>
  bool TryAddContinuationMade(Make&& make) {
    std::lock_guard lock(mutex_);
    if (status_.load(std::memory_order_relaxed) != TaskStatus::Running) return false;
    continuations_.push_back(make());
    return true;
  }
  // Registers work to run when the task ends, or runs it now if it already has.
  void AddContinuation(UniqueFunction work);
  // Blocks the calling thread until the task ends.
  void Wait() const;

  bool TrySetException(std::exception_ptr exception);
  bool TrySetCanceled();
  // Rethrows the fault, or throws TaskCanceledException; returns when completed successfully.
  void ThrowIfNotSucceeded() const;

 protected:
  // Ends the task once: `store` writes the value under the mutex. False when it already ended.
  template <typename Store>
  bool TryComplete(TaskStatus status, std::exception_ptr exception, Store&& store) {
    std::vector<UniqueFunction> continuations;
    {
      std::lock_guard lock(mutex_);
      if (status_.load(std::memory_order_relaxed) != TaskStatus::Running) return false;
      store();
      exception_ = std::move(exception);
      status_.store(status, std::memory_order_release);
      continuations.swap(continuations_);
    }
    done_.notify_all();
    RunContinuations(continuations);
    return true;
  }

 private:
  static void RunContinuations(std::vector<UniqueFunction>& continuations);

  mutable std::mutex mutex_;
  mutable std::condition_variable done_;
  std::atomic<TaskStatus> status_{TaskStatus::Running};
  std::exception_ptr exception_;
  std::vector<UniqueFunction> continuations_;
};

template <typename T>
class TaskState final : public TaskStateBase {
 public:
  template <typename U>
  bool TrySetResult(U&& value) {
    return TryComplete(TaskStatus::RanToCompletion, nullptr, [&] { value_.emplace(std::forward<U>(value)); });
  }
  // Only after the task completed successfully.
  const T& Value() const { return *value_; }
  T& Value() { return *value_; }

 private:
  std::optional<T> value_;
};

template <>
class TaskState<void> final : public TaskStateBase {
 public:
  bool TrySetResult() {
    return TryComplete(TaskStatus::RanToCompletion, nullptr, [] {});
  }
};

}  // namespace detail
}  // namespace engine
