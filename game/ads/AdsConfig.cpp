/*
 * Combines the stored level and HasAds flag with the configured start levels and the game mode.
 */
#include "game/ads/AdsConfig.h"

#include "game/config/Config.h"
#include "game/gameplay/Bootstrap.h"
#include "game/storage/LSh.h"

bool AdsConfig::HasAds() { return LSh::HasAds(); }

bool AdsConfig::ShouldShowBannerAds() {
  return LSh::CurrentLevel() >= Config::BannerStartLevel() || Bootstrap::IsChallenge();
}

bool AdsConfig::ShouldShowIntersititialAds() {
  return HasAds() && (LSh::CurrentLevel() >= Config::InstersitialAdsStartLevel() || !Bootstrap::IsSinglePlayer());
}

bool AdsConfig::ShouldLoadIntersititialAds() {
  // With a start level of 13, loading begins at level 12 (12 > 11), one level before showing.
  return HasAds() && (LSh::CurrentLevel() > Config::InstersitialAdsStartLevel() - 2 || !Bootstrap::IsSinglePlayer());
}
