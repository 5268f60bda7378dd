#pragma once
// The expedition table: 100 locations (ids 10001 to 10100) played one after another, each a
// challenge run bought with gold. The table is built once, on first use, and never changes; the
// player's progress through it is the stored list of completed ids. Main thread (the picture
// downloads take a copy of the list).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/content/Location.h"

class ChallengesData {
 public:
  ChallengesData() = delete;

  static constexpr int kExpeditionCount = 100;
  static constexpr int kFirstLocationId = 10001;

  // The table in its order.
  static std::vector<std::shared_ptr<Location>>& ChallengeLocations();

  // The completed locations in table order, then the first one not completed (when there is one).
  static std::vector<std::shared_ptr<Location>> GetChallenges(const std::optional<std::vector<int>>& completed);

  // The name an expedition of the location shows: its text when one is named after it, else the
  // name as listed, else the country's. A listed name that holds the replacement character (some
  // rows lost their accented letters) shows the country's name instead, so no broken glyph appears.
  static std::string DisplayName(const Location& location);
};
