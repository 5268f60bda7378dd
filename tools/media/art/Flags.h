#pragma once
// Flags of the language picker and of the tour's countries: the simple national flags (stripes,
// crosses, discs, stars, crescents) drawn as such, on a card with rounded corners; a flag too
// intricate to draw plainly becomes a clean round-cornered badge with its code.
#include <string>
#include <string_view>

#include "tools/media/art/Glyphs.h"
#include "tools/media/art/Raster.h"

class Flags {
 public:
  static constexpr int kWidth = 300, kHeight = 200;

  // The flag of a country code ("IT", "GB", "SCO", ...); a badge with `label` for codes without a
  // drawing.
  static Raster Draw(std::string_view code, std::string_view label, const Glyphs& glyphs);
  // Whether `code` has a drawing (otherwise Draw gives a badge).
  static bool HasDrawing(std::string_view code);

  // The flag code of a game language ("EN" -> "GB") and of a tour country ("New Zealand" -> "NZ");
  // empty when unknown.
  static std::string ForLanguage(std::string_view language);
  static std::string ForCountry(std::string_view countryName);
};
