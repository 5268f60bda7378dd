/*
 * Takes a country's level span from its first and last locations, so the list must be in tour
 * order before these calls.
 */
#include "game/content/Country.h"

int Country::StartLevel() const {
  const auto& locations = Locations();
  return locations.empty() ? 0 : locations.front()->StartLevel;
}

int Country::EndLevel() const {
  const auto& locations = Locations();
  return locations.empty() ? 0 : locations.back()->EndLevel;
}

int Country::LevelCount() const {
  int total = 0;
  for (const auto& location : Locations()) total += location->LevelCount;
  return total;
}
