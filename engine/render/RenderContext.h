#pragma once
// The process's renderer: what the render stage draws into and what Screen measures. Without one
// set, a headless renderer of the reference size (1080x1920) stands in, so layout and hit tests work
// in every test. Main thread only.
#include <memory>

#include "engine/render/Color.h"
#include "engine/render/Renderer.h"

namespace engine {

class RenderContext {
 public:
  static Renderer& renderer();
  // Replaces the renderer (none: back to the headless stand-in) and returns the old one.
  static std::unique_ptr<Renderer> SetRenderer(std::unique_ptr<Renderer> renderer);
  // The colour behind every canvas.
  static Color clearColor();
  static void SetClearColor(Color color);
};

}  // namespace engine
