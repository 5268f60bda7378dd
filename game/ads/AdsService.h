#pragma once
// The one facade through which the game shows ads. In this form no ad is shown: loading and the
// banner do nothing and every interstitial request is answered NotDisplayed at once, so callers
// that wait for the callback always go on. Main thread only.
#include <functional>

#include "game/ads/AdViewResult.h"
#include "game/ads/AdsPlacement.h"

class AdsService {
 public:
  AdsService() = delete;

  static void LoadInterstitialAd() {}
  static void ShowBannerAd(AdsPlacement /*placement*/) {}
  static void ShowInterstitial(AdsPlacement placement, const std::function<void(AdViewResult)>& callback);
};
