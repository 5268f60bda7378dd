#pragma once
// One background thread of the embedded services that runs work once the monotonic clock of the
// engine's current time source reaches the work's due time: database and file-store completions,
// sign-in SDK answers, time-outs. With a manual time source, due work runs soon after a test steps
// the clock (the thread re-reads the clock every couple of milliseconds while work is pending).
//
// Concurrency: Schedule and Cancel may be called from any thread; the work runs on the dispatcher's
// thread, one piece at a time, in due order (equal due times in schedule order). The queue is
// guarded by a mutex that is never held while work runs. On destruction pending work is not run:
// its `drop` function is called instead (so a pending task can fault rather than hang).
#include "engine/core/BackgroundWork.h"
#include "engine/core/UniqueFunction.h"

#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace platform {

class DelayedDispatcher {
 public:
  using Id = std::uint64_t;

  explicit DelayedDispatcher(std::string name);
  ~DelayedDispatcher();
  DelayedDispatcher(const DelayedDispatcher&) = delete;
  DelayedDispatcher& operator=(const DelayedDispatcher&) = delete;

  Id Schedule(double delaySeconds, engine::UniqueFunction work, engine::UniqueFunction drop = {});
  // Removes work that has not run yet (its drop function is not called); false when it ran already.
  bool Cancel(Id id);
  // Whether the calling thread is this dispatcher's thread.
  bool OnDispatcherThread() const { return std::this_thread::get_id() == thread_.get_id(); }
  const std::string& Name() const { return name_; }
  // Whether work due by now waits or runs (what a headless frame waits for).
  bool HasDueWork();

 private:
  struct Item {
    Id id;
    engine::UniqueFunction work;
    engine::UniqueFunction drop;
  };
  void Loop();

  std::string name_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::multimap<std::pair<double, Id>, Item> queue_;
  std::map<Id, std::pair<double, Id>> index_;
  Id nextId_ = 1;
  bool stopping_ = false;
  bool running_ = false;
  std::thread thread_;
  engine::BackgroundWork::Id probe_ = 0;
};

}  // namespace platform
