#pragma once
// Draws into an off-screen surface with SDL's software renderer: screenshots and pixel checks
// without a window or a GPU.
#include "engine/render/SdlRenderer.h"

struct SDL_Surface;

namespace engine {

class SoftwareRenderer final : public SdlRenderer {
 public:
  SoftwareRenderer(int width, int height);
  ~SoftwareRenderer() override;

  RenderBackend backend() const override { return RenderBackend::Software; }
  int width() const override { return width_; }
  int height() const override { return height_; }

 protected:
  void Present() override {}

 private:
  SDL_Surface* surface_ = nullptr;
  int width_;
  int height_;
};

}  // namespace engine
