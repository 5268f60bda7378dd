/*
 * Assembles the whole scene in a fixed order: texts, gameplay scene, services, loading screen,
 * popups, and last the loader's activation. The gameplay scene comes early because it supplies the
 * canvas, the navigator's roots and, through its broker, the parent for the services. The loader
 * is made with empty roots, gets the real ones near the end and is switched on only then.
 */
#include "game/scene/GameSceneBuilder.h"

#include "engine/render/RenderContext.h"
#include "engine/scene/GameObject.h"
#include "game/config/ABTestService.h"
#include "game/content/LevelServer.h"
#include "game/core/Worker.h"
#include "game/gameplay/SinglePlayerBroker.h"
#include "game/localisation/LanguageChangeService.h"
#include "game/ui/InGameProgressService.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/content/AvatarImageService.h"
#include "game/content/BackgroundImageService.h"
#include "game/content/MainMenuBackgroundImagesService.h"
#include "game/localisation/TextLocalisation.h"
#include "game/scene/GameLoaderBuilder.h"
#include "game/scene/GameplaySceneBuilder.h"
#include "game/scene/LanguagePopupBuilder.h"
#include "game/scene/NavigationSceneBuilder.h"
#include "game/scene/services/EditProfilePopupBuilder.h"
#include "game/scene/services/RegisterPopupBuilder.h"
#include "game/services/AnonymousAuthHandler.h"
#include "game/services/AppleAuthHandler.h"
#include "game/services/AuthenticationService.h"
#include "game/services/FacebookAuthHandler.h"
#include "game/services/GoogleAuthHandler.h"
#include "game/services/BrillianceScoreService.h"
#include "game/services/ServerTimeService.h"

namespace {

// Creates the object and its component in one step on an active object, unlike the loader, so a
// service gets no fields set before it is added.
template <class T>
T* Service(const char* name, engine::GameObject* parent) {
  return engine::GameObject::Create(name, parent)->AddComponent<T>();
}

}  // namespace

GameLoader* GameSceneBuilder::Build() {
  TextLocalisation::Install();
  // The same blue as one end of the loading screen's gradient, so a frame drawn before that screen
  // covers the view doesn't stand out.
  engine::RenderContext::SetClearColor(engine::Color::FromRgb(0x8EC5F2));

  // The screens, the navigator, the sound service and the level state.
  const GameplaySceneBuilder::Built game = GameplaySceneBuilder::Build();
  // The broker is a direct child of the services object; moving it deeper in the gameplay scene
  // would put the services below under another parent.
  engine::GameObject* services = game.broker->gameObject().parent();
  Service<Worker>("Worker", services);
  Service<ABTestService>("ABTestService", services);
  // The sign-in handlers share one object with the service, so they are its sibling components,
  // not children.
  engine::GameObject& signIn = Service<AuthenticationService>("AuthenticationService", services)->gameObject();
  signIn.AddComponent<AnonymousAuthHandler>();
  signIn.AddComponent<AppleAuthHandler>();
  signIn.AddComponent<FacebookAuthHandler>();
  signIn.AddComponent<GoogleAuthHandler>();
  Service<ServerTimeService>("ServerTimeService", services);
  Service<BrillianceScoreService>("BrillianceScoreService", services);
  Service<LevelServer>("LevelServer", services);
  Service<LanguageChangeService>("LanguageChangeService", services);
  // What a language change redraws on the menu, in the service's order (the gameplay scene wires
  // the settings popup, the notification carousel and the brilliance widget).
  LanguageChangeService::MenuRedraw& redraw = LanguageChangeService::Redraw();
  // The callbacks capture nothing and look up their target when they run, so they hold no pointer
  // to a widget that may be gone by then.
  redraw.levelName = [] { MenuDisplayUtility::SetLevelName(); };
  redraw.challengeWidget = [] { MenuDisplayUtility::SetChallenges(); };
  redraw.progressPath = [] {
    // Without a progress path in the scene the lookup gives null and the redraw is skipped.
    if (auto* path = InGameProgressService::FindInstance()) path->Setup();
  };
  // The picture services: the location pictures are fetched ahead of need, the main-menu and avatar
  // pictures served from the built-in ones.
  Service<BackgroundImageService>("BackgroundImageService", services);
  Service<MainMenuBackgroundImagesService>("MainMenuBackgroundImagesService", services);
  Service<AvatarImageService>("AvatarImageService", services);

  // The loading screen lies over the background picture and under the navigator's roots.
  GameLoader* loader = GameLoaderBuilder::Build(*game.canvas, *services, {}, nullptr);
  // The loading screen was added after the canvas's other children and would cover them; index 0
  // belongs to the background, so 1 is the lowest place above it.
  if (engine::GameObject* screen = game.canvas->Find("LoadingScreen")) screen->SetSiblingIndex(1);
  const NavigationSceneBuilder::Built& roots = game.roots;
  LanguagePopupBuilder::Build(roots.popupsContainer->gameObject());
  RegisterPopupBuilder::Build(roots.popupsContainer->gameObject());
  EditProfilePopupBuilder::Build(roots.popupsContainer->gameObject());

  loader->popupsContainer = roots.popupsContainer;
  loader->gameViewsContainer = roots.gameViewsContainer;
  loader->screensContainer = roots.screensContainer;
  loader->popupsContainer2 = roots.popupsContainer2;
  loader->luckyWheelButton = game.luckyWheelButton;
  // Must stay last: activation starts the loader, which needs the roots, the button and the popups
  // built above.
  loader->gameObject().SetActive(true);
  return loader;
}
