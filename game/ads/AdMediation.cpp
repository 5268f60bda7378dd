/*
 * Keeps one process-wide copy of the configuration and passes the Android half of it to the ad SDK
 * of the current platform services. The optional doubles as the started flag, so the start and
 * both queries read the same state, and the reset hook empties it so that a later start is
 * accepted again.
 */
#include "game/ads/AdMediation.h"

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "platform/Services.h"

namespace {
std::optional<AdMediationConfiguration> configuration;
const bool kResetHooked = engine::OnProcessReset([] { configuration.reset(); });
}  // namespace

void AdMediation::Initialize(const AdMediationConfiguration& config) {
  if (configuration) return;
  configuration = config;
  if (auto services = platform::Services::Current()) {
    // The phone's own ids; this build stands for the Android one.
    platform::AdSdkConfiguration sdk;
    sdk.appKey = config.appIdAndroid;
    sdk.bannerUnit = config.bannerAndroid;
    sdk.interstitialUnit = config.interstitialAndroid;
    sdk.rewardedUnit = config.rewardedAndroid;
    // Only the exact text "1" turns a flag on; an empty text or "true" reads as off.
    sdk.userConsent = config.userConsent == "1";
    sdk.subjectToGdpr = config.subjectToGdpr == "1";
    sdk.subjectToCcpa = config.subjectToCcpa == "1";
    sdk.isChild = config.isChild == "1";
    sdk.secureApiCalls = config.secureApiCalls;
    services->Ads().Init(sdk);
  }
  engine::Log::Info("Ad mediation started (consent {})", config.userConsent);
}

bool AdMediation::IsInitialized() { return configuration.has_value(); }
const std::optional<AdMediationConfiguration>& AdMediation::Configuration() { return configuration; }
