/*
 * Runs frames on the rasteriser picked at construction: BeginFrame clears, meshes are drawn, and
 * EndFrame writes a pending capture once the picture is complete.
 */
#include "engine/render/SoftwareRenderer.h"

#include "engine/render/ReferenceRasterizer.h"
#include "engine/render/SoftwareRasterizer.h"

namespace engine {

SoftwareRenderer::SoftwareRenderer(int width, int height, Rasterizer rasterizer) {
  if (rasterizer == Rasterizer::Reference) raster_ = std::make_unique<ReferenceRasterizer>(width, height);
  else raster_ = std::make_unique<SoftwareRasterizer>(width, height);
}

void SoftwareRenderer::BeginFrame(Color clearColor) {
  // A clip left set by the last frame would otherwise cut this one's drawing.
  raster_->SetClip(std::nullopt);
  Color32 c = clearColor.ToColor32();
  c.a = 255;
  raster_->Clear(c);
}

void SoftwareRenderer::EndFrame() {
  raster_->SetClip(std::nullopt);
  WritePendingCapture();
}

std::shared_ptr<Texture> SoftwareRenderer::Capture() {
  auto frame = Texture::FromTopDownRgba(raster_->width(), raster_->height(), raster_->pixels());
  if (frame) {
    Color32* p = frame->MutableTopDown();
    // Blending may leave lower alpha in the buffer, so the captured picture is made opaque.
    for (int i = 0; i < raster_->width() * raster_->height(); ++i) p[i].a = 255;
    frame->MarkChanged();
  }
  return frame;
}

}  // namespace engine
