/*
 * Builds the loading screen from back to front (sky, hills, titles, progress bar) and then a
 * switched-off GameLoader that holds the bar and its canvas group. The loader can so fill and
 * reveal the bar without searching the scene for it. Roots and button are only stored, which lets
 * a caller pass empty ones and set them on the returned loader before activating it.
 */
#include "game/scene/GameLoaderBuilder.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/scene/SceneParts.h"
#include "game/setup/LoadingScreen.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Radii follow from the sizes: the bar is 56 high, so 28 rounds its ends fully; an inset of 8
// leaves 40 for the fill, whose radius is 20. The slider only displays progress, as a fraction
// from 0 to 1, and doesn't react to touch.
engine::Slider* LoadingBar(GameObject* parent) {
  GameObject* bar = SceneParts::Top("Progress", parent, 0, Vector2{760, 56});
  SceneParts::Rounded(bar, Color(0.24f, 0.23f, 0.36f, 0.28f), 28);
  GameObject* area = SceneParts::Fill("FillArea", bar, 8);
  GameObject* fill = SceneParts::Fill("Fill", area);
  SceneParts::Gradient(fill, Color::FromRgb(0xFF9F5A), Color::FromRgb(0xFFD36E), 20);
  auto* slider = bar->AddComponent<engine::Slider>();
  slider->SetInteractable(false);
  slider->SetMinValue(0);
  slider->SetMaxValue(1);
  slider->SetFillRect(&fill->transform());
  slider->SetValueWithoutNotify(0);
  return slider;
}

}  // namespace

GameLoader* GameLoaderBuilder::Build(GameObject& canvas, GameObject& servicesRoot, const GameLoaderRoots& roots,
                                     engine::Button* luckyWheelButton) {
  GameObject* screen = SceneParts::Fill("LoadingScreen", &canvas);
  screen->AddComponent<LoadingScreen>();
  SceneParts::Gradient(screen, Color::FromRgb(0xFBD3C3), Color::FromRgb(0x8EC5F2), 0);
  // Soft hills at the bottom of the sky.
  GameObject* hill = SceneParts::Centre("HillBack", screen, Vector2{-260, -980}, Vector2{1500, 900});
  SceneParts::Rounded(hill, Color::FromRgb(0x9FD8B0), 450)->SetKind(engine::Shape::Kind::Circle);
  GameObject* hill2 = SceneParts::Centre("HillFront", screen, Vector2{420, -1060}, Vector2{1500, 900});
  SceneParts::Rounded(hill2, Color::FromRgb(0x6FC48F), 450)->SetKind(engine::Shape::Kind::Circle);

  GameObject* logo = SceneParts::Top("Logo", screen, 560, Vector2{960, 200});
  SceneParts::Label(logo, "Lorvane", 150, Color::white, engine::TextAnchor::MiddleCenter, true);
  GameObject* shadow = SceneParts::Top("Tagline", screen, 770, Vector2{960, 80});
  SceneParts::Label(shadow, "Words around the world", 52, Color::FromRgb(0x4A4672), engine::TextAnchor::MiddleCenter);

  GameObject* barHolder = SceneParts::Top("LoadingBar", screen, 1160, Vector2{760, 56});
  auto* group = barHolder->AddComponent<engine::CanvasGroup>();
  // Transparent alone would still let the bar catch touches, so raycasts are turned off as well.
  group->SetAlpha(0);
  group->SetBlocksRaycasts(false);
  engine::Slider* bar = LoadingBar(barHolder);

  GameObject* object = GameObject::Create("GameLoader", &servicesRoot);
  // Switched off before the component is added, so the loader can't start while its fields are
  // still null.
  object->SetActive(false);
  auto* loader = object->AddComponent<GameLoader>();
  loader->progress = bar;
  loader->progressAlpha = group;
  loader->popupsContainer = roots.popupsContainer;
  loader->gameViewsContainer = roots.gameViewsContainer;
  loader->screensContainer = roots.screensContainer;
  loader->popupsContainer2 = roots.popupsContainer2;
  loader->luckyWheelButton = luckyWheelButton;
  return loader;
}
