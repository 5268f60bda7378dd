/*
 * Fills the ad configuration from the platform settings and the player's consent, starts the
 * mediation with it and then loads the counters, all before Run returns.
 */
#include "game/setup/InitializeAds.h"

#include "game/ads/AdMediation.h"
#include "game/ads/AdsTracker.h"
#include "platform/Services.h"

namespace {

// "1" only when the player accepted the consent form, or when no form is due for this player.
std::string ConsentGiven(platform::ConsentService& consent) {
  // A form that is due but has no answer yet counts as a refusal: the empty optional becomes false
  // and gives "0".
  if (consent.Status() == platform::ConsentStatus::NotRequired) return "1";
  return consent.Accepted().value_or(false) ? "1" : "0";
}

}  // namespace

engine::Task<GameTaskResult> InitializeAds::Run() {
  AdMediationConfiguration configuration;
  // Without platform services the identifiers and the consent keep the configuration's defaults,
  // and the mediation is still initialised. Consent is read at this moment, which is why
  // UserConsentTask has the lower weight, 50 against 80.
  if (auto services = platform::Services::Current()) {
    const auto& ids = services->Settings().ads;
    configuration.appIdAndroid = ids.appIdAndroid;
    configuration.appIdIos = ids.appIdIos;
    configuration.bannerAndroid = ids.bannerAndroid;
    configuration.bannerIos = ids.bannerIos;
    configuration.interstitialAndroid = ids.interstitialAndroid;
    configuration.interstitialIos = ids.interstitialIos;
    configuration.rewardedAndroid = ids.rewardedAndroid;
    configuration.rewardedIos = ids.rewardedIos;
    configuration.userConsent = ConsentGiven(services->Consent());
  }
  configuration.subjectToGdpr = "1";
  configuration.subjectToCcpa = "1";
  configuration.isChild = "0";
  configuration.secureApiCalls = true;
  AdMediation::Initialize(configuration);
  AdsTracker::LoadCounters();
  return engine::Task<GameTaskResult>::FromResult(GameTaskResult::Success);
}
