#pragma once
// The ad-mediation service's start: it takes its configuration once per process and starts the
// platform's ad network with it (the player's consent included). The ad formats (banner,
// interstitial, rewarded) build on the started service. Main thread only; cleared by the
// process reset.
#include <optional>

#include "game/ads/AdMediationConfiguration.h"

class AdMediation {
 public:
  AdMediation() = delete;

  // A second start keeps the first configuration (the SDK configures once).
  static void Initialize(const AdMediationConfiguration& configuration);
  static bool IsInitialized();
  static const std::optional<AdMediationConfiguration>& Configuration();
};
