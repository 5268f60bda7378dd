#pragma once
// An RGBA pixel buffer that triangles are drawn into, with a clip rectangle: what the software
// surface draws with. Two rasterisers fill it: SoftwareRasterizer (the one the engine uses) and
// ReferenceRasterizer (the plain triangle filler it is measured and checked against).
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace engine {

class RasterTarget {
 public:
  RasterTarget(int width, int height);
  virtual ~RasterTarget() = default;

  int width() const { return width_; }
  int height() const { return height_; }
  // Fills the buffer: the start of a frame.
  virtual void Clear(Color32 color);
  // Pixels outside are not touched; none means the whole buffer.
  void SetClip(const std::optional<RectF>& clip);
  // Vertices in pixels (origin top-left); texture v = 0 at the top row.
  virtual void Draw(const Mesh& mesh, const Texture* texture) = 0;
  // Top row first.
  std::vector<Color32> pixels() const;

 protected:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;  // RGBA bytes in memory order
  int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;  // [x0, x1) x [y0, y1)
};

namespace raster {

inline std::uint32_t Pack(Color32 c) {
  std::uint32_t p;
  std::memcpy(&p, &c, 4);
  return p;
}
inline Color32 Unpack(std::uint32_t p) {
  Color32 c;
  std::memcpy(static_cast<void*>(&c), &p, 4);
  return c;
}
// Float to int without overflow for points far outside the buffer (or not numbers at all).
inline int ToInt(float v, int lo, int hi) {
  if (!(v >= static_cast<float>(lo))) return lo;
  if (v > static_cast<float>(hi)) return hi;
  return static_cast<int>(v);
}

}  // namespace raster

}  // namespace engine
