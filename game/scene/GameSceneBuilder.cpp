#include "game/scene/GameSceneBuilder.h"

#include "engine/render/RenderContext.h"
#include "engine/scene/GameObject.h"
#include "game/config/ABTestService.h"
#include "game/content/LevelServer.h"
#include "game/core/Worker.h"
#include "game/economy/ShopService.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/SinglePlayerBroker.h"
#include "game/localisation/LanguageChangeService.h"
#include "game/localisation/TextLocalisation.h"
#include "game/scene/AudioServiceBuilder.h"
#include "game/scene/GameLoaderBuilder.h"
#include "game/scene/GameScreensBuilder.h"
#include "game/scene/LanguagePopupBuilder.h"
#include "game/scene/NavigationSceneBuilder.h"
#include "game/services/AuthenticationService.h"

namespace {

template <class T>
T* Service(const char* name, engine::GameObject* parent) {
  return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

}  // namespace

GameLoader* GameSceneBuilder::Build() {
  TextLocalisation::Install();
  engine::RenderContext::SetClearColor(engine::Color::FromRgb(0x8EC5F2));

  engine::GameObject* services = engine::GameObject::Create("Services");
  Service<Worker>("Worker", services);
  AudioServiceBuilder::Build(services);
  Service<ABTestService>("ABTestService", services);
  Service<ShopService>("ShopService", services);
  Service<Wallet>("Wallet", services);
  Service<AuthenticationService>("AuthenticationService", services);
  Service<LevelServer>("LevelServer", services);
  Service<LanguageChangeService>("LanguageChangeService", services);
  Service<Bootstrap>("Bootstrap", services);
  Service<SinglePlayerBroker>("SinglePlayerBroker", services);

  engine::GameObject* canvas = NavigationSceneBuilder::BuildCanvas();
  GameLoader* loader = GameLoaderBuilder::Build(*canvas, *services, {}, nullptr);
  const NavigationSceneBuilder::Built navigation = NavigationSceneBuilder::Build(*canvas);
  const GameScreensBuilder::Built screens =
      GameScreensBuilder::Build(navigation.screensContainer->gameObject(), navigation.gameViewsContainer->gameObject());
  LanguagePopupBuilder::Build(navigation.popupsContainer->gameObject());

  loader->popupsContainer = navigation.popupsContainer;
  loader->gameViewsContainer = navigation.gameViewsContainer;
  loader->screensContainer = navigation.screensContainer;
  loader->popupsContainer2 = navigation.popupsContainer2;
  loader->luckyWheelButton = screens.luckyWheelButton;
  loader->gameObject().SetActive(true);
  return loader;
}
