#pragma once
// Draws into an off-screen pixel buffer with the engine's own rasteriser: screenshots and pixel
// checks without a window, a GPU or SDL's video subsystem.
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"

namespace engine {

class SoftwareRenderer final : public Renderer {
 public:
  SoftwareRenderer(int width, int height) : raster_(width, height) {}

  RenderBackend backend() const override { return RenderBackend::Software; }
  int width() const override { return raster_.width(); }
  int height() const override { return raster_.height(); }

  void BeginFrame(Color clearColor) override;
  void SetClip(const std::optional<RectF>& clip) override { raster_.SetClip(clip); }
  void DrawMesh(const Mesh& mesh, const std::shared_ptr<Texture>& texture) override { raster_.Draw(mesh, texture.get()); }
  void EndFrame() override;
  std::shared_ptr<Texture> Capture() override;

 private:
  SoftwareRasterizer raster_;
};

}  // namespace engine
