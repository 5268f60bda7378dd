#pragma once
// The orthographic camera the canvases are seen through: it shows the world from the origin
// (lower-left) over the canvas size, so a world unit is a canvas unit. Converts between screen
// pixels (origin lower-left), viewport (0..1) and world points.
#include "engine/scene/Vector2.h"

namespace engine {

class Camera {
 public:
  static Camera& main();

  // Half the visible world height.
  float orthographicSize() const;
  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // The world point at the centre of the screen.
  Vector2 position() const;
  // Output pixels per world unit (the first root canvas's scale factor).
  float scaleFactor() const;

  Vector2 ScreenToWorldPoint(Vector2 screen) const;
  Vector2 WorldToScreenPoint(Vector2 world) const;
  Vector2 ScreenToViewportPoint(Vector2 screen) const;
  Vector2 ViewportToScreenPoint(Vector2 viewport) const;
  Vector2 ViewportToWorldPoint(Vector2 viewport) const { return ScreenToWorldPoint(ViewportToScreenPoint(viewport)); }
  Vector2 WorldToViewportPoint(Vector2 world) const { return ScreenToViewportPoint(WorldToScreenPoint(world)); }
};

}  // namespace engine
