#pragma once
// A multicast event: handlers are added (getting a handle) and removed, and Invoke calls them in the
// order they were added. Invoke runs over a snapshot, so a handler may add or remove handlers (itself
// included) while the event runs: a handler added during an Invoke first runs at the next Invoke, and
// a handler removed during an Invoke is not called after its removal. An exception from a handler
// leaves Invoke (the remaining handlers of that call do not run).
//
// Concurrency: Add, Remove, RemoveAll and Invoke may be called from any thread; the handler list is
// guarded by a mutex that is never held while a handler runs. The removed flag of an entry is an atomic
// with relaxed order: the mutex of Remove/Invoke already orders it for the common case, and a handler
// removed on another thread while this Invoke runs may still be called once, as with any snapshot.
// Copying an event copies no handlers: a copied object starts with nobody listening.
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

struct EventHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const EventHandle&) const = default;
};

template <typename... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  EventHandle Add(Handler handler) {
    if (!handler) return {};
    std::lock_guard lock(mutex_);
    const EventHandle handle{nextId_++};
    entries_.push_back(std::make_shared<Entry>(handle.id, std::move(handler)));
    return handle;
  }

  // False when the handle is not (or no longer) registered.
  bool Remove(EventHandle handle) {
    std::shared_ptr<Entry> removed;
    std::lock_guard lock(mutex_);
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->id == handle.id; });
    if (it == entries_.end()) return false;
    (*it)->removed.store(true, std::memory_order_relaxed);
    removed = std::move(*it);  // the handler is destroyed after the lock is released
    entries_.erase(it);
    return true;
  }

  void RemoveAll() {
    std::vector<std::shared_ptr<Entry>> removed;
    std::lock_guard lock(mutex_);
    for (auto& e : entries_) e->removed.store(true, std::memory_order_relaxed);
    removed.swap(entries_);
  }

  std::size_t Count() const {
    std::lock_guard lock(mutex_);
    return entries_.size();
  }
  bool HasHandlers() const { return Count() > 0; }

  void Invoke(Args... args) const {
    std::vector<std::shared_ptr<Entry>> snapshot;
    {
      std::lock_guard lock(mutex_);
      if (entries_.empty()) return;
      snapshot = entries_;
    }
    for (const auto& e : snapshot)
      if (!e->removed.load(std::memory_order_relaxed)) e->handler(args...);
  }

 private:
  struct Entry {
    Entry(std::uint64_t i, Handler h) : id(i), handler(std::move(h)) {}
    std::uint64_t id;
    Handler handler;
    std::atomic<bool> removed{false};
  };

  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
