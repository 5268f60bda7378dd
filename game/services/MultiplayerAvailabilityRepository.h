#pragma once
// Whether the two-player mode is open for a language: "multiplayerAvailability/{lang}" exists.
#include "engine/core/Task.h"
#include "game/core/Language.h"
#include "platform/database/DatabaseReference.h"

class MultiplayerAvailabilityRepository {
 public:
  MultiplayerAvailabilityRepository();

  // True when a read fails (logged): the switch only closes a language.
  engine::Task<bool> IsAvailable(Language language);

 private:
  platform::DatabaseReference availability;
};
