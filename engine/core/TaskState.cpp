/*
 * Adds continuations, blocks until the end, and ends a task with a fault or a cancellation. Both
 * endings go through TryComplete, where the first caller wins and then passes the waiting
 * continuations to RunContinuations. The mutex orders adding against ending, so a continuation is
 * either stored before the end or refused.
 */
#include "engine/core/TaskState.h"

#include "engine/core/Log.h"

namespace engine::detail {

bool TaskStateBase::TryAddContinuation(UniqueFunction& work) {
  std::lock_guard lock(mutex_);
  // Relaxed is enough because the status is written only under this mutex.
  if (status_.load(std::memory_order_relaxed) != TaskStatus::Running) return false;
  continuations_.push_back(std::move(work));
  return true;
}

void TaskStateBase::AddContinuation(UniqueFunction work) {
  if (TryAddContinuation(work)) return;
  // A refused work is still intact here. Running it through RunContinuations logs what it throws
  // instead of letting it reach the adder.
  std::vector<UniqueFunction> one;
  one.push_back(std::move(work));
  RunContinuations(one);
}

void TaskStateBase::Wait() const {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return status_.load(std::memory_order_relaxed) != TaskStatus::Running; });
}

bool TaskStateBase::TrySetException(std::exception_ptr exception) {
  // Rethrowing a null exception_ptr is undefined, so a faulted state must hold a real one.
  if (!exception) exception = std::make_exception_ptr(std::runtime_error("task faulted without an exception"));
  return TryComplete(TaskStatus::Faulted, std::move(exception), [] {});
}

bool TaskStateBase::TrySetCanceled() { return TryComplete(TaskStatus::Canceled, nullptr, [] {}); }

void TaskStateBase::ThrowIfNotSucceeded() const {
  switch (Status()) {
    case TaskStatus::Faulted: std::rethrow_exception(exception_);
    case TaskStatus::Canceled: throw TaskCanceledException();
    case TaskStatus::Running: throw std::logic_error("the task has not ended");
    case TaskStatus::RanToCompletion: return;
  }
}

void TaskStateBase::RunContinuations(std::vector<UniqueFunction>& continuations) {
  for (UniqueFunction& work : continuations) {
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error("task continuation failed: {}", e.what());
    } catch (...) {
      Log::Error("task continuation failed with an unknown exception");
    }
  }
}

}  // namespace engine::detail
