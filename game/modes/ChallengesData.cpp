#include "game/modes/ChallengesData.h"

std::vector<std::shared_ptr<Location>>& ChallengesData::ChallengeLocations() {
  static std::vector<std::shared_ptr<Location>> locations;
  return locations;
}
