/*
 * Loads a whole font file into memory and draws single-line labels from it by blending glyph
 * coverage into a Raster. The parsed font info keeps pointing into the loaded bytes, so those must
 * stay in place and unchanged for as long as the object draws. Drawing walks the text twice: once
 * to add up the width, once to place the glyphs from the left edge this gives.
 */
#include "tools/media/art/Glyphs.h"

#include <stb_truetype.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace fs = std::filesystem;

fs::path Glyphs::DefaultFontFile() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }

Glyphs::Glyphs(const fs::path& fontFile) {
  std::ifstream in(fontFile, std::ios::binary);
  bytes_.assign(std::istreambuf_iterator<char>(in), {});
  info_.resize(sizeof(stbtt_fontinfo));
  auto* info = reinterpret_cast<stbtt_fontinfo*>(info_.data());
  // Emptiness is tested first, so a missing file throws before stb looks for a header in the
  // buffer.
  if (bytes_.empty() || !stbtt_InitFont(info, bytes_.data(), stbtt_GetFontOffsetForIndex(bytes_.data(), 0)))
    throw std::runtime_error("not a usable font: " + fontFile.string());
  info->data = bytes_.data();
}

void Glyphs::DrawCentred(Raster& r, std::string_view text, float cx, float cy, float size, const Rgba& c) const {
  const auto* info = reinterpret_cast<const stbtt_fontinfo*>(info_.data());
  // Cap height of the Latin capitals is about 0.73 of the em.
  const float scale = stbtt_ScaleForPixelHeight(info, size / 0.73f);
  float width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(info, static_cast<unsigned char>(text[i]), &advance, &bearing);
    width += advance * scale;
    if (i + 1 < text.size())
      width += scale * stbtt_GetCodepointKernAdvance(info, static_cast<unsigned char>(text[i]), static_cast<unsigned char>(text[i + 1]));
  }
  float pen = cx - width * 0.5f;
  // With cy 100 and size 40 the baseline is 120, and capitals reach up to about 80.
  const float baseline = cy + size * 0.5f;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int cp = static_cast<unsigned char>(text[i]);
    int w = 0, h = 0, xoff = 0, yoff = 0;
    // A pen at 12.75 places the bitmap from column 12 and rasterises it shifted by 0.75, so
    // spacing isn't rounded.
    const float fx = pen - std::floor(pen);
    unsigned char* bitmap = stbtt_GetCodepointBitmapSubpixel(info, scale, scale, fx, 0.f, cp, &w, &h, &xoff, &yoff);
    const int ox = static_cast<int>(std::floor(pen)) + xoff, oy = static_cast<int>(std::lround(baseline)) + yoff;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (bitmap[y * w + x]) r.Blend(ox + x, oy + y, c, bitmap[y * w + x] / 255.f);
    stbtt_FreeBitmap(bitmap, nullptr);
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(info, cp, &advance, &bearing);
    pen += advance * scale;
    if (i + 1 < text.size()) pen += scale * stbtt_GetCodepointKernAdvance(info, cp, static_cast<unsigned char>(text[i + 1]));
  }
}
