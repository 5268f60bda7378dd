#pragma once
// The game's asynchronous operations. Task<T> (T may be void) is a shared, copyable handle to one
// operation that ends once: completed with a value, faulted with an exception, or cancelled. Made by a
// TaskCompletionSource, by Task<T>::Run on the thread pool, by FromResult/FromException, or by a
// coroutine returning Task<T>:
//
//   engine::Task<int> CountWords() {
//     std::string text = co_await LoadAsync();   // other tasks may be awaited
//     co_return Count(text);
//   }
//
// A coroutine runs at once (on the caller's thread) up to its first co_await of an unfinished task.
// When it waits, it resumes on the main thread (posted through the MainThreadQueue) if it was running
// on the main thread when it waited, and otherwise on the thread that ends the awaited task. Awaiting
// a finished task does not suspend. A cancelled awaited task throws TaskCanceledException into the
// coroutine; a coroutine that ends with that exception ends cancelled, any other escaping exception
// faults it.
//
// Ownership: a waiting coroutine frame has one owner at a time, the continuation registered on the
// awaited task (then the main-thread queue entry it posts). Whoever runs it releases the frame to the
// resumed coroutine; if it is dropped unrun (queue cleared between tests), the frame is destroyed and
// its task ends cancelled. A frame waiting for a task that never ends is never freed.
//
// Concurrency: every member of Task and TaskCompletionSource may be used from any thread (see
// TaskState.h for the ordering). Result() waits for the end on worker threads; on the main thread it
// throws std::logic_error for a task that has not ended, since blocking the frame would hang the game
// (and for ever when the task needs the main thread to end); call Wait() to block deliberately.
#include "engine/core/MainThreadQueue.h"
#include "engine/core/TaskState.h"
#include "engine/core/TaskTimers.h"
#include "engine/core/ThreadPool.h"

#include <fmt/format.h>

#include <atomic>
#include <coroutine>
#include <memory>
#include <mutex>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

template <typename T>
class Task;
template <typename T>
class TaskCompletionSource;

namespace detail {

template <typename T>
struct TaskPromise;

// Owns a suspended coroutine frame until it is resumed (move-only: one owner).
class CoroutineOwner {
 public:
  explicit CoroutineOwner(std::coroutine_handle<> h) : handle_(h) {}
  CoroutineOwner(CoroutineOwner&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  CoroutineOwner& operator=(CoroutineOwner&&) = delete;
  CoroutineOwner(const CoroutineOwner&) = delete;
  ~CoroutineOwner() {
    if (handle_) handle_.destroy();
  }
  // Hands the frame back to the coroutine itself and runs it.
  void Resume() { std::exchange(handle_, {}).resume(); }

 private:
  std::coroutine_handle<> handle_;
};

struct TaskPromiseTag {};

// Runs `body` and ends `state` with its value, its exception or cancellation.
template <typename T, typename Body>
void RunInto(TaskState<T>& state, Body&& body) {
  try {
    if constexpr (std::is_void_v<T>) {
      body();
      state.TrySetResult();
    } else {
      state.TrySetResult(body());
    }
  } catch (const TaskCanceledException&) {
    state.TrySetCanceled();
  } catch (...) {
    state.TrySetException(std::current_exception());
  }
}

template <typename T>
void CopyOutcome(const TaskState<T>& from, TaskState<T>& to) {
  switch (from.Status()) {
    case TaskStatus::RanToCompletion:
      if constexpr (std::is_void_v<T>) {
        to.TrySetResult();
      } else {
        to.TrySetResult(from.Value());
      }
      break;
    case TaskStatus::Faulted: to.TrySetException(from.Exception()); break;
    case TaskStatus::Canceled: to.TrySetCanceled(); break;
    case TaskStatus::Running: break;
  }
}

}  // namespace detail

template <typename T>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;
  using ValueType = T;

  // A handle to no task: every flag is false and Result throws.
  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

  bool Valid() const { return state_ != nullptr; }
  TaskStatus Status() const { return state_ ? state_->Status() : TaskStatus::Running; }
  // True for any end state.
  bool IsCompleted() const { return state_ && state_->IsDone(); }
  bool IsCompletedSuccessfully() const { return Status() == TaskStatus::RanToCompletion && state_; }
  bool IsFaulted() const { return state_ && Status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return state_ && Status() == TaskStatus::Canceled; }
  std::exception_ptr Exception() const { return state_ ? state_->Exception() : nullptr; }

  // The value; rethrows the fault; throws TaskCanceledException when cancelled. See the header
  // comment for a task that has not ended.
  T Result() const {
    const detail::TaskState<T>& s = CheckedState();
    if (!s.IsDone()) {
      if (IsMainThread()) throw std::logic_error("Result() of a running task on the main thread");
      s.Wait();
    }
    s.ThrowIfNotSucceeded();
    if constexpr (!std::is_void_v<T>) return s.Value();
  }

  // Blocks the calling thread until the task ends (tests, tools; never the game's frame).
  void Wait() const { CheckedState().Wait(); }

  // Runs fn(thisTask) when the task ends, on the thread that ends it (at once if it has ended); the
  // returned task ends with fn's value or exception.
  template <typename F>
  auto ContinueWith(F fn) const -> Task<std::invoke_result_t<F&, const Task&>> {
    using R = std::invoke_result_t<F&, const Task&>;
    auto next = std::make_shared<detail::TaskState<R>>();
    CheckedState();
    // Weak: the continuation sits in this very state, which is alive whenever it runs.
    state_->AddContinuation([self = std::weak_ptr(state_), fn = std::move(fn), next]() mutable {
      const Task done(self.lock());
      detail::RunInto(*next, [&]() -> R { return fn(done); });
    });
    return Task<R>(next);
  }

  // Runs fn on the engine's thread pool; the task ends with its value or exception (a
  // TaskCanceledException cancels it).
  template <typename F>
    requires std::is_invocable_v<F&>
  static Task Run(F fn) {
    auto state = std::make_shared<detail::TaskState<T>>();
    ThreadPool::Default().Post([state, fn = std::move(fn)]() mutable {
      detail::RunInto(*state, [&]() -> T { return fn(); });
    });
    return Task(state);
  }

  template <typename U = T>
    requires(!std::is_void_v<T> && std::is_constructible_v<T, U &&>)
  static Task FromResult(U&& value) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TrySetResult(std::forward<U>(value));
    return Task(state);
  }
  static Task CompletedTask()
    requires std::is_void_v<T>
  {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TrySetResult();
    return Task(state);
  }
  static Task FromException(std::exception_ptr exception) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TrySetException(std::move(exception));
    return Task(state);
  }
  static Task FromCanceled() {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->TrySetCanceled();
    return Task(state);
  }

  struct Awaiter {
    std::shared_ptr<detail::TaskState<T>> state;

    bool await_ready() const { return state->IsDone(); }

    template <typename P>
    bool await_suspend(std::coroutine_handle<P> h) {
      const bool onMain = IsMainThread();
      // The continuation is made under the task's lock only if the task is still running, so a task
      // that ended meanwhile leaves the frame untouched and the coroutine goes on here.
      return state->TryAddContinuationMade([&]() -> UniqueFunction {
        if constexpr (std::is_base_of_v<detail::TaskPromiseTag, P>) {
          // A task coroutine: its frame is owned by the continuation while it waits.
          detail::CoroutineOwner owner(h);
          if (onMain)
            return [owner = std::move(owner)]() mutable {
              MainThreadQueue::Post([owner = std::move(owner)]() mutable { owner.Resume(); });
            };
          return [owner = std::move(owner)]() mutable { owner.Resume(); };
        } else {
          // Another coroutine type owns its own frame; only resume it (it must outlive the wait).
          std::coroutine_handle<> plain = h;
          if (onMain) return [plain] { MainThreadQueue::Post([plain] { plain.resume(); }); };
          return [plain] { plain.resume(); };
        }
      });
    }

    T await_resume() const {
      state->ThrowIfNotSucceeded();
      if constexpr (!std::is_void_v<T>) return state->Value();
    }

  };

  Awaiter operator co_await() const { return Awaiter{std::shared_ptr<detail::TaskState<T>>(CheckedStatePtr())}; }

  // The shared state (for the engine's own helpers).
  const std::shared_ptr<detail::TaskState<T>>& State() const { return state_; }

 private:
  const detail::TaskState<T>& CheckedState() const {
    if (!state_) throw std::logic_error("use of an empty task handle");
    return *state_;
  }
  const std::shared_ptr<detail::TaskState<T>>& CheckedStatePtr() const {
    CheckedState();
    return state_;
  }

  std::shared_ptr<detail::TaskState<T>> state_;
};

template <typename T>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : state_(std::make_shared<detail::TaskState<T>>()) {}

  Task<T> GetTask() const { return Task<T>(state_); }

  // The Try forms return false when the task already ended; the others throw std::logic_error then.
  template <typename U = T>
    requires(!std::is_void_v<T>)
  bool TrySetResult(U&& value) {
    return state_->TrySetResult(std::forward<U>(value));
  }
  bool TrySetResult()
    requires std::is_void_v<T>
  {
    return state_->TrySetResult();
  }
  template <typename U = T>
    requires(!std::is_void_v<T>)
  void SetResult(U&& value) {
    Check(TrySetResult(std::forward<U>(value)));
  }
  void SetResult()
    requires std::is_void_v<T>
  {
    Check(TrySetResult());
  }
  bool TrySetException(std::exception_ptr exception) { return state_->TrySetException(std::move(exception)); }
  void SetException(std::exception_ptr exception) { Check(TrySetException(std::move(exception))); }
  bool TrySetCanceled() { return state_->TrySetCanceled(); }
  void SetCanceled() { Check(TrySetCanceled()); }

 private:
  static void Check(bool set) {
    if (!set) throw std::logic_error("the task has already ended");
  }
  std::shared_ptr<detail::TaskState<T>> state_;
};

namespace detail {

template <typename T>
struct TaskPromiseBase : TaskPromiseTag {
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  std::exception_ptr exception;

  Task<T> get_return_object() { return Task<T>(state); }
  // Eager: the body runs on the caller's thread up to its first wait.
  std::suspend_never initial_suspend() noexcept { return {}; }
  void unhandled_exception() noexcept { exception = std::current_exception(); }
  // A frame destroyed while it waits (its continuation was dropped) never ends on its own.
  ~TaskPromiseBase() {
    if (state) state->TrySetCanceled();
  }

  // Ends the task after the frame is gone, so continuations never run on top of a finished frame.
  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> h) noexcept {
      P& p = h.promise();
      std::shared_ptr<TaskState<T>> done = std::move(p.state);
      const std::exception_ptr fault = p.exception;
      if constexpr (std::is_void_v<T>) {
        h.destroy();
        if (!fault) done->TrySetResult();
      } else {
        std::optional<T> value = std::move(p.result);
        h.destroy();
        if (!fault && value) done->TrySetResult(std::move(*value));
      }
      if (fault) {
        try {
          std::rethrow_exception(fault);
        } catch (const TaskCanceledException&) {
          done->TrySetCanceled();
        } catch (...) {
          done->TrySetException(fault);
        }
      }
    }
    void await_resume() noexcept {}
  };
  FinalAwaiter final_suspend() noexcept { return {}; }
};

template <typename T>
struct TaskPromise : TaskPromiseBase<T> {
  std::optional<T> result;
  template <typename U = T>
  void return_value(U&& value) {
    result.emplace(std::forward<U>(value));
  }
};

template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
  void return_void() {}
};

}  // namespace detail

// A task that ends as `task` does, or faults with TimeoutException once `seconds` of the time source's
// monotonic clock have passed first (checked on the main thread at each MainThreadQueue::Drain).
template <typename T>
Task<T> WithTimeout(Task<T> task, double seconds) {
  if (!task.Valid() || task.IsCompleted()) return task;
  auto out = std::make_shared<detail::TaskState<T>>();
  const TaskTimers::Id timer = TaskTimers::Schedule(seconds, [out, seconds] {
    out->TrySetException(std::make_exception_ptr(TimeoutException(fmt::format("timed out after {} s", seconds))));
  });
  task.State()->AddContinuation([from = std::weak_ptr(task.State()), out, timer] {
    TaskTimers::Cancel(timer);
    if (const auto done = from.lock()) detail::CopyOutcome(*done, *out);
  });
  return Task<T>(out);
}

// A task that completes once `seconds` of the monotonic clock have passed (on the main thread, at a
// MainThreadQueue::Drain).
inline Task<void> Delay(double seconds) {
  auto state = std::make_shared<detail::TaskState<void>>();
  TaskTimers::Schedule(seconds, [state] { state->TrySetResult(); });
  return Task<void>(state);
}

// A task that ends when every task has ended: faulted with the first fault seen if any faulted, else
// cancelled if any was cancelled, else completed.
template <typename T>
Task<void> WhenAll(const std::vector<Task<T>>& tasks) {
  auto out = std::make_shared<detail::TaskState<void>>();
  struct Join {
    std::mutex mutex;
    std::size_t remaining;
    std::exception_ptr fault;
    bool canceled = false;
  };
  auto join = std::make_shared<Join>();
  join->remaining = tasks.size();
  if (tasks.empty()) out->TrySetResult();
  for (const Task<T>& t : tasks) {
    t.State()->AddContinuation([from = std::weak_ptr(t.State()), join, out] {
      const auto done = from.lock();
      std::unique_lock lock(join->mutex);
      if (done && done->Status() == TaskStatus::Faulted && !join->fault) join->fault = done->Exception();
      if (done && done->Status() == TaskStatus::Canceled) join->canceled = true;
      if (--join->remaining != 0) return;
      const std::exception_ptr fault = join->fault;
      const bool canceled = join->canceled;
      lock.unlock();
      if (fault) {
        out->TrySetException(fault);
      } else if (canceled) {
        out->TrySetCanceled();
      } else {
        out->TrySetResult();
      }
    });
  }
  return Task<void>(out);
}

}  // namespace engine
