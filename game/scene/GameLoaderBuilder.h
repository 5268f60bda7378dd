#pragma once
// Scene data of the start-up: the loading screen (a sky gradient with the game's name and a rounded
// loading bar, hidden until the terms were accepted) and the object "GameLoader" wired to the bar,
// its canvas group and the navigator's four roots. The loading screen lies under the roots and fades
// away once the first screen is shown.
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/setup/GameLoader.h"

struct GameLoaderRoots {
  engine::RectTransform* popupsContainer = nullptr;
  engine::RectTransform* gameViewsContainer = nullptr;
  engine::RectTransform* screensContainer = nullptr;
  engine::RectTransform* popupsContainer2 = nullptr;
};

class GameLoaderBuilder {
 public:
  // The loading screen under `canvas` (as its next child); the loader object under `servicesRoot`,
  // built inactive so the caller activates it once the rest of the scene stands.
  static GameLoader* Build(engine::GameObject& canvas, engine::GameObject& servicesRoot, const GameLoaderRoots& roots,
                           engine::Button* luckyWheelButton);
};
