#pragma once
// The ad-mediation SDK as the game's ad executors call it: a start with the app's configuration
// (ids and the privacy flags, consent among them); load, is-ready and show for rewarded videos and
// interstitials (show takes a placement text); load at a position, show and hide for a banner; and
// each format's event callbacks. An impression carries the network name, the currency and the
// revenue; an impression may come without its data.
//
// Concurrency: main thread only. Every call is made on the main thread and every event is raised
// there, inside a frame, never inside the call that caused it (a Show answers at the earliest in
// the same frame's later stage).
#include "engine/core/Event.h"

#include <optional>
#include <string>

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded };

enum class BannerPosition { Bottom, Top };

struct AdImpression {
  std::string networkName;
  std::string currency;  // "USD"
  double revenue = 0;
  std::string adFormat;  // "banner", "interstitial" or "rewarded"
};

struct AdSdkConfiguration {
  std::string appKey;
  std::string bannerUnit, interstitialUnit, rewardedUnit;
  bool userConsent = false;
  bool subjectToGdpr = true;
  bool subjectToCcpa = true;
  bool isChild = false;
  bool secureApiCalls = true;
};

// The callbacks of a full-screen format (interstitial or rewarded video).
struct FullscreenAdEvents {
  engine::Event<const std::string& /*networkName*/, double /*ecpm*/> Ready;
  engine::Event<const std::string& /*message*/> LoadFailed;
  engine::Event<> Opened;          // the ad is on screen
  engine::Event<> FailedToShow;    // a Show put nothing on screen
  engine::Event<> Clicked;
  engine::Event<> Dismissed;       // the player closed the ad
  engine::Event<> Completed;       // rewarded only: the video ran to its reward
  engine::Event<bool /*available*/> StatusChanged;
  engine::Event<const std::optional<AdImpression>&> Impression;
};

struct BannerAdEvents {
  engine::Event<> Ready;
  engine::Event<const std::string& /*message*/> LoadFailed;
  engine::Event<> Clicked;
  engine::Event<const std::optional<AdImpression>&> Impression;
};

class AdMediationSdk {
 public:
  virtual ~AdMediationSdk() = default;

  // The first start wins; loads before a start fail.
  virtual void Init(const AdSdkConfiguration& configuration) = 0;
  virtual bool IsInitialized() const = 0;

  virtual void LoadRewardedVideo() = 0;
  virtual bool IsRewardedVideoReady() const = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;

  virtual void LoadInterstitial() = 0;
  virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;

  virtual void LoadBanner(BannerPosition position) = 0;
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;

  virtual FullscreenAdEvents& RewardedEvents() = 0;
  virtual FullscreenAdEvents& InterstitialEvents() = 0;
  virtual BannerAdEvents& BannerEvents() = 0;
};

}  // namespace platform
