#pragma once
// The ad-mediation SDK's one-time configuration: the application and ad-unit ids for both phone
// platforms and the privacy flags ("1" / "0" texts, as the SDK takes them).
#include <string>

struct AdMediationConfiguration {
  std::string appIdAndroid, appIdIos;
  std::string bannerAndroid, bannerIos;
  std::string interstitialAndroid, interstitialIos;
  std::string rewardedAndroid, rewardedIos;
  std::string userConsent = "0";   // "1" when the player gave consent
  std::string subjectToGdpr = "1";
  std::string subjectToCcpa = "1";
  std::string isChild = "0";
  bool secureApiCalls = true;
};
