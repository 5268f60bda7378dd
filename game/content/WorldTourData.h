#pragma once
// The world tour: 219 built-in locations of 5 levels each in 55 countries (levels 1 to 1,095), then
// the endless master country whose every level draws a random tour location. Answers which location
// and country a level belongs to and the localised names of countries and locations.
//
// Main thread only. The table is built on first use; countries and level ranges by Configure (run
// again by any lookup that finds them missing).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/content/Country.h"
#include "game/content/Location.h"
#include "game/core/RandomGenerator.h"
#include "game/localisation/TextNames.h"

class WorldTourData {
 public:
  WorldTourData() = delete;

  static constexpr int LevelCountForLocation = 5;

  // Builds level ranges, neighbours and countries (55 and the master country); the same result
  // every run. Throws std::runtime_error for a country name without a name text.
  static void Configure();

  // The location of `level`. A level past the tour draws a tour location at random on every call; a
  // level below 1 is the first location, one past the master country's end is drawn like it.
  static std::shared_ptr<Location> GetLocationForLevel(int level);
  // The same drawing a level past the tour from `random`: worker jobs pass a generator of their own
  // (the table must have been configured on the main thread before).
  static std::shared_ptr<Location> GetLocationForLevel(int level, RandomGenerator& random);
  // The location of the stored current level.
  static std::shared_ptr<Location> Current();

  static std::string GetCountryName(const Country* country);
  // The localised description of a location; for a location without one, its display name, and
  // "Location {id}" (logged as an error) when that fails too.
  static std::string GetLocationName(const Location& location);
  // The display name from the texts named after the location's Name or CountryName.
  static std::string GetChallengeNameExp(const Location& location);
  // The subtitle of an expedition card: the country's text; empty for a location named after its
  // country (its title shows it already); throws for a location without a country.
  static std::string GetExpeditionCountry(const Location& location);

  static const std::vector<std::shared_ptr<Country>>& CountryList();
  static const std::vector<std::shared_ptr<Location>>& Locations();
  static const std::map<int, TextNames>& locationDescMap();
  static int LastLevel();
};
