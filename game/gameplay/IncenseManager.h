#pragma once
// The incense power-up applied at the start of a single-play level, and an entry of the gameplay
// screen's manager list. Other parts of the game only ask whether incense is due or being applied,
// so they can hold back what would disturb it.
#include "game/gameplay/GameplayObject.h"

class IncenseManager : public GameplayObject<IncenseManager> {
 public:
  IncenseManager() = default;
  IncenseManager(const IncenseManager&) = default;

  // True when incense is due at the start of the current level. Until the level-start incense rule
  // is in place, never.
  static bool ShouldUseIncense();

  // Set while incense is being applied at the start of a level; cleared when it has been applied or
  // is not due. Main thread only; cleared by the process reset.
  static bool IncenseActive;
};
