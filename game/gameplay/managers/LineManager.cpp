/*
 * Rebuilds the selection line each frame from the broker's selected letters and drag point,
 * converted to canvas units, and passes it to SetLines, which places, colours and draws it. Hiding
 * uses the same route with an empty list, and the `empty` flag spares the work while the line
 * stays hidden.
 */
#include "game/gameplay/managers/LineManager.h"

#include "engine/ui/Camera.h"
#include "game/content/GameplayColorMap.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/ui/WheelLetterView.h"

void LineManager::Start() {
  GameplayObject::Start();
  if (auto* own = GetComponent<engine::Polyline>()) lineRenderer = own;
  SetLines({});
}

void LineManager::LateUpdate() {
  GameBroker* broker = gameBroker.Get();
  if (!broker || Bootstrap::IsGameplayLocked || Bootstrap::IsLevelFinished) {
    SetLines({});
    return;
  }
  const std::size_t count = broker->SelectedLetters.size();
  if (count == 0) {
    SetLines({});
    return;
  }
  // Each slot starts as the drag point and the letters then overwrite theirs: with two letters
  // there are three points, slots 0 and 1 for the letters and slot 2 for the finger. A letter that
  // is gone leaves its slot at the drag point.
  points.assign(count + 1, CanvasPoint(broker->DragPosition));
  for (const auto& letter : broker->SelectedLetters) {
    if (!letter) continue;
    const int index = letter->SelectionIndex;
    if (index >= 1 && static_cast<std::size_t>(index) <= count)
      points[static_cast<std::size_t>(index) - 1] = CanvasPoint(letter->transform().position());
  }
  SetLines(points);
}

engine::Vector2 LineManager::CanvasPoint(engine::Vector2 worldPoint) const {
  const engine::Vector2 screen = engine::Camera::main().WorldToScreenPoint(worldPoint);
  const float scale = canvas ? canvas->scaleFactor() : engine::Camera::main().scaleFactor();
  // A scale of zero or less would make the division meaningless, so the screen point is returned
  // as it is.
  return scale > 0.f ? engine::Vector2{screen.x / scale, screen.y / scale} : screen;
}

void LineManager::SetLines(const std::vector<engine::Vector2>& linePoints) {
  // The flag starts false, so the first empty call, from Start, still runs through and hides the
  // end circle.
  if (linePoints.empty() && empty) return;
  empty = linePoints.empty();
  if (lineRenderer) lineRenderer->transform().SetPosition(engine::Camera::main().ScreenToWorldPoint(engine::Vector2{}));
  try {
    const engine::Color color = Bootstrap::ColorMap().SelectedWheelLetterColor();
    if (lineRenderer) lineRenderer->SetColor(color);
    if (lineEnd) lineEnd->SetColor(color);
  } catch (const std::logic_error&) {
    // Without a running level there is nothing to colour for; a line to draw needs one.
    if (!linePoints.empty()) throw;
  }
  const engine::Vector2 end = linePoints.empty() ? engine::Vector2{-10.f, -10.f} : linePoints.back();
  if (lineEnd) {
    // The end circle is larger than its resting place's distance from the corner: hide it there.
    lineEnd->gameObject().SetActive(!linePoints.empty());
    const engine::Vector2 origin = lineRenderer ? lineRenderer->transform().position() : engine::Vector2{};
    lineEnd->transform().SetPosition(engine::Vector2{origin.x + end.x, origin.y + end.y});
  }
  if (lineRenderer) lineRenderer->SetPoints(linePoints);
}
