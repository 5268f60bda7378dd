#pragma once
// Draws into an off-screen pixel buffer with the engine's own rasteriser: screenshots and pixel
// checks without a window, a GPU or SDL's video subsystem. The reference rasteriser can be chosen
// instead, for the benchmarks and tests that compare the two.
#include <memory>

#include "engine/render/RasterTarget.h"
#include "engine/render/Renderer.h"

namespace engine {

class SoftwareRenderer final : public Renderer {
 public:
  enum class Rasterizer { Fast, Reference };

  SoftwareRenderer(int width, int height, Rasterizer rasterizer = Rasterizer::Fast);

  RenderBackend backend() const override { return RenderBackend::Software; }
  int width() const override { return raster_->width(); }
  int height() const override { return raster_->height(); }

  void BeginFrame(Color clearColor) override;
  void SetClip(const std::optional<RectF>& clip) override { raster_->SetClip(clip); }
  void DrawMesh(const Mesh& mesh, const std::shared_ptr<Texture>& texture) override { raster_->Draw(mesh, texture.get()); }
  void EndFrame() override;
  std::shared_ptr<Texture> Capture() override;

 private:
  std::unique_ptr<RasterTarget> raster_;
};

}  // namespace engine
