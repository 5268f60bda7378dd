#pragma once
// Screenshots of the UI as it looks now, in every backend: the canvases are drawn into a temporary
// software surface of the screen's size (so it works without a window and never depends on when a
// window's back buffer is readable). Main thread only.
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace engine {

class ScreenCapture {
 public:
  static std::shared_ptr<Texture> CaptureScreenshotAsTexture();
  // Writes a PNG; false (logged) when it cannot be written.
  static bool CaptureScreenshot(const std::string& path);
};

}  // namespace engine
