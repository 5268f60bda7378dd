/*
 * Appends reports and hands out copies under one mutex, so a caller can read its snapshot while
 * other threads keep recording.
 */
#include "game/core/RecordingCrashReporterSink.h"

void RecordingCrashReporterSink::RecordNonFatal(const std::string& typeName, const std::string& text) {
  std::lock_guard lock(mutex_);
  reports_.push_back({typeName, text});
}

std::vector<RecordingCrashReporterSink::Report> RecordingCrashReporterSink::Reports() const {
  std::lock_guard lock(mutex_);
  return reports_;
}
