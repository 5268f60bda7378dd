#pragma once
// The embedded ad network: banners, interstitials and rewarded videos that load after the set delay
// (or fail to, by the fault plan: no fill), show as a test ad on the top canvas (TestAdView,
// TestBannerView) and report each impression with the sandbox's network name and revenue. The
// player's consent comes with Init and decides whether the test ad says it is personalised. Nothing
// leaves the machine: an ad is a few shapes and texts drawn by the game's own engine.
//
// Time: delays follow the engine's time source and due work runs once per frame in the engine's
// tween stage (after Update and the routines), so a test on the manual clock steps loads and shows
// frame by frame. A Show always ends in one of Opened (then Dismissed when closed) or FailedToShow.
//
// Concurrency: main thread only (calls, events and the frame work). Made with std::make_shared: the
// engine's frame work and the views hold weak handles to it, so it may die before them.
#include "platform/core/FrameQueue.h"
#include "engine/scene/Ref.h"
#include "platform/ads/AdFaultPlan.h"
#include "platform/ads/AdMediationSdk.h"
#include "platform/ads/TestAdView.h"
#include "platform/ads/TestBannerView.h"
#include "platform/core/PlatformSettings.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace platform {

class SandboxAdMediation final : public AdMediationSdk, public std::enable_shared_from_this<SandboxAdMediation> {
 public:
  explicit SandboxAdMediation(AdSandboxSettings settings);

  void Init(const AdSdkConfiguration& configuration) override;
  bool IsInitialized() const override { return configuration_.has_value(); }

  void LoadRewardedVideo() override;
  bool IsRewardedVideoReady() const override { return rewarded_.loaded; }
  void ShowRewardedVideo(const std::string& placement) override;

  void LoadInterstitial() override;
  bool IsInterstitialReady() const override { return interstitial_.loaded; }
  void ShowInterstitial(const std::string& placement) override;

  void LoadBanner(BannerPosition position) override;
  void ShowBanner() override;
  void HideBanner() override;

  FullscreenAdEvents& RewardedEvents() override { return rewardedEvents_; }
  FullscreenAdEvents& InterstitialEvents() override { return interstitialEvents_; }
  BannerAdEvents& BannerEvents() override { return bannerEvents_; }

  // Tests and manual trials.
  AdFaultPlan& Faults() { return faults_; }
  const AdSandboxSettings& Settings() const { return settings_; }
  const std::optional<AdSdkConfiguration>& Configuration() const { return configuration_; }
  // The full-screen ad on screen (none when none), and whether the banner is on screen.
  TestAdView* ShownAd() const { return shownAd_.Get(); }
  bool IsBannerVisible() const { return banner_.Get() != nullptr; }
  // Loads asked of the network so far, per format (a load asked while one runs is not counted).
  int LoadRequests(AdFormat format) const;
  // The placement text of the last Show of a full-screen format.
  const std::string& LastPlacement() const { return lastPlacement_; }
  // Closes the full-screen ad on screen as its close button does; false when none is shown.
  bool CloseShownAd();

  // Runs the work that is due now. The engine's frame does it; tests may call it too.
  void Pump() { queue_->Pump(); }

 private:
  struct FullscreenState {
    bool loading = false;
    bool loaded = false;
  };
  void After(double seconds, std::function<void()> run);
  void Load(AdFormat format, FullscreenState& state, FullscreenAdEvents& events);
  void Show(AdFormat format, FullscreenState& state, FullscreenAdEvents& events, const std::string& placement);
  void Dismiss(FullscreenAdEvents& events);
  std::optional<AdImpression> Impression(AdFormat format);

  AdSandboxSettings settings_;
  AdFaultPlan faults_;
  std::optional<AdSdkConfiguration> configuration_;
  FullscreenState rewarded_, interstitial_;
  bool bannerLoading_ = false, bannerLoaded_ = false;
  BannerPosition bannerPosition_ = BannerPosition::Bottom;
  FullscreenAdEvents rewardedEvents_, interstitialEvents_;
  BannerAdEvents bannerEvents_;
  engine::Ref<TestAdView> shownAd_;
  engine::Ref<TestBannerView> banner_;
  bool showing_ = false;  // a full-screen ad is open (until its dismissal is reported)
  std::string lastPlacement_;
  std::map<AdFormat, int> loadRequests_;
  std::shared_ptr<FrameQueue> queue_ = std::make_shared<FrameQueue>("sandbox ads");
};

}  // namespace platform
