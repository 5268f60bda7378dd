#pragma once
// The back-end client's start as the start-up task uses it: check (and where possible fix) its
// dependencies, the default app, the client's log level. The crash reporter's collection switch is
// on the CrashReporter itself.
#include "engine/core/Task.h"

#include <string>

namespace platform {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailablePermission, UnavailableUpdating, UnavailableUpdaterequired, UnavailableOther };

enum class BackendLogLevel { Verbose, Debug, Info, Warning, Error, Assert };

struct BackendApp {
  std::string name = "[DEFAULT]";
};

class BackendClient {
 public:
  virtual ~BackendClient() = default;
  virtual engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
  virtual const BackendApp& DefaultInstance() const = 0;
  virtual void SetLogLevel(BackendLogLevel level) = 0;
  virtual BackendLogLevel LogLevel() const = 0;
};

}  // namespace platform
