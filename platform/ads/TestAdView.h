#pragma once
// The sandbox ad network's full-screen ad: a labelled test ad on its own canvas above the game's
// (below the consent form), with the format, the placement, the network and whether the ad is
// personalised (the player's consent), a close button, and for a rewarded video a countdown to its
// reward. It reports the reward, a click on the ad, the close, and its removal by any other way (the
// scene ending) through the hooks it is given, each at most once.
//
// Concurrency: main thread only.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "platform/ads/AdMediationSdk.h"

#include <functional>
#include <string>

namespace platform {

class TestAdView : public engine::Behaviour {
 public:
  static constexpr int kSortingOrder = 29000;

  struct Details {
    AdFormat format = AdFormat::Interstitial;
    std::string placement;
    std::string networkName;
    bool personalised = false;
    double rewardSeconds = 5;  // rewarded only
  };
  struct Hooks {
    std::function<void()> rewarded;  // the countdown ran out
    std::function<void()> clicked;
    std::function<void()> closed;    // the close button
    std::function<void()> gone;      // removed without the close button
  };

  // Builds the ad as a new root of the current scene.
  static TestAdView* Show(const Details& details, Hooks hooks);

  // What the close button does: reports the close (once) and removes the ad.
  void Close();
  double RemainingSeconds() const { return remaining_; }
  bool HasRewarded() const { return rewardedReported_; }

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void ShowCountdown();

  Details details_;
  Hooks hooks_;
  double remaining_ = 0;
  bool rewardedReported_ = false;
  bool closed_ = false;
  engine::Ref<engine::Text> countdown_;
};

}  // namespace platform
