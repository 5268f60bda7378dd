/*
 * Creates the service object before its executors, because they are made as its children, and
 * stores each executor's component in the service so that the caller gets it fully wired.
 */
#include "game/scene/ads/AdsServiceBuilder.h"

AdsService* AdsServiceBuilder::Build(engine::GameObject* parent) {
  engine::GameObject* root = engine::GameObject::Create("AdsService", parent);
  auto* service = root->AddComponent<AdsService>();
  service->bannerExecuter = engine::GameObject::Create("BannerAdExecutor", root)->AddComponent<BannerAdExecutor>();
  service->intersititialExecuter =
      engine::GameObject::Create("InterstitialAdExecutor", root)->AddComponent<InterstitialAdExecutor>();
  service->rewardedExecuter = engine::GameObject::Create("RewardedAdExecutor", root)->AddComponent<RewardedAdExecutor>();
  return service;
}
