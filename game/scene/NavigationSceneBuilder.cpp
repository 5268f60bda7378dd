/*
 * Creates the canvas and, under it, the navigator's four containers and the loading overlay. The
 * navigator is returned uninitialised: the caller adds its screens and popups, then passes it the
 * roots.
 */
#include "game/scene/NavigationSceneBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/scene/LoadingViewBuilder.h"
#include "game/scene/SceneWidgets.h"

engine::GameObject* NavigationSceneBuilder::BuildCanvas() {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  return canvas;
}

NavigationSceneBuilder::Built NavigationSceneBuilder::Build(engine::GameObject& canvas) {
  Built built;
  // Creation order is drawing order: popups cover screens, and the loading overlay, made last,
  // covers them all.
  built.gameViewsContainer = &SceneWidgets::Stretched("GameViewsContainer", &canvas)->transform();
  built.screensContainer = &SceneWidgets::Stretched("ScreensContainer", &canvas)->transform();
  built.popupsContainer = &SceneWidgets::Stretched("PopupsContainer", &canvas)->transform();
  built.popupsContainer2 = &SceneWidgets::Stretched("PopupsContainer2", &canvas)->transform();
  built.loadingView = LoadingViewBuilder::Build(canvas);

  // The navigator gets an object of its own outside the canvas, so switching the canvas off does
  // not switch it off.
  engine::GameObject* holder = engine::GameObject::Create("UINavigation");
  built.navigation = holder->AddComponent<UINavigation>();
  built.navigation->loadingView = built.loadingView;
  return built;
}
