#pragma once
// The bottom banner: wanted or not (`status`). The first Show asks the network to load one, later
// ones only show it; a failed load is tried again after 2 s, 4 s, 6 s ... (2 x the failures in a row).
//
// Main thread only (the ad network's events arrive there).
#include "engine/scene/Routine.h"
#include "game/ads/AdObject.h"
#include "game/ads/AdsPlacement.h"

class BannerAdExecutor : public AdObject {
 public:
  BannerAdExecutor() = default;
  BannerAdExecutor(const BannerAdExecutor& other) : AdObject(other) {}

  // Asks for a bottom banner; the placement is not used.
  void Show(AdsPlacement placement);
  // Hides the banner if one is wanted.
  void HideBanner();
  // Loaded and wanted.
  bool IsVisible() const { return isLoaded && status; }
  bool IsWanted() const { return status; }
  int Retry() const { return retry; }

  // The empty hooks of the mediation's life cycle; nothing calls them.
  void DestroyBanner() {}
  // Registers the impression handler again.
  void Configure();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine ReloadAfter(float seconds);
  void LoadBottomBanner();

  bool isLoaded = false;
  bool isLoadingTried = false;
  bool status = false;
  int retry = 0;
};
