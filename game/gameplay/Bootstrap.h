#pragma once
// The game mode of the level being started or played, as the rest of the game asks for it.
// Main thread only; the process reset sets it back to single play.
#include "game/gameplay/GameMode.h"

class Bootstrap {
 public:
  static ::GameMode GameMode;
  // The current mode is single play. Never fails.
  static bool IsSinglePlayer() { return GameMode == ::GameMode::SinglePlayer; }
};
