/*
 * Decides whether ads may appear and forwards each request to the matching executor. The gates
 * combine AdsConfig's rules with the ad-free end time in storage, which AdblockRewardedSuccess
 * writes and HasAdblock reads. Requests with a callback hand it to the executor or answer it on
 * the spot when there is none.
 */
#include "game/ads/AdsService.h"

#include <utility>

#include "engine/core/DateTime.h"
#include "game/ads/AdsConfig.h"
#include "game/config/Config.h"
#include "game/services/ServerTimeService.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

AdsService* AdsService::Find() { return Exists() ? Instance() : FindInstance(); }

// The end itself no longer counts as ad-free, and a stored MinValue means that no period runs.
bool AdsService::HasAdblock() { return ServerTimeService::Now() < LS::Get(SKe::AdblockActiveTime); }

bool AdsService::HasAds() { return AdsConfig::HasAds() && !HasAdblock(); }

bool AdsService::ShouldShowBannerAds() {
  return AdsConfig::HasAds() && !HasAdblock() && AdsConfig::ShouldShowBannerAds();
}

// The pause is measured on the device clock, unlike the ad-free period. With a buffer of 60, an
// interstitial passes 61 s after the last one but not after exactly 60.
bool AdsService::ShouldShowIntersititialAds() {
  if (!AdsConfig::HasAds() || HasAdblock() || !AdsConfig::ShouldShowIntersititialAds()) return false;
  // Before the first interstitial of the run the last show is the earliest time, so this passes.
  return engine::DateTime::Now() > InterstitialAdExecutor::LastAdShowTime.AddSeconds(Config::InterBuffer());
}

bool AdsService::ShouldLoadIntersititialAds() {
  return AdsConfig::HasAds() && !HasAdblock() && AdsConfig::ShouldLoadIntersititialAds();
}

void AdsService::ShowBannerAd(AdsPlacement placement) {
  if (!ShouldShowBannerAds()) return;
  AdsService* service = Find();
  if (BannerAdExecutor* banner = service ? service->bannerExecuter.Get() : nullptr) banner->Show(placement);
}

// Has no gate, because banners must also go once a purchase or an ad-free period has closed the
// gates.
void AdsService::HideBanners() {
  AdsService* service = Find();
  if (BannerAdExecutor* banner = service ? service->bannerExecuter.Get() : nullptr) banner->HideBanner();
}

void AdsService::LoadInterstitialAd() {
  AdsService* service = Find();
  if (InterstitialAdExecutor* e = service ? service->intersititialExecuter.Get() : nullptr) e->Load();
}

void AdsService::ShowIntersitialAd(Callback callback, AdsPlacement placement) {
  // A closed gate is treated like a missing service, so both refusals share the one answer below.
  AdsService* service = ShouldShowIntersititialAds() ? Find() : nullptr;
  InterstitialAdExecutor* executor = service ? service->intersititialExecuter.Get() : nullptr;
  if (!executor) {
    AdObject::Answer(std::move(callback), AdViewResult::NotDisplayed, "AdsService.ShowIntersitialAd");
    return;
  }
  executor->Show(placement, std::move(callback));
}

void AdsService::LoadRewardedAd() {
  AdsService* service = Find();
  if (RewardedAdExecutor* e = service ? service->rewardedExecuter.Get() : nullptr) e->Load();
}

void AdsService::ShowRewardedAd(Callback callback, AdsPlacement placement, bool toast) {
  AdsService* service = Find();
  RewardedAdExecutor* executor = service ? service->rewardedExecuter.Get() : nullptr;
  if (!executor) {
    AdObject::Answer(std::move(callback), AdViewResult::NotDisplayed, "AdsService.ShowRewardedAd");
    return;
  }
  executor->Show(placement, std::move(callback), toast);
}

// With a threshold of 5, a stored 3 becomes 4 and no period starts; a stored 4 reaches 5, so the
// count returns to 0 and the period runs from the current server time.
void AdsService::AdblockRewardedSuccess() {
  const int count = LS::Get(SKe::AdblockVideoCount) + 1;
  if (count < Config::AdCountForAdblockReward()) {
    LS::Set(SKe::AdblockVideoCount, count);
    LS::Set(SKe::AdblockActiveTime, engine::DateTime::MinValue());
    return;
  }
  LS::Set(SKe::AdblockVideoCount, 0);
  LS::Set(SKe::AdblockActiveTime,
          ServerTimeService::Now().AddHours(static_cast<double>(Config::AdblockRewardTimeInHours())));
}
