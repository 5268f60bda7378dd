#pragma once
// Faults of the sandbox ad network, per format, set by tests (and for manual trials): no fill (every
// load fails), a number of next loads that fail, a number of next shows that put nothing on screen,
// and a number of next impressions that come without their data.
//
// Concurrency: main thread only, like the ad network it steers.
#include "platform/ads/AdMediationSdk.h"

#include <array>

namespace platform {

class AdFaultPlan {
 public:
  void SetNoFill(AdFormat format, bool noFill);
  void FailNextLoads(AdFormat format, int count);
  void FailNextShows(AdFormat format, int count);
  void DropNextImpressionData(AdFormat format, int count);
  void Reset();

  // Whether the load / show / impression being made now fails (consumes one of the counted faults).
  bool TakeLoadFailure(AdFormat format);
  bool TakeShowFailure(AdFormat format);
  bool TakeImpressionWithoutData(AdFormat format);

 private:
  struct Faults {
    bool noFill = false;
    int failLoads = 0;
    int failShows = 0;
    int dropImpressionData = 0;
  };
  Faults& Of(AdFormat format) { return faults_[static_cast<int>(format)]; }
  static bool Take(int& count);

  std::array<Faults, 3> faults_{};
};

}  // namespace platform
