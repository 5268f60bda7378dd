/*
 * Judges the server folder by using it: the check goes through RemoteCall, and what the file
 * system allows becomes the status.
 */
#include "platform/backend/EmbeddedBackendClient.h"

#include "platform/core/FileUtil.h"

#include <stdexcept>

namespace platform {

namespace fs = std::filesystem;

// A null plan is replaced by a default one because Faults() and the check dereference it; the
// dispatcher has no such fallback and must not be null.
EmbeddedBackendClient::EmbeddedBackendClient(fs::path serverDir, std::shared_ptr<DelayedDispatcher> dispatcher,
                                             std::shared_ptr<FaultPlan> faults, CallTiming timing)
    : serverDir_(std::move(serverDir)),
      dispatcher_(std::move(dispatcher)),
      faults_(faults ? std::move(faults) : std::make_shared<FaultPlan>()),
      timing_(timing) {}

engine::Task<DependencyStatus> EmbeddedBackendClient::CheckAndFixDependenciesAsync() {
  auto makeError = [](CallFailure, const std::string& message) {
    return std::make_exception_ptr(std::runtime_error(message));
  };
  return RemoteCall<DependencyStatus>(*dispatcher_, *faults_, timing_, makeError, [dir = serverDir_] {
    try {
      fs::create_directories(dir);
      // An existing folder may still refuse writes, which creating it does not reveal; a throw
      // from any of these three steps becomes UnavailableOther.
      files::WriteFileAtomically(dir / ".probe", "ok");
      fs::remove(dir / ".probe");
      return DependencyStatus::Available;
    } catch (const std::exception&) {
      return DependencyStatus::UnavailableOther;
    }
  });
}

}  // namespace platform
