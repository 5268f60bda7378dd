#pragma once
// Scene data of the ad-free offer: the shade that closes it, the box with the videos watched towards
// the ad-free hours (or their countdown), the watch button, the no-ads product with its price, and
// the template of the ads-control button shown above the shade.
#include "engine/scene/GameObject.h"
#include "game/ads/AdsControl.h"

class AdsControlBuilder {
 public:
  AdsControlBuilder() = delete;
  static AdsControl* Build(engine::GameObject& popupsRoot);
};
