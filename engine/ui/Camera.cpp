/*
 * Computes its values on demand from the screen size and the canvas scale, and stores nothing
 * itself. Viewport conversions need just the screen size; world conversions go through
 * scaleFactor().
 */
#include "engine/ui/Camera.h"

#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

Camera& Camera::main() {
  static Camera camera;
  return camera;
}

float Camera::scaleFactor() const {
  // RootCanvases() is sorted, so the front one has the lowest sorting order.
  const auto canvases = Canvas::RootCanvases();
  if (!canvases.empty()) return canvases.front()->scaleFactor();
  return CanvasScaler::DefaultScaleFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

int Camera::pixelWidth() const { return Screen::width(); }
int Camera::pixelHeight() const { return Screen::height(); }
// On a 1080x1920 screen at scale 1 this is 960, and position() is (540, 960).
float Camera::orthographicSize() const { return static_cast<float>(pixelHeight()) / scaleFactor() / 2.f; }
float Camera::aspect() const { return pixelHeight() > 0 ? static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()) : 1.f; }
Vector2 Camera::position() const {
  return Vector2{static_cast<float>(pixelWidth()), static_cast<float>(pixelHeight())} / (2.f * scaleFactor());
}
Vector2 Camera::ScreenToWorldPoint(Vector2 screen) const { return screen / scaleFactor(); }
Vector2 Camera::WorldToScreenPoint(Vector2 world) const { return world * scaleFactor(); }
// A screen side of zero yields 0 on that axis instead of a division by zero.
Vector2 Camera::ScreenToViewportPoint(Vector2 s) const {
  return Vector2{pixelWidth() > 0 ? s.x / pixelWidth() : 0.f, pixelHeight() > 0 ? s.y / pixelHeight() : 0.f};
}
Vector2 Camera::ViewportToScreenPoint(Vector2 v) const {
  return Vector2{v.x * pixelWidth(), v.y * pixelHeight()};
}

}  // namespace engine
