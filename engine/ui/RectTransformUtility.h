#pragma once
// Conversions between screen pixels (origin lower-left), world units and a rectangle's local space,
// through the scale factor of the canvas the rectangle belongs to.
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector2.h"

namespace engine {

class Camera;

class RectTransformUtility {
 public:
  // Output pixels per world unit for `rect` (its canvas, or the default scaling outside canvases).
  static float ScaleFactorOf(const RectTransform& rect);
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& localPoint);
  static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint) {
    (void)camera;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, localPoint);
  }
  static bool ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screenPoint, Vector2& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
  static Vector2 WorldToScreenPoint(const RectTransform& rect, Vector2 worldPoint);
};

}  // namespace engine
