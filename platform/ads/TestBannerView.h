#pragma once
// The sandbox ad network's banner: a labelled test strip across the bottom (or top) of the screen on
// its own canvas above the game's. A tap on it is a click. It reports a click, and its removal by
// anything but Hide (the scene ending), through the hooks it is given.
//
// Concurrency: main thread only.
#include "engine/scene/Behaviour.h"
#include "platform/ads/AdMediationSdk.h"

#include <functional>
#include <string>

namespace platform {

class TestBannerView : public engine::Behaviour {
 public:
  static constexpr int kSortingOrder = 28000;
  // Height of the strip in canvas units (a phone banner is 50 points tall).
  static constexpr float kHeight = 150.f;

  struct Hooks {
    std::function<void()> clicked;
    std::function<void()> gone;
  };

  static TestBannerView* Show(BannerPosition position, const std::string& networkName, Hooks hooks);
  // Removes the banner without reporting it gone.
  void Hide();

 protected:
  void OnDestroy() override;

 private:
  Hooks hooks_;
  bool hidden_ = false;
};

}  // namespace platform
