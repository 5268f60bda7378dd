#pragma once
// Scene-test fixture of the ads: the start-up fixture's engine and services, the ad network started
// with loads of 1 s and rewarded videos of 5 s, the scene's ad service with its three executors, and
// a recorder of the answers that ad requests get.
#include <string>
#include <vector>

#include "game/ads/AdMediation.h"
#include "game/ads/AdsService.h"
#include "game/scene/ads/AdsServiceBuilder.h"
#include "game/setup/StartupFixture_test.h"

class AdsFixture : public StartupFixture {
 public:
  void SetUp() override { Restart(); }

  // A new device: fresh services with a started ad network and a new ad service in the scene.
  void Restart() {
    if (service) {
      engine::Destroy(service->gameObject().parent());
      app.Step();
    }
    StartServices({{"adSandbox", {{"loadDelaySeconds", 1}, {"rewardedVideoSeconds", 5}}}});
    AdMediation::Initialize(AdMediationConfiguration{});
    services->Ads().Init(platform::AdSdkConfiguration{});  // the process-wide start ran for an earlier device
    service = AdsServiceBuilder::Build(engine::GameObject::Create("Services"));
    app.Step();  // the executors start and listen to the network
  }

  platform::SandboxAdMediation& network() { return services->AdsSandbox(); }

  // A callback that writes down each answer it gets.
  AdsService::Callback Record(std::vector<AdViewResult>& answers) {
    return [&answers](AdViewResult result) { answers.push_back(result); };
  }

  AdsService* service = nullptr;
};
