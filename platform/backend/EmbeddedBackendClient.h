#pragma once
// The embedded back-end client: its dependency is the server folder, which the check makes when it
// is missing ("fix") and finds available when it can write there; any other state answers
// UnavailableOther. The check runs on the dispatcher thread with the backend FaultPlan applied (an
// injected error faults the task). Any thread.
#include "platform/backend/BackendClient.h"
#include "platform/core/DelayedDispatcher.h"
#include "platform/core/FaultPlan.h"
#include "platform/core/RemoteCall.h"

#include <atomic>
#include <filesystem>
#include <memory>

namespace platform {

class EmbeddedBackendClient final : public BackendClient {
 public:
  EmbeddedBackendClient(std::filesystem::path serverDir, std::shared_ptr<DelayedDispatcher> dispatcher,
                        std::shared_ptr<FaultPlan> faults, CallTiming timing);

  engine::Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
  const BackendApp& DefaultInstance() const override { return app_; }
  void SetLogLevel(BackendLogLevel level) override { level_.store(level); }
  BackendLogLevel LogLevel() const override { return level_.load(); }

  FaultPlan& Faults() { return *faults_; }

 private:
  std::filesystem::path serverDir_;
  std::shared_ptr<DelayedDispatcher> dispatcher_;
  std::shared_ptr<FaultPlan> faults_;
  CallTiming timing_;
  BackendApp app_;
  std::atomic<BackendLogLevel> level_{BackendLogLevel::Info};
};

}  // namespace platform
