/*
 * Loads an interstitial through a polling routine and shows it on request, with the network's
 * events and the routine meeting in a few shared flags. Load opens a 30 s window, HandleReady and
 * HandleLoadFailed set the flags, and the routine reads them at each poll. Show uses up the loaded
 * ad and answers its caller without waiting for the ad to close. Show itself starts no new load,
 * so the next ad needs another Load call.
 */
#include "game/ads/InterstitialAdExecutor.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/scene/Waits.h"
#include "game/ads/AdsTracker.h"
#include "game/core/DescriptiveError.h"
#include "platform/ads/AdMediationSdk.h"

engine::DateTime InterstitialAdExecutor::LastAdShowTime = engine::DateTime::MinValue();

namespace {
const bool kResetHooked =
    engine::OnProcessReset([] { InterstitialAdExecutor::LastAdShowTime = engine::DateTime::MinValue(); });
}  // namespace

void InterstitialAdExecutor::Start() {
  AdObject::Start();
  platform::AdMediationSdk* sdk = Attach();
  if (!sdk) return;
  auto& events = sdk->InterstitialEvents();
  const engine::Ref<InterstitialAdExecutor> self(this);
  Listen(events.Ready, [self](const std::string& network, double ecpm) {
    if (auto* e = self.Get()) e->HandleReady(network, ecpm);
  });
  Listen(events.LoadFailed, [self](const std::string& message) {
    if (auto* e = self.Get()) e->HandleLoadFailed(message);
  });
  Listen(events.FailedToShow, [self] {
    engine::Log::Info("Interstitial OnInterstitialFailToShow");
    auto* e = self.Get();
    if (!e) return;
    e->isLoaded = false;
    e->isLoading = false;
    e->CallOnComplete(AdViewResult::NotViewed);  // spent at the show already
  });
  Listen(events.Opened, [] {
    engine::Log::Info("Interstitial OnInterstitialShow");
    // Set when the ad opens and not in Show, so a show that never opens leaves the spacing between
    // ads unchanged.
    LastAdShowTime = engine::DateTime::Now();
  });
  Listen(events.Clicked, [] { engine::Log::Info("Interstitial OnInterstitialClick"); });
  Listen(events.Dismissed, [self] {
    engine::Log::Info("Interstitial OnInterstitialDismiss");
    if (auto* e = self.Get()) e->CallOnComplete(AdViewResult::Viewed);  // spent at the show already
  });
  Listen(events.StatusChanged, [](bool) {});
  Listen(events.Impression, [](const std::optional<platform::AdImpression>& data) {
    if (!data) {
      engine::Log::Info("[Interstitial]OnAdImpression Ad data NULL");
      return;
    }
    engine::Log::Info("[Interstitial]OnAdImpression {} {} {}", data->networkName, data->currency, data->revenue);
    ++AdsTracker::InterstitialCount;
    AdsTracker::AdShown(1.0f, *data, "interstitial");
  });
}

void InterstitialAdExecutor::OnDestroy() {
  StopListening();
  CallOnComplete(AdViewResult::NotDisplayed);
}

void InterstitialAdExecutor::Load() {
  // Set before the early returns, so it records that a load was asked for even when none had to
  // start.
  isLoadingTried = true;
  if (isLoaded) return;
  // With a load begun at 100 s, a call at 120 s returns here and a call at 130 s starts afresh.
  // Without this check each call would add another polling routine.
  if (isLoading && engine::Time::time() - startLoadingTime < kLoadWindowSeconds) return;
  isLoading = true;
  isLoadingFailed = false;
  isLoaded = false;
  startLoadingTime = engine::Time::time();
  StartRoutine(LoadRoutine(0));
}

engine::Routine InterstitialAdExecutor::LoadRoutine(float wait) {
  if (wait > 0) co_await engine::WaitForSeconds(wait);
  platform::AdMediationSdk* sdk = Sdk();
  // An ad may have become ready during the wait of a retry; asking again would be pointless.
  if (sdk && sdk->IsInterstitialReady()) co_return;
  ForceLoad();
  // The request above is made before the window is checked, so a retry that begins after the 30 s
  // still asks once and then skips the loop. Within the window the flags are looked at every 2 s.
  while (!isLoaded && engine::Time::time() - startLoadingTime < kLoadWindowSeconds) {
    co_await engine::WaitForSeconds(kPollSeconds);
    // ForceLoad clears the flag, so the next poll asks again only after a new failure.
    if (isLoadingFailed) ForceLoad();
    if (isLoaded) {
      isLoading = false;
      co_return;
    }
  }
  isLoading = false;
}

void InterstitialAdExecutor::ForceLoad() {
  isLoadingFailed = false;
  engine::Log::Info("Interstitial ForceLoad");
  if (platform::AdMediationSdk* sdk = Sdk()) sdk->LoadInterstitial();
}

void InterstitialAdExecutor::Show(AdsPlacement placement, Callback newCallback) {
  // A callback still stored belongs to an earlier request: it gets its answer before this one is kept.
  CallOnComplete(AdViewResult::NotDisplayed);
  callback = std::move(newCallback);
  try {
    platform::AdMediationSdk* sdk = Sdk();
    if (sdk && sdk->IsInterstitialReady()) {
      retryCount = 0;
      // Cleared before the network is called, so that flags set by an event arriving during that
      // call are not wiped afterwards.
      isLoading = isLoadingFailed = isLoaded = false;
      sdk->ShowInterstitial(EnumName(placement));
      // Reached only if the call above did not throw. After an exception the callback is still
      // stored and gets NotDisplayed at the end of the method.
      CallOnComplete(AdViewResult::Viewed);
      return;
    }
    engine::Log::Info("FailedToShowAds");
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "InterstitialAdExecutor.Show");
  }
  CallOnComplete(AdViewResult::NotDisplayed);
}

void InterstitialAdExecutor::CallOnComplete(AdViewResult result) {
  // The member is emptied before the callback runs, so a callback that calls Show again can store
  // a new one without losing it, and a later Dismissed or FailedToShow cannot answer the same
  // request twice.
  Answer(std::exchange(callback, nullptr), result, "InterstitialAdExecutor.CallOnComplete");
}

void InterstitialAdExecutor::HandleReady(const std::string& networkName, double ecpm) {
  engine::Log::Info("Interstitial OnInterstitialReady networkName: {} ecpm: {}", networkName, ecpm);
  isLoaded = true;
  isLoading = false;
  isLoadingFailed = false;
  lastNetwork = networkName;
  lastECPM = ecpm;
  retryCount = 0;
}

void InterstitialAdExecutor::HandleLoadFailed(const std::string& message) {
  engine::Log::Info("Interstitial OnInterstitialFail errorMessage: " + message);
  isLoaded = false;
  // Still true after a failure because a retry is scheduled below; a Load call within the window
  // therefore does not start a second series.
  isLoading = true;
  isLoadingFailed = true;
  ++retryCount;
  // The third failure in a row waits 3 s. HandleReady and a successful readiness check in Show set
  // the count back to 0.
  StartRoutine(LoadRoutine(static_cast<float>(retryCount)));
}
