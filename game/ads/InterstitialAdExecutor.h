#pragma once
// Keeps one interstitial loaded, retrying failed loads after 1 s, 2 s, 3 s ... until one loads, and
// shows it on request. The caller goes on while the ad plays: Show answers Viewed as soon as it asks
// the network to show, or NotDisplayed at once when none is ready or the show fails; each Show is
// answered exactly once. `LastAdShowTime` (device time of the last interstitial that opened) spaces
// the interstitials (AdsService).
//
// Main thread only (the ad network's events arrive there).
#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Routine.h"
#include "game/ads/AdObject.h"
#include "game/ads/AdsPlacement.h"

class InterstitialAdExecutor : public AdObject {
 public:
  static constexpr float kLoadWindowSeconds = 30.f;
  static constexpr float kPollSeconds = 2.f;

  // The earliest time until the first interstitial of the run opens; cleared by the process reset.
  static engine::DateTime LastAdShowTime;

  InterstitialAdExecutor() = default;
  InterstitialAdExecutor(const InterstitialAdExecutor& other) : AdObject(other) {}

  // Starts the load routine unless an interstitial is loaded or a load started less than 30 s ago.
  void Load();
  void Show(AdsPlacement placement, Callback callback);
  // Clears the failure flag and asks the network for an interstitial.
  void ForceLoad();
  // Calls the stored callback once (a failure inside it is logged) and forgets it.
  void CallOnComplete(AdViewResult result);

  bool IsLoading() const { return isLoading; }
  bool IsLoaded() const { return isLoaded; }
  bool IsLoadingTried() const { return isLoadingTried; }
  int RetryCount() const { return retryCount; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine LoadRoutine(float wait);
  void HandleReady(const std::string& networkName, double ecpm);
  void HandleLoadFailed(const std::string& message);

  Callback callback;
  bool isLoading = false;
  bool isLoadingFailed = false;
  std::string lastNetwork;
  double lastECPM = 0;
  bool isLoaded = false;
  float startLoadingTime = 0;
  bool isLoadingTried = false;
  int retryCount = 0;
};
