#pragma once
// The expedition locations in the order of the expedition table (entries may be empty). The
// challenge modes fill the list; the picture downloads walk it. Main thread.
#include <memory>
#include <vector>

#include "game/content/Location.h"

class ChallengesData {
 public:
  ChallengesData() = delete;

  static std::vector<std::shared_ptr<Location>>& ChallengeLocations();
};
