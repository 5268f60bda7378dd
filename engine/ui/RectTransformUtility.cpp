/*
 * Converts by scale factor alone, since world units start at the same lower-left corner as screen
 * pixels. The screen-to-local conversion and the containment test both go through the world
 * conversion, so they agree on one factor.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine {

float RectTransformUtility::ScaleFactorOf(const RectTransform& rect) {
  if (rect.attached()) {
    if (Canvas* c = Canvas::Of(rect.gameObject())) return c->scaleFactor();
  }
  return CanvasScaler::DefaultScaleFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vector2 screen, Vector2& world) {
  // At scale factor 2, pixel (200, 100) is world point (100, 50); WorldToScreenPoint multiplies it
  // back.
  world = screen / ScaleFactorOf(rect);
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screen, Vector2& local) {
  Vector2 world;
  ScreenPointToWorldPointInRectangle(rect, screen, world);
  local = rect.InverseTransformPoint(world);
  return true;
}

// The point is tested in local space, so the rectangle's own transform is taken into account.
bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screen) {
  Vector2 local;
  ScreenPointToLocalPointInRectangle(rect, screen, local);
  return rect.rect().Contains(local);
}

Vector2 RectTransformUtility::WorldToScreenPoint(const RectTransform& rect, Vector2 world) {
  return world * ScaleFactorOf(rect);
}

}  // namespace engine
