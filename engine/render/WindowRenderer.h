#pragma once
// The game's window: an SDL window with a hardware renderer synchronised to the display (falls back
// to SDL's software renderer when no accelerated one exists). Opens with the portrait aspect;
// the output size follows the window when the player resizes it.
#include <string>

#include "engine/render/SdlRenderer.h"

struct SDL_Window;

namespace engine {

class WindowRenderer final : public SdlRenderer {
 public:
  // Starts SDL's video subsystem. `ok()` is false when no window could be made.
  WindowRenderer(const std::string& title, int width, int height);
  ~WindowRenderer() override;

  bool ok() const { return sdl() != nullptr; }
  RenderBackend backend() const override { return RenderBackend::Window; }
  int width() const override;
  int height() const override;
  SDL_Window* window() const { return window_; }

 protected:
  void Present() override;

 private:
  SDL_Window* window_ = nullptr;
};

}  // namespace engine
