#pragma once
// Keeps one rewarded video loaded and shows it on request. A video counts as watched only when its
// completion came before its dismissal. Every Show answers its callback exactly once: Viewed or
// NotViewed at the dismissal, NotDisplayed at once when no video is ready, when the video fails to
// show, or when a video is already on screen (the running request keeps its callback), and
// NotDisplayed / NotViewed when the executor goes while a request waits.
//
// Main thread only (the ad network's events arrive there).
#include <string>

#include "engine/scene/Routine.h"
#include "game/ads/AdObject.h"
#include "game/ads/AdsPlacement.h"

class RewardedAdExecutor : public AdObject {
 public:
  static constexpr float kLoadWindowSeconds = 30.f;
  static constexpr float kPollSeconds = 2.f;
  static constexpr float kToastSeconds = 3.f;

  RewardedAdExecutor() = default;
  RewardedAdExecutor(const RewardedAdExecutor& other) : AdObject(other) {}

  // Starts the load routine unless a video is loaded or a load started less than 30 s ago.
  void Load();
  // Shows a ready video under the placement's name, or answers NotDisplayed (with the "no video" toast
  // when `toast`).
  void Show(AdsPlacement placement, Callback callback, bool toast);
  // Clears the failure flag and asks the network for a video.
  void ForceLoad();

  bool IsLoading() const { return isLoading; }
  bool IsLoaded() const { return isLoaded; }
  // A request waits for its answer.
  bool HasPendingCallback() const { return static_cast<bool>(callback); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine LoadRoutine();
  void HandleReady();
  void HandleLoadFailed(const std::string& message);
  void HandleOpened();
  void HandleFailedToShow();
  void HandleCompleted();
  void HandleDismissed();
  void Finish(AdViewResult result);

  Callback callback;
  bool isLoading = false;
  bool isLoadingFailed = false;
  bool isLoaded = false;
  float startLoadingTime = 0;
  bool closed = false;
  bool rewarded = false;
  bool opened = false;  // the request's video is on screen
};
