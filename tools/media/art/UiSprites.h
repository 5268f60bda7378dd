#pragma once
// The sprites of the game's UI at the 1080x1920 reference scale, white or softly coloured so the
// views can tint them: board cell and tile, the letter wheel and its letter circle, buttons, the
// popup panel, and the icons of gold, hint, shuffle, incense and the sun, and the rank medals.
//
// Resource names: "UI/Sprites/Cell", "UI/Sprites/Tile", "UI/Sprites/Wheel", "UI/Sprites/LetterCircle",
// "UI/Sprites/ButtonGreen", "UI/Sprites/ButtonOrange", "UI/Sprites/ButtonBlue", "UI/Sprites/ButtonRound",
// "UI/Sprites/Panel", "UI/Icons/Gold", "UI/Icons/Hint", "UI/Icons/Shuffle", "UI/Icons/Incense",
// "UI/Icons/Sun", and the medals of the leaderboards' top three "UI/Badges/1" to "UI/Badges/3".
#include <string>
#include <utility>
#include <vector>

#include "tools/media/art/Raster.h"

class UiSprites {
 public:
  // Every sprite with its resource name (without extension).
  static std::vector<std::pair<std::string, Raster>> All();
};
