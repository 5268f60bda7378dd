/*
 * Renders each run in white at the output scale, then gathers the coverage in one texture and
 * emits a quad for each run placed in it. It takes two passes because the texture's size is known
 * only once every run has been rendered. Quads are converted back to label units, so they line up
 * with the layout whatever the scale.
 */
#include "engine/render/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>

namespace engine {

TextRaster RasterizeText(const TextLayoutResult& layout, float scale) {
  TextRaster out;
  if (layout.runs.empty() || scale <= 0.f) return out;
  // The surface is owned and must be freed on each path of the second loop; the run is borrowed
  // from the layout.
  struct Drawn {
    SDL_Surface* surface;
    const TextRun* run;
  };
  std::vector<Drawn> drawn;
  float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
  for (const TextRun& run : layout.runs) {
    if (run.text.empty() || !run.font) continue;
    // The font is opened at the scaled size rather than stretching the glyphs: size 20 at scale
    // 1.5 is rendered at 30 pixels.
    TTF_Font* font = run.font->At(std::max(1, static_cast<int>(std::lround(run.size * scale))), run.style);
    if (!font) continue;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) continue;
    drawn.push_back(Drawn{s, &run});
    minX = std::min(minX, run.x);
    minY = std::min(minY, run.top);
    // Uses the rendered size, which can differ from the measured width because the font is opened
    // at another pixel size.
    maxX = std::max(maxX, run.x + static_cast<float>(s->w) / scale);
    maxY = std::max(maxY, run.top + static_cast<float>(s->h) / scale);
  }
  if (drawn.empty()) return out;
  // A label is drawn into one texture of at most kMaxSide pixels a side; what lies beyond is cut.
  constexpr float kMaxSide = 8192.f;
  // The 2 extra pixels leave a one-pixel border on each side, matched by the + 1 in the offsets
  // below. A width of 50.2 at scale 2 gives 101 + 2 = 103.
  const int texW = static_cast<int>(std::min(kMaxSide, std::ceil((maxX - minX) * scale) + 2.f));
  const int texH = static_cast<int>(std::min(kMaxSide, std::ceil((maxY - minY) * scale) + 2.f));
  auto tex = Texture::Create(texW, texH);
  Color32* dst = tex->MutableTopDown();
  // Transparent but white, so filtering at glyph edges doesn't mix in a dark colour.
  for (Color32* p = dst; p != dst + static_cast<std::ptrdiff_t>(texW) * texH; ++p) *p = Color32{255, 255, 255, 0};
  for (const Drawn& d : drawn) {
    SDL_Surface* s = d.surface;
    // Limited before the cast so that a far-off run still gives a valid int.
    const int ox = static_cast<int>(std::min(kMaxSide, std::round((d.run->x - minX) * scale))) + 1;
    const int oy = static_cast<int>(std::min(kMaxSide, std::round((d.run->top - minY) * scale))) + 1;
    if (ox >= texW || oy >= texH) {
      SDL_FreeSurface(s);
      continue;
    }
    SDL_LockSurface(s);
    const SDL_PixelFormat* fmt = s->format;
    for (int y = 0; y < s->h; ++y) {
      const int ty = oy + y;
      if (ty < 0 || ty >= texH) continue;
      // Rows are reached through the pitch, as a surface may pad them.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch);
      for (int x = 0; x < s->w; ++x) {
        const int tx = ox + x;
        if (tx < 0 || tx >= texW) continue;
        const Uint8 a = static_cast<Uint8>((row[x] & fmt->Amask) >> fmt->Ashift);
        Color32& px = dst[static_cast<std::ptrdiff_t>(ty) * texW + tx];
        // Keeps the stronger coverage where the boxes of two runs overlap, so the later one
        // doesn't erase the earlier.
        if (a > px.a) px.a = a;
      }
    }
    SDL_UnlockSurface(s);
    TextQuad q;
    // Computed from the rounded pixel offset rather than the run's own position, so the quad
    // matches the pixels that were written.
    q.box = RectF{minX + static_cast<float>(ox - 1) / scale, minY + static_cast<float>(oy - 1) / scale,
                  static_cast<float>(s->w) / scale, static_cast<float>(s->h) / scale};
    q.uv = RectF{static_cast<float>(ox) / texW, static_cast<float>(oy) / texH, static_cast<float>(s->w) / texW,
                 static_cast<float>(s->h) / texH};
    q.color = d.run->color;
    q.colorTagged = d.run->colorTagged;
    out.quads.push_back(q);
    SDL_FreeSurface(s);
  }
  tex->MarkChanged();
  out.texture = std::move(tex);
  return out;
}

}  // namespace engine
