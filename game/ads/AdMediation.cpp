#include "game/ads/AdMediation.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace {
std::optional<AdMediationConfiguration> configuration;
const bool kResetHooked = engine::OnProcessReset([] { configuration.reset(); });
}  // namespace

void AdMediation::Initialize(const AdMediationConfiguration& config) {
  if (configuration) return;
  configuration = config;
  engine::Log::Info("Ad mediation started (consent {})", config.userConsent);
}

bool AdMediation::IsInitialized() { return configuration.has_value(); }
const std::optional<AdMediationConfiguration>& AdMediation::Configuration() { return configuration; }
