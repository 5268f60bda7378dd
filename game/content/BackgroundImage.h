#pragma once
// What a background view shows for a location: its picture (none while it is not on the device),
// an animated template (never set), the colour gradient of its country, and its localised names.
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Prefab.h"
#include "game/content/Location.h"

struct BackgroundImage {
  std::shared_ptr<engine::Texture> ImageTexture;
  engine::Prefab Animation;
  std::shared_ptr<engine::Texture> Gradient;
  std::shared_ptr<::Location> Location;
  std::string LocationName;         // the localised name of the location's country
  std::string LocationExplanation;  // the localised description of the location
};
