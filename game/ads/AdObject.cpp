/*
 * Finds the ad SDK for an executor, preferring the services kept by Attach over the current ones,
 * and delivers results and unsubscriptions.
 */
#include "game/ads/AdObject.h"

#include <exception>
#include <utility>

#include "game/core/DescriptiveError.h"
#include "platform/Services.h"

platform::AdMediationSdk* AdObject::Sdk() const {
  if (services) return &services->Ads();
  const auto current = platform::Services::Current();
  return current ? &current->Ads() : nullptr;
}

platform::AdMediationSdk* AdObject::Attach() {
  services = platform::Services::Current();
  return services ? &services->Ads() : nullptr;
}

void AdObject::Answer(Callback callback, AdViewResult result, const char* where) {
  if (!callback) return;
  try {
    callback(result);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), where);
  }
}

void AdObject::StopListening() {
  // The exchange empties the list before the first removal runs, so a second call finds nothing to
  // remove.
  for (auto& unsubscribe : std::exchange(unsubscribers, {})) unsubscribe();
}
