/*
 * Keeps whether a banner is wanted apart from whether one is loaded, and brings the two together
 * as events arrive. The first Show starts a load, and the Ready handler shows the banner only if
 * it is still wanted. A failure schedules another load, and impressions go to AdsTracker with a
 * weight of 0.2.
 */
#include "game/ads/BannerAdExecutor.h"

#include "engine/core/Log.h"
#include "engine/scene/Waits.h"
#include "game/ads/AdsTracker.h"
#include "platform/ads/AdMediationSdk.h"

void BannerAdExecutor::Start() {
  AdObject::Start();
  status = false;
  platform::AdMediationSdk* sdk = Attach();
  if (!sdk) return;
  auto& events = sdk->BannerEvents();
  const engine::Ref<BannerAdExecutor> self(this);
  Listen(events.Ready, [self] {
    auto* e = self.Get();
    if (!e) return;
    e->isLoaded = true;
    e->retry = 0;
    // HideBanner may have come while the load was running; the banner then counts as loaded but is
    // not shown.
    if (e->status)
      if (platform::AdMediationSdk* s = e->Sdk()) s->ShowBanner();
  });
  Listen(events.LoadFailed, [self](const std::string&) {
    auto* e = self.Get();
    if (!e) return;
    e->isLoaded = false;
    ++e->retry;
    // The count is raised first, so the first failure waits 2 s and the second in a row 2 x 2 = 4
    // s. Ready or an impression sets it back to 0.
    e->StartRoutine(e->ReloadAfter(2.0f * static_cast<float>(e->retry)));
  });
  Listen(events.Clicked, [] {});
  Configure();
}

void BannerAdExecutor::Configure() {
  platform::AdMediationSdk* sdk = Sdk();
  if (!sdk) return;
  const engine::Ref<BannerAdExecutor> self(this);
  Listen(sdk->BannerEvents().Impression, [self](const std::optional<platform::AdImpression>& data) {
    auto* e = self.Get();
    if (!e || !data) return;
    ++AdsTracker::BannerCount;
    e->retry = 0;
    AdsTracker::AdShown(0.2f, *data, "banner");
  });
}

void BannerAdExecutor::OnDestroy() { StopListening(); }

void BannerAdExecutor::LoadBottomBanner() {
  if (platform::AdMediationSdk* sdk = Sdk()) sdk->LoadBanner(platform::BannerPosition::Bottom);
}

engine::Routine BannerAdExecutor::ReloadAfter(float seconds) {
  co_await engine::WaitForSeconds(seconds);
  LoadBottomBanner();
}

void BannerAdExecutor::Show(AdsPlacement /*placement*/) {
  if (status) return;
  status = true;
  // The load asked for earlier may still be running; Ready then shows the banner, because status
  // is already true.
  if (isLoadingTried) {
    if (platform::AdMediationSdk* sdk = Sdk()) sdk->ShowBanner();
    return;
  }
  isLoadingTried = true;
  LoadBottomBanner();
}

void BannerAdExecutor::HideBanner() {
  if (!status) return;
  status = false;
  if (platform::AdMediationSdk* sdk = Sdk()) sdk->HideBanner();
}
