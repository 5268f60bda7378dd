/*
 * Builds the background record for a location. The level and step lookups only choose a location
 * and hand it to Get, which returns an empty record when there is none.
 */
#include "game/content/AppBackground.h"

#include <string>

#include "engine/core/Resources.h"
#include "game/content/BackgroundImages.h"
#include "game/content/WorldTourData.h"
#include "game/core/EnumerableExtensions.h"
#include "game/storage/LSh.h"

BackgroundImage AppBackground::Get(std::shared_ptr<Location> location) {
  BackgroundImage image;
  if (!location) return image;
  image.ImageTexture = BackgroundImages::GetBackground(location->BackgroundId);
  // The remainder shares eight gradients, 0 to 7, among the countries: CountryOrder 10 loads
  // gradient 2.
  image.Gradient = engine::Resources::LoadTexture("Backgrounds/Gradients/" + std::to_string(location->CountryOrder % 8));
  image.LocationExplanation = WorldTourData::GetLocationName(*location);
  image.LocationName = WorldTourData::GetCountryName(location->Country);
  // Moved last, because the lines above still read the location.
  image.Location = std::move(location);
  return image;
}

BackgroundImage AppBackground::GetForSinglePlayerLevel(int level) {
  if (level <= 0) level = LSh::CurrentLevel();
  return Get(WorldTourData::GetLocationForLevel(level));
}

BackgroundImage AppBackground::GetNext(int n) {
  std::shared_ptr<Location> location = WorldTourData::Current();
  for (int i = 0; i < n && location; ++i) {
    const Location* next = location->Next;
    if (!next) {
      location = EnumerableExtensions::Random(WorldTourData::Locations());
      break;
    }
    // Next is a plain pointer, so the shared pointer to the same location is looked up in the
    // tour's list.
    for (const auto& candidate : WorldTourData::Locations()) {
      if (candidate.get() == next) {
        location = candidate;
        break;
      }
    }
  }
  return Get(std::move(location));
}
