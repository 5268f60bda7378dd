#pragma once
// Scene data of the world map popup: a deep-blue sea over the whole screen, every tour country as a
// faint island on a winding route, and, lit up by the flight, the region items (named like their
// country) with their pins and names; the arc of the flight over them.
#include "engine/scene/GameObject.h"
#include "game/ui/WorldMap.h"

class WorldMapBuilder {
 public:
  // Where a country of the tour lies on the map, by its order.
  static engine::Vector2 CountryPosition(int countryOrder);
  // The popup under `popupLayer`, switched off until the sequence opens it.
  static WorldMap* Build(engine::GameObject& popupLayer);
};
