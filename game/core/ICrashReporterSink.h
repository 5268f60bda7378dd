#pragma once
// Where DescriptiveError sends its non-fatal reports: the crash reporter of the platform layer plugs
// in here (or a recording sink in tests). Implementations must accept calls from any thread.
#include <memory>
#include <string>

class ICrashReporterSink {
 public:
  virtual ~ICrashReporterSink() = default;
  // One non-fatal report: the error's type name and its full text.
  virtual void RecordNonFatal(const std::string& typeName, const std::string& text) = 0;

  // The process's sink; none until the app sets one (reports then go to the error log only).
  static std::shared_ptr<ICrashReporterSink> Current();
  static void SetCurrent(std::shared_ptr<ICrashReporterSink> sink);
};
