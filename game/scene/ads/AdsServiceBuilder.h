#pragma once
// Scene data of the ad service: an "AdsService" object with its three executors as children
// ("BannerAdExecutor", "InterstitialAdExecutor", "RewardedAdExecutor"), wired to the service.
#include "engine/scene/GameObject.h"
#include "game/ads/AdsService.h"

class AdsServiceBuilder {
 public:
  static AdsService* Build(engine::GameObject* parent);
};
