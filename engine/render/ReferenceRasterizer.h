#pragma once
// Fills every triangle on its own, scanline by scanline, sampling and blending each pixel in
// floating point: simple and exact, and slow on large pictures. The yardstick of
// SoftwareRasterizer in the benchmarks and the tests; the engine draws with SoftwareRasterizer.
#include "engine/render/RasterTarget.h"

namespace engine {

class ReferenceRasterizer final : public RasterTarget {
 public:
  using RasterTarget::RasterTarget;
  void Draw(const Mesh& mesh, const Texture* texture) override;

 private:
  void Triangle(const Vertex& a, const Vertex& b, const Vertex& c, const Texture* texture);
};

}  // namespace engine
