#pragma once
// The sink behind the attribution, analytics and social services: each event is appended as one
// JSON line ({"time": Unix ms, "event": name, ...fields}) to a file in the device's data folder and
// kept in memory (the last `capacity` events) for tests. A failed append is logged and the event
// stays in memory.
//
// Concurrency: Record and Recent may be called from any thread; one mutex keeps file and memory in
// the same order.
#include <nlohmann/json.hpp>

#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

struct RecordedEvent {
  std::string name;
  nlohmann::ordered_json fields;  // everything of the line but "time" and "event", in order
};

class EventLog {
 public:
  EventLog(std::filesystem::path file, std::size_t capacity);

  void Record(const std::string& name, nlohmann::ordered_json fields);
  std::vector<RecordedEvent> Recent() const;
  void ClearMemory();
  const std::filesystem::path& File() const { return file_; }

 private:
  std::filesystem::path file_;
  std::size_t capacity_;
  mutable std::mutex mutex_;
  std::deque<RecordedEvent> recent_;
};

}  // namespace platform
