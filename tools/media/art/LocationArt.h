#pragma once
// Which background pictures exist and how each looks: the 219 world-tour locations (their looks
// from the words of their descriptions), the 100 expedition locations (from a short art note per
// location) and the two pre-installed pictures that belong to no location.
#include <string>
#include <vector>

#include "tools/media/art/Landscape.h"

struct LocationPicture {
  int backgroundId;
  LandscapeRecipe look;
};

class LocationArt {
 public:
  static constexpr int kFirstExpeditionId = 10001;
  static constexpr int kExpeditionCount = 100;

  // Tour locations in tour order, then the expeditions 10001..10100.
  static std::vector<LocationPicture> RemotePictures();
  // The pictures built into the app: ids 11, 12, 13, 100000 and 200000.
  static std::vector<LocationPicture> BuiltInPictures();
  static std::vector<int> BuiltInIds() { return {11, 12, 13, 100000, 200000}; }
};
