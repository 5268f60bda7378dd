#pragma once
// The game's scene: the canvas with the loading screen, the navigator's four roots with the screens
// and the language picker, the loading overlay, and the services as scene singletons (workers, sound,
// A/B tests, shop, wallet, sign-in, level server, language changes, the level state), then the
// loader, which starts the game once it is switched on.
#include "game/setup/GameLoader.h"

class GameSceneBuilder {
 public:
  // Builds everything in the current scene and switches the loader on; returns it.
  static GameLoader* Build();
};
