/*
 * Places the guide line at the screen's origin with a circle at its last point, and converts world
 * points into canvas units by undoing the canvas scale.
 */
#include "game/gameplay/managers/DashedLineManager.h"

#include "engine/ui/Camera.h"

void DashedLineManager::OnEnable() {
  if (auto* own = GetComponent<engine::Polyline>()) lineRenderer = own;
}

engine::Vector2 DashedLineManager::CanvasPoint(engine::Vector2 worldPoint) const {
  const engine::Vector2 screen = engine::Camera::main().WorldToScreenPoint(worldPoint);
  // With a scale of 2 the screen point (300, 100) becomes (150, 50); a scale of zero or less
  // returns the screen point undivided.
  const float scale = canvas ? canvas->scaleFactor() : engine::Camera::main().scaleFactor();
  return scale > 0.f ? engine::Vector2{screen.x / scale, screen.y / scale} : screen;
}

void DashedLineManager::SetLines(const std::vector<engine::Vector2>& points) {
  engine::Vector2 origin = engine::Camera::main().ScreenToWorldPoint(engine::Vector2{});
  if (lineRenderer) {
    lineRenderer->transform().SetPosition(origin);
    origin = lineRenderer->transform().position();
  }
  const engine::Vector2 end = points.empty() ? engine::Vector2{-10.f, -10.f} : points.back();
  if (lineEnd) lineEnd->transform().SetPosition(engine::Vector2{origin.x + end.x, origin.y + end.y});
  if (lineRenderer) lineRenderer->SetPoints(points);
}
