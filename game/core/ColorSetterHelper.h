#pragma once
// Access to the game's one colour palette, loaded on first use from the built-in resource
// "ColorPalette", and the list of its colour names that the authoring tool offers. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "game/core/ColorPalette.h"

class ColorSetterHelper {
 public:
  // The palette; throws std::runtime_error "There is not ColorPalette" when none is built in.
  static ColorPalette& Palette();
  // The palette's colour names in palette order.
  static std::vector<std::string> AllColors();
  // Replaces the cached palette (the authoring tool after an edit; tests). None: load again on next use.
  static void SetPalette(std::shared_ptr<ColorPalette> palette);

 private:
  static std::shared_ptr<ColorPalette>& _palette();
};
