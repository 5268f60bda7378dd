#include "game/scene/GameplaySceneBuilder.h"

#include <memory>
#include <string>

#include "engine/core/Resources.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shape.h"
#include "game/content/AllWordsService.h"
#include "game/content/WorldTourData.h"
#include "game/gameplay/Bootstrap.h"
#include "game/scene/AudioServiceBuilder.h"
#include "game/scene/ads/AdsServiceBuilder.h"
#include "game/scene/GameplayViewBuilder.h"
#include "game/scene/LevelCompleteViewBuilder.h"
#include "game/scene/MainViewBuilder.h"
#include "game/scene/NavigationSceneBuilder.h"
#include "game/scene/SceneShapes.h"
#include "game/localisation/LanguageChangeService.h"
#include "game/scene/services/BrillianceEffectBuilder.h"
#include "game/services/SunAnimationView.h"
#include "game/ui/MenuDisplayUtility.h"

using engine::Color;
using engine::GameObject;

namespace {

// The current location's picture under a soft shade; a gradient when it was not built.
void Background(GameObject* canvas) {
  GameObject* background = SceneShapes::Stretched("Background", canvas);
  background->SetSiblingIndex(0);
  std::shared_ptr<engine::Texture> picture;
  if (auto location = WorldTourData::Current()) {
    const std::string path = "Backgrounds/" + std::to_string(location->BackgroundId);
    if (engine::Resources::Exists(path)) picture = engine::Resources::LoadTexture(path);
  }
  if (!picture) {
    auto* gradient = background->AddComponent<engine::Shape>();
    gradient->SetGradient(Color::FromRgb(0x1D4E89), Color::FromRgb(0x5FA8D3), 90.f);
    gradient->SetRaycastTarget(false);
    return;
  }
  auto* image = background->AddComponent<engine::RawImage>();
  image->SetTexture(picture);
  image->SetRaycastTarget(false);
  auto* shade = SceneShapes::Stretched("Shade", background)->AddComponent<engine::Shape>();
  shade->SetGradient(Color::FromRgb(0x0B1E33).WithAlpha(0.55f), Color::FromRgb(0x0B1E33).WithAlpha(0.1f), 90.f);
  shade->SetRaycastTarget(false);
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
  built.navigation = roots.navigation;
  built.roots = roots;
  built.navigation->Initialize(roots.Roots());
  return built;
}
