/*
 * Holds the process's sink in one atomic shared pointer, so it can be replaced while other threads
 * report; a pointer already loaded keeps the former sink alive.
 */
#include "game/core/ICrashReporterSink.h"

#include <atomic>

namespace {
std::atomic<std::shared_ptr<ICrashReporterSink>>& Slot() {
  static std::atomic<std::shared_ptr<ICrashReporterSink>> slot;
  return slot;
}
}  // namespace

std::shared_ptr<ICrashReporterSink> ICrashReporterSink::Current() { return Slot().load(); }

void ICrashReporterSink::SetCurrent(std::shared_ptr<ICrashReporterSink> sink) { Slot().store(std::move(sink)); }
