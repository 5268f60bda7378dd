/*
 * Builds one JSON line per event, appends it to the file and keeps the event in a bounded queue,
 * both under one lock.
 */
#include "platform/events/EventLog.h"

#include "engine/core/Log.h"
#include "engine/core/TimeSource.h"
#include "platform/core/FileUtil.h"

namespace platform {

EventLog::EventLog(std::filesystem::path file, std::size_t capacity) : file_(std::move(file)), capacity_(capacity) {}

void EventLog::Record(const std::string& name, nlohmann::ordered_json fields) {
  // Anything but an object, null included, is recorded as an event without fields.
  if (!fields.is_object()) fields = nlohmann::ordered_json::object();
  nlohmann::ordered_json line = nlohmann::ordered_json::object();
  line["time"] = engine::CurrentTimeSource()->UtcNow().ToUnixMilliseconds();
  line["event"] = name;
  for (auto it = fields.begin(); it != fields.end(); ++it) line[it.key()] = it.value();
  std::lock_guard lock(mutex_);
  try {
    // Indent -1 keeps the event on one line, and invalid UTF-8 is replaced instead of making dump
    // throw.
    files::AppendLine(file_, line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
  } catch (const std::exception& e) {
    engine::Log::Error("event \"{}\" not written to {}: {}", name, file_.filename().string(), e.what());
  }
  // With capacity 0 the file still gets its line, but memory stays empty.
  if (capacity_ == 0) return;
  recent_.push_back(RecordedEvent{name, std::move(fields)});
  while (recent_.size() > capacity_) recent_.pop_front();
}

std::vector<RecordedEvent> EventLog::Recent() const {
  std::lock_guard lock(mutex_);
  return {recent_.begin(), recent_.end()};
}

void EventLog::ClearMemory() {
  std::lock_guard lock(mutex_);
  recent_.clear();
}

}  // namespace platform
