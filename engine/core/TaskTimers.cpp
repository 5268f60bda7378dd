/*
 * Keeps pending timers in one unsorted list shared by the whole process. Schedule appends with an
 * absolute due time, Cancel and Clear remove without running, and FireDue takes out what is due
 * and runs it in order of due time.
 */
#include "engine/core/TaskTimers.h"

#include "engine/core/Log.h"
#include "engine/core/TimeSource.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Timer {
  TaskTimers::Id id;
  double due;
  UniqueFunction work;
};

struct TimerState {
  std::mutex mutex;
  std::vector<Timer> timers;
  TaskTimers::Id nextId = 1;
};

TimerState& State() {
  // Never deleted, so timers stay usable while other statics are being destroyed.
  static auto* s = new TimerState();
  return *s;
}

}  // namespace

TaskTimers::Id TaskTimers::Schedule(double seconds, UniqueFunction work) {
  // A negative or NaN delay counts as 0, so the work is due at the next FireDue.
  const double due = CurrentTimeSource()->MonotonicSeconds() + (seconds > 0 ? seconds : 0);
  TimerState& s = State();
  std::lock_guard lock(s.mutex);
  const Id id = s.nextId++;
  s.timers.push_back({id, due, std::move(work)});
  return id;
}

bool TaskTimers::Cancel(Id id) {
  // Declared before the lock, so it is destroyed after the unlock and what the work holds may call
  // back into the timers.
  UniqueFunction dropped;
  TimerState& s = State();
  std::lock_guard lock(s.mutex);
  auto it = std::find_if(s.timers.begin(), s.timers.end(), [&](const Timer& t) { return t.id == id; });
  if (it == s.timers.end()) return false;
  dropped = std::move(it->work);
  s.timers.erase(it);
  return true;
}

std::size_t TaskTimers::FireDue() {
  const double now = CurrentTimeSource()->MonotonicSeconds();
  std::vector<Timer> due;
  {
    TimerState& s = State();
    std::lock_guard lock(s.mutex);
    // Timers still waiting move to the front. At now = 5, dues 7, 5, 3 leave 7 in the list, and
    // the sort below runs 3 before 5; equal dues keep their scheduling order.
    auto split = std::stable_partition(s.timers.begin(), s.timers.end(), [&](const Timer& t) { return t.due > now; });
    due.assign(std::make_move_iterator(split), std::make_move_iterator(s.timers.end()));
    s.timers.erase(split, s.timers.end());
  }
  std::stable_sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) { return a.due < b.due; });
  for (Timer& t : due) {
    try {
      t.work();
    } catch (const std::exception& e) {
      Log::Error("timer work failed: {}", e.what());
    } catch (...) {
      Log::Error("timer work failed with an unknown exception");
    }
  }
  return due.size();
}

void TaskTimers::Clear() {
  std::vector<Timer> dropped;
  TimerState& s = State();
  std::lock_guard lock(s.mutex);
  dropped.swap(s.timers);
}

std::size_t TaskTimers::PendingCount() {
  TimerState& s = State();
  std::lock_guard lock(s.mutex);
  return s.timers.size();
}

}  // namespace engine
