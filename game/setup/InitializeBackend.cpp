/*
 * Awaits the dependency check, then configures the client, and remembers a good outcome in the
 * task object so that a repeated run returns at once.
 */
#include "game/setup/InitializeBackend.h"

#include <stdexcept>

#include "platform/Services.h"

engine::Task<GameTaskResult> InitializeBackend::Run() {
  if (initialized) co_return GameTaskResult::Success;
  auto services = platform::Services::Current();
  if (!services) throw std::runtime_error("No platform services to start the back end with");
  const platform::DependencyStatus status = co_await services->Backend().CheckAndFixDependenciesAsync();
  // The client is configured whatever the check found; a later run repeats only the check.
  (void)services->Backend().DefaultInstance();
  services->Backend().SetLogLevel(platform::BackendLogLevel::Error);
  services->Crashes().SetCollectionEnabled(true);
  // Retry leaves the flag unset, so the next run awaits the check again instead of taking the
  // early return.
  if (status != platform::DependencyStatus::Available) co_return GameTaskResult::Retry;
  initialized = true;
  co_return GameTaskResult::Success;
}
