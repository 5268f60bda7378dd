#include "platform/ads/SandboxAdMediation.h"

#include "engine/core/Log.h"
#include "engine/core/TimeSource.h"
#include "engine/scene/Engine.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace platform {
namespace {

const char* FormatText(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "banner";
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
  }
  return "";
}

constexpr const char* kNotStarted = "The ad network has not been started";
constexpr const char* kNoFill = "No fill";

}  // namespace

SandboxAdMediation::SandboxAdMediation(AdSandboxSettings settings) : settings_(std::move(settings)) {}

void SandboxAdMediation::After(double seconds, std::function<void()> run) { queue_->After(seconds, std::move(run)); }

void SandboxAdMediation::Init(const AdSdkConfiguration& configuration) {
  if (configuration_) return;
  configuration_ = configuration;
}

int SandboxAdMediation::LoadRequests(AdFormat format) const {
  auto it = loadRequests_.find(format);
  return it == loadRequests_.end() ? 0 : it->second;
}

std::optional<AdImpression> SandboxAdMediation::Impression(AdFormat format) {
  if (faults_.TakeImpressionWithoutData(format)) return std::nullopt;
  AdImpression impression;
  impression.networkName = settings_.networkName;
  impression.currency = "USD";
  impression.adFormat = FormatText(format);
  switch (format) {
    case AdFormat::Banner: impression.revenue = settings_.bannerRevenue; break;
    case AdFormat::Interstitial: impression.revenue = settings_.interstitialRevenue; break;
    case AdFormat::Rewarded: impression.revenue = settings_.rewardedRevenue; break;
  }
  return impression;
}

void SandboxAdMediation::Load(AdFormat format, FullscreenState& state, FullscreenAdEvents& events) {
  if (state.loaded || state.loading) return;  // one ad of a format at a time
  ++loadRequests_[format];
  state.loading = true;
  After(settings_.loadDelaySeconds, [this, format, &state, &events] {
    state.loading = false;
    if (!configuration_) {
      events.LoadFailed.Invoke(kNotStarted);
      return;
    }
    if (faults_.TakeLoadFailure(format)) {
      events.LoadFailed.Invoke(kNoFill);
      return;
    }
    state.loaded = true;
    events.Ready.Invoke(settings_.networkName, settings_.ecpm);
    events.StatusChanged.Invoke(true);
  });
}

void SandboxAdMediation::Show(AdFormat format, FullscreenState& state, FullscreenAdEvents& events,
                              const std::string& placement) {
  lastPlacement_ = placement;
  const bool fault = state.loaded && faults_.TakeShowFailure(format);
  if (!state.loaded || showing_ || fault) {
    if (fault) state.loaded = false;  // the faulty ad is spent
    After(0, [&events, fault] {
      events.FailedToShow.Invoke();
      if (fault) events.StatusChanged.Invoke(false);
    });
    return;
  }
  state.loaded = false;
  showing_ = true;
  TestAdView::Details details;
  details.format = format;
  details.placement = placement;
  details.networkName = settings_.networkName;
  details.personalised = configuration_ && configuration_->userConsent;
  details.rewardSeconds = settings_.rewardedVideoSeconds;
  std::weak_ptr<SandboxAdMediation> weak = weak_from_this();
  TestAdView::Hooks hooks;
  hooks.rewarded = [weak, &events] {
    if (auto self = weak.lock()) self->After(0, [&events] { events.Completed.Invoke(); });
  };
  hooks.clicked = [weak, &events] {
    if (auto self = weak.lock()) self->After(0, [&events] { events.Clicked.Invoke(); });
  };
  hooks.closed = [weak, &events] {
    if (auto self = weak.lock()) self->Dismiss(events);
  };
  hooks.gone = hooks.closed;  // an ad that vanished with its scene is over too
  shownAd_ = TestAdView::Show(details, std::move(hooks));
  auto impression = Impression(format);
  After(0, [&events, impression] {
    events.StatusChanged.Invoke(false);
    events.Opened.Invoke();
    events.Impression.Invoke(impression);
  });
}

void SandboxAdMediation::Dismiss(FullscreenAdEvents& events) {
  if (!showing_) return;
  showing_ = false;
  shownAd_ = nullptr;
  After(0, [&events] { events.Dismissed.Invoke(); });
}

bool SandboxAdMediation::CloseShownAd() {
  TestAdView* ad = shownAd_.Get();
  if (!ad) return false;
  ad->Close();
  return true;
}

void SandboxAdMediation::LoadRewardedVideo() { Load(AdFormat::Rewarded, rewarded_, rewardedEvents_); }
void SandboxAdMediation::ShowRewardedVideo(const std::string& placement) {
  Show(AdFormat::Rewarded, rewarded_, rewardedEvents_, placement);
}
void SandboxAdMediation::LoadInterstitial() { Load(AdFormat::Interstitial, interstitial_, interstitialEvents_); }
void SandboxAdMediation::ShowInterstitial(const std::string& placement) {
  Show(AdFormat::Interstitial, interstitial_, interstitialEvents_, placement);
}

void SandboxAdMediation::LoadBanner(BannerPosition position) {
  bannerPosition_ = position;
  if (bannerLoading_) return;
  ++loadRequests_[AdFormat::Banner];
  bannerLoading_ = true;
  After(settings_.loadDelaySeconds, [this] {
    bannerLoading_ = false;
    if (!configuration_) {
      bannerEvents_.LoadFailed.Invoke(kNotStarted);
      return;
    }
    if (faults_.TakeLoadFailure(AdFormat::Banner)) {
      bannerLoaded_ = false;
      bannerEvents_.LoadFailed.Invoke(kNoFill);
      return;
    }
    bannerLoaded_ = true;
    bannerEvents_.Ready.Invoke();
  });
}

void SandboxAdMediation::ShowBanner() {
  if (!bannerLoaded_ || banner_) return;
  std::weak_ptr<SandboxAdMediation> weak = weak_from_this();
  TestBannerView::Hooks hooks;
  hooks.clicked = [weak] {
    if (auto self = weak.lock()) self->After(0, [raw = self.get()] { raw->bannerEvents_.Clicked.Invoke(); });
  };
  hooks.gone = [weak] {
    if (auto self = weak.lock()) self->banner_ = nullptr;
  };
  banner_ = TestBannerView::Show(bannerPosition_, settings_.networkName, std::move(hooks));
  auto impression = Impression(AdFormat::Banner);
  After(0, [this, impression] { bannerEvents_.Impression.Invoke(impression); });
}

void SandboxAdMediation::HideBanner() {
  if (TestBannerView* banner = banner_.Get()) banner->Hide();
  banner_ = nullptr;
}

}  // namespace platform
