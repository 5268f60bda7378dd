/*
 * Loads a rewarded video and holds the caller's callback until the network reports how the video
 * ended. Show stores the callback and returns; Completed only notes the reward, and Dismissed
 * turns that note into Viewed or NotViewed. Finish is the one way a stored callback is answered,
 * whether the end comes from an event, a failed show or the object's destruction. Loading follows
 * a polling routine that shares its flags with the Ready and LoadFailed handlers.
 */
#include "game/ads/RewardedAdExecutor.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Waits.h"
#include "game/ads/AdsTracker.h"
#include "game/core/DescriptiveError.h"
#include "game/core/ToastMessageGlobal.h"
#include "game/localisation/TextLocalisation.h"
#include "platform/ads/AdMediationSdk.h"

void RewardedAdExecutor::Start() {
  AdObject::Start();
  platform::AdMediationSdk* sdk = Attach();
  if (!sdk) return;
  auto& events = sdk->RewardedEvents();
  const engine::Ref<RewardedAdExecutor> self(this);
  // Wraps a member function as a listener. It captures a Ref and tests it at each event, so an
  // event that comes after the executor is gone is dropped.
  auto on = [self](void (RewardedAdExecutor::*handler)()) {
    return [self, handler] {
      if (auto* e = self.Get()) (e->*handler)();
    };
  };
  Listen(events.Ready, [self](const std::string&, double) {
    if (auto* e = self.Get()) e->HandleReady();
  });
  Listen(events.LoadFailed, [self](const std::string& message) {
    if (auto* e = self.Get()) e->HandleLoadFailed(message);
  });
  Listen(events.Opened, on(&RewardedAdExecutor::HandleOpened));
  Listen(events.FailedToShow, on(&RewardedAdExecutor::HandleFailedToShow));
  Listen(events.Clicked, [] { engine::Log::Info("OnVideoClick Rewarded"); });
  Listen(events.Dismissed, on(&RewardedAdExecutor::HandleDismissed));
  Listen(events.Completed, on(&RewardedAdExecutor::HandleCompleted));
  Listen(events.StatusChanged, [](bool available) {
    engine::Log::Info("OnVideoStatusChange Rewarded status={}", available ? "True" : "False");
  });
  Listen(events.Impression, [](const std::optional<platform::AdImpression>& data) {
    if (!data) {
      engine::Log::Info("[Rewarded]OnAdImpression Ad data NULL");
      return;
    }
    engine::Log::Info("[Rewarded]OnAdImpression {} {} {}", data->networkName, data->currency, data->revenue);
    ++AdsTracker::RewardedCount;
    AdsTracker::AdShown(1.0f, *data, "rewarded");
  });
}

void RewardedAdExecutor::OnDestroy() {
  // Listening ends first, so no event can reach the executor while the waiting request is being
  // answered.
  StopListening();
  // A request still waiting is answered: nothing more can come for it.
  Finish(opened ? AdViewResult::NotViewed : AdViewResult::NotDisplayed);
}

void RewardedAdExecutor::Load() {
  if (isLoaded) return;
  // While a load is still within its window, a further call must not start a second polling
  // routine. Once the window has passed, a load that never answered no longer blocks a new one.
  if (isLoading && engine::Time::time() - startLoadingTime < kLoadWindowSeconds) return;
  isLoading = true;
  isLoadingFailed = false;
  isLoaded = false;
  startLoadingTime = engine::Time::time();
  StartRoutine(LoadRoutine());
}

engine::Routine RewardedAdExecutor::LoadRoutine() {
  platform::AdMediationSdk* sdk = Sdk();
  if (sdk && sdk->IsRewardedVideoReady()) co_return;
  ForceLoad();
  while (!isLoaded && engine::Time::time() - startLoadingTime < kLoadWindowSeconds) {
    co_await engine::WaitForSeconds(kPollSeconds);
    // This poll is what repeats a failed load: HandleLoadFailed only sets the flag and schedules
    // nothing. After the window has closed, a new Load call is needed.
    if (isLoadingFailed) ForceLoad();
    if (isLoaded) {
      isLoading = false;
      co_return;
    }
  }
  isLoading = false;
}

void RewardedAdExecutor::ForceLoad() {
  isLoadingFailed = false;
  engine::Log::Info("Trying to load Rewarded");
  if (platform::AdMediationSdk* sdk = Sdk()) sdk->LoadRewardedVideo();
}

void RewardedAdExecutor::Show(AdsPlacement placement, Callback newCallback, bool toast) {
  // A stored callback means a video is still unanswered. Replacing it would leave the earlier
  // request without an answer, and this early return also skips the toast.
  if (callback) {
    // A video is on screen for an earlier request: that one keeps its answer, this one gets its own.
    Answer(std::move(newCallback), AdViewResult::NotDisplayed, "RewardedAdExecutor.Show");
    return;
  }
  callback = std::move(newCallback);
  platform::AdMediationSdk* sdk = Sdk();
  try {
    if (sdk && sdk->IsRewardedVideoReady()) {
      // These flags still describe the previous video. A reward left set from it would make the
      // next dismissal count as Viewed even if the player closed the video early.
      closed = false;
      rewarded = false;
      opened = false;
      isLoading = isLoadingFailed = isLoaded = false;
      sdk->ShowRewardedVideo(EnumName(placement));
      // The callback stays stored here; HandleDismissed, HandleFailedToShow or OnDestroy answers
      // it later.
      return;
    }
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "RewardedAdExecutor.Show");
  }
  // Reached when no video is ready and also when the show throws, so both cases give the caller an
  // answer before the toast appears.
  Finish(AdViewResult::NotDisplayed);
  if (toast) ToastMessageGlobal::Show(TextLocalisation::Text(TextNames::ingametext1), kToastSeconds);
}

void RewardedAdExecutor::Finish(AdViewResult result) {
  opened = false;
  // The slot is emptied before the callback runs. A callback that asks for another video at once
  // would otherwise be refused by the check at the top of Show.
  Answer(std::exchange(callback, nullptr), result, "RewardedAdExecutor.Callback");
}

void RewardedAdExecutor::HandleReady() {
  engine::Log::Info("HandleOnAdLoaded Rewarded");
  isLoaded = true;
  isLoading = false;
  isLoadingFailed = false;
}

void RewardedAdExecutor::HandleLoadFailed(const std::string& message) {
  engine::Log::Info("HandleOnAdFailedToLoad Rewarded message: " + message);
  isLoaded = false;
  // Keeps the load marked as running, so that the polling routine and not a new Load call deals
  // with the failure while the window is open.
  isLoading = true;
  isLoadingFailed = true;
}

void RewardedAdExecutor::HandleOpened() {
  engine::Log::Info("HandleAdOpened event received");
  // Lets OnDestroy tell a video that was on screen (NotViewed) from one that never appeared
  // (NotDisplayed).
  opened = true;
}

void RewardedAdExecutor::HandleFailedToShow() {
  engine::Log::Info("OnVideoFailToShow Rewarded");
  // Nothing was shown: the waiting request must not wait for a dismissal that never comes.
  Finish(AdViewResult::NotDisplayed);
}

void RewardedAdExecutor::HandleCompleted() {
  engine::Log::Info("OnVideoComplete event received");
  if (closed) return;  // dismissed first: the request has had its answer
  // Only noted here; the caller hears of it at the dismissal, so the game goes on after the video
  // has left the screen.
  rewarded = true;
}

void RewardedAdExecutor::HandleDismissed() {
  engine::Log::Info("OnVideoDismiss event received");
  // Opened, Completed, Dismissed gives Viewed; Opened, Dismissed gives NotViewed. In the second
  // case closed makes a late Completed have no effect until the next Show clears it.
  if (rewarded) {
    Finish(AdViewResult::Viewed);
  } else {
    closed = true;
    Finish(AdViewResult::NotViewed);
  }
}
