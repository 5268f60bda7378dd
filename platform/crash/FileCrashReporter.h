#pragma once
// Crash reports appended to "crash-reports.log" in the data folder, one JSON line each
// ({"time", "type", "description"}), and kept in memory (the last 100) for tests. Descriptions pass
// through Redact first, so a report never holds a token or a password that slipped into a message.
// With collection switched off nothing is recorded. Any thread (one mutex).
#include "platform/crash/CrashReporter.h"

#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class FileCrashReporter final : public CrashReporter {
 public:
  struct Report {
    std::string typeName;
    std::string description;
  };

  explicit FileCrashReporter(std::filesystem::path file);

  void SetCollectionEnabled(bool enabled) override;
  bool IsCollectionEnabled() const override;
  void RecordNonFatal(const std::string& typeName, const std::string& description) override;
  std::vector<Report> Recent() const;

  // Replaces signed tokens (three dot-separated URL-safe Base64 parts) and the values of
  // "password", "token" and "secret" fields with "[redacted]".
  static std::string Redact(std::string_view text);

 private:
  std::filesystem::path file_;
  mutable std::mutex mutex_;
  bool enabled_ = true;
  std::deque<Report> recent_;
};

}  // namespace platform
