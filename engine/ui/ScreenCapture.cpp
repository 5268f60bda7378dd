/*
 * Swaps a software renderer in for the current one, draws the UI once, reads the picture and swaps
 * the old renderer back.
 */
#include "engine/ui/ScreenCapture.h"

#include "engine/core/Log.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

std::shared_ptr<Texture> ScreenCapture::CaptureScreenshotAsTexture() {
  Renderer& current = RenderContext::renderer();
  auto surface = std::make_unique<SoftwareRenderer>(current.width(), current.height());
  // Ownership moves into RenderContext below, so this plain pointer is the way to reach the
  // surface; it is valid only until the previous renderer returns.
  SoftwareRenderer* target = surface.get();
  auto previous = RenderContext::SetRenderer(std::move(surface));
  UiRenderer::RenderAll();
  auto shot = target->Capture();
  RenderContext::SetRenderer(std::move(previous));
  return shot;
}

bool ScreenCapture::CaptureScreenshot(const std::string& path) {
  auto shot = CaptureScreenshotAsTexture();
  if (!shot || !shot->EncodeToPNG(path)) {
    Log::Warning("Screenshot not written: {}", path);
    return false;
  }
  return true;
}

}  // namespace engine
