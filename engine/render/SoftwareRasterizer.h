#pragma once
// Fills triangles with interpolated vertex colours and textures into an RGBA pixel buffer, with
// alpha blending and a clip rectangle: the drawing of the off-screen software surface.
//
// Most of what a screen draws is axis-aligned rectangles of one colour: images, cells, panels and
// the glyph runs of labels (each a rectangle of the label's glyph texture, drawn texel for pixel).
// Those take fast paths: a pair of triangles that makes such a rectangle is filled row by row with
// the texel columns worked out once per rectangle, and blended in integers, so no pixel pays for a
// division or a sample position; a picture drawn scaled at the same place frame after frame is
// filtered once and kept. Everything else (rounded corners, gradients, rotated pictures)
// goes through the general scanline filler. Pictures match ReferenceRasterizer's to a step or two
// of a colour channel.
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/render/RasterTarget.h"

namespace engine {

class SoftwareRasterizer final : public RasterTarget {
 public:
  using RasterTarget::RasterTarget;
  void Draw(const Mesh& mesh, const Texture* texture) override;
  // Also starts a frame: scaled pictures the last frame did not draw are let go.
  void Clear(Color32 color) override;

 private:
  // A rectangle of pixel columns [x0, x1) and rows [y0, y1) with u running along x and v along y.
  struct Rect {
    float left, right, top, bottom;  // pixel coordinates of the edges (left < right, top < bottom)
    float uLeft, uRight, vTop, vBottom;
    Color32 color;
  };
  // Whether vertices a, b, c, d (triangles a-b-c and a-c-d) make an axis-aligned rectangle of one
  // colour whose texture runs along its edges.
  static bool AsRect(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d, Rect& out);
  void FillRect(const Rect& r);
  void TextureRect(const Rect& r, const Texture& texture);
  void Triangle(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture);

  // Per-rectangle tables of texel columns and bilinear weights, kept to spare allocations.
  std::vector<int> col0_, col1_, colW_;
  std::vector<std::uint32_t> mix_;  // one row of texels mixed between two texel rows
  std::vector<std::uint32_t> row_;  // one row of texels gathered for its pixels

  // A picture drawn scaled, filtered to the pixels of its rectangle inside the buffer (untinted).
  // A screen draws the same pictures at the same places frame after frame (its background, the
  // letter wheel): a placement that one frame drew and the next draws again is filtered once,
  // kept, and then laid over its pixels as a picture at its size. A surface that draws a single
  // frame (a screenshot) keeps none.
  struct Resampled {
    std::uint64_t id = 0, version = 0;
    Rect rect{};
    int x0 = 0, y0 = 0, width = 0;      // where texels[0] lies, and the texels in a row
    std::vector<std::uint32_t> texels;  // none while the placement has been seen in one frame only
    bool used = true;                   // drawn since the frame began
  };
  static constexpr std::size_t kKeptScreens = 3;  // what all kept pictures may hold, in screens
  static constexpr std::size_t kMaxPlacements = 1024;  // placements followed at once
  // The kept texels of a placement; none when it is not kept (yet).
  const Resampled* Kept(const Rect& r, const Texture& texture);
  // Filters the picture's rows [y0, y1) over its pixel columns [x0, x1): each row is made where
  // `rowAt(y)` says, and handed to `done(y, row)`.
  void Filter(const Rect& r, const Texture& texture, int x0, int x1, int y0, int y1,
              const std::function<std::uint32_t*(int)>& rowAt, const std::function<void(int, const std::uint32_t*)>& done);
  std::vector<Resampled> resampled_;

  // Whether every texel has alpha 255, so the texture drawn untinted is a copy: found once per version.
  bool Opaque(const Texture& texture);
  struct Opacity {
    std::uint64_t version = 0;
    bool opaque = false;
  };
  std::unordered_map<std::uint64_t, Opacity> opaque_;  // by texture id
};

}  // namespace engine
