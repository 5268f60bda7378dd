#pragma once
// Fills triangles with interpolated vertex colours and textures into an RGBA pixel buffer, with
// alpha blending and a clip rectangle: the drawing of the off-screen software surface. Scanline
// based, so large shapes cost their area only once.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

class SoftwareRasterizer {
 public:
  SoftwareRasterizer(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  void Clear(Color32 color);
  // Pixels outside are not touched; none means the whole buffer.
  void SetClip(const std::optional<RectF>& clip);
  // Vertices in pixels (origin top-left); texture v = 0 at the top row.
  void Draw(const Mesh& mesh, const Texture* texture);
  // Top row first.
  std::vector<Color32> pixels() const;

 private:
  void Triangle(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture);

  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;  // RGBA bytes in memory order
  int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  // [x0, x1) x [y0, y1)
};

}  // namespace engine
