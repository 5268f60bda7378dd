#include "game/scene/GameplaySceneBuilder.h"

#include <memory>
#include <string>

#include "engine/ui/RawImage.h"
#include "engine/ui/Shape.h"
#include "game/content/AllWordsService.h"
#include "game/gameplay/Bootstrap.h"
#include "game/scene/AudioServiceBuilder.h"
#include "game/scene/ToastBuilder.h"
#include "game/scene/ads/AdsServiceBuilder.h"
#include "game/scene/GameplayViewBuilder.h"
#include "game/scene/LevelCompleteViewBuilder.h"
#include "game/scene/MainViewBuilder.h"
#include "game/scene/NavigationSceneBuilder.h"
#include "game/scene/SceneShapes.h"
#include "game/localisation/LanguageChangeService.h"
#include "game/scene/economy/EconomyPopupsBuilder.h"
#include "game/scene/economy/WalletBuilder.h"
#include "game/scene/services/BrillianceEffectBuilder.h"
#include "game/services/SunAnimationView.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/ui/SplashView.h"

using engine::Color;
using engine::GameObject;

namespace {

// The background layer: the location's gradient (a soft blue one until a location's is shown), its
// picture over it under a soft shade once the picture is on the device. The game opens on the main
// menu, so the layer starts on the main-menu picture; SplashView switches it afterwards.
void Background(GameObject* canvas) {
  GameObject* background = SceneShapes::Stretched("Background", canvas);
  background->SetSiblingIndex(0);
  auto* fallback = background->AddComponent<engine::Shape>();
  fallback->SetGradient(Color::FromRgb(0x1D4E89), Color::FromRgb(0x5FA8D3), 90.f);
  fallback->SetRaycastTarget(false);
  GameObject* gradientObject = SceneShapes::Stretched("Gradient", background);
  auto* gradient = gradientObject->AddComponent<engine::RawImage>();
  gradient->SetRaycastTarget(false);
  gradientObject->SetActive(false);  // until a location's gradient is shown
  GameObject* pictureObject = SceneShapes::Stretched("Picture", background);
  pictureObject->SetActive(false);  // until a picture is shown
  auto* picture = pictureObject->AddComponent<engine::RawImage>();
  picture->SetRaycastTarget(false);
  auto* shade = SceneShapes::Stretched("Shade", pictureObject)->AddComponent<engine::Shape>();
  shade->SetGradient(Color::FromRgb(0x0B1E33).WithAlpha(0.55f), Color::FromRgb(0x0B1E33).WithAlpha(0.1f), 90.f);
  shade->SetRaycastTarget(false);
  SplashView::SetLayer(picture, gradient);
  SplashView::SwitchToMain();
}

}  // namespace

GameplaySceneBuilder::Built GameplaySceneBuilder::Build() {
  Built built;
  GameObject* services = GameObject::Create("Services");
  services->AddComponent<Bootstrap>();
  AudioService* audio = AudioServiceBuilder::Build(services);
  audio->gameObject().SetTag("AudioManager");
  built.broker = GameObject::Create("SinglePlayerBroker", services)->AddComponent<SinglePlayerBroker>();
  // The word list the judge asks; it loads once the game has loaded.
  GameObject::Create("AllWordsService", services)->AddComponent<AllWordsService>();
  AdsServiceBuilder::Build(services);

  built.canvas = NavigationSceneBuilder::BuildCanvas();
  const NavigationSceneBuilder::Built roots = NavigationSceneBuilder::Build(*built.canvas);
  Background(built.canvas);
  built.mainView = MainViewBuilder::Build(&roots.screensContainer->gameObject());
  built.gameplayView = GameplayViewBuilder::Build(&roots.screensContainer->gameObject());
  LevelCompleteViewBuilder::Build(&roots.popupsContainer->gameObject());
  // The brilliance sun stays above the screens and the first popup layer, like the rest of the chrome.
  SunAnimationView* sun = BrillianceEffectBuilder::BuildSunView(built.canvas, {190, 1720});
  sun->gameObject().SetSiblingIndex(roots.popupsContainer2->gameObject().GetSiblingIndex());
  LanguageChangeService::Redraw().brilliance = [] { MenuDisplayUtility::UpdateBrilliance(); };
  WalletBuilder::Build(*services, *built.canvas);
  EconomyPopupsBuilder::Build(*services, &roots.popupsContainer->gameObject());
  ToastBuilder::Build(*built.canvas);
  built.navigation = roots.navigation;
  built.roots = roots;
  built.navigation->Initialize(roots.Roots());
  return built;
}
