#include "game/scene/ui/MainViewBuilder.h"

#include "engine/ui/Shape.h"
#include "game/core/GameScreen.h"
#include "game/scene/SceneShapes.h"

using engine::Color;

MainView* MainViewBuilder::Build(engine::GameObject* screensRoot) {
  engine::GameObject* root = SceneShapes::Stretched("MainView", screensRoot);
  // Wired while switched off; the navigator then shows and hides it through its transitions.
  root->SetActive(false);
  root->AddComponent<GameScreen>();
  auto* view = root->AddComponent<MainView>();
  // A soft light from above over the location's picture, so the menu reads well on any of them.
  auto* glow = SceneShapes::Stretched("Glow", root)->AddComponent<engine::Shape>();
  glow->SetGradient(Color::FromRgb(0x0B1E33).WithAlpha(0.35f), Color::FromRgb(0xFFF3C4).WithAlpha(0.12f), 90.f);
  glow->SetRaycastTarget(false);
  root->SetActive(true);
  return view;
}
