/*
 * Keeps one process-wide log state and fans each line out to the registered captures and, while
 * echo is on, to stderr. A capture registers its own address when constructed and withdraws it
 * when destroyed; Write appends straight into its lines. The single mutex in the state therefore
 * guards the capture list, the echo flag, the sink and the lines of every capture.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <memory>
#include <mutex>

namespace engine {
namespace {

struct LogState {
  std::mutex mutex;
  std::vector<LogCapture*> captures;
  bool echo = true;
  std::shared_ptr<spdlog::logger> logger;

  LogState() {
    // The _st sink does no locking of its own, so the logger may be used only while the state's
    // mutex is held.
    logger = std::make_shared<spdlog::logger>("lorvane", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
    logger->set_pattern("[%H:%M:%S.%e] [%l] %v");
    logger->set_level(spdlog::level::info);
  }
};

// Never destroyed: threads that log during static destruction still find it.
LogState& State() {
  static auto* state = new LogState();
  return *state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
  return spdlog::level::info;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  for (LogCapture* c : s.captures) c->lines_.push_back({level, std::string(message)});
  // The message goes in as an argument, not as the format, so braces inside it are printed
  // unchanged.
  if (s.echo) s.logger->log(ToSpd(level), "{}", message);
}

void Log::SetEcho(bool echo) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = echo;
}

LogCapture::LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.captures.push_back(this);
}

LogCapture::~LogCapture() {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // This runs before lines_ is destroyed, so Write can no longer reach the capture once its
  // storage goes away.
  std::erase(s.captures, this);
}

std::vector<LogLine> LogCapture::Lines() const {
  std::lock_guard lock(State().mutex);
  return lines_;
}

bool LogCapture::Contains(std::string_view text) const {
  std::lock_guard lock(State().mutex);
  return std::any_of(lines_.begin(), lines_.end(),
                     [&](const LogLine& l) { return l.text.find(text) != std::string::npos; });
}

// Takes the lock itself; the mutex is not recursive, so these members must not call one another
// while holding it.
bool LogCapture::Contains(LogLevel level, std::string_view text) const {
  std::lock_guard lock(State().mutex);
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) {
    return l.level == level && l.text.find(text) != std::string::npos;
  });
}

void LogCapture::Clear() {
  std::lock_guard lock(State().mutex);
  lines_.clear();
}

}  // namespace engine
