#pragma once
// Marks a place where BrillianceManager makes a sparkle at a level's end.
#include "game/core/BrindleBehaviour.h"

class TinyBrillinaceSpawnPoint : public BrindleBehaviour {
 public:
  TinyBrillinaceSpawnPoint() = default;
  TinyBrillinaceSpawnPoint(const TinyBrillinaceSpawnPoint&) = default;
};
