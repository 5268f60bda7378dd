#pragma once
// Short labels on generated pictures (language codes, badge numbers), rasterised with stb_truetype
// from a TrueType file of the system's fonts. Each instance owns its font bytes; one per thread.
#include <filesystem>
#include <string_view>
#include <vector>

#include "tools/media/art/Raster.h"

class Glyphs {
 public:
  // The bold sans-serif of the font package the game uses.
  static std::filesystem::path DefaultFontFile();

  // Throws std::runtime_error when the file is missing or is not a font.
  explicit Glyphs(const std::filesystem::path& fontFile);

  // Draws ASCII `text` centred on (cx, cy) with a cap height of about `size` pixels.
  void DrawCentred(Raster& r, std::string_view text, float cx, float cy, float size, const Rgba& c) const;

 private:
  std::vector<unsigned char> bytes_;
  std::vector<unsigned char> info_;  // the stbtt_fontinfo, kept opaque
};
