#pragma once
// Scene-test fixture of the challenge popups: the start-up fixture's engine and services with an ad
// network whose videos load in 1 s and run 5 s, and the game's screens and popups on the main
// screen in English, with the expeditions' test stored as on or off.
#include <memory>
#include <string>

#include "engine/core/MemoryPreferenceStore.h"
#include "engine/core/PreferenceStore.h"
#include "engine/scene/Scene.h"

#include "game/ads/AdMediation.h"
#include "game/config/AB.h"
#include "game/config/Expeditions.h"
#include "game/content/WorldTourData.h"
#include "game/core/AS.h"
#include "game/core/UINavigation.h"
#include "game/economy/Wallet.h"
#include "game/localisation/TextLocalisation.h"
#include "game/scene/GameplaySceneBuilder.h"
#include "game/setup/StartupFixture_test.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/ui/MainView.h"

class ChallengeScene : public StartupFixture {
 public:
  void SetUp() override {}

  // A fresh game: an earlier case's scene, store and process state go first.
  void Build(bool expeditions) {
    if (built) {
      for (engine::GameObject* root : engine::Scene::Current()->roots()) engine::Destroy(root);
      app.Step(2);
      engine::ResetProcessState();
      engine::SetPreferences(std::make_unique<engine::MemoryPreferenceStore>());
    }
    built = true;
    StartServices({{"adSandbox", {{"loadDelaySeconds", 1}, {"rewardedVideoSeconds", 5}}}});
    AdMediation::Initialize(AdMediationConfiguration{});
    services->Ads().Init(platform::AdSdkConfiguration{});
    LS::Set(SKe::Language, Language::EN);
    LS::Set("Expeditions__ABTEST__value", expeditions ? 1 : 0);
    auto test = AB::Test<Expeditions>();
    test->Start();
    AB::Register(test);
    TextLocalisation::Install();
    WorldTourData::Configure();
    AS::Language = Language::EN;
    AS::HasGameLoaded = true;
    navigation = GameplaySceneBuilder::Build().navigation;
    navigation->ToScreen<MainView>();
    app.Step(2);
  }

  std::string Screen() const {
    return navigation && navigation->CurrentScreen() ? navigation->CurrentScreen()->ViewId() : "";
  }
  std::string TopPopup() const {
    IGamePopupView* top = navigation ? navigation->CurrentPopup() : nullptr;
    return top ? top->ViewId() : "";
  }
  static void Tap(engine::Button* button) {
    ASSERT_TRUE(button);
    button->onClick().Invoke();
  }

  UINavigation* navigation = nullptr;
  bool built = false;
};
