#pragma once
// The level and mode rules of banners and interstitials: whether ads are on at all (no no-ads
// purchase), from which single-play level on each format may appear, and which modes pass whatever the
// level. Each rule is read again from storage and the remote settings on every call. Main thread only.
class AdsConfig {
 public:
  AdsConfig() = delete;

  // The stored HasAds flag (cleared by the no-ads purchase).
  static bool HasAds();
  // The current single-play level is at least BannerStartLevel, or the game mode is Challenge.
  static bool ShouldShowBannerAds();
  // HasAds, and the current level is at least InstersitialAdsStartLevel or the mode is not single play.
  static bool ShouldShowIntersititialAds();
  // HasAds, and the current level is above InstersitialAdsStartLevel - 2 or the mode is not single play.
  static bool ShouldLoadIntersititialAds();
};
