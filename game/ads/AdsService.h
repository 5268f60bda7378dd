#pragma once
// The one facade through which the game shows banners, interstitials and rewarded videos. It holds
// the three executors (set in the scene) and gates what is not asked for by the player: a banner or
// an interstitial appears only while ads are on (no no-ads purchase), no earned ad-free period runs on
// the server clock, the level and mode rules of AdsConfig pass, and, for an interstitial, at least
// InterBuffer seconds have passed since the last one opened. Rewarded videos are never gated.
// Every interstitial and rewarded request is answered once through its callback; a refused one, or
// one made while the scene has no ad service, answers NotDisplayed at once.
//
// The operations are reached through the class (they find the scene's instance) so that callers never
// need to know whether an ad service exists. Main thread only.
#include <functional>

#include "engine/scene/Ref.h"
#include "game/ads/AdViewResult.h"
#include "game/ads/AdsPlacement.h"
#include "game/ads/BannerAdExecutor.h"
#include "game/ads/InterstitialAdExecutor.h"
#include "game/ads/RewardedAdExecutor.h"
#include "game/core/BrindleSingleton.h"

class AdsService : public BrindleSingleton<AdsService> {
 public:
  using Callback = std::function<void(AdViewResult)>;

  engine::Ref<BannerAdExecutor> bannerExecuter;
  engine::Ref<InterstitialAdExecutor> intersititialExecuter;
  engine::Ref<RewardedAdExecutor> rewardedExecuter;

  AdsService() = default;
  AdsService(const AdsService&) = default;

  // An earned ad-free period is running (the server time is before the stored end).
  static bool HasAdblock();
  static bool HasAds();
  static bool ShouldShowBannerAds();
  static bool ShouldShowIntersititialAds();
  static bool ShouldLoadIntersititialAds();

  static void ShowBannerAd(AdsPlacement placement);
  static void HideBanners();
  static void LoadInterstitialAd();
  static void ShowIntersitialAd(Callback callback, AdsPlacement placement);
  static void LoadRewardedAd();
  static void ShowRewardedAd(Callback callback, AdsPlacement placement, bool toast);
  // Counts one watched ad-free video; the last one of the set starts the ad-free period.
  static void AdblockRewardedSuccess();

  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(bannerExecuter, intersititialExecuter, rewardedExecuter);
  }

 private:
  static AdsService* Find();
};
