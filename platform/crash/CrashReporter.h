#pragma once
// The crash reporter: non-fatal reports of caught exceptions (a type name and the description) and
// the switch for collecting crash reports. Any thread.
#include <exception>
#include <string>

namespace platform {

class CrashReporter {
 public:
  virtual ~CrashReporter() = default;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual bool IsCollectionEnabled() const = 0;
  virtual void RecordNonFatal(const std::string& typeName, const std::string& description) = 0;
  // The exception's type and what() (or "unknown exception").
  void RecordException(const std::exception_ptr& exception);
};

}  // namespace platform
