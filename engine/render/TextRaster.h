#pragma once
// Draws a laid-out label into a texture of white glyphs (coverage in alpha) at a pixel scale, and
// the quads that show it: one per run, each with the run's colour, so a label can change colour or
// fade without being drawn again.
#include <memory>
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace engine {

struct TextQuad {
  RectF box;  // label units from the rectangle's top-left corner, y down
  RectF uv;   // texture coordinates, v = 0 at the top row
  Color color;
  bool colorTagged = false;
};

struct TextRaster {
  std::shared_ptr<Texture> texture;  // null when nothing is visible
  std::vector<TextQuad> quads;
};

// `scale`: output pixels per label unit.
TextRaster RasterizeText(const TextLayoutResult& layout, float scale);

}  // namespace engine
