#pragma once
// The engine log: information, warnings and errors go to spdlog (stderr), and to every live
// LogCapture so tests can assert on the lines a piece of code wrote.
//
// Concurrency: every function may be called from any thread. One mutex serialises writing a line to
// the sink and to the captures, so lines never interleave and a capture sees them in write order.
#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static void Info(std::string_view message) { Write(LogLevel::Info, message); }
  static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
  static void Error(std::string_view message) { Write(LogLevel::Error, message); }

  // fmt-style: Log::Info("loaded {} words", count). A single argument is written as it is, so a
  // message holding braces needs no escaping.
  template <typename... Args>
    requires(sizeof...(Args) > 0)
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
    requires(sizeof...(Args) > 0)
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }
  template <typename... Args>
    requires(sizeof...(Args) > 0)
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  static void Write(LogLevel level, std::string_view message);

  // Whether lines also go to stderr (on by default; a noisy test may turn it off).
  static void SetEcho(bool echo);
};

// Collects every line written while it lives (RAII). Captures may nest; each sees every line.
// Concurrency: the capture is made and destroyed on one thread; Lines/Contains may be called from
// any thread while other threads log.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<LogLine> Lines() const;
  // Whether any captured line holds `text`.
  bool Contains(std::string_view text) const;
  // Whether a line of that level holds `text`.
  bool Contains(LogLevel level, std::string_view text) const;
  void Clear();

 private:
  friend class Log;
  std::vector<LogLine> lines_;  // guarded by the log's mutex
};

}  // namespace engine
