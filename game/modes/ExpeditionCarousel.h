#pragma once
// The expedition records: the rule that turns a location of the expedition table into a challenge
// run (difficulty, games and ticket price rise with the number of completed expeditions), and the
// expedition in progress. Main thread only.
#include <optional>
#include <vector>

#include "game/content/Location.h"
#include "game/storage/Challenge.h"

class ExpeditionCarousel {
 public:
  // A new record of the location; progress and ticket carry over from `current` when it is the same
  // location.
  static Challenge CreateChallenge(const Location& location, const std::optional<std::vector<int>>& completed,
                                   const std::optional<Challenge>& current);
  // The stored expedition when it is still playable (not completed, no open ad gate), else a fresh
  // record of the first location not completed; none once every expedition is completed. A stored
  // record that is no longer playable is dropped with its ticket.
  static std::optional<Challenge> GetCurrentExpedition();
};
