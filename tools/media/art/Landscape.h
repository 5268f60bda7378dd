#pragma once
// The procedural landscapes behind the game's levels: a sky of the location's mood with its sun or
// moon, clouds or stars, then layers from far to near (mountains, water, dunes, hills, trees), each
// nearer layer more saturated and darker, all from one palette, so a location reads as one place.
#include <cstdint>
#include <string_view>

#include "tools/media/art/Raster.h"

enum class SkyMood { Day, Dawn, Sunset, Dusk, Night, Aurora, Mist, Desert, Snow, Autumn };

enum class Water { None, Lake, Sea };

struct LandscapeRecipe {
  std::uint64_t seed = 1;
  SkyMood mood = SkyMood::Day;
  Water water = Water::None;
  bool mountains = true;
  bool dunes = false;
  bool pines = false;       // pointed trees on the near hills
  bool roundTrees = false;  // round-crowned trees
  bool clouds = true;
  bool palms = false;       // palm trees on a sandy shore
  bool boat = false;        // a sailing boat on the water
  float tint = 0.f;         // 0..1: the location's own hue accent, mixed lightly into the land
};

class Landscape {
 public:
  // The look of a location from the words of its description (sunset, lake, desert, ...), with
  // `seed` for everything the words leave open. An empty description gives a varied look by seed.
  static LandscapeRecipe FromDescription(std::string_view description, std::uint64_t seed);

  static Raster Render(const LandscapeRecipe& recipe, int width, int height);
};
