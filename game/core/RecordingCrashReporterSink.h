#pragma once
// A crash-reporter sink that keeps every non-fatal report in memory, for tests and for runs without
// a crash reporter. Thread-safe.
#include <mutex>
#include <string>
#include <vector>

#include "game/core/ICrashReporterSink.h"

class RecordingCrashReporterSink : public ICrashReporterSink {
 public:
  struct Report {
    std::string typeName;
    std::string text;
  };

  void RecordNonFatal(const std::string& typeName, const std::string& text) override;
  std::vector<Report> Reports() const;

 private:
  mutable std::mutex mutex_;
  std::vector<Report> reports_;
};
