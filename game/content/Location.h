#pragma once
// A place of the world tour (or of an expedition, ids from 10,001): its position in the tour, its
// picture, its level range, music and gameplay colours. Records of the tour table live for the whole
// process and are shared, never copied; the neighbour and country links do not own.
#include <memory>
#include <string>

#include "game/content/GameplayColorMap.h"
#include "game/core/AudioId.h"

class Country;

class Location {
 public:
  int LocationOrder = 0;  // position within its country, from 1
  int LocationId = 0;     // tour: country order x 10 + position
  int CountryOrder = 0;
  std::string Name;  // English description of the picture
  int BackgroundId = 0;
  int StartLevel = 0;  // inclusive; set by WorldTourData::Configure
  int EndLevel = 0;    // inclusive
  int LevelCount = 0;
  ::AudioId AudioId = ::AudioId::None;
  std::shared_ptr<GameplayColorMap> ColorMap;
  Location* Next = nullptr;
  Location* Previous = nullptr;
  std::string CountryName;  // English ("New Zealand")
  ::Country* Country = nullptr;
};
